// The settlement half of the payables window with bank settlement: the
// payment typed into the settlement area, its checks and posting, and the
// reversal of a settled title.

#include "payables/FrmLancCPagarS.h"

#include "banking/GeraCodigo.h"
#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "payables/BaixaBancaria.h"
#include "payables/BaixaTitulo.h"
#include "payables/TituloCP.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "registries/Numeracao.h"

namespace {

// ValidaBaixa compares the text of the paid box with this string, so it must stay in step with
// what formata writes for a zero amount.
const QString Zero = QStringLiteral("0,00");
const QString FormatoParte = QStringLiteral("##,###,##0.00");
constexpr int EstiloCritico = 16;
constexpr int EstiloSimNao = 36;
// Messages of this style are answered: the reply is read from Sessao().MsgResposta, where escreve
// takes vbYes as "run the write again".
constexpr int EstiloRepetir = 20;

// A box that holds no amount counts as nothing.
Currency valorDe(const QLineEdit* caixa) { return Currency::parse(caixa->text().trimmed()).value_or(Currency()); }

QString formata(Currency valor) { return FormataCampo(QVariant::fromValue(valor), FormatoParte); }

}  // namespace

// ---- wiring ------------------------------------------------------------------------

void FrmLancCPagarS::ligaBaixa() {

    LigaCaixaDeData(this, TxtPagamento, nullptr, true, [this] { TxtJuros->setFocus(); });
    LigaCalendario(this, CmdCalendario4, nullptr, TxtPagamento, {});
    // The text is selected only when GuardaCampo returns false for the payment date.
    connect(TxtJuros, &ui::TextBox::gotFocus, this, [this] {
        if (!GuardaCampo(TxtPagamento)) TxtJuros->selectAll();
    });
    protegeEntrada(TxtDesconto, {TxtJuros}, [this] { TxtDesconto->selectAll(); });
    // Interest and discount share their handlers. The lambdas capture the pointer by value because
    // the loop variable is gone by the time a signal arrives.
    for (ui::TextBox* caixa : {TxtJuros, TxtDesconto}) {
        connect(caixa, &QLineEdit::textChanged, this, [caixa] { apagaSeNaoForNumero(*caixa); });
        connect(caixa, &ui::TextBox::keyPress, this, [this, caixa](int& k) { JurosDesconto_KeyPress(caixa, k); });
    }
    // keyAscii comes by reference: setting it to 0 swallows the Enter, and the focus then moves on
    // to who authorised the payment.
    connect(TxtValorPago, &ui::TextBox::keyPress, this, [this](int& keyAscii) {
        if (keyAscii != ui::vbKeyReturn) return;
        keyAscii = 0;
        TxtAutorizaP->setFocus();
    });
    protegeEntrada(TxtCheque, {TxtHistorico}, [this] { TxtCheque->selectAll(); });
    ligaCodigosDaBaixa();
}

// The history of a payment must be a debit.
void FrmLancCPagarS::ligaCodigosDaBaixa() {
    // Runs when a history code is found. Type "C" is turned away by emptying the box, which also
    // makes ValidaBaixa refuse the settlement until another code is entered; any other type
    // passes.
    Historico->aoEncontrar = [this] {
        if (Historico->campoEncontrado(QStringLiteral("Tipo")) != QStringLiteral("C")) return;
        mensagem(QStringLiteral("Histórico inválido. Você selecionou um histórico que foi registrado como crédito, "
                                "impossibilitando assim a baixa de uma conta, pois a mesma deve ser registrada como "
                                "débito."),
                 EstiloCritico, true);
        TxtHistorico->clear();
        TxtHistorico->setFocus();
    };
}

// ---- the payment's amounts ------------------------------------------------------------

void FrmLancCPagarS::JurosDesconto_KeyPress(ui::TextBox* caixa, int& keyAscii) {
    // A typed dot becomes the decimal comma, so the keys 12.5 arrive in the box as 12,5. Enter
    // formats the amount, an empty box becoming zero, and walks from interest to discount to value
    // paid.
    if (keyAscii == '.') keyAscii = ',';
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    caixa->setText(caixa->text().isEmpty() ? Zero : formata(valorDe(caixa)));
    (caixa == TxtJuros ? TxtDesconto : TxtValorPago)->setFocus();
}

// Rebuilds the value paid from the title's value. With a title of 1000, interest of 20 and a
// discount of 50 it gives 970, or 1020 when comDesconto is false. A box whose text is not an
// amount adds nothing, through valorDe.
void FrmLancCPagarS::recalculaValorPago(bool comDesconto) {
    Currency pago = valorDe(TxtValor) + valorDe(TxtJuros);
    if (comDesconto) pago = pago - valorDe(TxtDesconto);
    TxtValorPago->setText(formata(pago));
}

// Zero interest leaves the paid box as it stands. Other interest is added without the discount,
// which enters the sum when the discount box is left or the paid box is entered.
void FrmLancCPagarS::TxtJuros_LostFocus() {
    if (TxtJuros->text().isEmpty()) TxtJuros->setText(Zero);
    if (valorDe(TxtJuros) != Currency()) recalculaValorPago(false);
    TxtJuros->setText(formata(valorDe(TxtJuros)));
}

// Formatting comes last, so text that is not an amount ends up shown as zero, the same figure the
// sum used for it.
void FrmLancCPagarS::TxtDesconto_LostFocus() {
    if (TxtDesconto->text().isEmpty()) TxtDesconto->setText(Zero);
    if (valorDe(TxtDesconto) != Currency()) recalculaValorPago(true);
    TxtDesconto->setText(formata(valorDe(TxtDesconto)));
}

// Entering the box replaces its content with title plus interest minus discount. An amount typed
// by hand therefore lasts until the box is entered again; selecting the text lets the first key
// overwrite the proposal.
void FrmLancCPagarS::TxtValorPago_GotFocus() {
    recalculaValorPago(true);
    TxtValorPago->selectAll();
}

// Enter runs the same check as leaving the box. That check empties a refused flag, so text still
// present afterwards means it was accepted and the focus may move on.
void FrmLancCPagarS::TxtConciliar_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtConciliar->text().isEmpty()) return;
    TxtConciliar_LostFocus();
    if (!TxtConciliar->text().isEmpty() && TxtCheque->isEnabled()) TxtCheque->setFocus();
}

// The comparison is exact: "S" and "N" pass, while "s" or an empty box is refused and the focus is
// brought back. The accepted letter goes into the settlement as it stands.
void FrmLancCPagarS::TxtConciliar_LostFocus() {
    const QString flag = TxtConciliar->text();
    if (flag == QStringLiteral("S") || flag == QStringLiteral("N")) return;
    mensagem(QStringLiteral("Atenção!!! Você deve preencher este campo com 'S' ou 'N'."), EstiloCritico);
    TxtConciliar->clear();
    TxtConciliar->setFocus();
}

// ---- the document number --------------------------------------------------------------

void FrmLancCPagarS::TxtCheque_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // Enter on an empty box asks for a generated number; with a number already there it goes on to
    // the command.
    if (TxtCheque->text().isEmpty()) {
        CmdGeraCodigo_Click();
        return;
    }
    focaComando();
}

void FrmLancCPagarS::TxtCheque_LostFocus() {
    if (!TxtCheque->text().isEmpty()) ChecaNumero();
}

// A document number counts as taken when the same account already holds it under the same history,
// so the same number under another history passes. When the lookup fails, the error is reported
// and the number stays in the box.
void FrmLancCPagarS::ChecaNumero() {
    if (TxtCheque->text().isEmpty()) return;
    try {
        if (!DocumentoNaContaCorrente(Sessao().BancoDados, TxtBanco->text(), TxtAgencia->text(), TxtConta->text(),
                                      TxtHistorico->text(), TxtCheque->text()))
            return;
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return;
    }
    mensagem(QStringLiteral("ATENÇÃO!!! Este histórico com este número de documento já existe no conta corrente. "
                            "Verifique."),
             EstiloCritico, true);
    // A disabled box keeps its number, since the user could not type another in its place.
    if (!TxtCheque->isEnabled()) return;
    TxtCheque->clear();
    TxtCheque->setFocus();
}

void FrmLancCPagarS::CmdGeraCodigo_Click() {
    // The history must be filled first because the duplicate check looks the number up under it. A
    // number already in the box is not overwritten.
    if (focaSeVazia(*TxtHistorico) || !TxtCheque->text().isEmpty()) return;
    try {
        const std::optional<qint64> valor = TiraGeraCodigo(Sessao().BancoDados);
        // No value means the codes have run out, which is told apart from a database failure; in
        // both cases the box stays empty.
        if (!valor) {
            mensagem(MensagemCodigosEsgotados(), EstiloCritico, true);
            return;
        }
        TxtCheque->setText(DocumentoGerado(Clock::today(), *valor));
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return;
    }
    // A generated number goes through the same duplicate check as a typed one.
    ChecaNumero();
    if (CmdBaixar2->isVisible() && CmdBaixar2->isEnabled()) CmdBaixar2->setFocus();
}

// ---- opening and confirming the settlement ---------------------------------------------

void FrmLancCPagarS::CmdBaixar_Click() {
    // An empty carregado_ means no stored title is shown, so there is nothing to settle.
    if (!CmdBaixar->isEnabled() || carregado_.isEmpty()) return;
    HabilitaBaixa();
    // aplicaEstado sets only the command buttons; the settlement's fields have to be prepared
    // here, around it.
    aplicaEstado(EstadoCPagarS::EmBaixa);
    TxtPagamento->setText(DataVazia);
    TxtJuros->setText(Zero);
    TxtDesconto->setText(Zero);
    // With interest and discount both at zero, the value paid starts as the title's own value.
    TxtValorPago->setText(TxtValor->text());
    TxtHistorico->clear();
    TxtHistorico->setEnabled(true);
    LblDescHistorico->clear();
    propoeContaDaEmpresa();
    TxtPagamento->setFocus();
}

// The paying company's own account is proposed.
void FrmLancCPagarS::propoeContaDaEmpresa() {
    TxtEmpresa->setText(CodigoDigitado(TxtEmpresa->text(), 3));
    // When the company is not found, the bank, branch and account boxes keep what they hold.
    if (!Empresa->busca(TxtEmpresa->text())) return;
    const QString banco = Empresa->campoEncontrado(QStringLiteral("Banco"));
    // An empty bank code is kept empty instead of being formatted, so ValidaBaixa still sees it as
    // not filled in.
    TxtBanco->setText(banco.isEmpty() ? QString() : FormataCampo(banco, QStringLiteral("000")));
    LblDescBanco->setText(Empresa->campoEncontrado(QStringLiteral("DescBanco")));
    TxtAgencia->setText(Empresa->campoEncontrado(QStringLiteral("Agencia")));
    LblDescAgencia->setText(Empresa->campoEncontrado(QStringLiteral("DescAgencia")));
    TxtConta->setText(Empresa->campoEncontrado(QStringLiteral("Conta")));
    LblDescConta->setText(Empresa->campoEncontrado(QStringLiteral("DescConta")));
}

bool FrmLancCPagarS::ValidaBaixa() {
    const char* const MensagemValorPago = "O campo referente ao valor pago não deve ficar vazio.";
    const QString pago = TxtValorPago->text();
    // One failure is reported at a time, with its own box and message. The paid value is refused
    // when empty, zero or unreadable: "abc" would count as zero in valorDe, but here the parse
    // gives no value and stops the settlement.
    const std::optional<Exigencia> falta = PrimeiraFalta({
        {TxtPagamento, TxtPagamento->text() == DataVazia,
         "O campo referente a data de pagamento do documento não deve ficar vazio."},
        // A value paid that is not an amount could not be posted either.
        {TxtValorPago, pago.isEmpty() || pago == Zero || !Currency::parse(pago.trimmed()), MensagemValorPago},
        {TxtAutorizaP, TxtAutorizaP->text().isEmpty(),
         "O campo referente ao autorizador do pagamento não deve ficar vazio."},
        {TxtBanco, TxtBanco->text().isEmpty(), "O campo referente ao banco não deve ficar vazio."},
        {TxtAgencia, TxtAgencia->text().isEmpty(), "O campo referente a agência não deve ficar vazio."},
        {TxtConta, TxtConta->text().isEmpty(), MensagemContaNaoCadastrada},
        {TxtHistorico, TxtHistorico->text().isEmpty(), "O campo referente ao histórico bancário não deve ficar vazio."},
        {TxtCheque, TxtCheque->text().isEmpty(), "O campo referente ao número do documento não deve ficar vazio."},
    });
    if (!falta) return true;
    avisa(falta->campo, falta->texto);
    return false;
}

LancamentoDaBaixa FrmLancCPagarS::lancamentoNaTela() const {
    // Filled by position, so the order must match the members of LancamentoDaBaixa. Posting and
    // reversal both take the bank entry's details from here.
    return {TxtBanco->text(), TxtAgencia->text(), TxtConta->text(), TxtHistorico->text(), TxtCheque->text()};
}

BaixaBancaria FrmLancCPagarS::baixaDigitada() const {
    BaixaBancaria b;
    // The title is the one that was loaded, not the number now in the control box, which may have
    // been changed since.
    b.controle = carregado_;
    b.lancamento = lancamentoNaTela();
    b.descBanco = LblDescBanco->text();
    b.descAgencia = LblDescAgencia->text();
    b.descConta = LblDescConta->text();
    b.descHistorico = LblDescHistorico->text();
    b.pagamento = TxtPagamento->text();
    b.juros = TxtJuros->text();
    b.desconto = TxtDesconto->text();
    b.valorPago = TxtValorPago->text();
    b.autorizaP = TxtAutorizaP->text();
    b.descAutorizaP = LblDescAutorizaP->text();
    b.conciliar = TxtConciliar->text();
    b.processamento = TxtData->text();
    b.empresa = TxtEmpresa->text();
    b.descEmpresa = LblDescEmpresa->text();
    b.grupo = TxTGrupo->text();
    b.descGrupo = LblDescGrupo->text();
    // Read from the field, not from a box, so ChecaGrupo has to run before this copy is made.
    b.tipoGrupo = TipoGrupoSelecionado;
    b.subGrupo = TxtSubGrupo->text();
    b.descSubGrupo = LblDescSubGrupo->text();
    b.observacao = TxtObservacao->text();
    return b;
}

// The code is written back to the box, so it must run before lancamentoNaTela reads the history
// from there.
void FrmLancCPagarS::ChecaHistorico() { TxtHistorico->setText(CodigoDigitado(TxtHistorico->text(), 3)); }

// Each retry calls escrita again from its start, so what is passed in must be repeatable after a
// failed step. Only FalhaNaEtapa offers a retry; a refusal or another database error is shown once
// and ends with false.
bool FrmLancCPagarS::escreve(const std::function<void()>& escrita) {
    for (;;) {
        try {
            escrita();
            return true;
        } catch (const RecusaNaBaixa& recusa) {
            mensagem(recusa.mensagem(), EstiloCritico, recusa.beep());
            return false;
        } catch (const FalhaNaEtapa& falha) {
            mensagem(TextoDaFalha(falha), EstiloRepetir, true);
            if (Sessao().MsgResposta != ui::vbYes) return false;
        } catch (const db::Error& erro) {
            reportaErro(erro);
            return false;
        }
    }
}

void FrmLancCPagarS::CmdBaixar2_Click() {
    // Validation stands last in the condition, so its messages do not appear when the button is
    // disabled or no title is loaded.
    if (!CmdBaixar2->isEnabled() || carregado_.isEmpty() || !ValidaBaixa()) return;
    try {
        // A title marked paid with no bank entry behind it could never be reversed.
        if (!ContaCadastrada(Sessao().BancoDados, TxtBanco->text(), TxtAgencia->text(), TxtConta->text())) {
            TxtConta->clear();
            avisa(TxtConta, MensagemContaNaoCadastrada);
            return;
        }
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return;
    }
    mensagem(QStringLiteral("Confirma a BAIXA?"), EstiloSimNao);
    if (Sessao().MsgResposta != ui::vbYes) {
        LimpaCamposFoco();
        return;
    }
    // Both calls update what baixadigitada reads, the history box and the group's type, so they
    // come before the copy is taken.
    ChecaHistorico();
    ChecaGrupo();
    const BaixaBancaria baixa = baixaDigitada();
    // The copy is made once, so retries post the same data. If the write is not done, the window
    // is left as typed and the user can correct it and confirm again.
    if (escreve([&] { PostaBaixaBancaria(Sessao().BancoDados, baixa); })) LimpaCamposFoco();
}

void FrmLancCPagarS::CmdExtorna_Click() {
    if (!CmdExtorna->isEnabled()) return;
    mensagem(QStringLiteral("Confirma o EXTORNO?"), EstiloSimNao);
    if (Sessao().MsgResposta != ui::vbYes || carregado_.isEmpty()) {
        LimpaCamposFoco();
        return;
    }
    ChecaHistorico();
    // Title number, bank entry and value paid are copied before the write, so a retry repeats the
    // reversal with the same values.
    const QString controle = carregado_;
    const LancamentoDaBaixa lancamento = lancamentoNaTela();
    const QString valorPago = TxtValorPago->text();
    escreve([&] { ExtornaBaixaBancaria(Sessao().BancoDados, controle, lancamento, valorPago); });
    // Unlike the settlement, the window is cleared whatever escreve returned.
    LimpaCamposFoco();
}
