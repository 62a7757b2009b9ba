/*
 * Checks two translations of Qt keyboard input: ui::vbKeyCode turns a Qt key and its modifiers
 * into a key code, and ui::keyAscii turns a key event into a character code, with 0 when there is
 * none.
 */
#include "platform/ui/Keys.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

TEST(KeysTest, QtKeysGiveTheClassicKeyCodes) {
    struct Case {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        int code;
    };
    // The keypad modifier separates keys that share one Qt value: 7 gives 55 on the main row and
    // 103 on the keypad. A shifted symbol maps back to its digit key, so Shift with Asterisk gives
    // 56, the code of 8. Minus and comma outside the keypad give 0.
    const std::vector<Case> cases = {
        {Qt::Key_Return, Qt::NoModifier, ui::vbKeyReturn},
        {Qt::Key_Enter, Qt::KeypadModifier, ui::vbKeyReturn},
        {Qt::Key_Escape, Qt::NoModifier, ui::vbKeyEscape},
        {Qt::Key_Backspace, Qt::NoModifier, ui::vbKeyBack},
        {Qt::Key_Delete, Qt::NoModifier, ui::vbKeyDelete},
        {Qt::Key_Control, Qt::ControlModifier, ui::vbKeyControl},
        {Qt::Key_F1, Qt::NoModifier, ui::vbKeyF1},
        {Qt::Key_F12, Qt::ShiftModifier, ui::vbKeyF12},
        {Qt::Key_7, Qt::NoModifier, 55},
        {Qt::Key_7, Qt::KeypadModifier, 103},
        {Qt::Key_Q, Qt::NoModifier, 81},
        {Qt::Key_Asterisk, Qt::KeypadModifier, ui::vbKeyMultiply},
        {Qt::Key_Asterisk, Qt::ShiftModifier, 56},
        {Qt::Key_Percent, Qt::ShiftModifier, 53},
        {Qt::Key_Plus, Qt::KeypadModifier, ui::vbKeyAdd},
        {Qt::Key_Minus, Qt::KeypadModifier, ui::vbKeySubtract},
        {Qt::Key_Slash, Qt::KeypadModifier, ui::vbKeyDivide},
        {Qt::Key_Comma, Qt::KeypadModifier, ui::vbKeyDecimal},
        {Qt::Key_Minus, Qt::NoModifier, 0},
        {Qt::Key_Comma, Qt::NoModifier, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ui::vbKeyCode(c.qtKey, c.modifiers), c.code) << std::hex << c.qtKey;
}

TEST(KeysTest, KeyAsciiIsTheTypedCharacterOrTheControlCode) {
    // The first three events carry no text, so 13, 27 and 8 must come from the key itself; "ç"
    // gives 231 from its text, as Key_Ccedilla is 199.
    EXPECT_EQ(ui::keyAscii(QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier)), 13);
    EXPECT_EQ(ui::keyAscii(QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier)), 27);
    EXPECT_EQ(ui::keyAscii(QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier)), 8);
    EXPECT_EQ(ui::keyAscii(QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"))), 65);
    EXPECT_EQ(ui::keyAscii(QKeyEvent(QEvent::KeyPress, Qt::Key_Ccedilla, Qt::NoModifier, QStringLiteral("ç"))), 231);
    EXPECT_EQ(ui::keyAscii(QKeyEvent(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier)), 0);
}
