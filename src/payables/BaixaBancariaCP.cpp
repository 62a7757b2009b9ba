/*
 * Builds and runs the settlement area of the payables window: it creates the boxes, proposes date,
 * amounts and account, checks what was typed and copies it into a BaixaBancaria for posting. The
 * rows must be created before liga, which stores the calling window and connects the handlers;
 * comeca and the checks read the amount owed through that window. Interest and discount feed the
 * value paid, which is worked out again whenever one of them loses focus. ValidaBaixa looks only
 * at the boxes and the amount owed, while confereConta goes to the database; nothing here writes
 * to it.
 */
#include "payables/BaixaBancariaCP.h"

#include "core/Formatacao.h"
#include "core/Session.h"
#include "payables/BaixaBancaria.h"
#include "payables/CabecalhoCP.h"
#include "payables/CaixasCP.h"
#include "payables/RegrasDoTitulo.h"
#include "payables/TituloCP.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Currency.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/Numeracao.h"
#include "registries/RegistroBase.h"


namespace {

// The rows of the settlement area, in the window's twips.
constexpr int Linha[] = {4620, 5040, 5460, 5880, 6300, 6720, 7140};
constexpr int Legenda = ParteCP::Legenda;
constexpr int Campo = ParteCP::Campo;

// comeca writes this text into the date box and ValidaBaixa compares against it to find a date not
// filled in, so it must match what the empty box shows.
const QString DataVazia = QStringLiteral("__/__/____");
const QString Zero = QStringLiteral("0,00");
const QString FormatoParte = QStringLiteral("##,###,##0.00");
constexpr int EstiloCritico = 16;

// A box that holds no amount counts as nothing.
Currency valorDe(const ui::TextBox* caixa) { return ui::amountIn(*caixa).value_or(Currency()); }

QString formata(Currency valor) { return FormataCampo(QVariant::fromValue(valor), FormatoParte); }

}  // namespace

// The base receives the same refusal that PostaBaixaBancaria gives when the account already holds
// this history and document number; change the two texts together.
BaixaBancariaCP::BaixaBancariaCP(RegistroBase& janela)
    : BaixaCP(janela, {std::nullopt, false},
              QStringLiteral("ATENÇÃO!!! Este histórico com este número de documento já existe no conta "
                             "corrente. Verifique.")) {}

BaixaBancariaCP::~BaixaBancariaCP() = default;

// The rows come first because the registry boxes are then handed TxtBanco, TxtConta, TxtHistorico
// and TxtConciliar by pointer.
void BaixaBancariaCP::cria() {
    criaLinhas();
    criaCaixasDeRegistro();
}

// ---- the rows ------------------------------------------------------------------------

void BaixaBancariaCP::criaLinhas() {
    CmdCalendario4 = criaPagamento({"Label20", "CmdCalendario4", "Label21"}, Linha[0]).calendario;
    CmdPesquisa12 = criaCodigo(LinhaAutorizador, {"Label30", "Autoriza Pagto.:", 3600, 1560, 5220, Linha[0]},
                               "CmdPesquisa12").botao;
    criaJuros({"Label23", "Juros:", Legenda, 700, 1020, Linha[1]});
    criaDesconto({"Label22", "Desconto:", 2400, 960, 3420, Linha[1]});
    criaValorPago({"Label25", "Valor Pago....:", 4800, 1560, 6420, Linha[1]});
    CmdPesquisa8 = criaCodigo(LinhaBanco, {"Label9", "Banco....:", Legenda, 1560, Campo, Linha[2]},
                              "CmdPesquisa8").botao;
    CmdPesquisa9 = criaCodigo(LinhaAgencia, {"Label8", "Agência..:", Legenda, 1560, Campo, Linha[3]},
                              "CmdPesquisa9").botao;
    CmdPesquisa10 = criaCodigo(LinhaConta, {"Label7", "Conta....:", Legenda, 1560, Campo, Linha[4]},
                               "CmdPesquisa10").botao;
    CmdPesquisa11 = criaCodigo(LinhaHistorico, {"Label28", "Histórico:", Legenda, 1560, Campo, Linha[5]},
                               "CmdPesquisa11").botao;
    LblConciliar = criaConciliar({"LblConciliar", "Conciliar:", Legenda, 1560, Campo, Linha[6]});
    // TxtConciliar_LostFocus accepts only capital \"S\" or \"N\", so without this a typed \"s\"
    // would be refused.
    TxtConciliar->setCaseMode(ui::TextBox::CaseMode::Upper);
    // The box is named TxtCheque although the member is TxtDocumentoP; the handlers
    // TxtCheque_KeyPress and TxtCheque_LostFocus go by the first name, so renaming one side alone
    // would break the wiring by name.
    criaDocumento({"Label26", "Documento.:", 3600, 1200, 4860, Linha[6]}, "TxtCheque", 1335, 6240);
    encaixa();
}

void BaixaBancariaCP::criaCaixasDeRegistro() {
    BaixaCP::criaCaixasDeRegistro({
        .autorizador = TextosQuePerguntam("ATENÇÃO!!! Este autorizador não está cadastro. Deseja cadastrar?",
                                          "Digite aqui código de quem autorizou o pagamento da conta."),
        .banco = TextosQuePerguntam("ATENÇÃO!!! Este banco não está cadastro. Deseja cadastrar?",
                                    "Digite aqui o código do banco ou Pressione <Enter> p/ consultar."),
        .agencia = TextosQuePerguntam("ATENÇÃO!!! Esta agência não está cadastra. Deseja cadastrar?",
                                      "Digite aqui o código da agência ou Pressione <Enter> p/ consultar."),
        .conta = TextosQuePerguntam("ATENÇÃO!!! Esta conta não está cadastra. Deseja cadastrar?",
                                    "Digite aqui o nº da conta corrente ou Pressione <Enter> p/ consultar."),
        .historico = TextosQuePerguntam("ATENÇÃO!!! Este historico não está cadastro. Deseja cadastrar?",
                                        "Digite aqui o codigo do histórico ou Pressione <Enter> p/ consultar."),
        .antesDoAutorizador = nullptr,
        .depoisDoAutorizador = TxtBanco,
        .depoisDaConta = TxtHistorico,
        .antesDoHistorico = TxtConta,
        .depoisDoHistorico = TxtConciliar,
    });
}

std::array<ui::CommandButton*, 7> BaixaBancariaCP::botoes() const {
    // trava and destrava walk this list, so a button left out of it keeps its state when the area
    // is locked or unlocked.
    return {CmdPesquisa8, CmdPesquisa9, CmdPesquisa10, CmdPesquisa11, CmdPesquisa12, CmdCalendario4, CmdGeraCodigo};
}

// ---- wiring -------------------------------------------------------------------------

void BaixaBancariaCP::liga(Janela& janela) {
    // One window serves in two roles: chamador_ gives its title, company box and confirm button,
    // comandos_ the amount owed and the move of focus to the command. Both stay unset until this
    // call.
    chamador_ = &janela;
    comandos_ = &janela;
    ligaValores();
    // The history of a payment must be a debit.
    recusaHistoricoDeCredito(*Historico);
    ui::connectHandlersByName(*this);
}

void BaixaBancariaCP::ligaValores() {
    LigaCaixaDeData(this, TxtPagamento, nullptr, true, [this] { TxtJuros->setFocus(); });
    LigaCalendario(this, CmdCalendario4, nullptr, TxtPagamento, {});
    connect(TxtJuros, &ui::TextBox::gotFocus, this, [this] {
        if (!GuardaCampo(TxtPagamento)) TxtJuros->selectAll();
    });
    protegeEntrada(TxtDesconto, {TxtJuros}, [this] { TxtDesconto->selectAll(); });
    for (ui::TextBox* caixa : {TxtJuros, TxtDesconto}) {
        ui::makeAmountBox(*caixa, {ui::AmountTyping::Keys::Any, true, true});
        // The box is captured by value because one handler serves both boxes and must know which
        // one the key came from after the loop has ended.
        connect(caixa, &ui::TextBox::keyPress, this, [this, caixa](int& k) { JurosDesconto_KeyPress(caixa, k); });
    }
    connect(TxtValorPago, &ui::TextBox::keyPress, this, [this](int& keyAscii) {
        if (keyAscii != ui::vbKeyReturn) return;
        // Clearing the code through the reference uses up the Enter, so the box does not act on it
        // as well.
        keyAscii = 0;
        TxtAutorizaP->setFocus();
    });
    protegeEntrada(TxtDocumentoP, {TxtHistorico}, [this] { TxtDocumentoP->selectAll(); });
}

// ---- showing and locking ----------------------------------------------------------------

void BaixaBancariaCP::mostra(bool visivel) {
    setVisible(visivel);
    // trava hides the reconcile label and box explicitly, and Qt does not bring such children back
    // with their parent. Showing each direct child undoes that, so a caller wanting them hidden
    // must call trava after mostra(true).
    for (QWidget* controle : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) controle->setVisible(visivel);
}

// Enables the buttons and unlocks the boxes, but does not show the reconcile label and box again;
// mostra(true) does that.
void BaixaBancariaCP::destrava() {
    for (ui::CommandButton* botao : botoes()) botao->setEnabled(true);
    travaColunas(colunas(), false);
}

void BaixaBancariaCP::trava() {
    // The settlement writes no reconcile answer into the title row, only into the bank entry, so a
    // title shown as stored has none to display here.
    LblConciliar->hide();
    TxtConciliar->hide();
    for (ui::CommandButton* botao : botoes()) botao->setEnabled(false);
    travaColunas(colunas(), true);
}

// Unlocks the boxes without touching the buttons. The history is disabled after the unlock, so
// that the unlock cannot undo it, and stays so until comeca enables it.
void BaixaBancariaCP::reabre() {
    travaColunas(colunas(), false);
    TxtHistorico->setEnabled(false);
}

void BaixaBancariaCP::mostraGuardado(const db::Recordset& titulo) {
    // Clearing first keeps text of the title shown before from staying beside the new one.
    limpaColunas(colunas());
    mostraColunas(titulo, colunas());
}

// Starts a new payment with no date, no interest and no discount, so the value proposed is the
// whole debt: a title owing 500,00 opens with 500,00. The date is left for the clerk, and
// ValidaBaixa refuses the payment until it is filled in.
void BaixaBancariaCP::comeca() {
    TxtPagamento->setText(DataVazia);
    TxtJuros->setText(Zero);
    TxtDesconto->setText(Zero);
    TxtValorPago->setText(formata(comandos_->devido()));
    TxtHistorico->clear();
    TxtHistorico->setEnabled(true);
    LblDescHistorico->clear();
    propoeContaDaEmpresa();
    TxtPagamento->setFocus();
}

// The paying company's own account is proposed.
void BaixaBancariaCP::propoeContaDaEmpresa() {
    ui::TextBox* codigo = chamador_->titulo().TxtEmpresa;
    // The adjusted code goes back into the title's own company box, so that box can change even
    // when the search below finds nothing.
    codigo->setText(CodigoDigitado(codigo->text(), 3));
    CaixaDeRegistro& empresa = chamador_->empresa();
    // When the company is not found, the bank, agency and account boxes keep what they held.
    if (empresa.busca(codigo->text()) != Resposta::Encontrado) return;
    const QString banco = empresa.campoEncontrado(QStringLiteral("Banco"));
    // A bank stored as 1 shows as 001, the form in which the bank entry stores it; an empty one
    // stays empty instead of going through the mask.
    TxtBanco->setText(banco.isEmpty() ? QString() : FormataCampo(banco, QStringLiteral("000")));
    LblDescBanco->setText(empresa.campoEncontrado(QStringLiteral("DescBanco")));
    TxtAgencia->setText(empresa.campoEncontrado(QStringLiteral("Agencia")));
    LblDescAgencia->setText(empresa.campoEncontrado(QStringLiteral("DescAgencia")));
    TxtConta->setText(empresa.campoEncontrado(QStringLiteral("Conta")));
    LblDescConta->setText(empresa.campoEncontrado(QStringLiteral("DescConta")));
}

// ---- the payment's amounts ------------------------------------------------------------

void BaixaBancariaCP::JurosDesconto_KeyPress(ui::TextBox* caixa, int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // Both an empty box and text that is no amount become 0,00. The value paid is not worked out
    // here: moving the focus on makes this box lose it, and its LostFocus handler does that.
    caixa->setText(caixa->text().isEmpty() ? Zero : formata(valorDe(caixa)));
    (caixa == TxtJuros ? TxtDesconto : TxtValorPago)->setFocus();
}

// The value paid proposed is what the title owes with the interest and the
// discount shown, whichever of them changed, back to zero included.
void BaixaBancariaCP::recalculaValorPago() {
    // Starts from the title's debt and not from the amount in the box, so repeated calls do not
    // add the charges twice. Owing 100,00 with 5,00 interest and 2,00 discount gives 103,00
    // however often it runs.
    TxtValorPago->setText(formata(DevidoComEncargos(comandos_->devido(), ui::amountIn(*TxtJuros), ui::amountIn(*TxtDesconto))));
}

void BaixaBancariaCP::TxtJuros_LostFocus() {
    TxtJuros->setText(formata(valorDe(TxtJuros)));
    recalculaValorPago();
}

void BaixaBancariaCP::TxtDesconto_LostFocus() {
    TxtDesconto->setText(formata(valorDe(TxtDesconto)));
    recalculaValorPago();
}

// Entering the box replaces its amount with the full proposal. A part payment therefore has to be
// typed after the focus arrives, and typed again if the clerk leaves and comes back.
void BaixaBancariaCP::TxtValorPago_GotFocus() {
    recalculaValorPago();
    TxtValorPago->selectAll();
}

void BaixaBancariaCP::TxtConciliar_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtConciliar->text().isEmpty()) return;
    // The check is called directly and reports through the box: a wrong letter such as \"X\" is
    // cleared there, so text still present afterwards means the answer was accepted and the focus
    // may move on.
    TxtConciliar_LostFocus();
    if (!TxtConciliar->text().isEmpty() && TxtDocumentoP->isEnabled()) TxtDocumentoP->setFocus();
}

void BaixaBancariaCP::TxtConciliar_LostFocus() {
    const QString flag = TxtConciliar->text();
    // An empty box is refused as well: posting reads anything but \"N\" as reconciled at once, so
    // a blank would not mean that the entry waits.
    if (flag == QStringLiteral("S") || flag == QStringLiteral("N")) return;
    mensagem(QStringLiteral("Atenção!!! Você deve preencher este campo com 'S' ou 'N'."), EstiloCritico);
    TxtConciliar->clear();
    TxtConciliar->setFocus();
}

// ---- the document number --------------------------------------------------------------

void BaixaBancariaCP::TxtCheque_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // Enter on an empty box asks for a generated number, and that path moves the focus itself;
    // with a number typed, the focus goes straight to the window's command.
    if (TxtDocumentoP->text().isEmpty()) {
        CmdGeraCodigo_Click();
        return;
    }
    comandos_->focaComando();
}

void BaixaBancariaCP::TxtCheque_LostFocus() {
    if (!TxtDocumentoP->text().isEmpty()) ChecaNumero();
}

void BaixaBancariaCP::CmdGeraCodigo_Click() {
    QWidget* confirma = chamador_->comandoDaBaixa();
    // The number is generated before the button is looked at, so it is made even when the confirm
    // button is hidden or disabled; only the focus move depends on the button.
    if (geraNumero() && confirma->isVisible() && confirma->isEnabled()) confirma->setFocus();
}

// ---- the checks and the payment handed on ------------------------------------------------

void BaixaBancariaCP::avisa(QWidget* campo, const char* texto) {
    mensagem(QString::fromUtf8(texto), 64, true);
    // The field may be locked, as the history is after reabre; the message is then shown without
    // moving the focus.
    if (campo && campo->isEnabled() && campo->isVisible()) campo->setFocus();
}

bool BaixaBancariaCP::ValidaBaixa() {
    const char* const MensagemValorPago = "O campo referente ao valor pago não deve ficar vazio.";
    const std::optional<Currency> pago = ui::amountIn(*TxtValorPago);
    // Each condition is evaluated while the list is built, even after an earlier one has failed,
    // so none may rely on those above it. That is why the excess test uses valorDe, which gives
    // zero for unreadable text, instead of dereferencing pago. The order of the list decides which
    // message the clerk sees first.
    const std::optional<Exigencia> falta = PrimeiraFalta({
        {TxtPagamento, TxtPagamento->text() == DataVazia,
         "O campo referente a data de pagamento do documento não deve ficar vazio."},
        // A value paid that is not an amount could not be posted either.
        {TxtValorPago, !pago || pago->isZero(), MensagemValorPago},
        // Never more than the title owes with this payment's interest and discount.
        {TxtValorPago,
         PagamentoExcede(comandos_->devido(), valorDe(TxtValorPago), ui::amountIn(*TxtJuros), ui::amountIn(*TxtDesconto)),
         MensagemPagamentoExcede},
        {TxtAutorizaP, TxtAutorizaP->text().isEmpty(),
         "O campo referente ao autorizador do pagamento não deve ficar vazio."},
        {TxtBanco, TxtBanco->text().isEmpty(), "O campo referente ao banco não deve ficar vazio."},
        {TxtAgencia, TxtAgencia->text().isEmpty(), "O campo referente a agência não deve ficar vazio."},
        {TxtConta, TxtConta->text().isEmpty(), MensagemContaNaoCadastrada},
        {TxtHistorico, TxtHistorico->text().isEmpty(), "O campo referente ao histórico bancário não deve ficar vazio."},
        {TxtDocumentoP, TxtDocumentoP->text().isEmpty(),
         "O campo referente ao número do documento não deve ficar vazio."},
    });
    if (!falta) return true;
    avisa(falta->campo, falta->texto);
    return false;
}

// Looks the account up before the payment is handed on, since ValidaBaixa only sees that the boxes
// are filled. A database error is reported and leaves the boxes alone; an unknown account clears
// only its own box. PostaBaixaBancaria repeats the lookup inside its transaction.
bool BaixaBancariaCP::confereConta() {
    try {
        if (ContaCadastrada(Sessao().BancoDados, CodigoDaCaixa(*TxtBanco), TxtAgencia->text(), TxtConta->text())) return true;
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return false;
    }
    TxtConta->clear();
    avisa(TxtConta, MensagemContaNaoCadastrada);
    return false;
}

LancamentoDaBaixa BaixaBancariaCP::lancamento() const {
    // These five values, in this order, are the key by which the bank entry is searched for when
    // it is reversed or regrouped, so they must be read from the boxes the same way each time.
    return {CodigoDaCaixa(*TxtBanco), TxtAgencia->text(), TxtConta->text(), CodigoDaCaixa(*TxtHistorico), TxtDocumentoP->text()};
}

// Fills only the payment's side. The control number, the row as shown, and the supplier, company
// and group data are not touched, so the caller has to set them before posting.
void BaixaBancariaCP::preenche(BaixaBancaria& b) const {
    b.lancamento = lancamento();
    b.descBanco = LblDescBanco->text();
    b.descAgencia = LblDescAgencia->text();
    b.descConta = LblDescConta->text();
    b.descHistorico = LblDescHistorico->text();
    b.pagamento = br::parseDate(TxtPagamento->text()).value_or(QDate());
    b.juros = ui::amountIn(*TxtJuros);
    b.desconto = ui::amountIn(*TxtDesconto);
    b.valorPago = ui::amountIn(*TxtValorPago);
    b.autorizaP = TxtAutorizaP->text();
    b.descAutorizaP = LblDescAutorizaP->text();
    b.conciliar = TxtConciliar->text();
}
