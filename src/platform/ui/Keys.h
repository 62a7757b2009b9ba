#pragma once

#include <Qt>

class QKeyEvent;

// The windows name keys by the classic virtual key codes (13 Enter, 27 Esc,
// 112 F1...) and typed characters by their character code ("key ascii").
namespace ui {

enum VbKey : int {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyClear = 12,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18,
    vbKeyPause = 19,
    vbKeyCapital = 20,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyPrint = 42,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKeyHelp = 47,
    vbKey0 = 48,  // vbKey1..vbKey9 follow
    vbKeyA = 65,  // vbKeyB..vbKeyZ follow
    vbKeyNumpad0 = 96,  // vbKeyNumpad1..vbKeyNumpad9 follow
    vbKeyMultiply = 106,
    vbKeyAdd = 107,
    vbKeySeparator = 108,
    vbKeySubtract = 109,
    vbKeyDecimal = 110,
    vbKeyDivide = 111,
    vbKeyF1 = 112,
    vbKeyF2 = 113,
    vbKeyF3 = 114,
    vbKeyF4 = 115,
    vbKeyF5 = 116,
    vbKeyF6 = 117,
    vbKeyF7 = 118,
    vbKeyF8 = 119,
    vbKeyF9 = 120,
    vbKeyF10 = 121,
    vbKeyF11 = 122,
    vbKeyF12 = 123,
    vbKeyNumlock = 144,
    vbKeyScrollLock = 145,
};

// The key code of a Qt key; the keypad modifier picks the keypad codes.
// Shifted symbols of the digit row (such as "*" and "%") give their digit's
// code, as the keyboard's own key does. 0 for a key with no code.
int vbKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
int vbKeyCode(const QKeyEvent& event);
bool isFunctionKey(int vbKeyCode);

// The character code a key press types (13 Enter, 27 Esc, 8 Backspace
// included); 0 when it types nothing.
int keyAscii(const QKeyEvent& event);

}  // namespace ui
