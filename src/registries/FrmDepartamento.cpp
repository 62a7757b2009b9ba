#include "registries/FrmDepartamento.h"

namespace {

ConfiguracaoRegistro configuracao() {
    return {.janela = {.nome = QStringLiteral("FrmDepartamento"), .titulo = QStringLiteral("Cadastro de Departamentos"),
                       .largura = 5535, .altura = 2415, .topicoAjuda = QStringLiteral("Departamento"),
                       .dicaJanela = QStringLiteral("Tela para cadastramento de departamentos.")},
            .tabela = QStringLiteral("Departamento"), .indiceChave = QStringLiteral("Departamento1"),
            .indiceDescricao = QStringLiteral("Departamento2"), .campoChave = QStringLiteral("codigo"),
            .campoDescricao = QStringLiteral("descricao"),
            .tipoChave = TipoChave::Numerada, .larguraDescricao = 25,
            .rotuloChave = QStringLiteral("Código"), .botaoPesquisa = QStringLiteral("cmdPesquisa"),
            .dicaChave = QStringLiteral("Digite aqui o código do departamento."),
            .dicaDescricao = QStringLiteral("Digite aqui a descrição do departamento."),
            .dicaPesquisa = QStringLiteral("Abre uma janela de consulta de departamentos cadastrados."),
            .codigoSelecionado = &Session::CodigoSelecionadoDepartamento,
            .pesquisa = QStringLiteral("PesquisaDepartamento"),
            .pesquisaMantemEscolha = true, .renumeraAoGravar = true, .pesquisaDaDescricaoOciosa = true,
            .mensagens = {.chaveVazia = QStringLiteral("O campo do código do departamento não deve ficar vazio."),
                          .chaveVaziaAlteracao = QStringLiteral("O campo do código do Depart não deve ficar vazio."),
                          .descricaoVazia = QStringLiteral("O campo de descricao do departamento não deve ficar vazio."),
                          .descricaoVaziaAlteracao = QStringLiteral("O campo de descrição do Depart não deve ficar vazio."),
                          .descricaoDuplicada = QStringLiteral(
                              "Atenção!!! Você esta tentando gravar o nome de um departamento já cadastrado no sistema com outro código. "
                              "VERIFIQUE!!!"),
                          .novoSemChave = QStringLiteral("Atenção!!! Você deve preencher o codigo do departamento de um registro novo."),
                          .palavraCodigo = QStringLiteral("codigo")}};
}

}  // namespace

FrmDepartamento::FrmDepartamento(QWidget* parent)
    : RegistroPadrao(configuracao(), parent), TxtCodigo(TxtChave), cmdPesquisa(CmdPesquisa) {}

FrmDepartamento::~FrmDepartamento() = default;
