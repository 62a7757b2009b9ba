#include "registries/FrmLocalEC.h"

namespace {

ConfiguracaoRegistro configuracao() {
    ConfiguracaoRegistro c;
    c.janela.nome = QStringLiteral("FrmLocalEC");
    c.janela.titulo = QStringLiteral("Cadastro de Locais de Entrega e Coleta");
    c.janela.largura = 6960;
    c.janela.topicoAjuda = QStringLiteral("LocalEC");
    c.janela.dicaJanela = QStringLiteral("Tela para cadastramento de Locais.");
    c.janela.dicaFechar = QStringLiteral("Fecha a janela atual.");
    c.tabela = QStringLiteral("LocalEC");
    c.indiceChave = QStringLiteral("Local1");
    c.indiceDescricao = QStringLiteral("Local2");
    c.campoChave = QStringLiteral("Codigo");
    c.campoDescricao = QStringLiteral("Descricao");
    c.tipoChave = TipoChave::Numerada;
    c.larguraChave = 4;
    c.larguraDescricao = 40;
    c.rotuloChave = QStringLiteral("Código");
    c.botaoPesquisa = QStringLiteral("cmdPesquisa");
    c.dicaChave = QStringLiteral("Digite aqui o código do Local.");
    c.dicaDescricao = QStringLiteral("Digite aqui a descrição do Local.");
    c.dicaPesquisa = QStringLiteral("Abre uma janela de consulta de Locais cadastrados.");
    c.codigoSelecionado = &Session::CodigoSelecionadoLocalEC;
    c.pesquisa = QStringLiteral("PesquisaLocalEC");
    c.pesquisaMantemEscolha = true;
    c.testeDoCodigoNoEnter = true;
    c.respostaPelaDescricao = true;
    MensagensRegistro& m = c.mensagens;
    m.chaveVazia = QStringLiteral("O campo do código do Local não deve ficar vazio.");
    m.descricaoVazia = QStringLiteral("O campo de descrição do Local não deve ficar vazio.");
    m.chaveDuplicada = QStringLiteral(
        "ATENÇÃO!!! Você esta tentando gravar o código de um Local já cadastrado no sistema com outro nome. "
        "VERIFIQUE!!!");
    m.descricaoDuplicada = QStringLiteral(
        "ATENÇÃO!!! Você esta tentando gravar o nome de um Local já cadastrado no sistema com outro código. "
        "VERIFIQUE!!!");
    m.erroGravacao = QStringLiteral("ATENÇÃO!!! Ocorreu um erro na gravação deste registro.");
    m.perguntaExclusao = QStringLiteral("Elimina o registro atual?");
    m.recusasSemCodigo(QStringLiteral("codigo"));
    m.novoSemChave = QStringLiteral("ATENÇÃO!!! Você deve preencher o codigo do Local de um registro novo.");
    return c;
}

}  // namespace

FrmLocalEC::FrmLocalEC(QWidget* parent)
    : RegistroPadrao(configuracao(), parent), TxtCodigo(TxtChave), cmdPesquisa(CmdPesquisa) {}

FrmLocalEC::~FrmLocalEC() = default;
