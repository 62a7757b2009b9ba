/*
 * Runs the window that records, shows and deletes the fuelling note of a vehicle, a note with one
 * product. The constructor creates the controls and then wires them; after that the work happens
 * in handlers found by name, mostly as the focus leaves a box. Leaving the document looks for a
 * stored note, leaving the product code checks the stock, and leaving the quantity or the unit
 * value recomputes the total. Saving gathers the boxes into an Abastecimento and writes it in one
 * call, while deleting uses the key and the picture remembered when the note was shown.
 * LimpaAbastecimento returns the window to its starting state after both.
 */
#include "fleet/FrmAbastecimento.h"

#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "fleet/Abastecimento.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/Clock.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/ControlesDaJanela.h"
#include "registries/LinhaMostrada.h"

#include <QApplication>

namespace {

// Sizes and positions in this window are in twips, 1440 to the inch: a width of 9600 is 640 pixels
// at 96 dpi.
constexpr int Largura = 9600;
constexpr int Altura = 4440;

// Pads a numeric code to the eight digits used by the product tables: "123" becomes "00000123".
// Texts that are not a number, such as "ABC1", negative numbers and the empty text come back as
// they are. Applying it twice changes nothing, so procuraEstoque and MostraDadosE can both call
// it.
QString codigoDeProduto(const QString& texto) {
    bool ok = false;
    const qint64 n = texto.toLongLong(&ok);
    return ok && n >= 0 ? QStringLiteral("%1").arg(n, 8, 10, QChar(u'0')) : texto;
}

}  // namespace

FrmAbastecimento::FrmAbastecimento(QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("FrmAbastecimento"));
    setWindowTitle(QStringLiteral("Laçamento de Nota de Abastecimento de Veículos"));
    setFixedSize(ui::twipsToPixels(Largura), ui::twipsToPixels(Altura));
    // The controls must come first: ligaCaixas dereferences them and ties their signals.
    criaControles();
    ligaCaixas();
}

FrmAbastecimento::~FrmAbastecimento() = default;

void FrmAbastecimento::criaControles() {
    TxtFornecedor = CaixaEm(this, "TxtFornecedor", 5, 1440, 120, 700);
    // The buddy makes the label's mnemonic work: Alt+N moves the focus to the supplier. Labels
    // without a buddy give their box no such key.
    RotuloEm(this, QStringLiteral("For&necedor..:"), 120, 120, 1300)->setBuddy(TxtFornecedor);
    CmdFornecedor = BotaoEm(this, "CmdFornecedor", {}, 2155, 120, 375);
    TxtDescFornecedor = CaixaQueCompletaEm(this, "TxtDescFornecedor", 40, QStringLiteral("Fornecedores"),
                                           QStringLiteral("Fantasia"), 2550, 120, 4200);
    RotuloEm(this, QStringLiteral("Abastecimento"), 7800, 120, 1600);

    TxtDocumento = CaixaEm(this, "TxtDocumento", 8, 1440, 510, 1100, QStringLiteral("Digite o n.º do documento."));
    RotuloEm(this, QStringLiteral("Nº &Documento:"), 120, 510, 1300)->setBuddy(TxtDocumento);
    TxtDocumento->setDiscardLeadingSpace(true);
    TxtData = DataEm(this, 4100, 510);
    RotuloEm(this, QStringLiteral("Da&ta........:"), 2800, 510, 1300)->setBuddy(TxtData);
    CmdData = BotaoEm(this, "CmdData", {}, 5315, 510, 375,
                      QStringLiteral("Clique aqui para selecionar uma data do calendário."));
    // Today's date is read once, when the window is built.
    MovData = RotuloEm(this, Clock::today().toString(QStringLiteral("dd/MM/yyyy")), 5800, 510, 1100, "MovData");
    ui::setHint(*MovData, QStringLiteral("Dia, mês e ano atuais."));

    RotuloEm(this, QStringLiteral("Veículo.....:"), 120, 900, 1300);
    TxtVeiculo = CaixaEm(this, "TxtVeiculo", 7, 1440, 900, 1000);
    TxtVeiculo->setCaseMode(ui::TextBox::CaseMode::Upper);
    CmdVeiculo = BotaoEm(this, "CmdVeiculo", {}, 2455, 900, 375);
    TxtDescVeiculo = CaixaQueCompletaEm(this, "TxtDescVeiculo", 40, QStringLiteral("Veiculo"),
                                        QStringLiteral("caminhao"), 2850, 900, 3900);
    TxtKilometragem = CaixaEm(this, "TxtKilometragem", 6, 8300, 900, 1100,
                              QStringLiteral("Digite a quilometragem do veículo."));
    RotuloEm(this, QStringLiteral("&Kilometragem:"), 6900, 900, 1400)->setBuddy(TxtKilometragem);

    RotuloEm(this, QStringLiteral("Histórico...:"), 120, 1290, 1300);
    TxtHistorico = CaixaEm(this, "TxtHistorico", 3, 1440, 1290, 700);
    CmdHistorico = BotaoEm(this, "CmdHistorico", {}, 2155, 1290, 375);
    TxtDescHistorico = CaixaQueCompletaEm(this, "TxtDescHistorico", 30, QStringLiteral("Historico"),
                                          QStringLiteral("Descricao"), 2550, 1290, 4200);

    RotuloEm(this, QStringLiteral("Código...:"), 120, 1800, 1300);
    TxtCodigo = CaixaEm(this, "TxtCodigo", 8, 1440, 1800, 1100, QStringLiteral("Digite o código do Produto."));
    TxtCodigo->setCaseMode(ui::TextBox::CaseMode::Upper);
    TxtCodigo->setDiscardLeadingSpace(true);
    RotuloEm(this, QStringLiteral("Produto..:"), 2700, 1800, 1000);
    TxtNome = CaixaEm(this, "TxtNome", 60, 3700, 1800, 4000, QStringLiteral("Digite aqui a descrição do produto."));
    RotuloEm(this, QStringLiteral("Preço"), 7800, 1800, 500);
    TxtPreco = CaixaEm(this, "TxtPreco", 7, 8300, 1800, 1100);
    TxtPreco->setAlignment(Qt::AlignRight);
    // Kept out of reach of both Tab and the mouse; MostraDadosE fills it from the price table.
    TxtPreco->setFocusPolicy(Qt::NoFocus);

    RotuloEm(this, QStringLiteral("Estoque Atual"), 120, 2250, 2000);
    RotuloEm(this, QStringLiteral("Quantidade.:"), 120, 2580, 1300);
    // More than a display: both quantity checks read the stock back from this label's text. Its
    // format must stay one that Currency::parse can read.
    LblQuantidade = RotuloEm(this, {}, 1440, 2580, 1100, "LblQuantidade");
    LblQuantidade->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    RotuloEm(this, QStringLiteral("Quantidade Abastecimento"), 2700, 2250, 2600);
    RotuloEm(this, QStringLiteral("Quantidade.:"), 2700, 2580, 1300);
    TxtQuantidade = CaixaEm(this, "TxtQuantidade", 7, 4000, 2580, 1100, QStringLiteral("Informe a quantidade a vender."));
    TxtQuantidade->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
    RotuloEm(this, QStringLiteral("Valor Litro"), 5300, 2250, 1200);
    TxtValorUnitario = CaixaEm(this, "TxtValorUnitario", 7, 5300, 2580, 1200,
                               QStringLiteral("Informa o valor unitário do produto que está selecionado."));
    RotuloEm(this, QStringLiteral("Valor Total"), 6700, 2250, 1200);
    TxtValorTotal = CaixaEm(this, "TxtValorTotal", 7, 6700, 2580, 1200,
                            QStringLiteral("Informa o valor total das unidades deste item."));
    for (ui::TextBox* c : {TxtQuantidade, TxtValorUnitario, TxtValorTotal}) c->setAlignment(Qt::AlignRight);

    CmdGravar = BotaoEm(this, "CmdGravar", QStringLiteral("&Gravar"), 1800, 3240, 1400);
    CmdLimpar = BotaoEm(this, "CmdLimpar", QStringLiteral("&Limpar"), 3300, 3240, 1400,
                        QStringLiteral("Limpa os campos gradativamente."));
    CmdExclui = BotaoEm(this, "CmdExclui", QStringLiteral("&Exclui"), 4800, 3240, 1400);
    CmdFechar = BotaoEm(this, "CmdFechar", QStringLiteral("Fechar"), 6300, 3240, 1400,
                        QStringLiteral("Fecha a janela atual."));
    Mensagem = MensagemEm(this, 3900, QStringLiteral("Tela de Lançamento de Abastecimento de Veículos."));
    // Must come after the last control is created, since colunas() lists the control pointers
    // themselves.
    ordenaTabulacao(ordemDeEntrada(colunas()));
}

// The fuelling's boxes in the order they are typed: the header, the product
// with its stock, the quantity and values, then the buttons. Like the
// header's, its rows keep no column: the note is written whole by the
// fuelling's own function.
ColunasDoRegistro FrmAbastecimento::colunas() const {
    // This one list serves both the tab order and LimpaAbastecimento. A box added to the window
    // belongs here, or clearing will leave it filled.
    ColunasDoRegistro colunas = chaveDaNota();
    const ColunasDoRegistro cabecalho = restoDoCabecalho();
    colunas.insert(colunas.end(), cabecalho.begin(), cabecalho.end());
    colunas.push_back(colunaDe::texto(nullptr, TxtCodigo));
    const ColunasDoRegistro estoque = estoqueMostrado();
    colunas.insert(colunas.end(), estoque.begin(), estoque.end());
    colunas.insert(colunas.end(), {
                                      colunaDe::texto(nullptr, TxtQuantidade),
                                      colunaDe::texto(nullptr, TxtValorUnitario),
                                      colunaDe::texto(nullptr, TxtValorTotal),
                                      colunaDe::botao(CmdGravar),
                                      colunaDe::botao(CmdLimpar),
                                      colunaDe::botao(CmdExclui),
                                      colunaDe::botao(CmdFechar),
                                  });
    return colunas;
}

// The product of the code box as stock shows it: its name, price and stock on
// hand, filled from the product's rows. The price is never typed.
ColunasDoRegistro FrmAbastecimento::estoqueMostrado() const {
    // Kept apart from the other rows because MostraAbastecimento clears just these boxes when the
    // product shown changes.
    return {
        colunaDe::texto(nullptr, TxtNome),
        colunaDe::texto(nullptr, TxtPreco),
        colunaDe::texto(nullptr, LblQuantidade),
    };
}

// The steps here need the controls and their object names, so this runs after criaControles. The
// header is tied first, because its vehicle object is adjusted right after.
void FrmAbastecimento::ligaCaixas() {
    // The history waits for the odometer reading rather than the plate.
    const Caixas cabecalho =
        ligaCabecalho(caixas_, {.aposHistorico = TxtCodigo, .historicoEsperaPor = TxtKilometragem});
    // A plate found always ends in the odometer, wherever the user was going.
    cabecalho.veiculo->aoEncontrar = [this] { TxtKilometragem->setFocus(); };

    AceitaNumeros(*TxtQuantidade, true);
    AceitaNumeros(*TxtValorUnitario, true);
    // The total types as the window's other decimal boxes and is the amount it shows.
    ui::makeAmountBox(*TxtValorTotal, {ui::AmountTyping::Keys::DigitsOnly, true, true});
    ExigeAnterior(*TxtValorUnitario, TxtCodigo);
    // Enter leads from the quantity to the unit value and on to the save button; the total is
    // passed over because it is calculated.
    EnterVaiPara(*TxtQuantidade, TxtValorUnitario, true);
    EnterVaiPara(*TxtValorUnitario, CmdGravar, true);

    // A click in the code box lays the code out at eight digits without looking the product up.
    connect(&ui::MouseEvents::of(*TxtCodigo), &ui::MouseEvents::mouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { TxtCodigo->setText(codigoDeProduto(TxtCodigo->text())); });
    connect(TxtNome, &ui::TextBox::keyDown, this, [this](int& k, Qt::KeyboardModifiers) {
        // Delete empties the whole name rather than one character. An empty name is what lets
        // Enter open the product lookup.
        if (k == ui::vbKeyDelete) TxtNome->clear();
    });
    connect(TxtQuantidade, &ui::TextBox::gotFocus, this, [this] {
        if (TxtCodigo->text().isEmpty()) TxtQuantidade->deselect();
    });
    // The total cannot outlive its quantity. This also covers a quantity emptied by code, so
    // recusaQuantidade need not clear the total itself.
    connect(TxtQuantidade, &QLineEdit::textChanged, this, [this] {
        if (TxtQuantidade->text().isEmpty()) TxtValorTotal->clear();
    });

    LigaFechar(*this, *CmdFechar, *Mensagem);
    // Ties methods such as TxtCodigo_LostFocus to the control whose object name is TxtCodigo.
    // Renaming a control in criaControles or its method alone breaks the link without a compile
    // error.
    ui::connectHandlersByName(*this);
}

void FrmAbastecimento::Form_Load() {
    ui::BusyCursor ampulheta;
    caixas_.abreNaCarga();
    centreOnScreen(0, 210);
    // Opening ends in the same state as a finished save: empty boxes, delete disabled and the
    // focus on the supplier.
    LimpaAbastecimento();
}

void FrmAbastecimento::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    if (keyCode == ui::vbKeyF2 && shift == Qt::NoModifier && focusWidget() == TxtData) {
        // Zeroing the code marks F2 as used. This branch also returns before the base class, which
        // receives the other keys.
        keyCode = 0;
        EscolheDataEVaiPara(*TxtData, TxtVeiculo);
        return;
    }
    ui::Form::Form_KeyDown(keyCode, shift);
}

// MostraMensagem takes no arguments: text and style travel to it through Session, and the answer
// comes back the same way. The fields must therefore be set before the call and the answer read
// straight after it. The result matters to callers that ask something, such as CmdExclui_Click.
int FrmAbastecimento::diz(const QString& texto, int estilo, bool bipa) {
    Session& sessao = Sessao();
    sessao.MsgEstilo = qint16(estilo);
    sessao.MsgTexto = texto;
    if (bipa) Beep();
    MostraMensagem();
    return sessao.MsgResposta;
}

// ---- the fuel -------------------------------------------------------------------------------------

bool FrmAbastecimento::procuraEstoque() {
    // Laid out once read: a held file leaves the code as typed.
    const QString codigo = codigoDeProduto(TxtCodigo->text());
    const db::Database& banco = Sessao().BancoDados;
    try {
        // Stock is asked first, and the product registry only when there is no stock row. The
        // second answer merely chooses between two messages: registered but never entered in
        // stock, or not registered at all.
        const bool emEstoque =
            !banco.openRecordset(QStringLiteral("SELECT Codigo FROM EstoqueAtual WHERE Codigo = ?"), {codigo}).eof();
        const bool cadastrado =
            emEstoque || !banco.openRecordset(QStringLiteral("SELECT Codigo FROM ProdutoM WHERE Codigo = ?"), {codigo}).eof();
        TxtCodigo->setText(codigo);
        if (emEstoque) return true;
        diz(cadastrado ? QStringLiteral("Este produto não foi dado entrada no estoque")
                       : QStringLiteral("Este código de produto não está cadastrado."),
            64, true);
    } catch (const db::Error& erro) {
        // Unread, the product may well be in stock: the code stays, unjudged.
        ContaErro(erro);
        // False here means not known, while the false at the end means refused. Callers stop on
        // both, but only a refusal empties the code.
        return false;
    }
    // Reached when the product was refused. The emptied box makes the next TxtCodigo_LostFocus
    // return at once, so the user can leave it without a second message.
    TxtCodigo->clear();
    TxtCodigo->setFocus();
    return false;
}

// Fills name, stock and price for the code in the box, from two tables. It does not catch
// db::Error; when called from MostraAbastecimento, that method's handler reports it.
void FrmAbastecimento::MostraDadosE() {
    const db::Database& banco = Sessao().BancoDados;
    TxtCodigo->setText(codigoDeProduto(TxtCodigo->text()));
    db::Recordset estoque =
        banco.openRecordset(QStringLiteral("SELECT Produto, Atual FROM EstoqueAtual WHERE Codigo = ?"), {TxtCodigo->text()});
    // Without a stock row the boxes keep what they had, which is why a caller changing the product
    // must clear them first.
    if (estoque.eof()) return;
    TxtNome->setText(estoque["Produto"].toString());
    LblQuantidade->setText(FormataCampo(estoque["Atual"].value(), QStringLiteral("###,##0")));
    db::Recordset preco =
        banco.openRecordset(QStringLiteral("SELECT ValorUnitario FROM TabelaPreco WHERE Codigo = ?"), {TxtCodigo->text()});
    // A product without a price row leaves the price box untouched; name and stock are already
    // shown by then.
    if (!preco.eof()) TxtPreco->setText(FormataCampo(preco["ValorUnitario"].value(), QStringLiteral("###,##0.00")));
}

void FrmAbastecimento::TxtCodigo_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // Enter on an empty code goes to the name, where a second Enter opens the product lookup.
    if (TxtCodigo->text().isEmpty()) {
        TxtNome->setFocus();
        return;
    }
    if (!procuraEstoque()) return;
    MostraDadosE();
    TxtQuantidade->setFocus();
}

void FrmAbastecimento::TxtCodigo_LostFocus() {
    // The order of the test matters: an empty code is not looked up. When procuraEstoque returns
    // false it has already told the user why, and after a refusal it has also taken the focus
    // back.
    if (TxtCodigo->text().isEmpty() || !procuraEstoque()) return;
    MostraAbastecimento();
    TxtQuantidade->setFocus();
}

void FrmAbastecimento::TxtNome_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // With a name present Enter just moves on; the lookup below is for an empty name.
    if (!TxtNome->text().isEmpty()) {
        TxtQuantidade->setFocus();
        return;
    }
    Session& sessao = Sessao();
    // The lookup answers through this Session field. Cleared before, it stays empty when the
    // window closes without a choice; cleared after reading, it leaves no old choice for the next
    // caller.
    sessao.CodigoSelecionadoProduto.clear();
    ui::showModalForm(QStringLiteral("PesquisaProdutoEstoque"));
    const QString codigo = sessao.CodigoSelecionadoProduto;
    sessao.CodigoSelecionadoProduto.clear();
    if (codigo.isEmpty()) return;
    // Silences the code box until the method returns, so the clear() below and the rewriting of
    // the code inside MostraDadosE go unsignalled too.
    const QSignalBlocker semPesquisa(TxtCodigo);
    TxtCodigo->setText(codigo);
    // A chosen product without a stock row is dropped without a message, and the focus stays where
    // it was.
    if (Sessao().BancoDados.openRecordset(QStringLiteral("SELECT Codigo FROM EstoqueAtual WHERE Codigo = ?"), {codigo}).eof()) {
        TxtCodigo->clear();
        return;
    }
    MostraDadosE();
    TxtQuantidade->setFocus();
}

// A stock shown as nothing (no product shown yet) counts as no stock.
bool FrmAbastecimento::recusaQuantidade(const QString& texto, int estilo) {
    diz(texto, estilo);
    // Emptying the quantity also empties the total, through the connection made in ligaCaixas.
    TxtQuantidade->clear();
    TxtQuantidade->setFocus();
    return true;
}

// The litres as the box shows them, to the millilitre: what is stored.
std::optional<Currency> FrmAbastecimento::quantidadeDigitada() const {
    // An unreadable text gives nullopt, which is kept distinct from zero. Rounding comes before
    // the callers' checks, so 0.0004 becomes zero and is refused as such, while 10.0004 counts as
    // 10.
    const auto quantidade = Currency::parse(ui::figureText(*TxtQuantidade));
    return quantidade ? std::optional(quantidade->rounded(3)) : std::nullopt;
}

void FrmAbastecimento::TxtQuantidade_LostFocus() {
    const auto quantidade = quantidadeDigitada();
    if (!quantidade) {
        TxtQuantidade->clear();
        return;
    }
    // The box is rewritten before the checks, so the user sees the figure that is being judged.
    TxtQuantidade->setText(FormataQuantidade(Quantity::fromCurrencyColumn(*quantidade)));
    if (*quantidade <= Currency()) {
        recusaQuantidade(QStringLiteral("Você deve informar uma quantidade maior que zero."), 64);
        return;
    }
    // The stock itself may be used up: with 500 shown, 500 passes and 500.001 is refused. An empty
    // label counts as zero and refuses every positive quantity.
    if (*quantidade > Currency::parse(LblQuantidade->text()).value_or(Currency())) {
        recusaQuantidade(QStringLiteral("Atençao!!! Você esta informando uma quantidade maior que a existente em estoque."),
                         64);
        return;
    }
    CalculaValorItem();
    // An accepted quantity opens the way to saving and closes the way to deleting;
    // MostraAbastecimento enables the delete button again.
    CmdGravar->setEnabled(true);
    CmdLimpar->setEnabled(true);
    CmdExclui->setEnabled(false);
}

void FrmAbastecimento::TxtValorUnitario_LostFocus() {
    // The total is recomputed only when ReescreveValor returns true; otherwise it stays as it was.
    if (ReescreveValor(*TxtValorUnitario, 4)) CalculaValorItem();
}

// Runs whenever an accepted quantity or unit value is left, so it replaces a total typed by hand
// before that. If either figure cannot be read the total is emptied, so that no result of earlier
// figures stays on screen.
void FrmAbastecimento::CalculaValorItem() {
    const auto quantidade = ui::figureIn(*TxtQuantidade);
    const auto unitario = Currency::parse(ui::figureText(*TxtValorUnitario));
    if (!quantidade || !unitario) {
        TxtValorTotal->clear();
        return;
    }
    TxtValorTotal->setText(ValorBruto(*quantidade, *unitario).toString(2, true));
}

// ---- stored notes ---------------------------------------------------------------------------------

void FrmAbastecimento::TxtDocumento_LostFocus() {
    if (TxtDocumento->text().isEmpty()) return;
    try {
        // The usual case for a new note: nothing is stored under this supplier and document, and
        // typing goes on undisturbed.
        if (!LeNota(Sessao().BancoDados, CodigoDaCaixa(*TxtFornecedor), TxtDocumento->text())) return;
    } catch (const db::Error& erro) {
        ContaErro(erro);
        return;
    }
    diz(QStringLiteral("Atenção!!! Já existe esta nota de manutenção para este fornecedor."), 16);
    // Reads the note again for display, then puts the user on the date, past the key that has just
    // been recognised.
    MostraAbastecimento();
    TxtData->setFocus();
}

void FrmAbastecimento::MostraAbastecimento() {
    try {
        const auto nota = LeNota(Sessao().BancoDados, CodigoDaCaixa(*TxtFornecedor), TxtDocumento->text());
        // The picture records the stored note as it was when shown. CmdExclui_Click passes it back
        // to ExcluiAbastecimento, and a RegistroAlterado from there reaches the user as a refusal.
        retratoMostrado_ =
            nota ? RetratoDaNota(Sessao().BancoDados, CodigoDaCaixa(*TxtFornecedor), TxtDocumento->text()) : QString();
        if (nota && !nota->itens.empty()) {
            // The window has room for one product, so only the note's first item is shown.
            const ItemDaNota& item = nota->itens.front();
            {
                // The inner braces end the silence right after this one change; the calls below
                // run with the code box's signals on again.
                const QSignalBlocker semPesquisa(TxtCodigo);
                TxtCodigo->setText(item.produto.trimmed());
            }
            // The product shown before may be another one: nothing of it stays.
            limpaColunas(estoqueMostrado());
            MostraDadosE();
            TxtValorUnitario->setText(item.valorUnitario.toString(2, true));
            TxtQuantidade->setText(item.quantidade.toString(2, true));
            // The total is shown as stored and not recalculated from the two figures above.
            TxtValorTotal->setText(item.valorTotal.toString(2, true));
        }
        if (nota) {
            // The key is remembered apart from the boxes, so a later delete acts on the note that
            // was shown even if the supplier or document has been retyped since.
            fornecedorMostrado_ = CodigoDaCaixa(*TxtFornecedor);
            documentoMostrado_ = TxtDocumento->text();
        }
    } catch (const db::Error& erro) {
        ContaErro(erro);
    }
    CmdExclui->setEnabled(true);
}

// ---- commands -------------------------------------------------------------------------------------

void FrmAbastecimento::CmdGravar_Click() {
    // Read once, before the checks, and the same value is then stored. The limits of
    // TxtQuantidade_LostFocus are tested again here, so the save does not depend on that handler
    // having run.
    const auto quantidade = quantidadeDigitada();
    if (TxtQuantidade->text().isEmpty()) {
        diz(QStringLiteral("Você tem de informar a quantidade a ser baixada."), 64);
        TxtQuantidade->setFocus();
        return;
    }
    // Less than a millilitre is stored as nothing at all.
    if (quantidade && *quantidade <= Currency()) {
        recusaQuantidade(QStringLiteral("Você deve informar uma quantidade maior que zero."), 64);
        return;
    }
    if (Currency::parse(LblQuantidade->text()).value_or(Currency()) < quantidade.value_or(Currency())) {
        recusaQuantidade(QStringLiteral("A quantidade informada para baixa é maior que a existente em estoque."), 16);
        return;
    }
    if (TxtValorUnitario->text().isEmpty()) {
        recusaQuantidade(QStringLiteral("O campo do valor unitário não deve ficar vazio."), 16);
        return;
    }
    // The note is gathered from the boxes before its write: a code kept
    // unread while another desk held the file is read first.
    if (!LeCodigosGuardadosEm(*this)) return;
    Abastecimento nota;
    nota.cabecalho = cabecalhoDigitado();
    CabecalhoDaNota& c = nota.cabecalho;
    nota.produto = TxtCodigo->text();
    nota.quantidade = quantidade;
    nota.valorUnitario = Currency::parse(ui::figureText(*TxtValorUnitario));
    // The total is taken from its box and not multiplied anew, so a total corrected by hand is the
    // one saved.
    nota.valorTotal = ui::amountIn(*TxtValorTotal);
    // With a single item and no discount, the subtotal and the total are the same amount.
    c.subTotal = c.total = nota.valorTotal;
    c.descontos = Currency();
    // Only a ledger error answered with Repete goes round again; the other ways through the loop
    // return. The note is gathered before the loop, so a retry writes exactly the same data.
    for (;;) {
        try {
            // Declared inside the try so that the busy cursor is gone before a handler shows its
            // message; an object outside it would last through the question.
            ui::BusyCursor ampulheta;
            EscreveComCodigos(*this, [&] { GravaAbastecimento(Sessao().BancoDados, nota, Sessao().UsuarioAtual); });
            // Reached only when the write did not throw. After a failure the boxes therefore keep
            // what was typed and the user can correct it.
            LimpaAbastecimento();
            return;
        } catch (const CodigoNaoCadastrado& recusa) {
            // Handlers are tried from top to bottom, so the particular refusals must stay above
            // the general db::Error one.
            AvisaNaoCadastrado(recusa);
            return;
        } catch (const SemEstoque& recusa) {
            diz(recusa.mensagem(), 64, true);
            return;
        } catch (const ErroNoLancamento& erro) {
            // The save was undone before the question: no desk waits on it.
            if (TentaDeNovo(erro, {.texto = QStringLiteral("Atenção!!!\r\rOcorreu um erro no lançamento da nota de "
                                                           "manutenção na ficha do veículo.\r\r'%1'\r\rDeseja tentar "
                                                           "novamente?"),
                                   .estilo = 52}) == RespostaAoErro::Repete)
                continue;
            return;
        } catch (const db::Error& erro) {
            // A duplicate key is still possible after the check in TxtDocumento_LostFocus: the
            // same note may have been stored between that check and this write.
            ContaErro(
                erro,
                {.texto = erro.duplicateKey()
                              ? QStringLiteral("Atenção!!! Já existe esta nota de manutenção para este fornecedor.")
                              : QStringLiteral("Atenção!!!\r\rOcorreu um erro na gravação da nota de "
                                               "abastecimento.\r\r'%1'\r\rPor favor, tente novamente.")});
            return;
        }
    }
}

void FrmAbastecimento::CmdExclui_Click() {
    if (diz(QStringLiteral("Elimina o abastecimento do veículo?"), 36) == ui::vbYes) {
        try {
            const ui::BusyCursor ampulheta;
            // Works from the remembered key and picture, not from the boxes, so what is deleted is
            // what MostraAbastecimento last found.
            ExcluiAbastecimento(Sessao().BancoDados, fornecedorMostrado_, documentoMostrado_, retratoMostrado_);
        } catch (const RegistroAlterado& recusa) {
            // A refusal returns without clearing, which leaves the note on screen for the user to
            // look at.
            diz(recusa.mensagem(), 16);
            return;
        } catch (const RecusaDoPrograma& recusa) {
            // A maintenance note, or a fuel whose stock row is gone: nothing was deleted.
            diz(recusa.mensagem(), 48);
            return;
        } catch (const db::Error& erro) {
            ContaErro(erro);
            return;
        }
    }
    // Reached after a successful delete and also when the question was not answered with yes; both
    // end in an empty window.
    LimpaAbastecimento();
}

// The boxes are emptied before the focus moves. Leaving the current box runs its LostFocus
// handler, and those of the document, the code and the quantity do no lookup and show no message
// when their box is empty.
void FrmAbastecimento::LimpaAbastecimento() {
    limpaColunas(colunas());
    // Key and picture belong to the same note and are forgotten together. With delete disabled as
    // well, nothing of the previous note can be acted on.
    fornecedorMostrado_.clear();
    documentoMostrado_.clear();
    retratoMostrado_.clear();
    CmdExclui->setEnabled(false);
    TxtFornecedor->setFocus();
}

void FrmAbastecimento::CmdLimpar_Click() {
    // Events still waiting are handled first, so whatever they write into the boxes is wiped by
    // the clearing that follows.
    QApplication::processEvents();
    LimpaAbastecimento();
}

void FrmAbastecimento::CmdData_Click() {
    // Keeps the typing order for the mouse as well: without a document the user is sent there
    // instead of to the calendar.
    if (TxtDocumento->text().isEmpty()) {
        TxtDocumento->setFocus();
        return;
    }
    // A date that was chosen leads on to the plate; otherwise the focus is put on the date box,
    // since the button itself does not take it.
    if (!EscolheDataEVaiPara(*TxtData, TxtVeiculo)) TxtData->setFocus();
}
