/*
 * Carries the user's commands on a quote from a button to the database, a print preview or a child
 * window, then clears the screen or hands the focus back. Both save commands meet in
 * GravaOrcamento, which checks the entries and leaves the closing to a modal FrmFechaOrcamento;
 * approval works the same way with FrmAprovacao. Those windows answer through the shared Retorno
 * field, where Finalizado means done, and it is emptied once read. Deleting passes along mostrado_
 * and itensMostrados_, so a quote that has changed since can be refused. Alterado marks unsaved
 * edits: it blocks approval and is lowered when a command finishes.
 */
#include "transport/FrmOrcamento.h"

#include "core/BancoDados.h"
#include "core/Mensagens.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/report/Formula.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Keys.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "registries/CaixaDeRegistro.h"
#include "shell/VisRelatorio.h"
#include "transport/FrmAprovacao.h"
#include "transport/FrmFechaOrcamento.h"
#include "transport/GravacaoOrcamento.h"

#include <QApplication>

#include <utility>

// The worksheet's commands: save through the closing window, delete, print
// and approve through the approval window.

void FrmOrcamento::CmdGravar_Click() {
    // Leaves ahead of the access check, whose refusal would empty the screen.
    if (!CmdGravar->isEnabled()) return;
    if (!VerificaAcesso(Sessao().PermiteIncluir)) {
        LimpaCampos();
        return;
    }
    GravaOrcamento();
}

void FrmOrcamento::CmdAlterar_Click() {
    if (!VerificaAcesso(Sessao().PermiteAlterar)) {
        LimpaCampos();
        return;
    }
    GravaOrcamento();
}

void FrmOrcamento::GravaOrcamento() {
    if (!confereObrigatorios({{TxtData, "Por favor, selecione um data."},
                              {TxtCliente, "Por favor, selecione um cliente."},
                              {TxtAutoriza, "Por favor, selecione um vendedor."}}))
        return;
    if (LstItens->count() == 0) {
        mensagem(QStringLiteral("Você não incluíu item algum."), 64);
        TxtServico->setFocus();
        return;
    }
    // A blank adjustment becomes 0,00 before the closing window opens, the same text Enter gives
    // in that box. Emptying TxtServico next also empties the description and amount through its
    // textChanged handler, which drops a product typed but not added.
    if (TxtAjuste->text().isEmpty()) TxtAjuste->setText(QStringLiteral("0,00"));
    TxtServico->clear();
    {
        // The braces destroy the closing window before its answer is acted on.
        FrmFechaOrcamento fechamento(*this);
        fechamento.showModal();
    }
    // Copied and emptied at once: a leftover Finalizado would make a later, cancelled window look
    // completed.
    const QString retorno = Retorno;
    Retorno.clear();
    if (retorno != QStringLiteral("Finalizado")) {
        TxtServico->setFocus();
        return;
    }
    QApplication::processEvents();
    // Has to come before LimpaCampos, while TxtCodigo still holds the number to preview.
    if (pergunta(QStringLiteral("Deseja visualizar a impressão do orçamento?"))) visualiza(TxtCodigo->text());
    Alterado = false;
    LimpaCampos();
}

void FrmOrcamento::CmdExcluir_Click() {
    if (!CmdExcluir->isEnabled() || mostrado_.vazia()) return;
    QApplication::processEvents();
    if (!VerificaAcesso(Sessao().PermiteExcluir)) {
        LimpaCampos();
        return;
    }
    // Answering no skips the delete and still clears the screen; a delete that failed or was
    // refused returns with the quote on display.
    if (pergunta(QStringLiteral("Deseja excluir este orçamento?")) && !excluiMostrado()) return;
    Alterado = false;
    LimpaCampos();
}

// An approved quote loses nothing, also when another desk approved it just
// now; a delete that removed nothing says so and leaves the screen as it is.
bool FrmOrcamento::excluiMostrado() {
    ResultadoExclusao resultado;
    try {
        const ui::BusyCursor ampulheta;
        const db::Database& banco = Sessao().BancoDados;
        db::Transaction transacao(banco);
        // Refusals come back as a result and not as an exception, so the commit is reached for
        // them too; a database error skips it and returns false.
        resultado = ExcluiOrcamento(banco, mostrado_, itensMostrados_);
        transacao.commit();
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return false;
    }
    // By now the transaction and the busy cursor have gone out of scope, so no message waits for
    // the user inside an open transaction.
    switch (resultado) {
    case ResultadoExclusao::Excluido: return true;
    case ResultadoExclusao::Aprovado: mensagem(MensagemOrcamentoAprovado(), 16); break;
    case ResultadoExclusao::Ausente: mensagem(MensagemOrcamentoExcluido(), 16); break;
    case ResultadoExclusao::Alterado: mensagem(RegistroAlterado().mensagem(), 16); break;
    }
    return false;
}

void FrmOrcamento::cmdImprimir_Click() {
    if (TxtCodigo->text().isEmpty()) return;
    visualiza(numeroDoOrcamento());
}

void FrmOrcamento::visualiza(const QString& numero) {
    const ui::BusyCursor ampulheta;
    VisRelatorio relatorio;
    relatorio.Title = QStringLiteral("Visualização do Orçamento N.º ") + numero + QLatin1Char('.');
    // Each report filters on a different table, Orcamento or OrcamentoItens, so the file name and
    // the formula have to change together.
    if (OptCarta->isChecked()) {
        relatorio.FileName = PastaBancoDados() + QStringLiteral("RelOrcamCarta.rpt");
        relatorio.SelectionFormula = QStringLiteral("{Orcamento.Codigo} = ") + report::quoted(numero);
    } else {
        relatorio.FileName = PastaBancoDados() + QStringLiteral("RelOrcam.rpt");
        relatorio.SelectionFormula = QStringLiteral("{OrcamentoItens.Codigo} = ") + report::quoted(numero);
    }
    relatorio.DataFile = Sessao().BancoDados.name();
    relatorio.Visualizar();
}

void FrmOrcamento::CmdAprovar_Click() {
    if (!VerificaAcesso(Sessao().PermiteAlterar)) {
        LimpaCampos();
        return;
    }
    if (TxtCodigo->text().isEmpty()) return;
    if (Alterado) {
        mensagem(QStringLiteral(
                     "Atenção!!! Você efetuou alguma alteração neste orçamento. Salve-o e tente novamente."),
                 64);
        (CmdGravar->isEnabled() ? CmdGravar : CmdAlterar)->setFocus();
        return;
    }
    bool mostrada = false;
    {
        FrmAprovacao aprovacao(*this);
        mostrada = aprovacao.showModalAsStep();
    }
    // Emptied even when the window was not shown, so that no old answer is left for the next
    // command.
    const QString retorno = std::exchange(Retorno, QString());
    // An opening told busy ends the click there: the quote stays as shown.
    if (!mostrada) return;
    if (retorno == QStringLiteral("Finalizado")) {
        Alterado = false;
        LimpaCampos();
    } else {
        CmdLimpar->setFocus();
    }
}

void FrmOrcamento::CmdExtornar_Click() {
    mensagem(QStringLiteral("Desculpe, esta função está em fase de implementação."), 48);
    CmdLimpar->setFocus();
}
