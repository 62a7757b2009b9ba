/*
 * Checks the calendar window, first its date arithmetic in MontaData alone and then the window
 * itself, driven by keys, lists, buttons and clicks. The Calendario fixture fixes the clock at 5
 * March 2024, so that today is known, and puts the focus on the day grid. Tests place the calendar
 * with MostraMes, act, and read DataAtual. A confirmed date reaches the caller as dd/MM/yyyy text
 * in Sessao().DataSelecionada, and cancelling writes nothing there. Clock and session are shared
 * by the whole program, so they are set before use and the clock is released afterwards.
 */
#include "Typing.h"

#include "core/Session.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"
#include "shell/FrmCalen.h"
#include "shell/Janelas.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Takes day, month, year, the reverse of QDate and of MontaData's arguments.
QDate d(int dia, int mes, int ano) { return QDate(ano, mes, dia); }

TEST(MontaData, CarriesDaysAndMonthsAndStaysWithinTheListedYears) {
    struct Caso {
        int ano, mes, dia;
        QDate esperada;
    };
    // A day past the end of its month is carried over, not cut back: 31 February 2023 is 31 - 28 =
    // 3 March, and in leap year 2024 it is 31 - 29 = 2 March. Month 13 is January of the next year
    // and month 0 December of the year before. Years form a ring from 1900 to 2100, so 2101
    // becomes 1900 and 1899 becomes 2100.
    const Caso casos[] = {
        {2023, 3, 31, d(31, 3, 2023)},
        {2023, 2, 31, d(3, 3, 2023)},
        {2024, 2, 31, d(2, 3, 2024)},
        {2024, 2, 30, d(1, 3, 2024)},
        {2023, 4, 31, d(1, 5, 2023)},
        {2023, 13, 5, d(5, 1, 2024)},
        {2023, 0, 5, d(5, 12, 2022)},
        {2023, 13, 31, d(31, 1, 2024)},
        {2025, 2, 29, d(1, 3, 2025)},
        {2100, 13, 1, d(1, 1, 1900)},
        {1900, 0, 15, d(15, 12, 2100)},
        {2101, 6, 10, d(10, 6, 1900)},
        {1899, 6, 10, d(10, 6, 2100)},
        {1901, 2, 29, d(1, 3, 1901)},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FrmCalen::MontaData(c.ano, c.mes, c.dia), c.esperada) << c.ano << '-' << c.mes << '-' << c.dia;
}

class Calendario : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before the window is shown, because it opens on today's date.
        Clock::fix(QDateTime(d(5, 3, 2024), QTime(10, 0)));
        Sessao().DataSelecionada.clear();
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
        // TxtDia takes the focus on behalf of the day grid; GradeComFoco is true while the grid
        // has it.
        janela.TxtDia->setFocus();
    }
    void TearDown() override {
        if (janela.isVisible()) janela.unload();
        Clock::release();
    }

    // The cells that show a day.
    QList<int> celulasComDia() const {
        // The grid has 42 cells, six weeks of seven days. Cells before the first day and after the
        // last are hidden, so those not hidden are the days of the month.
        QList<int> celulas;
        for (int i = 0; i < 42; ++i)
            if (!janela.LblDia[i]->isHidden()) celulas << i;
        return celulas;
    }

    ui::ScriptedDesktop mesa;
    FrmCalen janela;
};

TEST_F(Calendario, OpensOnTodayWithTheGridFocused) {
    EXPECT_EQ(janela.DataAtual(), d(5, 3, 2024));
    EXPECT_EQ(janela.CmbMes->currentText(), "Março");
    EXPECT_EQ(janela.CmbAno->currentText(), "2024");
    EXPECT_EQ(janela.LblDiaSemana->text(), "Terça");
    EXPECT_TRUE(janela.GradeComFoco());
    // 1900 to 2100 with both ends included: 2100 - 1900 + 1 = 201.
    EXPECT_EQ(janela.CmbAno->count(), 201);
    // March 2024 starts on a Friday: day 5 sits in cell 9.
    EXPECT_EQ(janela.LblDia[9]->text(), "5");
    // The selected day wears the highlight colour only while the grid has the focus; once Tab
    // moves on to the month list it is black again, though still selected.
    EXPECT_EQ(janela.LblDia[9]->palette().color(QPalette::WindowText),
              janela.palette().color(QPalette::HighlightedText));
    typing::press(Qt::Key_Tab);
    EXPECT_TRUE(janela.CmbMes->hasFocus());
    EXPECT_FALSE(janela.GradeComFoco());
    EXPECT_EQ(janela.LblDia[9]->palette().color(QPalette::WindowText), QColor(Qt::black));
}

// Plain arrows stay in the month and, going up or down, in the weekday column. 29 March 2023 is
// the last Wednesday, so Down wraps to the 1st, the first Wednesday; from the 30th it wraps to the
// 2nd.
TEST_F(Calendario, KeysMoveTheSelectionWithTheCarryRules) {
    struct Caso {
        QDate de;
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        QDate para;
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    // Ctrl with an arrow moves a month; Ctrl+Alt with an arrow, or a Page key, moves a year.
    // PageUp goes forward and PageDown back, the opposite of Up and Down. The carry can bring a
    // move back into the month it left: 31 March 2023 less one month is 31 February, hence 3
    // March.
    const Caso casos[] = {
        {d(31, 3, 2023), Qt::Key_Up, ctrl, d(3, 3, 2023)},
        {d(31, 3, 2024), Qt::Key_Left, ctrl, d(2, 3, 2024)},
        {d(31, 1, 2023), Qt::Key_Down, ctrl, d(3, 3, 2023)},
        {d(31, 12, 2023), Qt::Key_Right, ctrl, d(31, 1, 2024)},
        {d(15, 1, 2024), Qt::Key_Up, ctrl, d(15, 12, 2023)},
        {d(15, 6, 2023), Qt::Key_Up, ctrlAlt, d(15, 6, 2022)},
        {d(15, 6, 2023), Qt::Key_Right, ctrlAlt, d(15, 6, 2024)},
        {d(29, 2, 2024), Qt::Key_Down, ctrlAlt, d(1, 3, 2025)},
        {d(29, 2, 2024), Qt::Key_PageUp, {}, d(1, 3, 2025)},
        {d(29, 2, 2024), Qt::Key_PageDown, {}, d(1, 3, 2023)},
        {d(15, 6, 2023), Qt::Key_PageUp, Qt::ShiftModifier, d(15, 6, 2024)},
        {d(31, 12, 2100), Qt::Key_Right, ctrl, d(31, 1, 1900)},
        {d(10, 1, 1900), Qt::Key_PageDown, {}, d(10, 1, 2100)},
        // Moves inside the grid: the cells wrap around, within the month.
        {d(10, 3, 2023), Qt::Key_Right, {}, d(11, 3, 2023)},
        {d(10, 3, 2023), Qt::Key_Left, {}, d(9, 3, 2023)},
        {d(10, 3, 2023), Qt::Key_Up, {}, d(3, 3, 2023)},
        {d(10, 3, 2023), Qt::Key_Down, {}, d(17, 3, 2023)},
        {d(31, 3, 2023), Qt::Key_Right, {}, d(1, 3, 2023)},
        {d(1, 3, 2023), Qt::Key_Left, {}, d(31, 3, 2023)},
        {d(29, 3, 2023), Qt::Key_Down, {}, d(1, 3, 2023)},
        {d(1, 3, 2023), Qt::Key_Up, {}, d(29, 3, 2023)},
        {d(30, 3, 2023), Qt::Key_Down, {}, d(2, 3, 2023)},
        // Shift with an arrow, or Alt alone, does nothing.
        {d(10, 3, 2023), Qt::Key_Up, Qt::ShiftModifier, d(10, 3, 2023)},
        {d(10, 3, 2023), Qt::Key_Down, Qt::AltModifier, d(10, 3, 2023)},
    };
    for (const Caso& c : casos) {
        // Sets each case's own starting date, so no case depends on where the one before it ended.
        janela.MostraMes(c.de);
        typing::press(c.tecla, c.modificadores);
        EXPECT_EQ(janela.DataAtual(), c.para) << qPrintable(c.de.toString("dd/MM/yyyy")) << " key " << c.tecla;
        // The lists have to follow the date. The month list counts from 0, so March is index 2.
        EXPECT_EQ(janela.CmbMes->currentIndex(), c.para.month() - 1);
        EXPECT_EQ(janela.CmbAno->currentText(), QString::number(c.para.year()));
    }
    EXPECT_TRUE(janela.isVisible());
}

TEST_F(Calendario, TheGridPlacesEachDayInTheColumnOfItsWeekday) {
    // July 2023 starts on a Saturday and needs six rows; February 2015 starts
    // on a Sunday and fills exactly four.
    QList<int> julho, fevereiro;
    // Columns count from Sunday as 0. July 2023 starts in column 6, so day n sits in cell n + 5
    // and the 31st in cell 36.
    for (int i = 6; i <= 36; ++i) julho << i;
    for (int i = 0; i <= 27; ++i) fevereiro << i;
    janela.MostraMes(d(1, 7, 2023));
    EXPECT_EQ(celulasComDia(), julho);
    EXPECT_EQ(janela.LblDia[36]->text(), "31");
    // Cell 7 opens the second row, a Sunday, and is red; cell 8 is the Monday after it and is
    // black.
    EXPECT_EQ(janela.LblDia[7]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(janela.LblDia[8]->palette().color(QPalette::WindowText), QColor(Qt::black));
    // Going from a six-row month to a four-row one also shows that the cells July used are hidden
    // again.
    janela.MostraMes(d(1, 2, 2015));
    EXPECT_EQ(celulasComDia(), fevereiro);
}

TEST_F(Calendario, ChoosingAMonthOrYearKeepsTheDayWithTheCarry) {
    janela.MostraMes(d(30, 1, 2023));
    // The choice is made by setting the index and then calling the click handler directly, without
    // opening the list.
    janela.CmbMes->setCurrentIndex(1);
    janela.CmbMes_Click();
    // Choosing February with day 30 gives 30 - 28 = 2 March, so the list itself jumps on from the
    // chosen month to March.
    EXPECT_EQ(janela.DataAtual(), d(2, 3, 2023));
    EXPECT_EQ(janela.CmbMes->currentText(), "Março");

    janela.MostraMes(d(30, 1, 2024));
    janela.CmbMes->setCurrentIndex(1);
    janela.CmbMes_Click();
    EXPECT_EQ(janela.DataAtual(), d(1, 3, 2024));

    janela.MostraMes(d(29, 2, 2024));
    // Index 0 is the year 1900, so 2023 is at index 123.
    janela.CmbAno->setCurrentIndex(2023 - 1900);
    janela.CmbAno_Click();
    EXPECT_EQ(janela.DataAtual(), d(1, 3, 2023));
}

TEST_F(Calendario, ArrowsGoToAFocusedListWhichLeadsTheCalendar) {
    janela.MostraMes(d(10, 5, 2023));
    janela.CmbMes->setFocus();
    EXPECT_FALSE(janela.GradeComFoco());
    // With the month list focused, Down moves the list from May to June and the calendar follows,
    // keeping day 10. In the grid it would have gone a week ahead.
    typing::press(Qt::Key_Down);
    EXPECT_EQ(janela.DataAtual(), d(10, 6, 2023));
    // From the grid this combination would go back to 2022; from a focused list it leaves the year
    // alone.
    typing::press(Qt::Key_Up, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(janela.DataAtual().year(), 2023);
    // Return confirms from the list as well, with no need to go back to the grid.
    typing::press(Qt::Key_Return);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(Sessao().DataSelecionada, "10/06/2023");
}

TEST_F(Calendario, TheButtonsLeafThroughMonthsAndYearsAndBackToToday) {
    janela.MostraMes(d(31, 3, 2023));
    // 31 March less one month carries to 3 March. The 31 is not remembered: the later clicks go on
    // from day 3.
    QTest::mouseClick(janela.CmdLeftMes, Qt::LeftButton);
    EXPECT_EQ(janela.DataAtual(), d(3, 3, 2023));
    QTest::mouseClick(janela.CmdRightMes, Qt::LeftButton);
    EXPECT_EQ(janela.DataAtual(), d(3, 4, 2023));
    QTest::mouseClick(janela.CmdRightAno, Qt::LeftButton);
    EXPECT_EQ(janela.DataAtual(), d(3, 4, 2024));
    QTest::mouseClick(janela.CmdLeftAno, Qt::LeftButton);
    EXPECT_EQ(janela.DataAtual(), d(3, 4, 2023));
    // The buttons do not keep the focus, so the arrow keys work in the grid straight after a
    // click.
    EXPECT_TRUE(janela.GradeComFoco());
    QTest::mouseClick(janela.CmdData, Qt::LeftButton);
    EXPECT_EQ(janela.DataAtual(), d(5, 3, 2024));
    EXPECT_EQ(janela.CmdData->toolTip(), "Hoje");
}

TEST_F(Calendario, ConfirmingWritesTheDateAndEscWritesNothing) {
    struct Caso {
        QDate data;
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        QString esperado;
    };
    const Caso casos[] = {
        {d(5, 3, 2024), Qt::Key_Return, {}, "05/03/2024"},
        {d(25, 12, 2023), Qt::Key_Enter, Qt::KeypadModifier, "25/12/2023"},
        {d(1, 1, 1900), Qt::Key_Return, Qt::ShiftModifier, "01/01/1900"},
        {d(7, 9, 2030), Qt::Key_Escape, {}, ""},
    };
    for (const Caso& c : casos) {
        // Cleared for each case because the Esc case writes nothing; without this it would read
        // the date confirmed just before it.
        Sessao().DataSelecionada.clear();
        // Each case ends with the window closed, so it is shown and activated again for the next
        // one.
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
        janela.MostraMes(c.data);
        typing::press(c.tecla, c.modificadores);
        EXPECT_FALSE(janela.isVisible());
        EXPECT_EQ(Sessao().DataSelecionada, c.esperado);
    }
}

TEST_F(Calendario, AClickSelectsADayAndADoubleClickConfirmsIt) {
    // Takes the focus away from the grid first, so that the check below proves the click brought
    // it back.
    janela.CmbMes->setFocus();
    // March 2024: day 20 in cell 24.
    QTest::mouseClick(janela.LblDia[24], Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(janela.DataAtual(), d(20, 3, 2024));
    EXPECT_TRUE(janela.GradeComFoco());
    EXPECT_EQ(janela.LblDiaSemana->text(), "Quarta");
    // A double click comes after the click it completes.
    QTest::mouseClick(janela.LblDia[25], Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseDClick(janela.LblDia[25], Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_FALSE(janela.isVisible());
    // In March 2024 day n sits in cell n + 4, so cell 25 is the 21st.
    EXPECT_EQ(Sessao().DataSelecionada, "21/03/2024");
}

TEST_F(Calendario, FunctionKeysDoNothingHere) {
    RegistraJanelasShell();
    for (Qt::Key f : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F12}) typing::press(f);
    EXPECT_TRUE(mesa.modalWindows().isEmpty());
    EXPECT_TRUE(janela.isVisible());
    EXPECT_EQ(janela.DataAtual(), d(5, 3, 2024));
}

TEST(CalendarioPorNome, ACallerReadsTheConfirmedDateOrNothing) {
    RegistraJanelasShell();
    Clock::fix(QDateTime(d(5, 3, 2024), QTime(10, 0)));
    ui::ScriptedDesktop mesa;
    // Captured by reference below: changing it between the two openings makes the same callback
    // confirm the first time and cancel the second.
    Qt::Key tecla = Qt::Key_Return;
    mesa.onModal("FrmCalen", [&](ui::Form& f) {
        ASSERT_TRUE(typing::showActive(f));
        typing::press(Qt::Key_Right);
        typing::press(tecla);
    });
    Sessao().DataSelecionada.clear();
    ASSERT_TRUE(ui::showModalForm("FrmCalen"));
    // Opened on the 5th, moved one day on by Right, then confirmed.
    EXPECT_EQ(Sessao().DataSelecionada, "06/03/2024");
    tecla = Qt::Key_Escape;
    // The caller has to clear the date before opening: Esc leaves the session as it was, so an
    // earlier date would pass for the answer.
    Sessao().DataSelecionada.clear();
    ASSERT_TRUE(ui::showModalForm("FrmCalen"));
    EXPECT_EQ(Sessao().DataSelecionada, "");
    Clock::release();
}

}  // namespace
