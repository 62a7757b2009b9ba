/*
 * Takes a payable title through payment and reversal from the window's boxes. One button serves
 * two presses: the first opens the settlement area, the second validates, confirms and posts what
 * was typed. pagamentoDigitado gathers the screen into one value, which the posting, the cheque
 * and the receipt each read afresh, so the boxes must stay filled until all three are done. Failed
 * database steps are retried in loops that post the whole operation again, while refusals end the
 * attempt. The reversal works from the rows kept when the title was shown, together with the code
 * of its last settlement.
 */
#include "payables/FrmLancCPagar.h"

#include "banking/GeraCodigo.h"
#include "core/BancoDados.h"
#include "core/Calendario.h"
#include "core/Consultas.h"
#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "core/TeclaAtalho.h"
#include "core/ValidaData.h"
#include "payables/BaixaTitulo.h"
#include "payables/CaixasCP.h"
#include "payables/ExtornoBaixa.h"
#include "payables/TituloCP.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/report/Formula.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/Placement.h"
#include "platform/ui/QBColor.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/HistoricosFixos.h"
#include "registries/Numeracao.h"
#include "shell/VisRelatorio.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QFrame>

#include <optional>

// The payables window's settlement commands: the two presses of the
// settlement, the receipt and the cheque it offers, and the reversal of the
// last payment.

namespace {

// The styles add up as in Visual Basic's MsgBox: 4 asks Yes or No, and 16, 32 or 48 picks the
// icon, so 36 is 4 + 32 and 52 is 4 + 48. Adding 256 makes the second button the default, hence
// 292 = 256 + 36 for a question where Enter means No.
constexpr int EstiloOk = 0;
constexpr int EstiloCritico = 16;
constexpr int EstiloSimNao = 36;
constexpr int EstiloAviso = 48;
constexpr int EstiloRepetir = 52;
constexpr int EstiloSimNaoPadraoNao = 292;

QString cr() { return QString(QChar(13)); }

// The cheque of a posted payment's bank part, in the title's company and
// account, made out to the supplier's registered name.
ChequeDaBaixa chequeDoPagamento(const PagamentoDigitado& p) {
    ChequeDaBaixa c;
    c.Banco = p.banco;
    c.DescBanco = p.descBanco;
    c.Agencia = p.agencia;
    c.DescAgencia = p.descAgencia;
    c.Conta = p.conta;
    c.DescConta = p.descConta;
    // The fields ending in P are not set by pagamentoDigitado itself; they come from the
    // settlement part through preenche, apart from the title's own authorisation.
    c.Cheque = p.documentoP;
    c.Valor = p.emBanco;
    c.Data = p.pagamento;
    c.Empresa = p.empresa;
    c.DescEmpresa = p.descEmpresa;
    c.Grupo = p.grupo;
    c.DescGrupo = p.descGrupo;
    c.Autoriza = p.autorizaP;
    c.DescAutoriza = p.descAutorizaP;
    c.Observacao = p.observacao;
    c.Nominal = p.descFornecedor;
    return c;
}

}  // namespace

// ---- the two presses of CmdBaixar ------------------------------------------------

void FrmLancCPagar::CmdBaixar_Click() {
    // A direct call of the handler is not stopped by a disabled button, so the state is tested
    // here.
    if (!CmdBaixar->isEnabled()) return;
    // Events still queued run first, so the tests below see the window as those events leave it.
    QCoreApplication::processEvents();
    if (!Baixa->emEdicao()) {
        abreBaixa();
        return;
    }
    if (!Baixa->ValidaBaixa()) return;
    mensagem(QStringLiteral("Confirma a BAIXA?"), EstiloSimNao);
    // Anything but Yes drops the typed payment and ends as a finished one does; nothing has been
    // written yet.
    if (Sessao().MsgResposta != ui::vbYes) {
        LimpaCamposFoco();
        return;
    }
    // The clerk has already been told of the failure inside BaixaTitulo. The typed payment stays
    // on screen, to be corrected or posted again.
    if (!BaixaTitulo()) {
        Baixa->TxtPagamento->setFocus();
        return;
    }
    // The payment is stored by now, so declining the receipt or failing to write it undoes
    // nothing. The boxes are cleared only after this, because GeraRecibo reads the payment from
    // them again.
    mensagem(QStringLiteral("Deseja gerar recibo para este pagamento?"), EstiloSimNaoPadraoNao);
    if (Sessao().MsgResposta == ui::vbYes && GeraRecibo()) mostraRecibo();
    LimpaCamposFoco();
}

void FrmLancCPagar::abreBaixa() {
    ExibeBaixa(true);
    Baixa->habilita(true);
    // This sets the command buttons alone, which is why the layout and the boxes are handled by
    // the calls around it.
    aplicaEstado(EstadoCPagar::EntradaBaixa);
    Baixa->comeca();
}

PagamentoDigitado FrmLancCPagar::pagamentoDigitado() const {
    PagamentoDigitado p;
    p.controle = Cabecalho->TxtControle->text();
    p.empresa = CodigoDaCaixa(*Cabecalho->TxtEmpresa);
    p.descEmpresa = Cabecalho->LblDescEmpresa->text();
    p.fornecedor = CodigoDaCaixa(*Cabecalho->TxtFornecedor);
    p.descFornecedor = Cabecalho->LblDescFornecedor->text();
    p.grupo = CodigoDaCaixa(*Cabecalho->TxTGrupo);
    p.descGrupo = Cabecalho->LblDescGrupo->text();
    p.autoriza = CodigoDaCaixa(*Cabecalho->TxtAutoriza);
    p.descAutoriza = Cabecalho->LblDescAutoriza->text();
    p.observacao = Cabecalho->TxtObservacao->text();
    // Text that is no date gives an invalid QDate instead of stopping here.
    p.processamento = br::parseDate(Cabecalho->TxtData->text()).value_or(QDate());
    p.mostrado = mostrado_;
    // The settlement part adds its own fields to the title's, completing the same value.
    Baixa->preenche(p);
    return p;
}

// The retry question comes once the failed attempt is undone, so that no desk
// waits on this one's answer; Yes posts the whole payment again.
bool FrmLancCPagar::BaixaTitulo() {
    for (;;) {
        try {
            // Declared inside the loop, so a repeated attempt starts with an empty result.
            BaixaPostada postada;
            // Read once the write has completed the codes its boxes kept unread.
            EscreveComCodigos(*Baixa, [&] { postada = PostaBaixa(Sessao().BancoDados, pagamentoDigitado()); });
            // The window's codes change only after the write has returned; a failed attempt leaves
            // them as they were.
            CodigoBaixa = postada.codigoBaixa;
            // A payment without a cash-book row keeps the code of the last row written.
            if (!postada.codigoLancCaixa.isEmpty()) CodigoLancCaixa = postada.codigoLancCaixa;
            break;
        } catch (const RecusaNaBaixa& recusa) {
            if (recusa.beep()) Beep();
            mensagem(recusa.mensagem(), EstiloCritico);
            return false;
        } catch (const CodigoNaoCadastrado& codigo) {
            AvisaNaoCadastrado(codigo);
            return false;
        } catch (const FalhaNaEtapa& falha) {
            // Only a failure tied to a step can be repeated. The next pass reads the boxes again,
            // so it posts what they hold at that moment.
            if (TentaDeNovo(falha.erro, {.texto = TextoDaFalha(falha), .estilo = EstiloRepetir}) ==
                RespostaAoErro::Repete)
                continue;
            return false;
        } catch (const db::Error& erro) {
            ContaErro(erro, {.texto = QStringLiteral("Atenção!!! Ocorreu um erro na baixa deste título.") + cr() + cr() +
                                      QStringLiteral("'%1'") + cr() + cr() + QStringLiteral("Esta operação será cancelada."),
                             .estilo = EstiloAviso});
            return false;
        }
    }
    // Reached only once the payment is posted; whatever becomes of the cheque, the settlement
    // counts as done.
    if (Baixa->pagoComCheque()) ofereceCheque();
    return true;
}

// The cheque of the bank part, in the cheque window; the payment has posted
// the bank entry and the balances already.
void FrmLancCPagar::ofereceCheque() {
    mensagem(
        QStringLiteral("Você informou um lançamento em conta corrente com histórico referente a cheque. Deseja emitir "
                       "o cheque agora?"),
        EstiloSimNao);
    if (Sessao().MsgResposta != ui::vbYes) return;
    // Must come before the cheque is built: its payee is taken from the supplier's name label,
    // which this lookup refreshes.
    BuscaFornecedor();
    Session& sessao = Sessao();
    // The cheque window is opened by name alone, so its data is left in the session before it is
    // shown.
    sessao.ChequeEntregue = chequeDoPagamento(pagamentoDigitado());
    sessao.OrigemChamada = QStringLiteral("CPagar");
    ui::showModalForm(QStringLiteral("FrmImpChequeA"));
}

// The cheque is written to the supplier's registered name.
void FrmLancCPagar::BuscaFornecedor() {
    const QString fornecedor = FormataCampo(CodigoDaCaixa(*Cabecalho->TxtFornecedor), QStringLiteral("00000"));
    const Resposta resposta = Fornecedor->busca(fornecedor);
    // Unread, the code stays as typed: a held file changes nothing on screen.
    if (resposta == Resposta::SemResposta) return;
    // The formatted code replaces the typed one whether or not the supplier was found; the name
    // changes only when it was.
    Cabecalho->TxtFornecedor->setText(fornecedor);
    if (resposta == Resposta::Encontrado)
        Cabecalho->LblDescFornecedor->setText(Fornecedor->campoEncontrado(QStringLiteral("Fornecedor")));
}

bool FrmLancCPagar::GeraRecibo() {
    for (;;) {
        try {
            // The leading :: picks the free function that writes the receipt, not this method of
            // the same name.
            CodigoRecibo = ::GeraRecibo(Sessao().BancoDados, pagamentoDigitado());
            // An empty code counts as no receipt, and the caller then opens no report.
            return !CodigoRecibo.isEmpty();
        } catch (const db::Error& erro) {
            // The error arrives without its step, so the step is named here to build the text. A
            // Repeat answer falls out of the handler and into the next pass.
            if (TentaDeNovo(erro, {.texto = TextoDaFalha({EtapaDaBaixa::GeraRecibo, erro}), .estilo = EstiloRepetir}) !=
                RespostaAoErro::Repete)
                return false;
        }
    }
}

void FrmLancCPagar::mostraRecibo() {
    VisRelatorio relatorio;
    relatorio.Title = QStringLiteral("Recibo de Pagamento de Contas");
    relatorio.FileName = PastaBancoDados() + QStringLiteral("Recibo.rpt");
    // Limits the report to the receipt just written, so CodigoRecibo must be set first.
    relatorio.SelectionFormula = QStringLiteral("{Recibo.Codigo} = ") + report::quoted(CodigoRecibo);
    relatorio.DataFile = Sessao().BancoDados.name();
    relatorio.Visualizar();
}

// ---- the reversal ---------------------------------------------------------------------------

void FrmLancCPagar::CmdExtornar_Click() {
    mensagem(QStringLiteral("Confirma o EXTORNO do último pagamento para este título?"), EstiloSimNao);
    if (Sessao().MsgResposta != ui::vbYes) {
        LimpaCamposFoco();
        return;
    }
    // The result is not needed: ExtornaTitulo clears the screen or moves the focus itself.
    ExtornaTitulo();
}

// Whether to delete the cheque issued for the payment is asked before the
// reversal's transaction, and only when the reversal can go ahead.
bool FrmLancCPagar::ExtornaTitulo() {
    const db::Database& banco = Sessao().BancoDados;
    // Gathered once, before any question, so each retry reverses against the same shown rows,
    // unlike the settlement, which reads the screen anew.
    ExtornoDoTitulo extorno{.controle = Cabecalho->TxtControle->text(),
                            .fornecedor = CodigoDaCaixa(*Cabecalho->TxtFornecedor),
                            .codigoUltimaBaixa = CodigoUltimaBaixa,
                            .titulo = mostrado_,
                            .baixa = baixaMostrada_,
                            .ligados = ligadosMostrados_};
    try {
        // Asked outside the loop, so a retry keeps the answer already given.
        extorno.excluiCheque = PerguntaSeExcluiChequeDaBaixa(banco, CodigoUltimaBaixa);
    } catch (const db::Error& erro) {
        reportaErro(erro);
        CmdLimpar->setFocus();
        return false;
    }
    for (;;) {
        try {
            // A false result does not end the reversal as failed: the clerk gets the message and
            // the screen is cleared as usual. Failures arrive as exceptions.
            if (!::ExtornaTitulo(banco, extorno))
                mensagem(QStringLiteral("Atenção!!! Ocorreu um erro no lançamento na ficha do fornecedor."), EstiloOk);
            LimpaCamposFoco();
            return true;
        } catch (const RecusaNaBaixa& recusa) {
            if (recusa.beep()) Beep();
            mensagem(recusa.mensagem(), EstiloCritico);
        } catch (const FalhaNaEtapa& falha) {
            if (TentaDeNovo(falha.erro, {.texto = TextoDaFalha(falha), .estilo = EstiloRepetir}) ==
                RespostaAoErro::Repete)
                continue;
        } catch (const db::Error& erro) {
            ContaErro(erro, {.texto = QStringLiteral("Atenção!!! Ocorreu um erro no extorno deste título.") + cr() + cr() +
                                      QStringLiteral("'%1'") + cr() + cr() + QStringLiteral("Esta operação será cancelada."),
                             .estilo = EstiloAviso});
        }
        // Shared end of the refusal, the declined retry and the other database errors: the title
        // stays on screen with the focus on the clear button.
        CmdLimpar->setFocus();
        return false;
    }
}

// ---- what the settlement asks -------------------------------------------------------

const CabecalhoCP& FrmLancCPagar::titulo() const { return *Cabecalho; }

CaixaDeRegistro& FrmLancCPagar::empresa() { return *Empresa; }

// The same button opens the settlement and posts it.
QWidget* FrmLancCPagar::comandoDaBaixa() const { return CmdBaixar; }
