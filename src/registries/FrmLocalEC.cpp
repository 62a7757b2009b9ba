#include "registries/FrmLocalEC.h"

namespace {

ConfiguracaoRegistro configuracao() {
    return {.janela = {.nome = QStringLiteral("FrmLocalEC"),
                       .titulo = QStringLiteral("Cadastro de Locais de Entrega e Coleta"),
                       .largura = 6960, .topicoAjuda = QStringLiteral("LocalEC"),
                       .dicaJanela = QStringLiteral("Tela para cadastramento de Locais."),
                       .dicaFechar = QStringLiteral("Fecha a janela atual.")},
            .tabela = QStringLiteral("LocalEC"), .indiceChave = QStringLiteral("Local1"),
            .indiceDescricao = QStringLiteral("Local2"), .campoChave = QStringLiteral("Codigo"),
            .campoDescricao = QStringLiteral("Descricao"),
            .tipoChave = TipoChave::Numerada, .larguraChave = 4, .larguraDescricao = 40,
            .rotuloChave = QStringLiteral("Código"), .botaoPesquisa = QStringLiteral("cmdPesquisa"),
            .dicaChave = QStringLiteral("Digite aqui o código do Local."),
            .dicaDescricao = QStringLiteral("Digite aqui a descrição do Local."),
            .dicaPesquisa = QStringLiteral("Abre uma janela de consulta de Locais cadastrados."),
            .codigoSelecionado = &Session::CodigoSelecionadoLocalEC, .pesquisa = QStringLiteral("PesquisaLocalEC"),
            .pesquisaMantemEscolha = true, .testeDoCodigoNoEnter = true, .respostaPelaDescricao = true,
            .mensagens = {.chaveVazia = QStringLiteral("O campo do código do Local não deve ficar vazio."),
                          .descricaoVazia = QStringLiteral("O campo de descrição do Local não deve ficar vazio."),
                          .descricaoDuplicada = QStringLiteral(
                              "ATENÇÃO!!! Você esta tentando gravar o nome de um Local já cadastrado no sistema com outro código. "
                              "VERIFIQUE!!!"),
                          .erroGravacao = QStringLiteral("ATENÇÃO!!! Ocorreu um erro na gravação deste registro."),
                          .perguntaExclusao = QStringLiteral("Elimina o registro atual?"),
                          .novoSemChave = QStringLiteral("ATENÇÃO!!! Você deve preencher o codigo do Local de um registro novo."),
                          .chaveDuplicada = QStringLiteral(
                              "ATENÇÃO!!! Você esta tentando gravar o código de um Local já cadastrado no sistema com outro nome. "
                              "VERIFIQUE!!!"),
                          .palavraCodigo = QStringLiteral("codigo")}};
}

}  // namespace

FrmLocalEC::FrmLocalEC(QWidget* parent)
    : RegistroPadrao(configuracao(), parent), TxtCodigo(TxtChave), cmdPesquisa(CmdPesquisa) {}

FrmLocalEC::~FrmLocalEC() = default;
