#include "registries/FrmMarca.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/TextBox.h"

namespace {

ConfiguracaoRegistro configuracao() {
    ConfiguracaoRegistro c;
    c.janela.nome = QStringLiteral("FrmMarca");
    c.janela.titulo = QStringLiteral("Cadastro de Marcas");
    c.janela.topicoAjuda = QStringLiteral("Marca");
    c.janela.dicaJanela = QStringLiteral("Tela para cadastramento de marcas.");
    c.tabela = QStringLiteral("Marca");
    c.indiceChave = QStringLiteral("Marca1");
    c.indiceDescricao = QStringLiteral("Marca2");
    c.campoChave = QStringLiteral("Codigo");
    c.campoDescricao = QStringLiteral("Descricao");
    c.tipoChave = TipoChave::Numerada;
    c.larguraChave = 3;
    c.larguraDescricao = 25;
    c.botaoPesquisa = QStringLiteral("cmdPesquisa");
    c.dicaChave = QStringLiteral("Digite aqui o código do marca.");
    c.dicaDescricao = QStringLiteral("Digite aqui a descrição da marca.");
    c.dicaPesquisa = QStringLiteral("Abre uma janela de consulta de marcas cadastradas.");
    c.codigoSelecionado = &Session::CodigoSelecionadoMarca;
    c.pesquisa = QStringLiteral("PesquisaMarca");
    c.pesquisaMantemEscolha = true;
    c.renumeraAoGravar = true;
    c.duplicadaMantemChave = true;
    MensagensRegistro& m = c.mensagens;
    m.chaveVazia = QStringLiteral("O campo do código da marca não deve ficar vazio.");
    m.descricaoVazia = QStringLiteral("O campo de descricao da marca não deve ficar vazio.");
    m.descricaoVaziaAlteracao = QStringLiteral("O campo de descrição da marca não deve ficar vazio.");
    m.descricaoDuplicada = QStringLiteral(
        "Atenção!!! Você esta tentando gravar o nome de uma marca já cadastrada no sistema com outro código. "
        "VERIFIQUE!!!");
    m.descricaoDuplicadaAlteracao = QStringLiteral(
        "Atenção!!! Você esta tentando gravar o nome de um marca já cadastrado no sistema com outro código. "
        "VERIFIQUE!!!");
    m.recusasSemCodigo(QStringLiteral("codigo"));
    m.novoSemChave = QStringLiteral("Atenção!!! Você deve preencher o codigo do marca de um registro novo.");
    return c;
}

}  // namespace

FrmMarca::FrmMarca(QWidget* parent)
    : RegistroPadrao(configuracao(), parent), TxtCodigo(TxtChave), cmdPesquisa(CmdPesquisa) {}

FrmMarca::~FrmMarca() = default;

void FrmMarca::GravaDados() { gravaNovo(); }

void FrmMarca::pesquisaPelaDescricao() {
    const QString escolha = escolheEm(config().pesquisa, config().codigoSelecionado);
    Sessao().CodigoSelecionadoMarca.clear();
    if (escolha.isEmpty()) {
        TxtCodigo->setFocus();
        return;
    }
    if (!buscaChave(escolha)) return;
    mostraRegistro();
    CmdAlterar->setFocus();
}
