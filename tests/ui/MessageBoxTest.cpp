/*
 * Checks how SystemDesktop turns a numeric style into a QMessageBox and a pressed button back into
 * an answer code. Most tests let configure() set up a box they own, so buttons, icon and keys can
 * be tried without blocking, and answerOf() then maps a button to its code. The last test calls
 * messageBox(), which waits until the box closes, and follows the keys typed just afterwards.
 */
#include "Typing.h"

#include "platform/ui/Desktop.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageStyle.h"
#include "platform/ui/SystemDesktop.h"
#include "platform/ui/TextBox.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QPushButton>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

using ui::SystemDesktop;

TEST(MessageBoxTest, StylesGiveButtonsIconDefaultAndEscape) {
    struct Case {
        int style;
        QStringList captions;
        QMessageBox::Icon icon;
        QString defaultCaption;
        QString escapeCaption;
    };
    // A style is a sum: 292 is 256 + 32 + 4, giving the Sim/Não pair, the question icon and the
    // second button as default. Without 256, as in 68 (64 + 4), the first button is the default.
    const std::vector<Case> cases = {
        {0, {"OK"}, QMessageBox::NoIcon, "OK", "OK"},
        {16, {"OK"}, QMessageBox::Critical, "OK", "OK"},
        {18, {"&Anular", "&Repetir", "&Ignorar"}, QMessageBox::Critical, "&Anular", ""},
        {20, {"&Sim", "&Não"}, QMessageBox::Critical, "&Sim", ""},
        {33, {"OK", "&Cancelar"}, QMessageBox::Question, "OK", "&Cancelar"},
        {35, {"&Sim", "&Não", "&Cancelar"}, QMessageBox::Question, "&Sim", "&Cancelar"},
        {48, {"OK"}, QMessageBox::Warning, "OK", "OK"},
        {49, {"OK", "&Cancelar"}, QMessageBox::Warning, "OK", "&Cancelar"},
        {53, {"&Repetir", "&Cancelar"}, QMessageBox::Warning, "&Repetir", "&Cancelar"},
        {64, {"OK"}, QMessageBox::Information, "OK", "OK"},
        {68, {"&Sim", "&Não"}, QMessageBox::Information, "&Sim", ""},
        {292, {"&Sim", "&Não"}, QMessageBox::Question, "&Não", ""},
        {308, {"&Sim", "&Não"}, QMessageBox::Warning, "&Não", ""},
    };
    for (const Case& c : cases) {
        QMessageBox box;
        SystemDesktop::configure(box, QStringLiteral("Texto"), c.style, QStringLiteral("Título"));
        QStringList captions;
        for (QAbstractButton* button : box.buttons()) captions.append(button->text());
        EXPECT_EQ(captions, c.captions) << c.style;
        EXPECT_EQ(box.icon(), c.icon) << c.style;
        // Fatal, because the next line dereferences the pointer; a failure here ends the test and
        // skips the remaining styles.
        ASSERT_NE(box.defaultButton(), nullptr) << c.style;
        EXPECT_EQ(box.defaultButton()->text(), c.defaultCaption) << c.style;
        EXPECT_EQ(box.escapeButton() ? box.escapeButton()->text() : QString(), c.escapeCaption) << c.style;
        EXPECT_EQ(box.text(), QStringLiteral("Texto"));
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Título"));
    }
}

// The keys a person answers a shown box with: the underlined letter alone,
// and Esc where the box has a way out.
TEST(MessageBoxTest, KeysAnswerEveryButtonSet) {
    struct Case {
        int style;
        int key;
        int answer;  // 0: the box stays open
    };
    const std::vector<Case> cases = {
        {0, Qt::Key_Escape, ui::vbOK},          {1, Qt::Key_C, ui::vbCancel},
        {1, Qt::Key_Escape, ui::vbCancel},      {2, Qt::Key_A, ui::vbAbort},
        {2, Qt::Key_R, ui::vbRetry},            {2, Qt::Key_I, ui::vbIgnore},
        {2, Qt::Key_Escape, 0},                 {3, Qt::Key_S, ui::vbYes},
        {3, Qt::Key_N, ui::vbNo},               {3, Qt::Key_C, ui::vbCancel},
        {3, Qt::Key_Escape, ui::vbCancel},      {4, Qt::Key_S, ui::vbYes},
        {4 + 256, Qt::Key_N, ui::vbNo},         {4, Qt::Key_Escape, 0},
        {5, Qt::Key_R, ui::vbRetry},            {5, Qt::Key_C, ui::vbCancel},
        {5, Qt::Key_Escape, ui::vbCancel},
    };
    for (const Case& c : cases) {
        QMessageBox box;
        SystemDesktop::configure(box, QStringLiteral("Texto"), c.style, QString());
        // Stays 0 unless a button is pressed, which is how Esc must end in styles 2 and 4: those
        // sets hold neither OK nor Cancel to fall back on.
        int answer = 0;
        QObject::connect(&box, &QMessageBox::buttonClicked, [&](QAbstractButton* b) { answer = SystemDesktop::answerOf(b); });
        box.show();
        QTest::keyClick(&box, Qt::Key(c.key));
        // A letter presses its button as a click the eye can follow.
        QTest::qWait(200);
        EXPECT_EQ(answer, c.answer) << c.style << " key " << c.key;
        EXPECT_EQ(box.isVisible(), c.answer == 0) << c.style << " key " << c.key;
    }
}

TEST(MessageBoxTest, EachButtonAnswersItsCode) {
    // Reads the answers in the order of box.buttons(), so the checks fix the order of the buttons
    // as well as their codes. The box need not be shown for this.
    const auto answersOf = [](int style) {
        QMessageBox box;
        SystemDesktop::configure(box, QString(), style, QString());
        std::vector<int> answers;
        for (QAbstractButton* button : box.buttons()) answers.push_back(SystemDesktop::answerOf(button));
        return answers;
    };
    EXPECT_EQ(answersOf(0), (std::vector<int>{ui::vbOK}));
    EXPECT_EQ(answersOf(1), (std::vector<int>{ui::vbOK, ui::vbCancel}));
    EXPECT_EQ(answersOf(3), (std::vector<int>{ui::vbYes, ui::vbNo, ui::vbCancel}));
    EXPECT_EQ(answersOf(4 + 256), (std::vector<int>{ui::vbYes, ui::vbNo}));
    EXPECT_EQ(answersOf(2), (std::vector<int>{ui::vbAbort, ui::vbRetry, ui::vbIgnore}));
    EXPECT_EQ(answersOf(5 + 16), (std::vector<int>{ui::vbRetry, ui::vbCancel}));
}

TEST(MessageBoxTest, ClickingAButtonOfARealBoxAnswersIt) {
    QMessageBox box;
    SystemDesktop::configure(box, QStringLiteral("Deseja continuar?"), 36, QString());
    box.show();
    // Style 36 is 32 + 4, so index 1 is Não. click() acts at once, so clickedButton() is set by
    // the next line without running an event loop.
    box.buttons().at(1)->click();
    EXPECT_EQ(SystemDesktop::answerOf(box.clickedButton()), ui::vbNo);
}

TEST(MessageBoxTest, AShortMessageLeavesItsTitleWhole) {
    const QString title = QStringLiteral("Transportadora Irmãos Oliveira e Filhos Ltda");
    QMessageBox box;
    SystemDesktop::configure(box, QStringLiteral("Saldo Liquido..: 950,00"), 0, title);
    box.show();
    QFont bold = box.font();
    // Measuring in bold makes the box leave room for a title bar that draws its title so; the
    // short message alone would ask for far less width.
    bold.setBold(true);
    EXPECT_GT(box.width(), QFontMetrics(bold).horizontalAdvance(title));
}

// Typing on at once after a box closes: the caller answers it, lets events
// through and moves the focus on; every key goes to the box the focus went
// to, in the order typed.
TEST(MessageBoxTest, KeysTypedRightAfterABoxClosesGoWhereTheCallerPutsTheFocus) {
    ui::Form form;
    auto* first = new ui::TextBox(&form);
    auto* second = new ui::TextBox(&form);
    second->move(0, 40);
    ASSERT_TRUE(typing::showActive(form));
    first->setFocus();
    // Queued before messageBox() is called, because that call does not return until the box
    // closes; the timer fires while it waits, when the box is the active modal widget.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    SystemDesktop().messageBox(QStringLiteral("Gravado."), 64, QString());
    for (QChar c : QStringLiteral("Maria")) {
        // The keys are aimed at the box that had the focus when the message opened. For these
        // letters the Qt key value is the upper-case character code ('m' gives 77, Key_M), while
        // the text keeps the typed case. Qt owns posted events, so nothing is deleted here.
        QApplication::postEvent(first, new QKeyEvent(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c)));
        QApplication::postEvent(first, new QKeyEvent(QEvent::KeyRelease, c.toUpper().unicode(), Qt::NoModifier, QString(c)));
    }
    // Lets the posted keys through while first still has the focus; they must not be entered yet,
    // or "Maria" would end up in first.
    QApplication::processEvents();
    second->setFocus();
    // Back in the program's loop, idle.
    QEventLoop idle;
    // Gives the keys 50 ms of a running event loop to reach second before the texts are read.
    QTimer::singleShot(50, &idle, &QEventLoop::quit);
    idle.exec();
    EXPECT_EQ(first->text(), QString());
    EXPECT_EQ(second->text(), QStringLiteral("Maria"));
}
