/*
 * Carries out the commands of the maintenance note window: closing, printing, deleting and
 * clearing a note, and setting its discount. Closing runs confereNota and then the modal
 * FrmFechaManutencao, whose outcome is read from Retorno; on "Finalizado" the payables and
 * printing questions follow before the window is cleared. The payables window is opened after the
 * Session fields that describe the note have been filled. The discount is typed in a panel that
 * CmdDesconto_Click opens and that the box's loss of focus confirms, with the unit, money or
 * percent, held in the text of LblPercJ until then.
 */
#include "fleet/FrmManutencao.h"

#include "fleet/FrmFechaManutencao.h"

#include "core/BancoDados.h"
#include "core/Calendario.h"
#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/QBColor.h"
#include "platform/ui/TextBox.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/ControlesDaJanela.h"
#include "registries/LinhaMostrada.h"
#include "shell/VisRelatorio.h"

#include <QApplication>
#include <QFrame>
#include <QPalette>

// ---- closing --------------------------------------------------------------------------------------

bool FrmManutencao::confereNota() {
    // One condition for closing the note: whether it fails, what to tell the user, and the control
    // that takes the focus so the gap can be filled at once.
    struct Exigencia {
        bool falta;
        const char* texto;
        QWidget* foco;
    };
    // The order decides which message appears when several things are missing. The date is
    // compared with emptyText because a masked box without digits still shows its mask. A total
    // that cannot be read counts as zero and so fails the last condition.
    const Exigencia exigencias[] = {
        {TxtFornecedor->text().isEmpty(), "Por favor, selecione um fornecedor.", TxtFornecedor},
        {TxtDocumento->text().isEmpty(), "Por favor, digite o n.º do documento.", TxtDocumento},
        {TxtData->text() == TxtData->emptyText(), "Por favor, selecione um data.", TxtData},
        {TxtVeiculo->text().isEmpty(), "Por favor, selecione um veículo.", TxtVeiculo},
        {TxtHistorico->text().isEmpty(), "Por favor, selecione um histórico para o lançamento.", TxtHistorico},
        {itens_.empty(), "Você não incluíu item algum.", TxtProduto},
        {ui::amountIn(*TxtTotal).value_or(Currency()) <= Currency(),
         "Atenção!!! Esta nota de menutenção não pode ser finalizada, pois o valor total não pode ser menor ou igual "
         "a zero.",
         TxtProduto},
    };
    // Stops at the first failure, so the user gets one message and one focus change per attempt.
    for (const Exigencia& e : exigencias) {
        if (!e.falta) continue;
        pergunta(QString::fromUtf8(e.texto), 64);
        e.foco->setFocus();
        return false;
    }
    return true;
}

void FrmManutencao::CmdFecharNota_Click() {
    // The closing stores the header as the boxes show it: a code kept unread
    // while another desk held the file is read first.
    if (!LeCodigosGuardadosEm(*this) || !confereNota()) return;
    // Both are emptied before the modal window opens: a "Finalizado" left in Retorno by an earlier
    // closing would otherwise pass for the result of this one.
    TxtProduto->clear();
    Retorno.clear();
    FrmFechaManutencao fechamento(*this);
    fechamento.showModal();
    if (Retorno == QStringLiteral("Finalizado")) {
        // A bill already in payables took the new total with the closing:
        // handing it over again would only meet its own title.
        if (!TituloAcompanhado.isEmpty())
            pergunta(QStringLiteral("Atenção!!! O título %1 desta nota no contas a pagar passou ao novo total da nota.")
                         .arg(TituloAcompanhado),
                     64);
        else if (pergunta(QStringLiteral("Atenção!!! Deseja lançar esta nota no contas a pagar?"), 36) == ui::vbYes)
            entregaAoContasAPagar();
        // Asked after the payables step and before LimpaTelaFoco, because visualizaNota takes the
        // supplier and the document from the boxes.
        if (pergunta(QStringLiteral("Atenção!!! Deseja visualizar a impressão da nota de manutenção?"), 36) ==
            ui::vbYes)
            visualizaNota();
        LimpaTelaFoco();
    }
    // Reset whether or not the note was closed, so that the next closing does not take this note's
    // title number for its own.
    Retorno.clear();
    TituloAcompanhado.clear();
}

// Leaves the note in the Session and opens the payables entry window on it. The last field is a
// function that works out the total again from the database it is given; it holds its own copies
// of the supplier and document codes, so it does not depend on the boxes still showing this note.
void FrmManutencao::entregaAoContasAPagar() {
    Session& sessao = Sessao();
    const QString fornecedor = CodigoDaCaixa(*TxtFornecedor);
    const QString documento = TxtDocumento->text();
    sessao.NotaAPagarEntregue = {documento, fornecedor, TxtDescFornecedor->text(), DataOuNulo(TxtData->text()).toDate(),
                                 ui::amountIn(*TxtTotal).value_or(Currency()),
                                 [fornecedor, documento](const db::Database& banco) {
                                     return TotalDaNota(banco, fornecedor, documento);
                                 }};
    // Set, like NotaAPagarEntregue, before the modal call, since nothing after that line runs
    // until the window closes.
    sessao.OrigemChamada = QStringLiteral("ManutencaoVeiculo");
    ui::showModalForm(QStringLiteral("FrmLancCPDireto"));
}

void FrmManutencao::visualizaNota() {
    const ui::BusyCursor ampulheta;
    VisRelatorio relatorio;
    relatorio.Title = QStringLiteral("Visualização da Nota de Manutenção N.º ") + TxtDocumento->text() + u'.';
    relatorio.FileName = PastaBancoDados() + QStringLiteral("RelManut.rpt");
    relatorio.DataFile = Sessao().BancoDados.name();
    // Limits the report to the one note identified by supplier code and document number together.
    relatorio.SelectionFormula = SelecaoDaNota(CodigoDaCaixa(*TxtFornecedor), TxtDocumento->text());
    relatorio.Visualizar();
}

// ---- deleting, clearing, closing the window -----------------------------------------------------------

void FrmManutencao::CmdExcluirNota_Click() {
    QApplication::processEvents();
    // Any answer but yes leaves the note as it is and goes back to the product box.
    if (pergunta(QStringLiteral("Deseja EXCLUIR esta nota de manutenção e todos os lançamentos referente à mesma?"),
                 292) != ui::vbYes) {
        TxtProduto->setFocus();
        return;
    }
    try {
        const ui::BusyCursor ampulheta;
        // The note is identified by the supplier and document that were kept when it was shown,
        // not by what the boxes hold now, so text edited since then cannot direct the deletion to
        // another note. The busy cursor belongs to the try block and is gone before a handler
        // shows its message.
        ExcluiNota(Sessao().BancoDados, fornecedorMostrado_, documentoMostrado_, retrato_);
    } catch (const RegistroAlterado& recusa) {
        pergunta(recusa.mensagem(), 16);
        return;
    } catch (const RecusaDoPrograma& recusa) {
        pergunta(recusa.mensagem(), 48);
        return;
    } catch (const db::Error& erro) {
        ContaErro(erro, {.texto = QStringLiteral("Atenção!!!\r\rOcorreu um erro na exclusão desta nota de "
                                                 "manutenção.\r\r'%1'\r\rPor favor, tente novamente."),
                         .conhecidoNasPalavrasDoPrograma = true});
        return;
    }
    // Reached only when ExcluiNota did not throw; after a refusal or an error the note stays on
    // screen.
    LimpaTela(true);
}

// Clears in two steps. A product being typed is dropped first and the note is kept; with the
// product box empty, the whole window is cleared if ConfirmaCancelaNota agrees. Otherwise the
// focus goes to the history while it is empty, else to the product.
void FrmManutencao::CmdLimpar_Click() {
    QApplication::processEvents();
    if (!TxtProduto->text().isEmpty()) {
        TxtProduto->clear();
        TxtProduto->setFocus();
        return;
    }
    if (ConfirmaCancelaNota()) {
        LimpaTela(true);
        return;
    }
    (TxtHistorico->text().isEmpty() ? TxtHistorico : TxtProduto)->setFocus();
}

// The date can be picked only once the document number is filled. When no date is chosen the focus
// returns to the date box instead of moving on to the vehicle.
void FrmManutencao::CmdData_Click() {
    if (TxtDocumento->text().isEmpty()) {
        TxtDocumento->setFocus();
        return;
    }
    if (!EscolheDataEVaiPara(*TxtData, TxtVeiculo)) TxtData->setFocus();
}

// ---- note discount ---------------------------------------------------------------------------------

void FrmManutencao::mostraUnidadeDoAjuste(bool real) {
    // This text is also the panel's state: the key and focus handlers compare it with "$" to learn
    // the unit, even while the label is hidden.
    LblPercJ->setText(real ? QStringLiteral("$") : QStringLiteral("%"));
    LblAjuste->setText(real ? QStringLiteral("Desconto de...........R$:") : QStringLiteral("Desconto de.............:"));
    // In money the caption already carries "R$", so the sign is hidden. The test on TxtAjuste
    // means the box must be shown before this method is called, or the percent sign stays hidden.
    LblPercJ->setVisible(!real && TxtAjuste->isVisible());
}

// Opens the discount panel on the discount in force, in its own unit; a discount of zero leaves
// the box empty.
void FrmManutencao::CmdDesconto_Click() {
    TxtAjuste->setProperty("Tag", QStringLiteral("Desconto"));
    QPalette cor = ShpAjuste->palette();
    cor.setColor(QPalette::Window, QColor(192, 0, 0));
    ShpAjuste->setPalette(cor);
    for (QWidget* w : {static_cast<QWidget*>(LblAjuste), static_cast<QWidget*>(TxtAjuste),
                       static_cast<QWidget*>(LblEm), static_cast<QWidget*>(TxtBase)})
        w->show();
    mostraUnidadeDoAjuste(gDescontoReal);
    TxtAjuste->setText(gDesconto > Currency() ? gDesconto.toString(2, true) : QString());
    TxtAjuste->setFocus();
}

// `tudo` also hides the base and the word before it, as a confirmed value does.
void FrmManutencao::fechaPainel(bool tudo) {
    // Undoes the red that CmdDesconto_Click gave the frame.
    ShpAjuste->setPalette(QApplication::palette(ShpAjuste));
    for (QWidget* w : {static_cast<QWidget*>(LblAjuste), static_cast<QWidget*>(LblPercJ)}) w->hide();
    if (tudo) {
        LblEm->hide();
        TxtBase->hide();
    }
    {
        // Hiding the box must not confirm what it held.
        const QSignalBlocker calado(TxtAjuste);
        TxtAjuste->clear();
        TxtAjuste->hide();
    }
}

// Ctrl+Enter switches the unit: with "%" in the label the comparison is true and money is chosen,
// with "$" it is false and percent returns. The figure typed is kept, and other modifiers held
// with Ctrl do not count.
void FrmManutencao::TxtAjuste_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    if (keyCode != ui::vbKeyReturn || shift != Qt::ControlModifier) return;
    keyCode = 0;
    mostraUnidadeDoAjuste(LblPercJ->text() != QStringLiteral("$"));
}

// Enter confirms by moving the focus away, which leaves the work to TxtAjuste_LostFocus. An empty
// box becomes "0,00" first, so Enter on it asks to remove the discount.
void FrmManutencao::TxtAjuste_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtAjuste->text().isEmpty()) TxtAjuste->setText(QStringLiteral("0,00"));
    CmdFecharNota->setFocus();
}

void FrmManutencao::TxtAjuste_LostFocus() {
    // A hidden box has nothing to confirm; fechaPainel hides it once the panel is done.
    if (!TxtAjuste->isVisible()) return;
    // In money or in percent, the discount is the figure the box shows.
    const bool real = LblPercJ->text() == QStringLiteral("$");
    // Text that is not an amount closes the panel and leaves the current discount untouched.
    const auto valor = ui::amountIn(*TxtAjuste);
    if (!valor) {
        fechaPainel(true);
        return;
    }
    TxtAjuste->setText(ui::shownAmount(*valor));
    // Only negative figures are turned back here. Zero goes on, and becomes the question about
    // removing the discount.
    if (*valor < Currency()) {
        pergunta(QStringLiteral("Você tem que digitar um valor de desconto maior que zero."), 64);
        TxtAjuste->clear();
        TxtAjuste->setFocus();
        return;
    }
    const QString texto =
        valor->isZero() ? QStringLiteral("Deseja retirar o desconto desta nota de manutenção?")
                        : QStringLiteral("Deseja adicionar o desconto de ") + (real ? QStringLiteral("R$ ") : QString()) +
                              ui::figureText(*TxtAjuste) + (real ? QString() : QStringLiteral("%")) +
                              QStringLiteral(" no valor total da nota de manutenção?");
    // A refusal keeps the figure in the box, ready to be corrected.
    if (pergunta(texto, 36) != ui::vbYes) {
        TxtAjuste->setFocus();
        return;
    }
    // Value and unit change together, and before CalcularTotais, so that the totals are worked out
    // with the discount just confirmed.
    gDesconto = *valor;
    gDescontoReal = real;
    CalcularTotais();
    fechaPainel(true);
}
