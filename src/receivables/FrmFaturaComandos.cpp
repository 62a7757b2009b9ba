#include "receivables/FrmFatura.h"

#include "core/BancoDados.h"
#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/report/Formula.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Currency.h"
#include "receivables/FrmObservacao.h"
#include "receivables/ImpressaoFatura.h"
#include "receivables/ItensFatura.h"
#include "receivables/PesquisaFatura.h"
#include "registries/Numeracao.h"
#include "shell/VisRelatorio.h"

#include <QApplication>

// The invoice as a whole: clearing and abandoning, opening a closed one,
// deleting it, closing it, handing it to receivables, printing it.

// A closed invoice on screen is simply cleared; items under a number not
// closed yet are an assembly, which the user may abandon.
void FrmFatura::CmdLimpar_Click() {
    const QString numero = numeroFatura();
    if (faturaGuardada(numero)) {
        LimpaCampos();
        CmdObs->setEnabled(false);
        CmdExcluirFatura->setEnabled(false);
        return;
    }
    if (numero.isEmpty() || !procura(TabelaFaturaParametros, QStringLiteral("FaturaParametros1"), {numero})) {
        for (ui::CommandButton* b : {CmdGravar, CmdExcluir, CmdLimpar}) b->setEnabled(false);
        LimpaCampos();
        return;
    }
    if (!pergunta(QStringLiteral("ATENÇÃO!!! Foi iniciada a montagem de uma fatura. Deseja desistir da fatura?"), 68)) {
        OptPesquisa->isChecked() ? LimpaCampos2() : LimpaCampos4();
        return;
    }
    // A living desk's assembly under the same number keeps its items; an
    // abandoned number is given back, to be offered again.
    try {
        db::Transaction transacao(Sessao().BancoDados);
        if (!reservadaPorOutra(numero)) {
            Sessao().BancoDados.execute(QStringLiteral("DELETE FROM FaturaParametros WHERE Codigo = ?"), {numero});
            Sessao().BancoDados.execute(QStringLiteral("UPDATE FaturaReserva SET Estacao = '' WHERE Numero = ?"),
                                        {numero});
        }
        transacao.commit();
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return;
    }
    for (ui::CommandButton* b : {CmdGravar, CmdExcluir, CmdLimpar}) b->setEnabled(false);
    LimpaCampos();
}

void FrmFatura::CmdFatura_Click() {
    const QString numero = numeroFatura();
    if (!faturaGuardada(numero) && !numero.isEmpty() &&
        procura(TabelaFaturaParametros, QStringLiteral("FaturaParametros1"), {numero})) {
        OptDigitacao->isChecked() ? LimpaCampos4() : LimpaCampos2();
        return;
    }
    escolhendoFatura_ = true;
    PesquisaFatura pesquisa;
    pesquisa.showModal();
    escolhendoFatura_ = false;
    const QString escolhida = Sessao().CodigoSelecionadoFatura;
    Sessao().CodigoSelecionadoFatura.clear();
    TxtFatura->setText(escolhida.isEmpty() ? QString() : CodigoDigitado(escolhida, 6));
    if (!TxtFatura->text().isEmpty() && faturaGuardada(numeroFatura())) {
        MostraFatura();
        comandosDaFatura(true);
        (TxtCliente->isEnabled() ? static_cast<QWidget*>(TxtCliente) : TxtData)->setFocus();
        return;
    }
    if (!TxtFatura->text().isEmpty()) {
        BuscaCodigo();
        TxtFatura->setText(FormataCodigo(NovoNumero, 6));
    }
    comandosDaFatura(false);
    escolhendoFatura_ = true;
    TxtFatura->setFocus();
    escolhendoFatura_ = false;
}

// Deletes the invoice shown, with its items and the receivables that its
// ledger entry made: one unit, all of it or nothing.
void FrmFatura::CmdExcluirFatura_Click() {
    const QString numero = mostrada_;
    const bool sim = pergunta(QStringLiteral("Deseja mesmo excluir a Fatura? Atencao!!! O sistema tambem fara a "
                                             "exclusao do contas a receber!!!"));
    if (sim && !numero.isEmpty()) {
        const db::Database& banco = Sessao().BancoDados;
        try {
            db::Transaction transacao(banco);
            const QString doLancamento =
                QStringLiteral("CodigoVenda = ? AND Codigo IS NOT NULL AND Codigo <> ''");
            banco.execute(QStringLiteral("DELETE FROM Nota WHERE CodigoL IN (SELECT Codigo FROM LancCliente WHERE ") +
                              doLancamento + u')',
                          {numero});
            banco.execute(QStringLiteral("DELETE FROM LancCliente WHERE ") + doLancamento, {numero});
            banco.execute(QStringLiteral("DELETE FROM FaturaParametros WHERE Codigo = ?"), {numero});
            banco.execute(QStringLiteral("DELETE FROM Fatura WHERE Numero = ?"), {numero});
            transacao.commit();
        } catch (const db::Error& erro) {
            reportaErro(erro);
            return;
        }
    }
    LimpaCampos();
}

void FrmFatura::CmdObs_Click() {
    FrmObservacao editor;
    TxtObs->setText(editor.edita(TxtObs->text()));
}

// ---- closing ------------------------------------------------------------------------------

bool FrmFatura::camposDoFechamento() {
    struct Obrigatorio {
        QWidget* campo;
        const char* texto;
    };
    const Obrigatorio obrigatorios[] = {
        {TxtClienteP, "ATENÇÃO!!! O campo referente ao cliente pagador não deve ficar vazio."},
        {TxtCliente, "ATENÇÃO!!! O campo referente ao cliente não deve ficar vazio."},
        {TxtData, "ATENÇÃO!!! O campo referente a data da fatura não deve ficar vazio."},
    };
    for (const Obrigatorio& o : obrigatorios) {
        if (!vazio(o.campo)) continue;
        mensagem(QString::fromUtf8(o.texto), 16, true);
        o.campo->setFocus();
        return false;
    }
    if (!TxtFatura->text().trimmed().isEmpty()) return true;
    TxtFatura->setFocus();
    return false;
}

void FrmFatura::GravaFatura(db::Recordset& f, bool nova) {
    f["Numero"] = numeroFatura();
    gravaColunas(f, colunas(), nova, "Numero");
    // How the items were picked is kept only when a closed invoice is written again.
    if (!nova) {
        f["OptNumero"] = OptNumero->isChecked();
        f["OptPeriodo"] = OptPeriodo->isChecked();
    }
    const Currency total = totaisDosItens(f);
    f["TotalFatura"] = total;
    f["TotalAdiantamento"] = Currency::parse(TxtValorAdiantado->text()).value_or(Currency());
    const auto [linha1, linha2] = ExtensoDaFatura(total);
    f["Extenso1"] = linha1;
    f["Extenso2"] = linha2;
}

// The invoice's totals from the items stored under its number as this write
// reads them, not from the list on screen: an item another desk showing the
// invoice saved meanwhile, or one a desk that ended left under the number, is
// billed too. The screen shows what is written.
Currency FrmFatura::totaisDosItens(const db::Recordset& f) {
    const SomaDosItens itens = SomaItens(Sessao().BancoDados, numeroFatura());
    SomaValores = itens.valores;
    SomaCobrado = itens.cobrado;
    mostraTotais(f["valoro"].toCurrency());
    return Currency::parse(TxtValorFatura->text()).value_or(Currency());
}

// Writes the invoice row; a stored invoice is offered to receivables after
// its update. The window stays as it is when the row could not be written.
void FrmFatura::CmdFecharFatura_Click() {
    if (!camposDoFechamento()) return;
    if (vazio(TxtVencimento)) LblVencimento->setVisible(true);
    const QString numero = numeroFatura();
    // Only the invoice this desk showed is updated; any other number is a new
    // one, which must still be free and this desk's when it is written.
    const bool nova = mostrada_ != numero;
    if (nova && pergunta(QStringLiteral("Deseja acrescentar Obervação a Fatura?"))) CmdObs_Click();
    bool recusada = false;
    try {
        const ui::BusyCursor ampulheta;
        db::Transaction transacao(Sessao().BancoDados);
        db::Recordset f = Sessao().BancoDados.openTable(QStringLiteral("Fatura"));
        f.setIndex(QStringLiteral("Fatura1"));
        f.seek({numero});
        recusada = f.noMatch() != nova || (nova && !reserva(numero));
        if (!recusada) {
            nova ? f.addNew() : f.edit();
            GravaFatura(f, nova);
            f.update();
            transacao.commit();
        }
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return;
    }
    // Told once the write is undone, so that no desk waits while this one reads.
    if (recusada) {
        mensagem(nova ? QStringLiteral("ATENÇÃO!!! Esta fatura acabou de ser fechada em outra estação. Verifique.")
                      : QStringLiteral("ATENÇÃO!!! Esta fatura foi excluída em outra estação. Verifique."),
                 16, true);
        return;
    }
    if (nova) liberaReservas();
    if (!nova && pergunta(QStringLiteral("Deseja gerar o contas a receber da Fatura?"))) entregaAoContasAReceber();
    LimpaCampos();
}

// The ledger entry takes the invoice from the session, not from this window.
void FrmFatura::entregaAoContasAReceber() {
    Session& sessao = Sessao();
    sessao.OrigemChamada = QStringLiteral("Fatura");
    sessao.FaturaEntregue = {numeroFatura(), TxtClienteP->text(), LbldescClienteP->text(),
                             Currency::parse(TxtValorFatura->text()).value_or(Currency())};
    ui::showModalForm(QStringLiteral("FrmLancCliente"));
}

// ---- printing ---------------------------------------------------------------------------------

void FrmFatura::cmdImprimir_Click() {
    QApplication::processEvents();
    if (TxtFatura->text().isEmpty()) {
        TxtFatura->setFocus();
        return;
    }
    const QString numero = numeroFatura();
    if (!faturaGuardada(numero)) {
        mensagem(QStringLiteral("ATENÇÃO!!! Esta fatura ainda não foi efetuada."), 16, true);
        OptNumero->setFocus();
        return;
    }
    const bool cobranca =
        pergunta(QStringLiteral("Imprimir qual endereço?\rSe sim, endereço de cobrança.\rSe não, primeiro endereço."));
    const ui::BusyCursor ampulheta;
    print::Printer impressora(print::toSystemPrinter(QStringLiteral("Fatura")));
    try {
        ImprimeFatura(Sessao().BancoDados, impressora, numero, cobranca);
    } catch (const db::Error& erro) {
        impressora.killDoc();
        reportaErro(erro);
        return;
    }
    if (!impressora.endDoc()) mensagem(QStringLiteral("Não foi possível imprimir a fatura."), 16, true);
}

void FrmFatura::CmdVisualiza_Click() {
    VisRelatorio relatorio;
    relatorio.Title = QStringLiteral("Fatura");
    relatorio.FileName = PastaBancoDados() + QStringLiteral("Fatura.rpt");
    relatorio.DataFile = Sessao().BancoDados.name();
    relatorio.SelectionFormula = QStringLiteral("{Fatura.Numero} = ") + report::quoted(TxtFatura->text());
    relatorio.Visualizar();
}
