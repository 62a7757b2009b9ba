#include "Typing.h"

#include "platform/ui/Form.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/TextBox.h"

#include <QSignalSpy>
#include <QTextCursor>
#include <gtest/gtest.h>

using ui::MultiLineTextBox;

namespace {

struct BoxWindow {
    ui::Form form;
    ui::TextBox* before = new ui::TextBox(&form);
    MultiLineTextBox* box = new MultiLineTextBox(&form);
    ui::TextBox* after = new ui::TextBox(&form);

    explicit BoxWindow(MultiLineTextBox::Entry entry = MultiLineTextBox::Entry::SelectAll) {
        box->setEntry(entry);
        box->setPlainText(QStringLiteral("primeira\nsegunda"));
        box->move(0, 40);
        after->move(0, 120);
        EXPECT_TRUE(typing::showActive(form));
        before->setFocus();
    }

    bool looksFocused() const { return box->styleSheet().contains(QStringLiteral("rgb(0, 0, 128)")); }
};

}  // namespace

TEST(MultiLineTextBoxTest, EntrySelectsTheTextOrPutsTheCaretAtTheEnd) {
    {
        BoxWindow window;
        window.box->setFocus();
        EXPECT_TRUE(window.looksFocused());
        EXPECT_EQ(window.box->textCursor().selectedText(), window.box->document()->toRawText());
    }
    {
        BoxWindow window(MultiLineTextBox::Entry::CaretAtEnd);
        window.box->setFocus();
        EXPECT_TRUE(window.looksFocused());
        EXPECT_FALSE(window.box->textCursor().hasSelection());
        EXPECT_TRUE(window.box->textCursor().atEnd());
    }
}

TEST(MultiLineTextBoxTest, AWindowThatSendsTheFocusElsewhereLeavesTheBoxPlain) {
    BoxWindow window;
    QObject::connect(window.box, &MultiLineTextBox::gotFocus, window.before, [&] { window.before->setFocus(); });
    window.box->setFocus();
    EXPECT_TRUE(window.before->hasFocus());
    EXPECT_FALSE(window.looksFocused());
}

TEST(MultiLineTextBoxTest, LeavingAndSwitchingWindows) {
    BoxWindow window;
    QSignalSpy got(window.box, &MultiLineTextBox::gotFocus);
    window.box->setFocus();
    QWidget elsewhere;
    ASSERT_TRUE(typing::showActive(elsewhere));
    ASSERT_TRUE(typing::showActive(window.form));
    EXPECT_EQ(got.count(), 1);
    EXPECT_TRUE(window.looksFocused());
    window.after->setFocus();
    EXPECT_FALSE(window.looksFocused());
}

// Ctrl+Enter leaves the box for where the window says, or else for the next control.
TEST(MultiLineTextBoxTest, CtrlEnterLeavesTheBox) {
    {
        BoxWindow window;
        window.box->setFocus();
        typing::press(Qt::Key_Return, Qt::ControlModifier);
        EXPECT_TRUE(window.after->hasFocus());
        EXPECT_EQ(window.box->toPlainText(), "primeira\nsegunda");
    }
    {
        BoxWindow window;
        QObject::connect(window.box, &MultiLineTextBox::ctrlEnter, window.before,
                         [&] { window.before->setFocus(); });
        window.box->setFocus();
        typing::press(Qt::Key_Enter, Qt::ControlModifier);
        EXPECT_TRUE(window.before->hasFocus());
    }
}

TEST(MultiLineTextBoxTest, EnterNeverReplacesTheTextSelectedOnEntry) {
    BoxWindow window;
    window.box->setFocus();
    typing::press(Qt::Key_Return);
    EXPECT_EQ(window.box->toPlainText(), "primeira\nsegunda");
    EXPECT_TRUE(window.box->textCursor().atEnd());
    typing::press(Qt::Key_Return);
    typing::type("terceira");
    EXPECT_EQ(window.box->toPlainText(), "primeira\nsegunda\nterceira");
}

TEST(MultiLineTextBoxTest, ASpaceNeverStartsTheText) {
    BoxWindow window(MultiLineTextBox::Entry::CaretAtEnd);
    window.box->clear();
    window.box->setFocus();
    typing::type(" a b");
    EXPECT_EQ(window.box->toPlainText(), "a b");
}

TEST(MultiLineTextBoxTest, AMaximumLengthHoldsForTypingPastingAndSettingTheText) {
    BoxWindow window(MultiLineTextBox::Entry::CaretAtEnd);
    window.box->setMaxLength(10);
    EXPECT_EQ(window.box->toPlainText(), "primeira\ns") << "a longer text keeps its beginning";
    window.box->setFocus();
    typing::type("xyz");
    EXPECT_EQ(window.box->toPlainText(), "primeira\ns");
    window.box->setPlainText("abc");
    window.box->moveCursor(QTextCursor::Start);
    window.box->insertPlainText("1234567890");
    EXPECT_EQ(window.box->toPlainText(), "1234567abc") << "a paste keeps what fits before the caret";
}
