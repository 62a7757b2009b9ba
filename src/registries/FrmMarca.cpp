/*
 * Fills one settings record and hands it to RegistroPadrao, which runs the window from it. Only
 * the lookup started from the description is handled here: it takes the choice from escolheEm,
 * empties the session field and then shows the record found. GravaDados passes straight on to
 * gravaNovo.
 */
#include "registries/FrmMarca.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/TextBox.h"

namespace {

// A free function, because its result is needed as the base class argument, before any part of the
// window exists. Designated initialisers must keep the order in which the fields are declared, and
// a field left out, such as larguraChave, takes its default.
ConfiguracaoRegistro configuracao() {
    return {.janela = {.nome = QStringLiteral("FrmMarca"), .titulo = QStringLiteral("Cadastro de Marcas"),
                       .topicoAjuda = QStringLiteral("Marca"),
                       .dicaJanela = QStringLiteral("Tela para cadastramento de marcas.")},
            .tabela = QStringLiteral("Marca"), .indiceChave = QStringLiteral("Marca1"),
            .indiceDescricao = QStringLiteral("Marca2"), .campoChave = QStringLiteral("Codigo"),
            .campoDescricao = QStringLiteral("Descricao"),
            .tipoChave = TipoChave::Numerada, .larguraDescricao = 25,
            .botaoPesquisa = QStringLiteral("cmdPesquisa"),
            .dicaChave = QStringLiteral("Digite aqui o código do marca."),
            .dicaDescricao = QStringLiteral("Digite aqui a descrição da marca."),
            .dicaPesquisa = QStringLiteral("Abre uma janela de consulta de marcas cadastradas."),
            .codigoSelecionado = &Session::CodigoSelecionadoMarca, .pesquisa = QStringLiteral("PesquisaMarca"),
            .pesquisaMantemEscolha = true, .renumeraAoGravar = true, .duplicadaMantemChave = true,
            .mensagens = {.chaveVazia = QStringLiteral("O campo do código da marca não deve ficar vazio."),
                          .descricaoVazia = QStringLiteral("O campo de descricao da marca não deve ficar vazio."),
                          .descricaoVaziaAlteracao = QStringLiteral("O campo de descrição da marca não deve ficar vazio."),
                          .descricaoDuplicada = QStringLiteral(
                              "Atenção!!! Você esta tentando gravar o nome de uma marca já cadastrada no sistema com outro código. "
                              "VERIFIQUE!!!"),
                          .descricaoDuplicadaAlteracao = QStringLiteral(
                              "Atenção!!! Você esta tentando gravar o nome de um marca já cadastrado no sistema com outro código. "
                              "VERIFIQUE!!!"),
                          .novoSemChave = QStringLiteral("Atenção!!! Você deve preencher o codigo do marca de um registro novo."),
                          .palavraCodigo = QStringLiteral("codigo")}};
}

}  // namespace

// The base is built first, so TxtChave and CmdPesquisa are already set when they are copied; each
// pair points to one and the same widget.
FrmMarca::FrmMarca(QWidget* parent)
    : RegistroPadrao(configuracao(), parent), TxtCodigo(TxtChave), cmdPesquisa(CmdPesquisa) {}

FrmMarca::~FrmMarca() = default;

void FrmMarca::GravaDados() { gravaNovo(); }

void FrmMarca::pesquisaPelaDescricao() {
    const QString escolha = escolheEm(config().pesquisa, config().codigoSelecionado);
    // Emptied before the first return, so every way out leaves no choice behind; escolha is a
    // separate string and keeps its text. This must stay the field named by codigoSelecionado in
    // the settings.
    Sessao().CodigoSelecionadoMarca.clear();
    if (escolha.isEmpty()) {
        TxtCodigo->setFocus();
        return;
    }
    // Both NaoEncontrado and SemResposta end here, so the focus moves to CmdAlterar only with a
    // record on screen.
    if (buscaChave(escolha) != Resposta::Encontrado) return;
    mostraRegistro();
    CmdAlterar->setFocus();
}
