/*
 * Adds a third field, the abbreviation, to the code and description that RegistroBuscaAoSair
 * handles, and sets how the code box behaves. Entering that box clears the fields, typing keeps it
 * numeric, and leaving it looks the code up and shows the record if there is one. Enter then leads
 * from the description to the abbreviation and on to a button.
 */
#include "registries/FrmNatureza.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "registries/CaixaDeRegistro.h"

namespace {

// The key is of type Codigo with a width of 4, not Numerada, so no renumbering flag is set here.
ConfiguracaoRegistro configuracao() {
    return {.janela = {.nome = QStringLiteral("FrmNatureza"),
                       .titulo = QStringLiteral("Cadastro de Naturezas de Operação"),
                       .largura = 7560, .altura = 2880, .topoBotoes = 2400, .topicoAjuda = QStringLiteral("Natureza"),
                       .dicaJanela = QStringLiteral("Tela para cadastramento de naturezas de operação."),
                       .dicaFechar = QStringLiteral("Fecha a janela atual."),
                       .bipaNasMensagens = false, .coresDoSistemaAoSair = true},
            .tabela = QStringLiteral("Natureza"), .indiceChave = QStringLiteral("Natureza1"),
            .indiceDescricao = QStringLiteral("Natureza2"), .campoChave = QStringLiteral("Codigo"),
            .campoDescricao = QStringLiteral("Descricao"),
            .tipoChave = TipoChave::Codigo, .larguraChave = 4, .larguraDescricao = 50,
            .botaoPesquisa = QStringLiteral("CmdCodigo"),
            .dicaChave = QStringLiteral("Digite aqui o código da natureza."),
            .dicaDescricao = QStringLiteral("Digite aqui a descrição da natureza."),
            .dicaPesquisa = QStringLiteral("Abre uma janela de consulta de naturezas cadastradas."),
            .codigoSelecionado = &Session::CodigoSelecionadoNatureza, .pesquisa = QStringLiteral("PesquisaNatureza"),
            .mensagens = {.chaveVazia = QStringLiteral("O campo do código da natureza não deve ficar vazio."),
                          .descricaoVazia = QStringLiteral("O campo de descrição da natureza não deve ficar vazio."),
                          .perguntaExclusao = QStringLiteral("Elimina o registro atual?"),
                          // A change of a nature that another desk has deleted meanwhile.
                          .palavraCodigo = QStringLiteral("código")}};
}

}  // namespace

// The window starts in the state Novo, which agrees with TxtChave_GotFocus clearing the fields for
// a new record.
FrmNatureza::FrmNatureza(QWidget* parent)
    : RegistroBuscaAoSair(configuracao(), EstadoRegistro::Novo, parent), TxtCodigo(TxtChave), CmdCodigo(CmdPesquisa) {
    LblAbreviacao = criaRotulo(Frame1, QStringLiteral("Abreviação"), 240, 1200, 800);
    TxtAbreviacao = criaCaixa(Frame1, QStringLiteral("TxtAbreviacao"), 30,
                              QStringLiteral("Digite aqui a abreviação da natureza."));
    TxtAbreviacao->setCaseMode(ui::TextBox::CaseMode::Proper);
    TxtAbreviacao->setDiscardLeadingSpace(true);
    ui::setGeometryTwips(*TxtAbreviacao, 1080, 1170, 3735, 315);
    // Ties the column to its box and gives the message for an empty one. Nothing else here reads
    // or writes Abreviacao, so without this call the box would have no link to the table.
    adicionaCampo({colunaDe::texto("Abreviacao", TxtAbreviacao),
                   QStringLiteral("O campo de abreviação da natureza não deve ficar vazio.")});
    // Comes after the box is created and named, since TxtAbreviacao_KeyPress is matched to it by
    // that name.
    ui::connectHandlersByName(*this);
}

FrmNatureza::~FrmNatureza() = default;

// One wrong character empties the whole box: "12a" leaves nothing, not "12". The test for empty
// text lets a cleared box pass without clearing it again.
void FrmNatureza::TxtChave_Change() {
    if (!TxtCodigo->text().isEmpty() && !br::isNumeric(TxtCodigo->text())) TxtCodigo->clear();
}

// Every entry into the code box starts a new nature.
void FrmNatureza::TxtChave_GotFocus() { LimpaCampos(); }

void FrmNatureza::TxtChave_LostFocus() {
    if (TxtCodigo->text().isEmpty()) return;
    // Laid out once read: a held file leaves the code as typed.
    const auto busca = [this](const QString& codigo) { return buscaChave(codigo); };
    // The lookup uses the formatted code, not the raw text. Only Encontrado fills the window;
    // after any other answer this method leaves the other fields alone, so a code not yet stored
    // can go on as a new record.
    if (ProcuraDispondo(*TxtCodigo, chaveFormatada(TxtCodigo->text()), busca) == Resposta::Encontrado) mostraRegistro();
}

// Entering the box already starts a new nature; a click adds nothing.
void FrmNatureza::TxtChave_Click() {}

// The abbreviation still has to be filled in, so the focus goes there and not to a button.
void FrmNatureza::confirmaDescricao() { TxtAbreviacao->setFocus(); }

void FrmNatureza::TxtAbreviacao_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    // Enter is swallowed even when the box is empty; in that case the focus simply stays here.
    keyAscii = 0;
    // The order matters: CmdGravar is tried first, and CmdAlterar gets the focus when CmdGravar is
    // disabled.
    if (!TxtAbreviacao->text().isEmpty()) focaPrimeiroHabilitado({CmdGravar, CmdAlterar});
}
