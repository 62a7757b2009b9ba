#include "Typing.h"

#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/QBColor.h"
#include "platform/ui/TextBox.h"

#include <QClipboard>
#include <QSignalSpy>
#include <gtest/gtest.h>

using ui::TextBox;

namespace {

struct BoxWindow {
    ui::Form form;
    TextBox* box = new TextBox(&form);
    TextBox* other = new TextBox(&form);

    BoxWindow() {
        other->move(0, 40);
        EXPECT_TRUE(typing::showActive(form));
        box->setFocus();
    }
};

}  // namespace

TEST(TextBoxTest, ProperCaseCapitalisesEachWordAndLowersTheRest) {
    EXPECT_EQ(TextBox::properCase(QStringLiteral("joão DA silva")), QStringLiteral("João Da Silva"));
    EXPECT_EQ(TextBox::properCase(QStringLiteral("ÁGUA  clara\tx")), QStringLiteral("Água  Clara\tX"));
    EXPECT_EQ(TextBox::properCase(QStringLiteral("d'ávila-souza")), QStringLiteral("D'ávila-souza"));
}

TEST(TextBoxTest, CaseFoldsWhileTypingOnlyWithTheCaretAtTheEnd) {
    struct Case {
        TextBox::CaseMode mode;
        QString before;
        int caret;
        QString typed;
        QString after;
    };
    const std::vector<Case> cases = {
        {TextBox::CaseMode::Proper, "", 0, "maria jose", "Maria Jose"},
        {TextBox::CaseMode::Proper, "JOÃO", 4, " s", "João S"},
        {TextBox::CaseMode::Proper, "JOÃO", 0, "x", "xJOÃO"},
        {TextBox::CaseMode::Upper, "", 0, "abc ç", "ABC Ç"},
        {TextBox::CaseMode::Upper, "ab", 1, "x", "axb"},
        {TextBox::CaseMode::None, "", 0, "aBc", "aBc"},
    };
    for (const Case& c : cases) {
        BoxWindow window;
        window.box->setCaseMode(c.mode);
        window.box->setText(c.before);
        window.box->setCursorPosition(c.caret);
        typing::type(c.typed);
        EXPECT_EQ(window.box->text(), c.after) << c.before.toStdString() << " + " << c.typed.toStdString();
    }
}

TEST(TextBoxTest, CaseFoldingDoesNotTouchTextTheProgramSets) {
    TextBox box;
    box.setCaseMode(TextBox::CaseMode::Proper);
    box.setText(QStringLiteral("JOÃO DA SILVA"));
    EXPECT_EQ(box.text(), QStringLiteral("JOÃO DA SILVA"));
}

TEST(TextBoxTest, BackspaceAtTheEndFoldsAndEachKeyIsOneChange) {
    BoxWindow window;
    window.box->setCaseMode(TextBox::CaseMode::Proper);
    window.box->setText(QStringLiteral("JOÃO"));
    window.box->end(false);
    QSignalSpy changes(window.box, &QLineEdit::textChanged);
    QSignalSpy edits(window.box, &QLineEdit::textEdited);
    typing::press(Qt::Key_Backspace);
    EXPECT_EQ(window.box->text(), QStringLiteral("Joã"));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toString(), QStringLiteral("Joã"));
    EXPECT_EQ(edits.count(), 1);
}

TEST(TextBoxTest, MaxLengthHoldsWithCaseFolding) {
    BoxWindow window;
    window.box->setMaxLength(6);
    window.box->setCaseMode(TextBox::CaseMode::Upper);
    typing::type(QStringLiteral("abcdefgh"));
    EXPECT_EQ(window.box->text(), QStringLiteral("ABCDEF"));
}

// A box that limits typing only holds the limit for what the user puts in,
// not for what the program writes: a figure formatted on leaving it is shown
// whole. Any other box cuts both.
TEST(TextBoxTest, MaxLengthCanHoldForTypingAndPastingOnly) {
    BoxWindow window;
    window.other->setMaxLength(10);
    window.other->setText(QStringLiteral("1.234.567.890,00"));
    EXPECT_EQ(window.other->text(), QStringLiteral("1.234.567."));
    window.box->setMaxLength(10);
    window.box->setLimitTypingOnly(true);
    typing::type(QStringLiteral("123456789012"));
    EXPECT_EQ(window.box->text(), QStringLiteral("1234567890"));
    window.box->setText(QStringLiteral("1.234.567.890,00"));
    EXPECT_EQ(window.box->text(), QStringLiteral("1.234.567.890,00"));
    window.box->setCursorPosition(16);
    typing::type(QStringLiteral("9"));
    typing::press(Qt::Key_Backspace);
    EXPECT_EQ(window.box->text(), QStringLiteral("1.234.567.890,0"));

    QApplication::clipboard()->setText(QStringLiteral("12345678901"));
    window.box->clear();
    typing::type(QStringLiteral("7"));
    typing::press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window.box->text(), QStringLiteral("7"));
    QApplication::clipboard()->setText(QStringLiteral("123"));
    typing::press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window.box->text(), QStringLiteral("7123"));
    EXPECT_EQ(window.box->maxLength(), 10);
}

TEST(TextBoxTest, SpaceIntoTheEmptyBoxIsDiscardedWhenAsked) {
    BoxWindow window;
    window.box->setDiscardLeadingSpace(true);
    typing::type(QStringLiteral("  a b"));
    EXPECT_EQ(window.box->text(), QStringLiteral("a b"));
}

TEST(TextBoxTest, KeyPressHandlerDropsOrReplacesTheCharacter) {
    BoxWindow window;
    QObject::connect(window.box, &TextBox::keyPress, [](int& keyAscii) {
        if (keyAscii == 'x') keyAscii = 0;
        if (keyAscii == 'a') keyAscii = 'A';
    });
    typing::type(QStringLiteral("xaxb"));
    EXPECT_EQ(window.box->text(), QStringLiteral("Ab"));
}

TEST(TextBoxTest, KeyDownSeesTheKeyCodeAndCanDropTheKey) {
    BoxWindow window;
    std::vector<int> codes;
    QObject::connect(window.box, &TextBox::keyDown, [&codes](int& keyCode, Qt::KeyboardModifiers) {
        codes.push_back(keyCode);
        if (keyCode == ui::vbKeyDelete) keyCode = 0;
    });
    window.box->setText(QStringLiteral("ab"));
    window.box->home(false);
    typing::press(Qt::Key_Delete);
    typing::press(Qt::Key_B);
    EXPECT_EQ(window.box->text(), QStringLiteral("bab"));
    EXPECT_EQ(codes, (std::vector<int>{ui::vbKeyDelete, ui::vbKeyA + 1}));
}

TEST(TextBoxTest, FocusShowsWhiteOnDarkBlueWithTheTextSelected) {
    BoxWindow window;
    window.other->setText(QStringLiteral("Texto"));
    QSignalSpy got(window.other, &TextBox::gotFocus);
    window.other->setFocus();
    EXPECT_EQ(got.count(), 1);
    EXPECT_EQ(window.other->backColor(), QColor(0x00, 0x00, 0x80));
    EXPECT_EQ(window.other->foreColor(), QColor(Qt::white));
    EXPECT_EQ(window.other->selectedText(), QStringLiteral("Texto"));
}

// Clicking into a box holding an amount and typing replaces the amount, as
// Tab and typing do; a second click places the caret.
TEST(TextBoxTest, ABoxEnteredByTheMouseIsTypedOver) {
    BoxWindow window;
    window.other->setText(QStringLiteral("1.000,00"));
    QTest::mouseClick(window.other, Qt::LeftButton, {}, QPoint(8, 5));
    ASSERT_TRUE(window.other->hasFocus());
    EXPECT_EQ(window.other->selectedText(), QStringLiteral("1.000,00"));
    typing::type(QStringLiteral("37,45"));
    EXPECT_EQ(window.other->text(), QStringLiteral("37,45"));
    QTest::mouseClick(window.other, Qt::LeftButton, {}, QPoint(2, 5));
    EXPECT_FALSE(window.other->hasSelectedText());
}

TEST(TextBoxTest, LeavingRestoresTheChosenColours) {
    struct Case {
        TextBox::LeaveColours leave;
        QColor back;
        QColor fore;
    };
    const std::vector<Case> cases = {
        {TextBox::LeaveColours::System, QApplication::palette("QLineEdit").color(QPalette::Base),
         QApplication::palette("QLineEdit").color(QPalette::Text)},
        {TextBox::LeaveColours::WhiteBackground, Qt::white, Qt::black},
        {TextBox::LeaveColours::Unchanged, ui::qbColor(1), ui::qbColor(15)},
    };
    for (const Case& c : cases) {
        BoxWindow window;
        window.box->setLeaveColours(c.leave);
        QSignalSpy lost(window.box, &TextBox::lostFocus);
        window.other->setFocus();
        EXPECT_EQ(lost.count(), 1);
        EXPECT_EQ(window.box->backColor(), c.back) << int(c.leave);
        EXPECT_EQ(window.box->foreColor(), c.fore) << int(c.leave);
    }
}

TEST(TextBoxTest, SwitchingToAnotherWindowIsNoFocusChange) {
    BoxWindow window;
    QSignalSpy lost(window.box, &TextBox::lostFocus);
    QSignalSpy got(window.box, &TextBox::gotFocus);
    QWidget elsewhere;
    ASSERT_TRUE(typing::showActive(elsewhere));
    ASSERT_TRUE(typing::showActive(window.form));
    EXPECT_EQ(lost.count(), 0);
    EXPECT_EQ(got.count(), 0);
    EXPECT_EQ(window.box->backColor(), ui::qbColor(1));
}

// A message box or a lookup is in front while the program moves the focus:
// when the window is active again, the box that had the focus is left first
// and the box that has it now shows it; only one box looks focused.
TEST(TextBoxTest, TheFocusMovedWhileAnotherWindowWasInFrontLeavesTheFormerBox) {
    BoxWindow window;
    QStringList events;
    QObject::connect(window.box, &TextBox::lostFocus, [&] { events << "box lost"; });
    QObject::connect(window.other, &TextBox::gotFocus, [&] { events << "other got"; });
    QWidget elsewhere;
    ASSERT_TRUE(typing::showActive(elsewhere));
    window.other->setFocus();
    ASSERT_TRUE(typing::showActive(window.form));
    EXPECT_EQ(events, (QStringList{"box lost", "other got"}));
    EXPECT_EQ(window.box->backColor(), QApplication::palette("QLineEdit").color(QPalette::Base));
    EXPECT_EQ(window.other->backColor(), ui::qbColor(1));
}

TEST(TextBoxTest, PasswordCharHidesTheText) {
    TextBox box;
    box.setPasswordChar(u'*');
    box.setText(QStringLiteral("abc"));
    EXPECT_EQ(box.displayText(), QStringLiteral("***"));
    EXPECT_EQ(box.text(), QStringLiteral("abc"));
}
