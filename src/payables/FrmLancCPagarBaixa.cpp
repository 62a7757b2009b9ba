// The settlement half of the payables window: the payment typed into the
// settlement area, its checks, its posting with the cheque and the receipt
// that follow, and the reversal of the title's newest settlement.

#include "payables/FrmLancCPagar.h"

#include "banking/GeraCodigo.h"
#include "core/BancoDados.h"
#include "core/Calendario.h"
#include "core/Consultas.h"
#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "core/ValidaData.h"
#include "payables/BaixaTitulo.h"
#include "payables/ExtornoBaixa.h"
#include "platform/db/Database.h"
#include "platform/report/Formula.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "registries/HistoricosFixos.h"
#include "shell/VisRelatorio.h"

#include <QCoreApplication>

namespace {

const QString DataVazia = QStringLiteral("__/__/____");
const QString Zero = QStringLiteral("0,00");
const QString FormatoParte = QStringLiteral("##,##0.00");
const QString FormatoJuros = QStringLiteral("##,###,##0.00");
constexpr int EstiloOk = 0;
constexpr int EstiloCritico = 16;
constexpr int EstiloSimNao = 36;
constexpr int EstiloAviso = 48;
constexpr int EstiloRepetir = 52;
constexpr int EstiloInformacao = 64;
constexpr int EstiloSimNaoPadraoNao = 292;
// Reading the document counter may fail while another desk holds it; past
// this many tries the user is told and may press the button again.
constexpr int TentativasDoContador = 3;

QString cr() { return QString(QChar(13)); }

QString formata(Currency valor) { return FormataCampo(QVariant::fromValue(valor), FormatoParte); }

}  // namespace

// ---- wiring ----------------------------------------------------------------------

void FrmLancCPagar::ligaBaixa() {
    ui::connectHandlersByName(*this);
    for (ui::TextBox* caixa : {TxtJuros, TxtDesconto, TxtEmDinheiro, TxtEmCheque, TxtEmBanco, TxtEmOutros})
        connect(caixa, &ui::TextBox::keyPress, this, [this, caixa](int& k) { ValorDaBaixa_KeyPress(caixa, k); });
    for (ui::TextBox* caixa : {TxtJuros, TxtDesconto}) {
        connect(caixa, &QLineEdit::textChanged, this, [this, caixa] { JurosDesconto_Change(caixa); });
        connect(caixa, &ui::TextBox::lostFocus, this, [this, caixa] { JurosDesconto_LostFocus(caixa); });
    }
    for (ui::TextBox* caixa : {TxtEmDinheiro, TxtEmCheque, TxtEmBanco, TxtEmOutros})
        connect(caixa, &ui::TextBox::lostFocus, this, [this, caixa] { ParteDaBaixa_LostFocus(caixa); });
    for (ui::TextBox* caixa : {TxtJuros, TxtDesconto, TxtEmDinheiro, TxtEmCheque, TxtEmOutros, TxtObservacaoOutros})
        connect(caixa, &ui::TextBox::gotFocus, this, &FrmLancCPagar::PagamentoAutorizado_GotFocus);
    checaNumero = [this] { ChecaNumero(); };
    ligaContaDoPagamento();
}

// A bank looked up and not chosen passes the bank part by;
// a credit history cannot pay a title.
void FrmLancCPagar::ligaContaDoPagamento() {
    Banco->semEscolha = [this] {
        if (TxtValorRestante->text() != Zero)
            TxtEmOutros->setFocus();
        else
            CmdBaixar->setFocus();
    };
    // A lookup closed without a choice leaves no earlier authoriser behind.
    AutorizaP->botaoEscreveResposta = true;
    // The bank and agency handed to the agency and account lookups are not
    // left for the next registry window to take.
    Agencia->aposBotao = [] { Sessao().CodigoSelecionadoBanco.clear(); };
    Conta->aposBotao = [] {
        Sessao().CodigoSelecionadoBanco.clear();
        Sessao().CodigoSelecionadoAgencia.clear();
    };
    // The history picked stays in its box until the box is left, where a
    // credit history is refused.
    Historico->aposBotao = [this] {
        Sessao().CodigoSelecionadoHistorico.clear();
        if (TxtHistorico->isEnabled()) TxtHistorico->setFocus();
    };
    Historico->aoEncontrar = [this] {
        if (Historico->campoEncontrado(QStringLiteral("Tipo")) != QStringLiteral("C")) return;
        mensagem(QStringLiteral("Histórico inválido. Você selecionou um histórico que foi registrado como crédito, "
                                "impossibilitando assim a baixa de uma conta, pois a mesma deve ser registrada como débito."),
                 EstiloCritico);
        TxtHistorico->clear();
        TxtHistorico->setFocus();
    };
}

// ---- the two presses of CmdBaixar ------------------------------------------------

void FrmLancCPagar::CmdBaixar_Click() {
    if (!CmdBaixar->isEnabled()) return;
    QCoreApplication::processEvents();
    if (!(TxtPagamento->isEnabled() && TxtPagamento->isVisibleTo(this))) {
        abreBaixa();
        return;
    }
    if (!ValidaBaixa()) return;
    mensagem(QStringLiteral("Confirma a BAIXA?"), EstiloSimNao);
    if (Sessao().MsgResposta != ui::vbYes) {
        LimpaCamposFoco();
        return;
    }
    if (!BaixaTitulo()) {
        TxtPagamento->setFocus();
        return;
    }
    mensagem(QStringLiteral("Deseja gerar recibo para este pagamento?"), EstiloSimNaoPadraoNao);
    if (Sessao().MsgResposta == ui::vbYes && GeraRecibo()) mostraRecibo();
    LimpaCamposFoco();
}

void FrmLancCPagar::abreBaixa() {
    ExibeBaixa(true);
    HabilitaBaixa(true);
    aplicaEstado(EstadoCPagar::EntradaBaixa);
    TxtPagamento->setText(DataVazia);
    TxtAutorizaP->clear();
    TxtJuros->setText(Zero);
    TxtDesconto->setText(Zero);
    for (ui::TextBox* caixa : {TxtEmDinheiro, TxtEmCheque, TxtEmBanco}) caixa->clear();
    TxtValorTotal->setText(TxtValorAtual->text());
    TxtValorPago->setText(Zero);
    TxtValorRestante->setText(TxtValorAtual->text());
    TxtHistorico->clear();
    TxtDocumentoP->clear();
    TxtObservacaoOutros->setText(TxtObservacao->text());
    propoeContaDaEmpresa();
    TxtPagamento->setFocus();
}

// The paying company's own account is proposed for the bank part.
void FrmLancCPagar::propoeContaDaEmpresa() {
    if (!Empresa->busca(TxtEmpresa->text())) return;
    auto texto = [](const QVariant& v) { return v.isNull() ? QString() : v.toString(); };
    TxtBanco->setText(FormataCampo(Empresa->campoEncontrado(QStringLiteral("Banco")), QStringLiteral("000")));
    LblDescBanco->setText(texto(BuscaCampo(QStringLiteral("Abreviacao"), QStringLiteral("Banco"), QStringLiteral("Codigo"),
                                           TxtBanco->text(), QVariant())));
    TxtAgencia->setText(Empresa->campoEncontrado(QStringLiteral("Agencia")));
    LblDescAgencia->setText(texto(BuscaCampoCondicao(QStringLiteral("Nome"), QStringLiteral("Agencia"),
                                                     QStringLiteral("Codigo = ? AND Agencia = ?"),
                                                     {TxtBanco->text(), TxtAgencia->text()})));
    TxtConta->setText(Empresa->campoEncontrado(QStringLiteral("Conta")));
    LblDescConta->setText(texto(BuscaCampoCondicao(QStringLiteral("Correntista"), QStringLiteral("ContaCorrente"),
                                                   QStringLiteral("Codigo = ? AND Agencia = ? AND Conta = ?"),
                                                   {TxtBanco->text(), TxtAgencia->text(), TxtConta->text()})));
}

PagamentoDigitado FrmLancCPagar::pagamentoDigitado() const {
    PagamentoDigitado p;
    p.controle = TxtControle->text();
    p.empresa = TxtEmpresa->text();
    p.descEmpresa = LblDescEmpresa->text();
    p.fornecedor = TxtFornecedor->text();
    p.descFornecedor = LblDescFornecedor->text();
    p.grupo = TxTGrupo->text();
    p.descGrupo = LblDescGrupo->text();
    p.autoriza = TxtAutoriza->text();
    p.descAutoriza = LblDescAutoriza->text();
    p.observacao = TxtObservacao->text();
    p.processamento = TxtData->text();
    p.valorAtual = Currency::parse(TxtValorAtual->text());
    p.pagamento = TxtPagamento->text();
    p.valorPago = Currency::parse(TxtValorPago->text());
    p.juros = Currency::parse(TxtJuros->text());
    p.desconto = Currency::parse(TxtDesconto->text());
    p.emDinheiro = Currency::parse(TxtEmDinheiro->text());
    p.emCheque = Currency::parse(TxtEmCheque->text());
    p.emBanco = Currency::parse(TxtEmBanco->text());
    p.emOutros = Currency::parse(TxtEmOutros->text());
    p.autorizaP = TxtAutorizaP->text();
    p.descAutorizaP = LblDescAutorizaP->text();
    p.banco = TxtBanco->text();
    p.descBanco = LblDescBanco->text();
    p.agencia = TxtAgencia->text();
    p.descAgencia = LblDescAgencia->text();
    p.conta = TxtConta->text();
    p.descConta = LblDescConta->text();
    p.historico = TxtHistorico->text();
    p.descHistorico = LblDescHistorico->text();
    p.documentoP = TxtDocumentoP->text();
    p.conciliar = TxtConciliar->text();
    p.observacaoOutros = TxtObservacaoOutros->text();
    return p;
}

// The retry question comes once the failed attempt is undone, so that no desk
// waits on this one's answer; Yes posts the whole payment again.
bool FrmLancCPagar::BaixaTitulo() {
    for (;;) {
        try {
            const BaixaPostada postada = PostaBaixa(Sessao().BancoDados, pagamentoDigitado());
            CodigoBaixa = postada.codigoBaixa;
            if (!postada.codigoLancCaixa.isEmpty()) CodigoLancCaixa = postada.codigoLancCaixa;
            break;
        } catch (const RecusaNaBaixa& recusa) {
            if (recusa.beep()) Beep();
            mensagem(recusa.mensagem(), EstiloCritico);
            return false;
        } catch (const FalhaNaEtapa& falha) {
            mensagem(TextoDaFalha(falha), EstiloRepetir);
            if (Sessao().MsgResposta == ui::vbYes) continue;
            return false;
        } catch (const db::Error& erro) {
            mensagem(QStringLiteral("Atenção!!! Ocorreu um erro na baixa deste título.") + cr() + cr() + '\'' +
                         erro.description() + '\'' + cr() + cr() + QStringLiteral("Esta operação será cancelada."),
                     EstiloAviso);
            return false;
        }
    }
    const QString historico = TxtHistorico->text();
    if (historico == HistoricosFixos::ChequeSegundo ||
        (historico == HistoricosFixos::Cheque.Codigo && br::isNumeric(TxtEmBanco->text())))
        ofereceCheque();
    return true;
}

// The cheque of the bank part, in the cheque window; the payment has posted
// the bank entry and the balances already.
void FrmLancCPagar::ofereceCheque() {
    mensagem(QStringLiteral("Você informou um lançamento em conta corrente com histórico referente a cheque. Deseja emitir "
                            "o cheque agora?"),
             EstiloSimNao);
    if (Sessao().MsgResposta != ui::vbYes) return;
    Session& sessao = Sessao();
    ChequeDaBaixa& c = sessao.ChequeEntregue;
    c = {};
    c.Banco = TxtBanco->text();
    c.DescBanco = LblDescBanco->text();
    c.Agencia = TxtAgencia->text();
    c.DescAgencia = LblDescAgencia->text();
    c.Conta = TxtConta->text();
    c.DescConta = LblDescConta->text();
    c.Cheque = TxtDocumentoP->text();
    c.Valor = TxtEmBanco->text();
    c.Data = TxtPagamento->text();
    c.Empresa = TxtEmpresa->text();
    c.DescEmpresa = LblDescEmpresa->text();
    c.Grupo = TxTGrupo->text();
    c.DescGrupo = LblDescGrupo->text();
    c.Autoriza = TxtAutorizaP->text();
    c.DescAutoriza = LblDescAutorizaP->text();
    c.Observacao = TxtObservacao->text();
    BuscaFornecedor();
    c.Nominal = LblDescFornecedor->text();
    sessao.OrigemChamada = QStringLiteral("CPagar");
    ui::showModalForm(QStringLiteral("FrmImpChequeA"));
}

// The cheque is written to the supplier's registered name.
void FrmLancCPagar::BuscaFornecedor() {
    TxtFornecedor->setText(FormataCampo(TxtFornecedor->text(), QStringLiteral("00000")));
    if (Fornecedor->busca(TxtFornecedor->text()))
        LblDescFornecedor->setText(Fornecedor->campoEncontrado(QStringLiteral("Fornecedor")));
}

bool FrmLancCPagar::GeraRecibo() {
    for (;;) {
        try {
            CodigoRecibo = ::GeraRecibo(Sessao().BancoDados, pagamentoDigitado());
            return !CodigoRecibo.isEmpty();
        } catch (const db::Error& erro) {
            mensagem(TextoDaFalha({EtapaDaBaixa::GeraRecibo, erro}), EstiloRepetir);
            if (Sessao().MsgResposta != ui::vbYes) return false;
        }
    }
}

void FrmLancCPagar::mostraRecibo() {
    VisRelatorio relatorio;
    relatorio.Title = QStringLiteral("Recibo de Pagamento de Contas");
    relatorio.FileName = PastaBancoDados() + QStringLiteral("Recibo.rpt");
    relatorio.SelectionFormula = QStringLiteral("{Recibo.Codigo} = ") + report::quoted(CodigoRecibo);
    relatorio.DataFile = Sessao().BancoDados.name();
    relatorio.Visualizar();
}

// ---- the amounts -------------------------------------------------------------------

bool FrmLancCPagar::ConfereValores() {
    if (!br::isNumeric(TxtValor->text())) return true;
    const TotaisDaBaixa t = ConfereTotais(pagamentoDigitado());
    TxtValorTotal->setText(formata(t.total));
    TxtValorPago->setText(formata(t.pago));
    TxtValorRestante->setText(formata(t.restante));
    if (!t.excede()) return true;
    mensagem(QStringLiteral("Os valores informados ultrapassam o valor total a pargar."), EstiloInformacao);
    return false;
}

void FrmLancCPagar::teclaDeValor(ui::TextBox* caixa, int& keyAscii) {
    if (keyAscii == '.' || keyAscii == ',') {
        const QString fora = caixa->text().remove(caixa->selectionStart(), caixa->selectedText().size());
        keyAscii = fora.contains(u',') ? 0 : ',';
        return;
    }
    if (keyAscii >= 32 && (keyAscii < '0' || keyAscii > '9')) keyAscii = 0;
}

void FrmLancCPagar::ValorDaBaixa_KeyPress(ui::TextBox* caixa, int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) {
        teclaDeValor(caixa, keyAscii);
        return;
    }
    keyAscii = 0;
    if ((caixa == TxtJuros || caixa == TxtDesconto) && caixa->text().isEmpty()) caixa->setText(Zero);
    if (caixa == TxtJuros)
        TxtDesconto->setFocus();
    else if (caixa == TxtDesconto)
        TxtEmDinheiro->setFocus();
    else if (caixa == TxtEmDinheiro)
        TxtEmCheque->setFocus();
    else if (caixa == TxtEmCheque)
        TxtValorRestante->text() != Zero ? TxtBanco->setFocus() : CmdBaixar->setFocus();
    else if (caixa == TxtEmBanco)
        !TxtEmBanco->text().isEmpty() ? TxtHistorico->setFocus() : CmdBaixar->setFocus();
    else if (caixa == TxtEmOutros)
        TxtObservacaoOutros->setFocus();
}

void FrmLancCPagar::JurosDesconto_Change(ui::TextBox* caixa) {
    const QString texto = caixa->text();
    if (!texto.isEmpty() && texto != QStringLiteral(",") && !br::isNumeric(texto)) caixa->clear();
}

// Interest or discount stays as typed even when the parts then exceed the
// new total: the message says so, the parts are for the user to lower.
void FrmLancCPagar::JurosDesconto_LostFocus(ui::TextBox* caixa) {
    if (!br::isNumeric(caixa->text())) caixa->setText(QStringLiteral("0"));
    caixa->setText(FormataCampo(caixa->text(), FormatoJuros));
    ConfereValores();
}

void FrmLancCPagar::ParteDaBaixa_LostFocus(ui::TextBox* caixa) {
    if (!br::isNumeric(caixa->text())) {
        ConfereValores();
        caixa->clear();
        return;
    }
    caixa->setText(FormataCampo(caixa->text(), FormatoParte));
    if (Currency::parse(caixa->text()).value_or(Currency()) > Currency()) {
        if (ConfereValores()) return;
        caixa->clear();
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
void FrmLancCPagar::PagamentoAutorizado_GotFocus() {
    if (!TxtAutorizaP->text().isEmpty()) return;
    if (TxtAutorizaP->isEnabled()) TxtAutorizaP->setFocus();
}

// ---- the checks --------------------------------------------------------------------

bool FrmLancCPagar::ValidaBaixa() {
    auto falha = [this](const QString& texto, QWidget* foco) {
        mensagem(texto, EstiloInformacao);
        foco->setFocus();
        return false;
    };
    if (TxtPagamento->text() == DataVazia)
        return falha(QStringLiteral("O campo referente a data de pagamento do documento não deve ficar vazio."), TxtPagamento);
    if (TxtAutorizaP->text().isEmpty())
        return falha(QStringLiteral("O campo referente ao autorizador do pagamento não deve ficar vazio."), TxtAutorizaP);
    if (Currency::parse(TxtValorPago->text()).value_or(Currency()) <= Currency())
        return falha(QStringLiteral("Você deve informar valores para alguma forma de pagamento."), TxtEmDinheiro);
    if (!br::isNumeric(TxtEmBanco->text())) return true;
    if (TxtBanco->text().isEmpty()) return falha(QStringLiteral("O campo referente ao banco não deve ficar vazio."), TxtBanco);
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

void FrmLancCPagar::ChecaNumero() {
    if (TxtDocumentoP->text().isEmpty()) return;
    try {
        if (!DocumentoNaContaCorrente(Sessao().BancoDados, TxtBanco->text(), TxtAgencia->text(), TxtConta->text(),
                                      TxtHistorico->text(), TxtDocumentoP->text()))
            return;
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return;
    }
    Beep();
    mensagem(QString::fromUtf8(MensagemDocumentoExistente), EstiloCritico);
    if (!TxtDocumentoP->isEnabled()) return;
    TxtDocumentoP->clear();
    TxtDocumentoP->setFocus();
}

// ---- the received cheques -------------------------------------------------------------

// The cheque window opens again for as long as the cheques picked exceed
// what is due, so that the user can take some out.
void FrmLancCPagar::CmdCheque_Click() {
    for (;;) {
        if (TxtAutorizaP->text().isEmpty()) {
            if (TxtAutorizaP->isEnabled()) TxtAutorizaP->setFocus();
            return;
        }
        Session& sessao = Sessao();
        sessao.SelecaoCheques = {true, AplicaMascara(Clock::today(), 6),
                                 QStringLiteral("Pagamento ") + LblDescFornecedor->text()};
        const bool abriu = ui::showModalForm(QStringLiteral("FrmBaixaCheque"));
        Currency total;
        try {
            total = TotalChequesSelecionados(sessao.BancoDados);
        } catch (const db::Error& erro) {
            reportaErro(erro);
        }
        TxtEmCheque->setText(total.isZero() ? QString() : formata(total));
        if (br::isNumeric(TxtEmCheque->text()) && !ConfereValores() && abriu) continue;
        TxtEmCheque->setFocus();
        return;
    }
}

// ---- the boxes of their own -------------------------------------------------------------

void FrmLancCPagar::TxtPagamento_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtPagamento->text() == DataVazia) TxtPagamento->setText(Clock::today().toString(QStringLiteral("dd/MM/yyyy")));
    TxtAutorizaP->setFocus();
}

void FrmLancCPagar::TxtPagamento_LostFocus() {
    if (TxtPagamento->text() == DataVazia) return;
    if (!ValidaData(*TxtPagamento)) {
        TxtPagamento->setText(DataVazia);
        TxtPagamento->setFocus();
        return;
    }
    if (QDate::fromString(TxtPagamento->text(), QStringLiteral("dd/MM/yyyy")) >= Clock::today()) return;
    mensagem(QStringLiteral("ATENÇÃO!!! Não é permitido data de pagamento de Títulos menos que a data de hoje. VERIFIQUE!!!"),
             EstiloInformacao);
    TxtPagamento->setText(DataVazia);
    TxtPagamento->setFocus();
}

// A date picked in the calendar is taken as it is, earlier days included.
void FrmLancCPagar::CmdPagamento_Click() {
    (EscolheData(*TxtPagamento) ? static_cast<QWidget*>(TxtAutorizaP) : TxtPagamento)->setFocus();
}

void FrmLancCPagar::TxtDocumentoP_GotFocus() {
    if (!TxtHistorico->text().isEmpty()) return;
    if (TxtHistorico->isEnabled()) TxtHistorico->setFocus();
}

void FrmLancCPagar::TxtDocumentoP_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    TxtConciliar->setFocus();
}

void FrmLancCPagar::TxtDocumentoP_LostFocus() {
    if (!TxtDocumentoP->text().isEmpty()) ChecaNumero();
}

void FrmLancCPagar::TxtConciliar_KeyPress(int& keyAscii) {
    keyAscii = QChar(keyAscii).toUpper().unicode();
    if (keyAscii == ui::vbKeyReturn) {
        keyAscii = 0;
        if (TxtConciliar->text().isEmpty()) return;
        TxtValorRestante->text() != Zero ? TxtEmOutros->setFocus() : CmdBaixar->setFocus();
        return;
    }
    if (keyAscii >= 32 && keyAscii != 'S' && keyAscii != 'N') keyAscii = 0;
}

void FrmLancCPagar::TxtConciliar_Change() {
    const QString texto = TxtConciliar->text().toUpper();
    if (texto != TxtConciliar->text()) TxtConciliar->setText(texto);
    if (!texto.isEmpty() && texto != QStringLiteral("S") && texto != QStringLiteral("N")) TxtConciliar->clear();
}

void FrmLancCPagar::TxtConciliar_LostFocus() {
    if (!TxtConciliar->text().isEmpty()) return;
    mensagem(QStringLiteral("Atenção!!! Você deve preencher este campo com 'S' ou 'N'."), EstiloCritico);
    TxtConciliar->setFocus();
}

void FrmLancCPagar::TxtObservacaoOutros_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    CmdBaixar->setFocus();
}

// A number for the title's document from the bank document counter: the
// day and month, then the counter's next value. The value is recorded when
// the title is saved.
void FrmLancCPagar::CmdGeraCodigo2_Click() {
    if (TxtEmpresa->text().isEmpty()) {
        if (TxtEmpresa->isEnabled()) TxtEmpresa->setFocus();
        return;
    }
    if (!TxtDocumento->text().isEmpty()) return;
    for (int tentativa = 1;; ++tentativa) {
        try {
            const qint64 valor = ProximoValorGeraCodigo(Sessao().BancoDados);
            DocumentoGerado = QString::number(valor);
            TxtDocumento->setText(::DocumentoGerado(Clock::today(), valor));
            TxTTipoDoc->setFocus();
            return;
        } catch (const db::Error& erro) {
            if (!TrataErro(erro) && tentativa == TentativasDoContador) reportaErro(erro);
            if (tentativa == TentativasDoContador) return;
            AbreTabela();
        }
    }
}

// ---- the reversal ---------------------------------------------------------------------------

void FrmLancCPagar::CmdExtornar_Click() {
    mensagem(QStringLiteral("Confirma o EXTORNO do último pagamento para este título?"), EstiloSimNao);
    if (Sessao().MsgResposta != ui::vbYes) {
        LimpaCamposFoco();
        return;
    }
    ExtornaTitulo();
}

// Whether to delete the cheque issued for the payment is asked before the
// reversal's transaction, and only when the reversal can go ahead.
bool FrmLancCPagar::ExtornaTitulo() {
    const db::Database& banco = Sessao().BancoDados;
    ExtornoDoTitulo extorno{TxtControle->text(), TxtFornecedor->text(), CodigoUltimaBaixa, false};
    try {
        if (!CodigoUltimaBaixa.isEmpty() && !MotivoDaRecusa(banco, CodigoUltimaBaixa) &&
            ChequeEmitidoNaBaixa(banco, CodigoUltimaBaixa))
            extorno.excluiCheque = PerguntaExcluiCheque();
    } catch (const db::Error& erro) {
        reportaErro(erro);
        CmdLimpar->setFocus();
        return false;
    }
    for (;;) {
        try {
            if (!::ExtornaTitulo(banco, extorno))
                mensagem(QStringLiteral("Atenção!!! Ocorreu um erro no lançamento na ficha do fornecedor."), EstiloOk);
            LimpaCamposFoco();
            return true;
        } catch (const RecusaNaBaixa& recusa) {
            if (recusa.beep()) Beep();
            mensagem(recusa.mensagem(), EstiloCritico);
        } catch (const FalhaNaEtapa& falha) {
            mensagem(TextoDaFalha(falha), EstiloRepetir);
            if (Sessao().MsgResposta == ui::vbYes) continue;
        } catch (const db::Error& erro) {
            mensagem(QStringLiteral("Atenção!!! Ocorreu um erro no extorno deste título.") + cr() + cr() + '\'' +
                         erro.description() + '\'' + cr() + cr() + QStringLiteral("Esta operação será cancelada."),
                     EstiloAviso);
        }
        CmdLimpar->setFocus();
        return false;
    }
}
