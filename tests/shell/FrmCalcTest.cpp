/*
 * Drives the calculator window with synthetic keys, mouse events and close requests, then reads
 * back its display, the drawn state of its buttons, exit mode, the help panel and the messages
 * raised. The JanelaCalc fixture shows one modeless window per test and makes it active first,
 * because key presses go to whatever has the focus. A ScriptedDesktop beside the window records
 * message boxes and modal windows, so a test can also assert that none appeared. The last test
 * works without the fixture: it opens the window by name through the form registry and collects
 * its readings inside the modal callback.
 */
#include "Typing.h"

#include "platform/ui/FormRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/Twips.h"
#include "shell/FrmCalc.h"
#include "shell/Janelas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// One key press. The modifiers default to none, so a plain key can be written as {Qt::Key_1} in
// the tables.
struct Tecla {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Tells a numeric pad key from the main keyboard's key of the same code: Key_Plus with it adds,
// Key_Plus without it is ignored.
constexpr Qt::KeyboardModifiers Keypad = Qt::KeypadModifier;

class JanelaCalc : public ::testing::Test {
protected:
    void SetUp() override {
        janela.showModeless();
        // A fatal failure in SetUp skips the test body, so no keys are sent to a window that never
        // became active.
        ASSERT_TRUE(typing::showActive(janela));
    }
    void TearDown() override {
        // Several tests close the window themselves; only one that is still open is unloaded.
        if (janela.isVisible()) janela.unload();
    }

    // Presses the keys in order and returns the display as it stands after the last one. Nothing
    // is reset beforehand, so a sequence continues from the state the previous one left.
    QString teclas(std::initializer_list<Tecla> sequencia) {
        for (const Tecla& t : sequencia) typing::press(t.key, t.modifiers);
        return janela.Visor->text();
    }

    // Expects each picture box in the window to be raised. PicAjuda is a PictureBox too, but it is
    // the help panel and has no button state to check, so it is left out.
    void todosLevantados() {
        for (ui::PictureBox* botao : janela.findChildren<ui::PictureBox*>())
            if (botao != janela.PicAjuda) { EXPECT_EQ(janela.EstadoBotao(*botao), FrmCalc::Levantada); }
    }

    // Declared before the window, so the desktop is in place when the window is built and is
    // destroyed after it.
    ui::ScriptedDesktop mesa;
    FrmCalc janela;
};

TEST_F(JanelaCalc, OpensWithAnEmptyDisplayAndNoHelp) {
    // A whole number keeps its trailing decimal comma: zero reads "0,", while one and a half reads
    // "1,5".
    EXPECT_EQ(janela.Visor->text(), "0,");
    EXPECT_TRUE(janela.LblAjuda->isHidden());
    EXPECT_TRUE(janela.PicAjuda->isHidden());
    EXPECT_EQ(janela.Legenda(*janela.CmdCancel), "C");
    todosLevantados();
}

TEST_F(JanelaCalc, KeysReachTheEngineByTheirBindings) {
    struct Caso {
        // An initializer_list only refers to its elements. They live as long as casos because the
        // table is initialized from braces in place; a Caso that outlived the table would point at
        // elements that are gone.
        std::initializer_list<Tecla> teclas;
        QString visor;
    };
    // Some rows need working out. A second Return repeats the last operation: 9 - 4 is 5, then 5 -
    // 4 is 1. Percent takes the entry as a share of the first operand: 10% of 200 is 20.
    // Shift+Return is the square root, so 16 gives 4. Delete drops just the current entry, so 4 +
    // (5 dropped) 2 is 6, while Esc drops the pending sum as well and leaves 2.
    const Caso casos[] = {
        {{{Qt::Key_1}, {Qt::Key_Plus, Keypad}, {Qt::Key_2, Keypad}, {Qt::Key_Return}}, "3,"},
        {{{Qt::Key_6}, {Qt::Key_Slash, Keypad}, {Qt::Key_4}, {Qt::Key_Enter, Keypad}}, "1,5"},
        {{{Qt::Key_9}, {Qt::Key_Minus, Keypad}, {Qt::Key_4}, {Qt::Key_Return}, {Qt::Key_Return}}, "1,"},
        {{{Qt::Key_3}, {Qt::Key_Asterisk, Qt::ShiftModifier}, {Qt::Key_4}, {Qt::Key_Return}}, "12,"},
        {{{Qt::Key_3}, {Qt::Key_Asterisk, Keypad}, {Qt::Key_4}, {Qt::Key_Return}}, "12,"},
        {{{Qt::Key_2}, {Qt::Key_0}, {Qt::Key_0}, {Qt::Key_Plus, Keypad}, {Qt::Key_1}, {Qt::Key_0},
          {Qt::Key_Percent, Qt::ShiftModifier}},
         "20,"},
        {{{Qt::Key_1}, {Qt::Key_6}, {Qt::Key_Return, Qt::ShiftModifier}}, "4,"},
        {{{Qt::Key_1}, {Qt::Key_Comma, Keypad}, {Qt::Key_5}}, "1,5"},
        {{{Qt::Key_1}, {Qt::Key_2}, {Qt::Key_Backspace}}, "1,"},
        {{{Qt::Key_7}, {Qt::Key_Space}}, "-7,"},
        {{{Qt::Key_4}, {Qt::Key_Plus, Keypad}, {Qt::Key_5}, {Qt::Key_Delete}, {Qt::Key_2}, {Qt::Key_Return}}, "6,"},
        {{{Qt::Key_4}, {Qt::Key_Plus, Keypad}, {Qt::Key_5}, {Qt::Key_Escape}, {Qt::Key_2}, {Qt::Key_Return}}, "2,"},
        // The main keyboard's comma, minus and plus, and other shifted keys, do nothing.
        {{{Qt::Key_1}, {Qt::Key_Comma}, {Qt::Key_5}}, "15,"},
        {{{Qt::Key_8}, {Qt::Key_Minus}, {Qt::Key_Plus}, {Qt::Key_2}}, "82,"},
        {{{Qt::Key_8}, {Qt::Key_A}, {Qt::Key_2, Qt::ControlModifier}, {Qt::Key_3, Qt::AltModifier}}, "8,"},
    };
    for (const Caso& c : casos) {
        // The cases share one window, so Esc first clears the number and the pending operation
        // left by the case before.
        typing::press(Qt::Key_Escape);
        EXPECT_EQ(teclas(c.teclas), c.visor) << qPrintable(c.visor);
    }
    // Esc was pressed once per case, and outside exit mode it must clear without closing.
    EXPECT_TRUE(janela.isVisible());
    EXPECT_TRUE(mesa.messages().empty());
}

TEST_F(JanelaCalc, FunctionKeysOpenNothing) {
    // With the shell's windows registered, a function key that tried to open one would have a
    // window to open and would appear in modalWindows.
    RegistraJanelasShell();
    for (Qt::Key f : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F12}) typing::press(f);
    EXPECT_TRUE(mesa.modalWindows().isEmpty());
    EXPECT_TRUE(janela.isVisible());
}

// Alt+F4 does nothing, as keys or as the close request the window manager
// makes of them while they are held; the frame's close button still closes.
TEST_F(JanelaCalc, AltF4DoesNothingAndTheCloseButtonCloses) {
    const auto pedeParaFechar = [this] {
        QCloseEvent pedido;
        // Marks the close event as coming from the window system, which is how a request from the
        // frame or the window manager arrives.
        QSpontaneKeyEvent::setSpontaneous(&pedido);
        // Delivered as the window system delivers it: sendEvent would take the mark off.
        qApp->notify(&janela, &pedido);
    };
    typing::press(Qt::Key_5);
    typing::press(Qt::Key_F4, Qt::AltModifier);
    // Held through the window system, as the window manager sees it.
    QTest::keyPress(janela.windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    // The same request is sent twice, first with Alt held and then after its release; only the
    // second may close the window. The 5 still on the display shows that Alt+F4 did not clear
    // anything either.
    pedeParaFechar();
    EXPECT_TRUE(janela.isVisible());
    EXPECT_EQ(janela.Visor->text(), "5,");
    QTest::keyRelease(janela.windowHandle(), Qt::Key_Alt);
    pedeParaFechar();
    EXPECT_FALSE(janela.isVisible());
}

TEST_F(JanelaCalc, AKeyDrawsItsButtonPressedUntilItIsReleased) {
    // Press and release are sent apart so that the button can be examined while the key is down.
    // CmdNumero is indexed by digit.
    QTest::keyPress(typing::keyTarget(), Qt::Key_7);
    EXPECT_EQ(janela.EstadoBotao(*janela.CmdNumero[7]), FrmCalc::Pressionada);
    QTest::keyRelease(typing::keyTarget(), Qt::Key_7);
    todosLevantados();
}

TEST_F(JanelaCalc, ExitModeClosesOnTheReleaseOfEsc) {
    // Ctrl enters exit mode, in which the C button is captioned "Sair".
    teclas({{Qt::Key_5}, {Qt::Key_Control}});
    EXPECT_TRUE(janela.ModoSair());
    EXPECT_EQ(janela.Legenda(*janela.CmdCancel), "Sair");
    // Two stages: the press clears the 5 but leaves the window open, and the release closes it.
    QTest::keyPress(typing::keyTarget(), Qt::Key_Escape);
    EXPECT_EQ(janela.Visor->text(), "0,");
    EXPECT_TRUE(janela.isVisible());
    QTest::keyRelease(typing::keyTarget(), Qt::Key_Escape);
    EXPECT_FALSE(janela.isVisible());
}

TEST_F(JanelaCalc, ASecondCtrlOrAnyOtherKeyLeavesExitMode) {
    // The first Ctrl enters exit mode and the second leaves it, so the Esc that follows merely
    // clears.
    teclas({{Qt::Key_5}, {Qt::Key_Control}, {Qt::Key_Control},
            {Qt::Key_Escape}});
    EXPECT_TRUE(janela.isVisible());
    EXPECT_FALSE(janela.ModoSair());
    EXPECT_EQ(janela.Legenda(*janela.CmdCancel), "C");

    // The 4 leaves exit mode and still counts as a digit, so the key is not lost.
    EXPECT_EQ(teclas({{Qt::Key_Control}, {Qt::Key_4}}), "4,");
    EXPECT_FALSE(janela.ModoSair());
    EXPECT_EQ(janela.Legenda(*janela.CmdCancel), "C");
    typing::press(Qt::Key_Escape);
    EXPECT_TRUE(janela.isVisible());
}

TEST_F(JanelaCalc, AButtonActsOnlyWhenTheMouseIsReleasedOverIt) {
    teclas({{Qt::Key_2}, {Qt::Key_Plus, Keypad}, {Qt::Key_3}});
    const QPoint dentro(5, 5);
    const QPoint fora(-20, 5);
    QTest::mousePress(janela.CmdRetorna, Qt::LeftButton, {}, dentro);
    EXPECT_EQ(janela.EstadoBotao(*janela.CmdRetorna), FrmCalc::Pressionada);
    // The drag is passed straight to the handler, which takes twips, hence the conversion. With x
    // at -20 the pointer is left of the button, which rises although the mouse button is still
    // down.
    janela.Botao_MouseMove(*janela.CmdRetorna, Qt::LeftButton, ui::pixelsToTwips(fora.x()), 75);
    EXPECT_EQ(janela.EstadoBotao(*janela.CmdRetorna), FrmCalc::Levantada);
    // A release outside drops the click but keeps the pending sum: the display stays at 3, and the
    // full click below completes 2 + 3 as 5.
    QTest::mouseRelease(janela.CmdRetorna, Qt::LeftButton, {}, fora);
    EXPECT_EQ(janela.Visor->text(), "3,");

    QTest::mouseClick(janela.CmdRetorna, Qt::LeftButton, {}, dentro);
    EXPECT_EQ(janela.Visor->text(), "5,");
    EXPECT_EQ(janela.EstadoBotao(*janela.CmdRetorna), FrmCalc::Levantada);
}

TEST_F(JanelaCalc, TheCButtonClosesTheWindowInExitMode) {
    QTest::mouseClick(janela.CmdNumero[8], Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(janela.CmdCancel, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(janela.Visor->text(), "0,");
    EXPECT_TRUE(janela.isVisible());
    // The same click on C cleared the 8 a moment ago; after Ctrl it closes the window.
    typing::press(Qt::Key_Control);
    QTest::mouseClick(janela.CmdCancel, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(janela.isVisible());
}

TEST_F(JanelaCalc, ButtonsAreDrawnRaisedOrPressed) {
    ui::PictureBox& botao = *janela.CmdNumero[5];
    // Grabs the button anew on each call, so it sees the state at that moment. The light falls
    // from the top left: a raised button is white there and black at the bottom right, and a
    // pressed one has the two swapped.
    const auto canto = [&](int x, int y) { return botao.grab().toImage().pixelColor(x, y); };
    const int direita = botao.width() - 1;
    const int baixo = botao.height() - 1;
    EXPECT_EQ(canto(0, 0), QColor(Qt::white));
    EXPECT_EQ(canto(direita, baixo), QColor(Qt::black));
    janela.StateButton(botao, FrmCalc::Pressionada);
    EXPECT_EQ(canto(0, 0), QColor(Qt::black));
    EXPECT_EQ(canto(direita, baixo), QColor(Qt::white));
}

TEST_F(JanelaCalc, AFailureShowsTheCalculatorsOwnCriticalMessage) {
    teclas({{Qt::Key_1}, {Qt::Key_Slash, Keypad}, {Qt::Key_0}});
    // Only the press is sent, so the message has to come before the release, and the buttons must
    // be raised again while the key is still down.
    QTest::keyPress(typing::keyTarget(), Qt::Key_Return);
    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(mesa.messages()[0].title, "Resultado não suportado");
    EXPECT_EQ(mesa.messages()[0].style, 16);
    EXPECT_TRUE(mesa.messages()[0].text.startsWith("O resultado deste cálculo é \u00D8 (vazio)."));
    EXPECT_EQ(janela.Visor->text(), "0,");
    todosLevantados();
    QTest::keyRelease(typing::keyTarget(), Qt::Key_Return);

    // 9 and Space make -9, whose square root fails under a different title. Messages accumulate on
    // the desktop, so this one is at index 1.
    teclas({{Qt::Key_9}, {Qt::Key_Space}, {Qt::Key_Return, Qt::ShiftModifier}});
    ASSERT_EQ(mesa.messages().size(), 2u);
    EXPECT_EQ(mesa.messages()[1].title, "Resultado Nulo");
    EXPECT_EQ(mesa.messages()[1].style, 16);
}

TEST_F(JanelaCalc, AnExponentResultOffersTheHelpPanel) {
    // With no second operand typed, Return multiplies the number by itself: sixteen nines squared
    // is just under 1e32 and is shown rounded as 1e+32.
    for (int i = 0; i < 16; ++i) typing::press(Qt::Key_9);
    EXPECT_EQ(teclas({{Qt::Key_Asterisk, Keypad}, {Qt::Key_Return}}), "1e+32");
    EXPECT_FALSE(janela.LblAjuda->isHidden());

    QTest::mouseClick(janela.LblAjuda, Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_TRUE(janela.PicAjuda->isVisible());
    EXPECT_EQ(janela.LblBase->text(), "1");
    EXPECT_EQ(janela.LblNota->text(), "+32");
    EXPECT_EQ(janela.LblBase2->text(), "1");
    EXPECT_EQ(janela.LblExp->text(), "+32");
    // The number has to sit centred in the panel: the free space left of LblBase and right of
    // LblNota may differ by 3 pixels at most.
    const int esquerda = janela.LblBase->x();
    const int direita = janela.PicAjuda->width() - (janela.LblNota->x() + janela.LblNota->width());
    EXPECT_NEAR(esquerda, direita, 3);

    // While the panel is open the keys do not reach the calculation, and Ctrl does not enter exit
    // mode. The first Esc closes the panel alone; the next one clears the result and hides the
    // mark that opens the panel.
    EXPECT_EQ(teclas({{Qt::Key_5}, {Qt::Key_Plus, Keypad}, {Qt::Key_Control}}), "1e+32");
    EXPECT_FALSE(janela.ModoSair());
    typing::press(Qt::Key_Escape);
    EXPECT_TRUE(janela.PicAjuda->isHidden());
    EXPECT_EQ(janela.Visor->text(), "1e+32");

    EXPECT_EQ(teclas({{Qt::Key_Escape}}), "0,");
    EXPECT_TRUE(janela.LblAjuda->isHidden());
}

TEST_F(JanelaCalc, AClickOnTheDisplayOrASecondClickOnTheMarkHidesThePanel) {
    for (int i = 0; i < 16; ++i) typing::press(Qt::Key_9);
    teclas({{Qt::Key_Asterisk, Keypad}, {Qt::Key_Return}});
    QTest::mouseClick(janela.LblAjuda, Qt::LeftButton, {}, QPoint(2, 2));
    // Clicking the display closes the panel but leaves the mark clickable, which the next click
    // uses to open it again.
    QTest::mouseClick(janela.Visor, Qt::LeftButton, {}, QPoint(100, 5));
    EXPECT_TRUE(janela.PicAjuda->isHidden());
    QTest::mouseClick(janela.LblAjuda, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(janela.PicAjuda->isVisible());
    QTest::mouseClick(janela.LblAjuda, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(janela.PicAjuda->isHidden());
}

TEST(CalculadoraPorNome, EveryOpeningStartsAnEmptyCalculation) {
    RegistraJanelasShell();
    ui::ScriptedDesktop mesa;
    QStringList visores;
    // Runs inside each showModalForm call below, so visores gathers two readings per opening.
    mesa.onModal("FrmCalc", [&](ui::Form& f) {
        auto& calc = static_cast<FrmCalc&>(f);
        // A failure here leaves only the callback; visores then comes out short and the final
        // comparison fails too.
        ASSERT_TRUE(typing::showActive(calc));
        visores << calc.Visor->text();
        // Leaves a sum pending on purpose: an opening that kept the earlier state would start at
        // "4," instead of "0,".
        typing::press(Qt::Key_4);
        typing::press(Qt::Key_Plus, Keypad);
        visores << calc.Visor->text();
    });
    ASSERT_TRUE(ui::showModalForm("FrmCalc"));
    ASSERT_TRUE(ui::showModalForm("FrmCalc"));
    EXPECT_EQ(visores, (QStringList{"0,", "4,", "0,", "4,"}));
}

}  // namespace
