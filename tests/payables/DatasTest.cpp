#include "Janela.h"

#include "platform/ui/CommandButton.h"
#include "platform/value/Clock.h"

namespace {

using Datas = JanelaCPagar;

}  // namespace

TEST_F(Datas, EnterFillsTodayAndMovesAlongTheDates) {
    abre();
    janela.TxTGrupo->setText("0101");
    janela.TxtEmissao->setFocus();
    janela.TxtEmissao->setText("__/__/____");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtEmissao->text(), Clock::today().toString("dd/MM/yyyy"));
    EXPECT_EQ(focado(), "TxtData");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(focado(), "TxtParcela");
    // With the count disabled the processing date goes on to the due date,
    // and with the days box hidden the due date goes on to the amount.
    janela.TxtParcela->setEnabled(false);
    janela.TxtData->setFocus();
    typing::press(Qt::Key_Return);
    EXPECT_EQ(focado(), "TxtVencimento");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(focado(), "TxtValor");
}

TEST_F(Datas, AnInvalidDateIsRefusedAndEmptied) {
    abre();
    janela.TxTGrupo->setText("0101");
    janela.TxtEmissao->setFocus();
    janela.TxtEmissao->setText("31/02/2026");
    janela.TxtData->setFocus();
    ASSERT_FALSE(mesa.messages().empty());
    EXPECT_EQ(mesa.messages().back().style, 16);
    EXPECT_EQ(janela.TxtEmissao->text(), "__/__/____");
    EXPECT_EQ(focado(), "TxtEmissao");
    janela.TxtEmissao->setText("15/03/09");
    janela.TxtData->setFocus();
    EXPECT_EQ(janela.TxtEmissao->text(), "15/03/2009");
}

TEST_F(Datas, DatesAndTextsWaitForTheFieldBeforeThem) {
    abre();
    struct Caso {
        QWidget* entra;
        ui::TextBox* vazia;  // the field before it, left empty
    };
    for (const Caso& c : {Caso{janela.TxtData, janela.TxtEmissao}, Caso{janela.TxtVencimento, janela.TxtEmissao},
                          Caso{janela.TxtEmissao, janela.TxTGrupo}, Caso{janela.TxtDocumento, janela.TxtEmpresa},
                          Caso{janela.TxtObservacao, janela.TxtAutoriza}}) {
        janela.LimpaCamposFoco();
        preenche();
        c.vazia->setText(c.vazia == janela.TxtEmissao ? "__/__/____" : "");
        c.entra->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), c.vazia) << c.entra->objectName().toStdString();
    }
    // The calendar buttons wait the same way.
    janela.LimpaCamposFoco();
    janela.TxTGrupo->setText("0101");
    janela.CmdVencimento->click();
    EXPECT_EQ(focado(), "TxtEmissao");
    EXPECT_TRUE(mesa.modalWindows().isEmpty());
}

TEST_F(Datas, TheCalendarWritesItsDayOrLeavesTheBox) {
    abre();
    janela.TxTGrupo->setText("0101");
    janela.TxtEmissao->setText("05/01/2009");
    mesa.onModal("FrmCalen", [](ui::Form&) { Sessao().DataSelecionada = "20/01/2009"; });
    janela.CmdVencimento->click();
    EXPECT_EQ(janela.TxtVencimento->text(), "20/01/2009");
    EXPECT_EQ(focado(), "TxtValor");
    mesa.onModal("FrmCalen", [](ui::Form&) {});
    janela.CmdData->click();
    EXPECT_EQ(janela.TxtData->text(), Clock::today().toString("dd/MM/yyyy"));
    EXPECT_EQ(focado(), "TxtData");
}

TEST_F(Datas, TheObservationTakesNoLeadingBlankAndCapitalisesWords) {
    abre();
    janela.TxTGrupo->setText("0101");
    janela.TxtAutoriza->setText("001");
    janela.TxtObservacao->setFocus();
    typing::type(" pagamento da nota fiscal");
    EXPECT_EQ(janela.TxtObservacao->text(), "Pagamento Da Nota Fiscal");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(focado(), "TxtEmissao");
}

TEST_F(Datas, TheAmountCountAndDaysBoxes) {
    abre();
    preenche();
    janela.TxtValor->setFocus();
    janela.TxtValor->clear();
    typing::type("-12.5.0");
    EXPECT_EQ(janela.TxtValor->text(), "12,50");
    janela.TxtValor->setText("0");
    janela.TxtAutoriza->setFocus();
    EXPECT_EQ(mesa.messageTexts().last(), "Digite um valor maior que zero.");
    EXPECT_TRUE(janela.TxtValor->text().isEmpty());
    EXPECT_EQ(focado(), "TxtValor");
    janela.TxtValor->setText("1234,5");
    janela.TxtAutoriza->setFocus();
    EXPECT_EQ(janela.TxtValor->text(), "1.234,50");

    for (const char* fora : {"25", "0"}) {
        janela.TxtParcela->setFocus();
        janela.TxtParcela->setText(QString::fromLatin1(fora));
        janela.TxtValor->setFocus();
        EXPECT_EQ(mesa.messageTexts().last(), "Por favor, digite um valor entre 1 e 24.");
        EXPECT_TRUE(janela.TxtParcela->text().isEmpty());
        EXPECT_EQ(focado(), "TxtParcela");
    }
    janela.TxtParcela->setText("3");
    janela.TxtValor->setFocus();
    EXPECT_EQ(janela.TxtParcela->text(), "03");
    EXPECT_TRUE(janela.TxtQtdParcelas->isVisible());

    janela.TxtQtdParcelas->setFocus();
    janela.TxtQtdParcelas->setText("7");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtQtdParcelas->text(), "07");
    EXPECT_EQ(janela.TxtValor->text(), "1.234,50");
    janela.TxtQtdParcelas->setFocus();
    janela.TxtQtdParcelas->clear();
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtValor->text(), "00");
    EXPECT_EQ(focado(), "TxtValor");
}

// The amount takes ten characters as typed and shows a figure of ten digits
// whole once left, rather than emptying itself.
TEST_F(Datas, ATenDigitAmountIsShownWhole) {
    abre();
    preenche();
    janela.TxtValor->setFocus();
    janela.TxtValor->clear();
    typing::type("123456789012");
    EXPECT_EQ(janela.TxtValor->text(), "1234567890");
    janela.TxtAutoriza->setFocus();
    EXPECT_EQ(janela.TxtValor->text(), "1.234.567.890,00");
}
