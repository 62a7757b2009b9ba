/*
 * Runs the settlement that splits a payment among cash, cheques, bank and other means. cria makes
 * the rows and then their code handlers, and liga binds the events, which need the window given to
 * it. When a box is left, its handler calls ConfereValores, which gathers the screen through
 * preenche, has ConfereTotais work out the sums and writes total, paid and remaining back. The
 * text of TxtValorRestante then decides where Enter leads next. For a new payment mostraValorAtual
 * has to come before comeca, which copies the amount due; a stored payment is shown by
 * mostraGuardado instead.
 */
#include "payables/BaixaMistaCP.h"

#include "core/Calendario.h"
#include "core/Consultas.h"
#include "core/DevidoDoTitulo.h"
#include "core/Formatacao.h"
#include "core/Session.h"
#include "core/ValidaData.h"
#include "payables/BaixaTitulo.h"
#include "payables/CabecalhoCP.h"
#include "payables/CaixasCP.h"
#include "platform/ui/AmountBox.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/QBColor.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/HistoricosFixos.h"
#include "registries/RegistroBase.h"

#include <algorithm>

namespace {

// The rows of the settlement area, in the window's twips.
constexpr int Linha[] = {4260, 4620, 5040, 5400, 5760, 6120, 6480, 6840, 7380};
// Captions and boxes of the left column, and of the right one.
constexpr int Legenda = ParteCP::Legenda;
constexpr int Campo = ParteCP::Campo;
constexpr int LegendaDireita = 3600;
constexpr int CampoDireita = 4680;

// An empty masked date box holds this text rather than an empty string, so a missing date is found
// by comparing with it.
const QString DataVazia = QStringLiteral("__/__/____");
// Besides being written into boxes, this is compared with the text of TxtValorRestante, so it must
// stay identical to what formata gives for nought.
const QString Zero = QStringLiteral("0,00");
const QString FormatoValor = QStringLiteral("##,##0.00");

constexpr int EstiloCritico = 16;
constexpr int EstiloInformacao = 64;

QString texto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

QString formata(Currency valor) { return FormataCampo(QVariant::fromValue(valor), FormatoValor); }

// A null field leaves the box blank while a stored zero shows as a figure; code that tests the box
// with isNumeric relies on that difference.
void mostraValor(ui::TextBox* caixa, const QVariant& valor) {
    caixa->setText(valor.isNull() ? QString() : FormataCampo(valor, FormatoValor));
}

// The bank's, agency's and account's names as their registries keep them.
QString nomeDoBanco(const QString& banco) {
    return texto(
        BuscaCampo(QStringLiteral("Abreviacao"), QStringLiteral("Banco"), QStringLiteral("Codigo"), banco, QString()));
}

// In this table Codigo holds the bank's code, so the agency number is sought within its bank and
// both values are needed.
QString nomeDaAgencia(const QString& banco, const QString& agencia) {
    return texto(BuscaCampoCondicao(QStringLiteral("Nome"), QStringLiteral("Agencia"),
                                    QStringLiteral("Codigo = ? AND Agencia = ?"), {banco, agencia}));
}

QString nomeDaConta(const QString& banco, const QString& agencia, const QString& conta) {
    return texto(BuscaCampoCondicao(QStringLiteral("Correntista"), QStringLiteral("ContaCorrente"),
                                    QStringLiteral("Codigo = ? AND Agencia = ? AND Conta = ?"),
                                    {banco, agencia, conta}));
}

}  // namespace

BaixaMistaCP::BaixaMistaCP(RegistroBase& janela)
    : BaixaCP(janela, {QColor(0, 0, 128), true}, QString::fromUtf8(MensagemDocumentoExistente)) {}

BaixaMistaCP::~BaixaMistaCP() = default;

// The rows come first because the code handlers are built around the text boxes that the rows
// create.
void BaixaMistaCP::cria() {
    criaLinhas();
    criaCaixasDeRegistro();
}

// ---- the rows ------------------------------------------------------------------------

void BaixaMistaCP::criaLinhas() {
    const Data pagamento = criaPagamento({"LblPagamento", "CmdPagamento", "MovPagamento"}, Linha[0]);
    CmdPagamento = pagamento.calendario;
    CmdAutorizaP = criaCodigo(LinhaAutorizador, {"LblAutorizaP", "Autoriza Pagto:", 5280, 1560, 6900, Linha[0]},
                              "CmdAutorizaP").botao;

    valor({"LblValorAtual", "Valor Atual...:", Legenda, 1560, Campo, Linha[1]}, "TxtValorAtual",
          "Informa o valor total pago no documento.", TxtValorAtual);
    informativo(TxtValorAtual);
    criaJuros({"LblJuros", "Juros:", LegendaDireita, 660, 4320, Linha[1]});
    criaDesconto({"LblDesconto", "Desconto:", 5760, 960, 6780, Linha[1]});

    valor({"LblEmDinheiro", "Dinheiro......:", Legenda, 1560, Campo, Linha[2]}, "TxtEmDinheiro",
          "Informa o valor total pago em dinheiro.", TxtEmDinheiro);
    valor({"LblEmCheque", "Cheque....:", Legenda, 1560, Campo, Linha[3]}, "TxtEmCheque",
          "Informa o valor total pago em cheque.", TxtEmCheque);
    // The sum comes from the cheques picked in CmdCheque_Click, so it cannot be typed. The box is
    // not made informativo, which would take it out of the Tab order.
    TxtEmCheque->setReadOnly(true);
    CmdCheque = pesquisa("CmdCheque", QString(), 3060, Linha[3]);
    valor({"LblEmOutros", "Outros........:", Legenda, 1560, Campo, Linha[4]}, "TxtEmOutros",
          "Informa o valor total pago em outras formas.", TxtEmOutros);
    LblEmNota = valor({"LblEmNota", "Contas Receber:", Legenda, 1560, Campo, Linha[5]}, "TxtEmNota", "", TxtEmNota);
    informativo(TxtEmNota);
    ui::Label* total = valor({"LblValorTotal", "Valor Total...:", Legenda, 1560, Campo, Linha[6]}, "TxtValorTotal",
                             "Informa o valor total a pagar no documento.", TxtValorTotal);
    ui::setColour(*total, QPalette::WindowText, ui::qbColor(9));
    informativo(TxtValorTotal);
    LblValorPago = criaValorPago({"LblValorPago", "Valor a Pagar.:", Legenda, 1560, Campo, Linha[7]});
    informativo(TxtValorPago);
    ui::Label* restante = valor({"LblValorRestante", "Valor Restante:", Legenda, 1560, Campo, Linha[8]},
                                "TxtValorRestante", "Informa o valor restante a pagar no documento.", TxtValorRestante);
    ui::setColour(*restante, QPalette::WindowText, ui::qbColor(12));
    informativo(TxtValorRestante);

    CmdBanco = criaCodigo(LinhaBanco, {"LblBanco", "Banco..:", LegendaDireita, 900, CampoDireita, Linha[2]},
                          "CmdBanco").botao;
    CmdAgencia = criaCodigo(LinhaAgencia, {"LblAgencia", "Agência:", LegendaDireita, 900, CampoDireita, Linha[3]},
                            "CmdAgencia").botao;
    CmdConta = criaCodigo(LinhaConta, {"LblConta", "Conta..:", LegendaDireita, 900, CampoDireita, Linha[4]},
                          "CmdConta").botao;
    valor({"LblEmBanco", "Valor........:", LegendaDireita, 1440, 5100, Linha[5]}, "TxtEmBanco",
          "Informa o valor total pago em dinheiro.", TxtEmBanco);
    CmdHistorico = criaCodigo(LinhaHistorico, {"LblHistorico", "Histórico....:", LegendaDireita, 1440, 5100, Linha[6]},
                              "CmdHistorico").botao;
    criaDocumento({"LblDocumentoP", "Documento....:", LegendaDireita, 1440, 5100, Linha[7]}, "TxtDocumentoP", 1215,
                  6360);
    criaConciliar({"LblConciliar", "Conciliar:", 7080, 1080, 8220, Linha[7]});
    observacao({"LblObservacaoOutros", "Observação...:", LegendaDireita, 1440, 5100, Linha[8]}, LblObservacaoOutros);
    // Has to follow the last row, since it looks for the topmost control; here that is the row at
    // Linha[0], 4260 twips down.
    encaixa();
    // The controls whose enabled state habilita leaves alone. A new display-only control belongs
    // in this list, or it will be greyed along with the boxes for typing.
    soMostrados_ = {pagamento.borda,  total,     TxtValorTotal, LblValorPago,        TxtValorPago,       restante,
                    TxtValorRestante, LblEmNota, TxtEmNota,     LblObservacaoOutros, TxtObservacaoOutros};

    // The receivables part shows only with a payment that had one; the area
    // lies below the edge of the compact window.
    LblEmNota->setEnabled(false);
    TxtEmNota->setEnabled(false);
    LblEmNota->hide();
    TxtEmNota->hide();
    hide();
}

void BaixaMistaCP::criaCaixasDeRegistro() {
    // The neighbours given here set the Enter path: date, authoriser, interest; and, for the bank
    // part, account, bank amount, history, document.
    BaixaCP::criaCaixasDeRegistro({
        .autorizador = TextosQueRecusam("Este autorizador não está cadastrado.",
                                     "Digite aqui código de quem autorizou o pagamento da conta."),
        .banco = TextosQueRecusam("Este banco não está cadastrado.",
                               "Digite aqui o código do banco ou pressione <Enter> para consultar."),
        .agencia = TextosQueRecusam("Esta agência não está cadastrada.",
                                 "Digite aqui o número da agência ou pressione <Enter> para consultar."),
        .conta = TextosQueRecusam("Esta conta não está cadastrada.",
                               "Digite aqui o nº da conta corrente ou pressione <Enter> para consultar."),
        .historico = TextosQueRecusam("Este histórico não está cadastrado.",
                                   "Digite aqui o código do histórico ou pressione <Enter> para consultar."),
        .antesDoAutorizador = TxtPagamento,
        .depoisDoAutorizador = TxtJuros,
        .depoisDaConta = TxtEmBanco,
        .antesDoHistorico = TxtEmBanco,
        .depoisDoHistorico = TxtDocumentoP,
    });
    // The date box is never an empty string, as it shows its mask, so the handler needs this test
    // to know that the date before it is missing.
    AutorizaP->anteriorVazia = [this] { return TxtPagamento->text() == DataVazia; };
    // Only a payment with a bank part stores its account and history.
    for (CaixaDeRegistro* caixa : {Banco.get(), Agencia.get(), Conta.get(), Historico.get()})
        caixa->julgadaQuando([this] { return ui::amountIn(*TxtEmBanco).has_value(); });
}

// ---- wiring -------------------------------------------------------------------------

void BaixaMistaCP::liga(Janela& janela) {
    // Set before anything is connected, because the handlers reach the title and the posting
    // command through it.
    chamador_ = &janela;
    ui::connectHandlersByName(*this);
    ligaValores();
    ligaContaDoPagamento();
}

void BaixaMistaCP::ligaValores() {
    // The figures of a payment are shown, never typed; Enter moves on from them.
    for (ui::TextBox* figura : {TxtValorAtual, TxtValorPago, TxtValorRestante, TxtValorTotal}) {
        // The current value stands above the interest, so Enter leads from it to TxtJuros; from
        // the other three figures it returns to the first means of payment.
        figura->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
        connect(figura, &ui::TextBox::keyPress, this, [this, figura](int& keyAscii) {
            if (keyAscii != ui::vbKeyReturn) return;
            // keyAscii arrives by reference, so the zero goes back to the box and marks the Enter
            // as used up.
            keyAscii = 0;
            (figura == TxtValorAtual ? TxtJuros : TxtEmDinheiro)->setFocus();
        });
    }
    // Interest, discount and the parts of the payment take digits and one
    // comma; interest and discount let no other text stand.
    for (ui::TextBox* caixa : {TxtJuros, TxtDesconto})
        ui::makeAmountBox(*caixa, {ui::AmountTyping::Keys::DigitsOnly, true, true});
    // The last flag is off for these, unlike for interest and discount: ParteDaBaixa_LostFocus
    // clears what is no amount, and a blank here means that this means of payment is not used.
    for (ui::TextBox* caixa : {TxtEmDinheiro, TxtEmCheque, TxtEmBanco, TxtEmOutros})
        ui::makeAmountBox(*caixa, {ui::AmountTyping::Keys::DigitsOnly, true, false});
    for (ui::TextBox* caixa : {TxtJuros, TxtDesconto, TxtEmDinheiro, TxtEmCheque, TxtEmBanco, TxtEmOutros})
        connect(caixa, &ui::TextBox::keyPress, this, [this, caixa](int& k) { ValorDaBaixa_KeyPress(caixa, k); });
    // Interest and discount change what is owed, while the parts change what is paid; hence two
    // handlers, with different answers when the total is exceeded.
    for (ui::TextBox* caixa : {TxtJuros, TxtDesconto})
        connect(caixa, &ui::TextBox::lostFocus, this, [this, caixa] { JurosDesconto_LostFocus(caixa); });
    for (ui::TextBox* caixa : {TxtEmDinheiro, TxtEmCheque, TxtEmBanco, TxtEmOutros})
        connect(caixa, &ui::TextBox::lostFocus, this, [this, caixa] { ParteDaBaixa_LostFocus(caixa); });
    // TxtEmBanco is not in this list, so entering it does not send the focus back to a missing
    // authoriser.
    for (ui::TextBox* caixa : {TxtJuros, TxtDesconto, TxtEmDinheiro, TxtEmCheque, TxtEmOutros, TxtObservacaoOutros})
        connect(caixa, &ui::TextBox::gotFocus, this, &BaixaMistaCP::PagamentoAutorizado_GotFocus);
}

// A bank looked up and not chosen passes the bank part by;
// a credit history cannot pay a title.
void BaixaMistaCP::ligaContaDoPagamento() {
    // While something remains to be paid the focus goes on to the other means, and with 0,00
    // remaining it goes to the command that posts.
    Banco->semEscolha = [this] {
        if (ui::figureText(*TxtValorRestante) != Zero)
            TxtEmOutros->setFocus();
        else
            focaBaixa();
    };
    // A lookup closed without a choice leaves no earlier authoriser behind.
    AutorizaP->botaoEscreveResposta = true;
    // The bank and agency handed to the agency and account lookups are not
    // left for the next registry window to take.
    Agencia->aposBotao = [] { Sessao().CodigoSelecionadoBanco.clear(); };
    Conta->aposBotao = [this] {
        Sessao().CodigoSelecionadoBanco.clear();
        Sessao().CodigoSelecionadoAgencia.clear();
        // An account picked by the button leads on to the history, which
        // sends the focus back to the bank amount while that is empty.
        if (TxtEmBanco->hasFocus() && TxtHistorico->isEnabled()) TxtHistorico->setFocus();
    };
    // The history picked or registered stays in its box until the box is
    // left, where a credit history is refused.
    Historico->cadastradoFica = true;
    // The focus returns to the history box itself, not to the next one, so that the box is still
    // left in the usual way and its rule is applied then.
    Historico->aposBotao = [this] {
        Sessao().CodigoSelecionadoHistorico.clear();
        if (TxtHistorico->isEnabled()) TxtHistorico->setFocus();
    };
    recusaHistoricoDeCredito(*Historico);
}

void BaixaMistaCP::focaBaixa() const { chamador_->comandoDaBaixa()->setFocus(); }

// ---- showing, locking and clearing ------------------------------------------------------

// The receivables part keeps its own visibility: it shows only with a payment that had one.
void BaixaMistaCP::mostra(bool visivel) {
    setVisible(visivel);
    for (QWidget* controle : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (controle != LblEmNota && controle != TxtEmNota) controle->setVisible(visivel);
}

// isVisibleTo asks whether the box would show if the window did, so the answer does not depend on
// the window being on screen at that moment.
bool BaixaMistaCP::emEdicao() const { return TxtPagamento->isEnabled() && TxtPagamento->isVisibleTo(&janela_); }

void BaixaMistaCP::habilita(bool habilitada) {
    // The date box stands for the whole area: its state tells whether the switch has already been
    // made. Enabling or disabling it by itself elsewhere would make this call return without
    // touching the rest.
    if (TxtPagamento->isEnabled() == habilitada) return;
    for (QWidget* controle : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (std::find(soMostrados_.begin(), soMostrados_.end(), controle) == soMostrados_.end())
            controle->setEnabled(habilitada);
    // The same figure is an amount to pay while the payment is typed and an amount paid once it is
    // only shown.
    LblValorPago->setText(habilitada ? QStringLiteral("Valor a Pagar.:") : QStringLiteral("Valor Pago....:"));
    LblObservacaoOutros->setVisible(habilitada);
    TxtObservacaoOutros->setVisible(habilitada);
}

void BaixaMistaCP::esvazia() {
    // Empties the boxes listed in colunas and puts the N back; the loop below takes those that no
    // column covers.
    limpa();
    for (ui::TextBox* caixa : {TxtEmDinheiro, TxtEmCheque, TxtEmNota, TxtEmOutros, TxtEmBanco, TxtObservacaoOutros,
                               TxtValorAtual, TxtValorTotal, TxtValorRestante})
        caixa->clear();
    LblEmNota->hide();
    TxtEmNota->hide();
    // Without this, preenche would hand on the amount due of the title shown before.
    devidoAgora_.reset();
}

void BaixaMistaCP::comeca() {
    TxtPagamento->setText(DataVazia);
    TxtAutorizaP->clear();
    TxtJuros->setText(Zero);
    TxtDesconto->setText(Zero);
    for (ui::TextBox* caixa : {TxtEmDinheiro, TxtEmCheque, TxtEmBanco}) caixa->clear();
    // Total and remaining both start from the current value. With 1.500,00 due they show 1.500,00
    // each, and the paid figure shows 0,00. TxtValorAtual must therefore be filled before this
    // method is called.
    TxtValorTotal->setText(ui::figureText(*TxtValorAtual));
    TxtValorPago->setText(Zero);
    TxtValorRestante->setText(ui::figureText(*TxtValorAtual));
    TxtHistorico->clear();
    TxtDocumentoP->clear();
    // The title's own observation is a starting text that the user may change for this payment.
    TxtObservacaoOutros->setText(chamador_->titulo().TxtObservacao->text());
    propoeContaDaEmpresa();
    // Comes last: leaving the focus on the date starts the Enter path at its first box.
    TxtPagamento->setFocus();
}

// The paying company's own account is proposed for the bank part.
void BaixaMistaCP::propoeContaDaEmpresa() {
    CaixaDeRegistro& empresa = chamador_->empresa();
    // When the company is not found the bank boxes keep what they had, and nothing is reported.
    if (empresa.busca(CodigoDaCaixa(*chamador_->titulo().TxtEmpresa)) != Resposta::Encontrado) return;
    // Codes are shown with three digits, so 1 appears as 001. Bank, agency and account are filled
    // in this order because each name lookup reads the boxes filled before it.
    TxtBanco->setText(FormataCampo(empresa.campoEncontrado(QStringLiteral("Banco")), QStringLiteral("000")));
    LblDescBanco->setText(nomeDoBanco(CodigoDaCaixa(*TxtBanco)));
    TxtAgencia->setText(empresa.campoEncontrado(QStringLiteral("Agencia")));
    LblDescAgencia->setText(nomeDaAgencia(CodigoDaCaixa(*TxtBanco), TxtAgencia->text()));
    TxtConta->setText(empresa.campoEncontrado(QStringLiteral("Conta")));
    LblDescConta->setText(nomeDaConta(CodigoDaCaixa(*TxtBanco), TxtAgencia->text(), TxtConta->text()));
}

void BaixaMistaCP::mostraValorAtual(const db::Recordset& titulo) {
    // The amount is kept as a Currency besides being shown, so that preenche passes on the value
    // itself and not one read back from formatted text.
    devidoAgora_ = DevidoPeloTitulo(titulo);
    TxtValorAtual->setText(formata(*devidoAgora_));
}

LinhaMostrada BaixaMistaCP::mostraGuardado(const db::Recordset& titulo) {
    const CabecalhoCP& cabecalho = chamador_->titulo();
    try {
        // Opened before any box is written, so a failing query leaves the payment's boxes as they
        // were. The newest settlement comes first, the highest Codigo deciding between rows of the
        // same Data, and it is the one shown.
        db::Recordset baixa = Sessao().BancoDados.openRecordset(
            QStringLiteral("SELECT * FROM ContaPagarBaixa WHERE Controle = ? ORDER BY Data DESC, Codigo DESC"),
            {cabecalho.TxtControle->text()});
        // The payment's boxes were emptied with the screen: a sum never kept stays blank.
        mostraColunas(titulo, colunasDosValores());
        // In all, what the title owed with the interest and discount it was given.
        TxtValorTotal->setText(formata(DevidoComEncargos(ui::amountIn(*cabecalho.TxtValor).value_or(Currency()),
                                                         ui::amountIn(*TxtJuros), ui::amountIn(*TxtDesconto))));
        // What remains is what the title still owes now, so TxtValorAtual must already have been
        // filled for this title.
        TxtValorRestante->setText(ui::figureText(*TxtValorAtual));
        // A title settled by the window with bank settlement has no settlement
        // row: its own totals above are all there is to show.
        if (baixa.eof()) return {};
        LinhaMostrada mostrada;
        // Keeps the row as it was read, under its code in six digits (42 becomes 000042), with
        // ComoMostrada naming the fields to compare later. The caller gets an empty LinhaMostrada
        // when there is no row or the query fails.
        mostrada.guarda(baixa, FormataCampo(baixa[QStringLiteral("Codigo")].value(), QStringLiteral("000000")),
                        ComoMostrada);
        mostraLinha(baixa);
        return mostrada;
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return {};
    }
}

// What the area shows of a settlement row, with its title and day: a
// reversal takes back only the payment the clerk saw.
const CamposComparados BaixaMistaCP::ComoMostrada{
    .so = {QStringLiteral("Controle"), QStringLiteral("Data"), QStringLiteral("Valor"), QStringLiteral("EmDinheiro"),
           QStringLiteral("EmCheque"), QStringLiteral("EmBanco"), QStringLiteral("EmNota"), QStringLiteral("EmOutros"),
           QStringLiteral("Historico"), QStringLiteral("Banco"), QStringLiteral("Agencia"), QStringLiteral("Conta"),
           QStringLiteral("Documento"), QStringLiteral("Autoriza")}};

void BaixaMistaCP::mostraLinha(const db::Recordset& baixa) {
    mostraValor(TxtEmDinheiro, baixa[QStringLiteral("EmDinheiro")].value());
    mostraValor(TxtEmCheque, baixa[QStringLiteral("EmCheque")].value());
    mostraValor(TxtEmBanco, baixa[QStringLiteral("EmBanco")].value());
    mostraValor(TxtEmNota, baixa[QStringLiteral("EmNota")].value());
    mostraValor(TxtEmOutros, baixa[QStringLiteral("EmOutros")].value());
    // A null EmNota has left the box blank, which is not numeric, so the row stays hidden; a
    // stored zero is a figure and brings it up.
    if (br::isNumeric(ui::figureText(*TxtEmNota))) {
        LblEmNota->show();
        TxtEmNota->show();
    }
    // An empty code stays empty instead of being formatted as a number, while 7 becomes 007.
    auto codigo = [&baixa](const char* campo) {
        const QString valor = texto(baixa[QString::fromLatin1(campo)].value());
        return valor.isEmpty() ? QString() : FormataCampo(valor, QStringLiteral("000"));
    };
    TxtHistorico->setText(codigo("Historico"));
    LblDescHistorico->setText(texto(BuscaCampo(QStringLiteral("Descricao"), QStringLiteral("Historico"),
                                               QStringLiteral("Codigo"), CodigoDaCaixa(*TxtHistorico), QString())));
    TxtBanco->setText(codigo("Banco"));
    // From here on each lookup takes its key from boxes filled just before, so filling and looking
    // up cannot be regrouped freely.
    LblDescBanco->setText(nomeDoBanco(CodigoDaCaixa(*TxtBanco)));
    TxtAgencia->setText(texto(baixa[QStringLiteral("Agencia")].value()));
    LblDescAgencia->setText(nomeDaAgencia(CodigoDaCaixa(*TxtBanco), TxtAgencia->text()));
    TxtConta->setText(texto(baixa[QStringLiteral("Conta")].value()));
    LblDescConta->setText(nomeDaConta(CodigoDaCaixa(*TxtBanco), TxtAgencia->text(), TxtConta->text()));
    TxtDocumentoP->setText(texto(baixa[QStringLiteral("Documento")].value()));
    // Whether the payment was reconciled is read from the bank entry itself, found by account,
    // history and document. All five boxes must be filled by now, and without a matching entry the
    // box is left blank.
    TxtConciliar->setText(texto(BuscaCampoCondicao(
        QStringLiteral("Conciliacao"), QStringLiteral("LancContaCorrente"),
        QStringLiteral("Banco = ? AND Agencia = ? AND Conta = ? AND Historico = ? AND Documento = ?"),
        {CodigoDaCaixa(*TxtBanco), TxtAgencia->text(), TxtConta->text(), CodigoDaCaixa(*TxtHistorico), TxtDocumentoP->text()})));
    TxtAutorizaP->setText(codigo("Autoriza"));
    LblDescAutorizaP->setText(texto(BuscaCampo(QStringLiteral("Nome"), QStringLiteral("Autorizacao"),
                                               QStringLiteral("Codigo"), TxtAutorizaP->text(), QString())));
}

// ---- what the payment hands on ---------------------------------------------------------

void BaixaMistaCP::preenche(PagamentoDigitado& p) const {
    // Stays empty if mostraValorAtual has not run since the last esvazia.
    p.devidoAgora = devidoAgora_;
    // A date that cannot be parsed becomes a null QDate, and it is for the receiver to notice it.
    p.pagamento = br::parseDate(TxtPagamento->text()).value_or(QDate());
    // Each amount is optional: a box without a readable amount gives an empty value, which is not
    // the same as a typed zero.
    p.juros = ui::amountIn(*TxtJuros);
    p.desconto = ui::amountIn(*TxtDesconto);
    p.emDinheiro = ui::amountIn(*TxtEmDinheiro);
    p.emCheque = ui::amountIn(*TxtEmCheque);
    p.emBanco = ui::amountIn(*TxtEmBanco);
    p.emOutros = ui::amountIn(*TxtEmOutros);
    p.autorizaP = TxtAutorizaP->text();
    p.descAutorizaP = LblDescAutorizaP->text();
    p.banco = CodigoDaCaixa(*TxtBanco);
    p.descBanco = LblDescBanco->text();
    p.agencia = TxtAgencia->text();
    p.descAgencia = LblDescAgencia->text();
    p.conta = TxtConta->text();
    p.descConta = LblDescConta->text();
    p.historico = CodigoDaCaixa(*TxtHistorico);
    p.descHistorico = LblDescHistorico->text();
    p.documentoP = TxtDocumentoP->text();
    p.conciliar = TxtConciliar->text();
    p.observacaoOutros = TxtObservacaoOutros->text();
    // What is paid is the sum of the parts as their boxes show them.
    const Currency pago = ConfereTotais(p).pago;
    // Needs the parts above already in p. Cash 100,00 and bank 50,00 give 150,00; with nothing
    // typed the sum is zero and valorPago stays empty, which is what ValidaBaixa tests.
    p.valorPago = pago > Currency() ? std::optional<Currency>(pago) : std::nullopt;
}

bool BaixaMistaCP::pagoComCheque() const {
    // The two cheque histories are judged differently: ChequeSegundo is enough by itself, while
    // Cheque counts only together with a bank amount.
    const QString historico = CodigoDaCaixa(*TxtHistorico);
    return historico == HistoricosFixos::ChequeSegundo ||
           (historico == HistoricosFixos::Cheque.Codigo && br::isNumeric(ui::figureText(*TxtEmBanco)));
}

// ---- the amounts -------------------------------------------------------------------

bool BaixaMistaCP::ConfereValores() {
    // Without a readable title value there is nothing to compare with, so the totals are left
    // alone and the parts pass.
    if (!br::isNumeric(ui::figureText(*chamador_->titulo().TxtValor))) return true;
    PagamentoDigitado pagamento;
    preenche(pagamento);
    const TotaisDaBaixa t = ConfereTotais(pagamento);
    // Written before the excess is judged, so the figures behind the message are on screen.
    TxtValorTotal->setText(formata(t.total));
    TxtValorPago->setText(formata(t.pago));
    TxtValorRestante->setText(formata(t.restante));
    if (!t.excede()) return true;
    mensagem(QStringLiteral("Os valores informados ultrapassam o valor total a pargar."), EstiloInformacao);
    return false;
}

// Moves Enter along interest, discount, cash and cheque, then to the bank if something remains.
// The remaining figure is up to date at the cheque box because leaving an earlier box recalculated
// it. An empty bank amount leads straight to the posting command, a typed one to its history.
void BaixaMistaCP::ValorDaBaixa_KeyPress(ui::TextBox* caixa, int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if ((caixa == TxtJuros || caixa == TxtDesconto) && caixa->text().isEmpty()) caixa->setText(Zero);
    if (caixa == TxtJuros)
        TxtDesconto->setFocus();
    else if (caixa == TxtDesconto)
        TxtEmDinheiro->setFocus();
    else if (caixa == TxtEmDinheiro)
        TxtEmCheque->setFocus();
    else if (caixa == TxtEmCheque)
        ui::figureText(*TxtValorRestante) != Zero ? TxtBanco->setFocus() : focaBaixa();
    else if (caixa == TxtEmBanco)
        !TxtEmBanco->text().isEmpty() ? TxtHistorico->setFocus() : focaBaixa();
    else if (caixa == TxtEmOutros)
        TxtObservacaoOutros->setFocus();
}

// Interest or discount stays as typed even when the parts then exceed the
// new total: the message says so, the parts are for the user to lower.
void BaixaMistaCP::JurosDesconto_LostFocus(ui::TextBox* caixa) {
    // Interest and discount always hold a figure after being left, so blank or unreadable text
    // becomes 0,00 before the totals are worked out.
    if (!ui::amountIn(*caixa)) caixa->setText(Zero);
    ConfereValores();
}

// Ends in one of four ways: no amount clears the box and lets the focus go; a positive amount that
// fits stays; one that exceeds the total is cleared and asked for again; zero or less is refused
// with its own message.
void BaixaMistaCP::ParteDaBaixa_LostFocus(ui::TextBox* caixa) {
    const std::optional<Currency> parte = ui::amountIn(*caixa);
    if (!parte) {
        // The totals are recalculated even for an empty box, since it may have held an amount that
        // was counted before.
        ConfereValores();
        caixa->clear();
        return;
    }
    if (*parte > Currency()) {
        if (ConfereValores()) return;
        caixa->clear();
        // The cheque box is read-only and cannot be typed again, so the cheque window is opened
        // for a new choice instead.
        if (caixa == TxtEmCheque)
            CmdCheque_Click();
        else
            caixa->setFocus();
        return;
    }
    mensagem(QStringLiteral("Digite um valor maior que zero."), EstiloInformacao);
    caixa->clear();
    caixa->setFocus();
}

// Who authorised the payment comes before how it is paid.
void BaixaMistaCP::PagamentoAutorizado_GotFocus() {
    if (!TxtAutorizaP->text().isEmpty()) return;
    // With the authoriser disabled the payment is only being shown, and the focus stays where the
    // user put it.
    if (TxtAutorizaP->isEnabled()) TxtAutorizaP->setFocus();
}

// ---- the checks --------------------------------------------------------------------

bool BaixaMistaCP::ValidaBaixa() {
    // Always returns false, so a check can speak, place the focus and end the validation in one
    // statement. Only the first failure is told, in the order of the checks below.
    auto falha = [this](const QString& texto, QWidget* foco) {
        mensagem(texto, EstiloInformacao);
        foco->setFocus();
        return false;
    };
    if (TxtPagamento->text() == DataVazia)
        return falha(QStringLiteral("O campo referente a data de pagamento do documento não deve ficar vazio."),
                     TxtPagamento);
    if (TxtAutorizaP->text().isEmpty())
        return falha(QStringLiteral("O campo referente ao autorizador do pagamento não deve ficar vazio."),
                     TxtAutorizaP);
    // The sum is taken through preenche so that this check and the posting work from the same
    // reading of the screen.
    PagamentoDigitado pagamento;
    preenche(pagamento);
    if (!pagamento.valorPago)
        return falha(QStringLiteral("Você deve informar valores para alguma forma de pagamento."), TxtEmDinheiro);
    // Without a bank amount there is no bank entry to describe, so account, history and document
    // are not required and the validation ends well here.
    if (!br::isNumeric(ui::figureText(*TxtEmBanco))) return true;
    if (TxtBanco->text().isEmpty())
        return falha(QStringLiteral("O campo referente ao banco não deve ficar vazio."), TxtBanco);
    if (TxtAgencia->text().isEmpty())
        return falha(QStringLiteral("O campo referente a agência não deve ficar vazio."), TxtAgencia);
    if (TxtConta->text().isEmpty())
        return falha(QStringLiteral("O campo referente a conta corrente não deve ficar vazio."), TxtConta);
    if (TxtHistorico->text().isEmpty())
        return falha(QStringLiteral("O campo referente ao histórico bancário não deve ficar vazio."), TxtHistorico);
    if (TxtDocumentoP->text().isEmpty())
        return falha(QStringLiteral("O campo referente ao número do documento não deve ficar vazio."), TxtDocumentoP);
    return true;
}

// ---- the received cheques -------------------------------------------------------------

// The cheque window opens again for as long as the cheques picked exceed
// what is due, so that the user can take some out.
void BaixaMistaCP::CmdCheque_Click() {
    for (;;) {
        // Tested on each turn before the window opens: cheques are not picked for a payment nobody
        // has authorised.
        if (TxtAutorizaP->text().isEmpty()) {
            if (TxtAutorizaP->isEnabled()) TxtAutorizaP->setFocus();
            return;
        }
        Session& sessao = Sessao();
        // Set again on each turn, before the form opens, as the session is how the request reaches
        // it.
        sessao.SelecaoCheques = {true, Clock::today(),
                                 QStringLiteral("Pagamento ") + chamador_->titulo().LblDescFornecedor->text()};
        const bool abriu = ui::showModalForm(QStringLiteral("FrmBaixaCheque"));
        Currency total;
        try {
            // The sum comes from the stored selection and not from the form. If reading it fails,
            // total stays zero and the box is emptied below.
            total = TotalChequesSelecionados(sessao.BancoDados);
        } catch (const db::Error& erro) {
            reportaErro(erro);
        }
        TxtEmCheque->setText(total.isZero() ? QString() : formata(total));
        // With 500,00 due and cheques of 300,00 and 250,00 picked, 550,00 exceeds it and the
        // window opens again. The test of abriu ends the loop when the form did not open; without
        // it the same excess would repeat the message forever.
        if (br::isNumeric(ui::figureText(*TxtEmCheque)) && !ConfereValores() && abriu) continue;
        TxtEmCheque->setFocus();
        return;
    }
}

// ---- the boxes of their own -------------------------------------------------------------

void BaixaMistaCP::TxtPagamento_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // Enter on an empty date means today.
    if (TxtPagamento->text() == DataVazia) TxtPagamento->setText(Clock::today().toString(QStringLiteral("dd/MM/yyyy")));
    // Moving the focus makes TxtPagamento_LostFocus judge the date, and that handler may bring the
    // focus back.
    TxtAutorizaP->setFocus();
}

void BaixaMistaCP::TxtPagamento_LostFocus() {
    // An empty date may be left without a message here; ValidaBaixa refuses it when the payment is
    // to be posted.
    if (TxtPagamento->text() == DataVazia) return;
    if (!ValidaData(*TxtPagamento)) {
        TxtPagamento->setText(DataVazia);
        TxtPagamento->setFocus();
        return;
    }
    // Compared after ValidaData has accepted the text. Today's date and later ones pass,
    // yesterday's is refused and emptied.
    if (QDate::fromString(TxtPagamento->text(), QStringLiteral("dd/MM/yyyy")) >= Clock::today()) return;
    mensagem(QStringLiteral(
                 "ATENÇÃO!!! Não é permitido data de pagamento de Títulos menos que a data de hoje. VERIFIQUE!!!"),
             EstiloInformacao);
    TxtPagamento->setText(DataVazia);
    TxtPagamento->setFocus();
}

// A date picked in the calendar is taken as it is, earlier days included.
void BaixaMistaCP::CmdPagamento_Click() {
    (EscolheData(*TxtPagamento) ? static_cast<QWidget*>(TxtAutorizaP) : TxtPagamento)->setFocus();
}

// The result is not needed, since geraNumero itself shows the messages, places the focus and has
// the new number checked.
void BaixaMistaCP::CmdGeraCodigo_Click() { geraNumero(); }

void BaixaMistaCP::TxtDocumentoP_GotFocus() {
    // The history is part of the key a document number is checked by, so it has to be filled
    // before the number.
    if (!TxtHistorico->text().isEmpty()) return;
    if (TxtHistorico->isEnabled()) TxtHistorico->setFocus();
}

void BaixaMistaCP::TxtDocumentoP_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    TxtConciliar->setFocus();
}

void BaixaMistaCP::TxtDocumentoP_LostFocus() {
    // A number just drawn is answered from the stored result; a typed one is looked up in the
    // account each time the box is left.
    if (!TxtDocumentoP->text().isEmpty()) ChecaNumero();
}

void BaixaMistaCP::TxtConciliar_KeyPress(int& keyAscii) {
    // Capitals are made first, so a typed s is accepted as S by the test at the end; Enter is not
    // changed by this.
    keyAscii = QChar(keyAscii).toUpper().unicode();
    if (keyAscii == ui::vbKeyReturn) {
        keyAscii = 0;
        // The Enter is used up but the focus stays, so an empty answer cannot be passed over with
        // the keyboard this way.
        if (TxtConciliar->text().isEmpty()) return;
        ui::figureText(*TxtValorRestante) != Zero ? TxtEmOutros->setFocus() : focaBaixa();
        return;
    }
    // Codes below 32 are let through so that control keys such as Backspace go on working; of the
    // printable characters S and N remain.
    if (keyAscii >= 32 && keyAscii != 'S' && keyAscii != 'N') keyAscii = 0;
}

// Covers text that did not come through KeyPress, such as a paste: s becomes S and X is cleared.
// If setText or clear raises the change again, the next pass finds nothing more to alter and
// stops. An empty box is allowed here and asked about when it is left.
void BaixaMistaCP::TxtConciliar_Change() {
    const QString texto = TxtConciliar->text().toUpper();
    if (texto != TxtConciliar->text()) TxtConciliar->setText(texto);
    if (!texto.isEmpty() && texto != QStringLiteral("S") && texto != QStringLiteral("N")) TxtConciliar->clear();
}

void BaixaMistaCP::TxtConciliar_LostFocus() {
    // Any text still here is S or N, as other text was cleared while it changed, so being empty is
    // the one case left to refuse.
    if (!TxtConciliar->text().isEmpty()) return;
    mensagem(QStringLiteral("Atenção!!! Você deve preencher este campo com 'S' ou 'N'."), EstiloCritico);
    TxtConciliar->setFocus();
}

void BaixaMistaCP::TxtObservacaoOutros_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // The observation is the last box of the Enter path, so Enter ends at the posting command.
    focaBaixa();
}
