/*
 * Checks the date, text and amount boxes of the title in the payables window: what Enter fills in,
 * where the focus goes next, what is refused on leaving and how a figure is shown. A box gives the
 * focus back to an earlier one that is still empty, so the tests fill the earlier boxes first, by
 * hand or through preenche. Setting text alone triggers no check here; the checks follow from
 * Enter or from moving the focus away.
 */
#include "Janela.h"

#include "platform/ui/AmountBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/value/Clock.h"

namespace {

using Datas = JanelaCPagar;

}  // namespace

TEST_F(Datas, EnterFillsTodayAndMovesAlongTheDates) {
    abre();
    // The issue date waits for the group, so without this the focus would go back to TxTGrupo.
    janela.Cabecalho->TxTGrupo->setText("0101");
    janela.Cabecalho->TxtEmissao->setFocus();
    // The bare mask is how an empty date box reads, not an empty string.
    janela.Cabecalho->TxtEmissao->setText("__/__/____");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.Cabecalho->TxtEmissao->text(), Clock::today().toString("dd/MM/yyyy"));
    EXPECT_EQ(focado(), "TxtData");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(focado(), "TxtParcela");
    // With the count disabled the processing date goes on to the due date,
    // and with the days box hidden the due date goes on to the amount.
    janela.Cabecalho->TxtParcela->setEnabled(false);
    janela.Cabecalho->TxtData->setFocus();
    typing::press(Qt::Key_Return);
    EXPECT_EQ(focado(), "TxtVencimento");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(focado(), "TxtValor");
}

TEST_F(Datas, AnInvalidDateIsRefusedAndEmptied) {
    abre();
    janela.Cabecalho->TxTGrupo->setText("0101");
    janela.Cabecalho->TxtEmissao->setFocus();
    // Well formed but not in the calendar, as February has no 31st; the refusal comes on leaving
    // the box.
    janela.Cabecalho->TxtEmissao->setText("31/02/2026");
    janela.Cabecalho->TxtData->setFocus();
    ASSERT_FALSE(mesa.messages().empty());
    EXPECT_EQ(mesa.messages().back().style, 16);
    EXPECT_EQ(janela.Cabecalho->TxtEmissao->text(), "__/__/____");
    EXPECT_EQ(focado(), "TxtEmissao");
    // A year of two digits is accepted and written out in full: 09 becomes 2009.
    janela.Cabecalho->TxtEmissao->setText("15/03/09");
    janela.Cabecalho->TxtData->setFocus();
    EXPECT_EQ(janela.Cabecalho->TxtEmissao->text(), "15/03/2009");
}

TEST_F(Datas, DatesAndTextsWaitForTheFieldBeforeThem) {
    abre();
    struct Caso {
        QWidget* entra;
        ui::TextBox* vazia;  // the field before it, left empty
    };
    // The due date is paired with the issue date, not with the processing date between them.
    for (const Caso& c : {Caso{janela.Cabecalho->TxtData, janela.Cabecalho->TxtEmissao},
                          Caso{janela.Cabecalho->TxtVencimento, janela.Cabecalho->TxtEmissao},
                          Caso{janela.Cabecalho->TxtEmissao, janela.Cabecalho->TxTGrupo},
                          Caso{janela.Cabecalho->TxtDocumento, janela.Cabecalho->TxtEmpresa},
                          Caso{janela.Cabecalho->TxtObservacao, janela.Cabecalho->TxtAutoriza}}) {
        // Each case starts from a cleared and refilled window, so the field emptied by the case
        // before does not decide this one.
        janela.LimpaCamposFoco();
        preenche();
        // A date is emptied by writing its mask, the other boxes by an empty string.
        c.vazia->setText(c.vazia == janela.Cabecalho->TxtEmissao ? "__/__/____" : "");
        c.entra->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), c.vazia) << c.entra->objectName().toStdString();
    }
    // The calendar buttons wait the same way.
    janela.LimpaCamposFoco();
    // Only the group is filled again, so the issue date is what the due date's button finds empty.
    janela.Cabecalho->TxTGrupo->setText("0101");
    janela.CmdVencimento->click();
    EXPECT_EQ(focado(), "TxtEmissao");
    EXPECT_TRUE(mesa.modalWindows().isEmpty());
}

TEST_F(Datas, TheCalendarWritesItsDayOrLeavesTheBox) {
    abre();
    janela.Cabecalho->TxTGrupo->setText("0101");
    janela.Cabecalho->TxtEmissao->setText("05/01/2009");
    mesa.onModal("FrmCalen", [](ui::Form&) { Sessao().DataSelecionada = "20/01/2009"; });
    janela.CmdVencimento->click();
    EXPECT_EQ(janela.Cabecalho->TxtVencimento->text(), "20/01/2009");
    EXPECT_EQ(focado(), "TxtValor");
    // Replaces the handler above with one that chooses no day: the processing date must keep
    // today's date and not pick up the 20/01/2009 chosen before.
    mesa.onModal("FrmCalen", [](ui::Form&) {});
    janela.CmdData->click();
    EXPECT_EQ(janela.Cabecalho->TxtData->text(), Clock::today().toString("dd/MM/yyyy"));
    EXPECT_EQ(focado(), "TxtData");
}

TEST_F(Datas, TheObservationTakesNoLeadingBlankAndCapitalisesWords) {
    abre();
    // The observation needs only the authoriser; the group is filled for the Enter below, as the
    // issue date it leads to waits for it.
    janela.Cabecalho->TxTGrupo->setText("0101");
    janela.Cabecalho->TxtAutoriza->setText("001");
    janela.Cabecalho->TxtObservacao->setFocus();
    typing::type(" pagamento da nota fiscal");
    EXPECT_EQ(janela.Cabecalho->TxtObservacao->text(), "Pagamento Da Nota Fiscal");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(focado(), "TxtEmissao");
}

TEST_F(Datas, TheAmountCountAndDaysBoxes) {
    abre();
    preenche();
    janela.Cabecalho->TxtValor->setFocus();
    janela.Cabecalho->TxtValor->clear();
    // The minus sign and the second point are dropped while typing, leaving "12.50".
    typing::type("-12.5.0");
    EXPECT_EQ(janela.Cabecalho->TxtValor->text(), "12.50");
    // The point is read as the decimal mark. The raw value counts ten-thousandths: 12.50 x 10000 =
    // 125000.
    EXPECT_EQ(ui::amountIn(*janela.Cabecalho->TxtValor), Currency::fromRaw(125000));
    janela.Cabecalho->TxtValor->setText("0");
    janela.Cabecalho->TxtAutoriza->setFocus();
    EXPECT_EQ(mesa.messageTexts().last(), "Digite um valor maior que zero.");
    EXPECT_TRUE(janela.Cabecalho->TxtValor->text().isEmpty());
    EXPECT_EQ(focado(), "TxtValor");
    // A comma is accepted as the decimal mark too; leaving the box adds the thousands point and
    // the second decimal.
    janela.Cabecalho->TxtValor->setText("1234,5");
    janela.Cabecalho->TxtAutoriza->setFocus();
    EXPECT_EQ(janela.Cabecalho->TxtValor->text(), "1.234,50");

    // The nearest values outside the range on either side. Each refusal empties the box and
    // returns the focus to it, which is why the valid count below needs no setFocus.
    for (const char* fora : {"25", "0"}) {
        janela.Cabecalho->TxtParcela->setFocus();
        janela.Cabecalho->TxtParcela->setText(QString::fromLatin1(fora));
        janela.Cabecalho->TxtValor->setFocus();
        EXPECT_EQ(mesa.messageTexts().last(), "Por favor, digite um valor entre 1 e 24.");
        EXPECT_TRUE(janela.Cabecalho->TxtParcela->text().isEmpty());
        EXPECT_EQ(focado(), "TxtParcela");
    }
    janela.Cabecalho->TxtParcela->setText("3");
    janela.Cabecalho->TxtValor->setFocus();
    // A single digit is padded to two once the box is left.
    EXPECT_EQ(janela.Cabecalho->TxtParcela->text(), "03");
    EXPECT_TRUE(janela.Cabecalho->TxtQtdParcelas->isVisible());

    janela.Cabecalho->TxtQtdParcelas->setFocus();
    janela.Cabecalho->TxtQtdParcelas->setText("7");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.Cabecalho->TxtQtdParcelas->text(), "07");
    EXPECT_EQ(janela.Cabecalho->TxtValor->text(), "1.234,50");
    janela.Cabecalho->TxtQtdParcelas->setFocus();
    // With the days left empty, Enter replaces the amount of 1.234,50 with "00" and moves to it,
    // whereas 7 days left it alone.
    janela.Cabecalho->TxtQtdParcelas->clear();
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.Cabecalho->TxtValor->text(), "00");
    EXPECT_EQ(focado(), "TxtValor");
}

// The amount takes ten characters as typed and shows a figure of ten digits
// whole once left, rather than emptying itself.
TEST_F(Datas, ATenDigitAmountIsShownWhole) {
    abre();
    preenche();
    janela.Cabecalho->TxtValor->setFocus();
    janela.Cabecalho->TxtValor->clear();
    // Twelve digits are typed and the last two are not taken.
    typing::type("123456789012");
    EXPECT_EQ(janela.Cabecalho->TxtValor->text(), "1234567890");
    janela.Cabecalho->TxtAutoriza->setFocus();
    // Sixteen characters, so the limit of ten applies to typing and not to the figure written on
    // leaving.
    EXPECT_EQ(janela.Cabecalho->TxtValor->text(), "1.234.567.890,00");
}
