/*
 * Turns Qt key presses into the virtual key codes and character codes the windows work with. A key
 * code is looked for in stages: the keypad's own codes when the keypad modifier is set, then the
 * unbroken runs of digits, letters and function keys, then a table of single keys. Each stage that
 * finds nothing leaves 0 or falls through to the next. Character codes take a separate path, going
 * by the text of the event rather than these tables.
 */
#include "platform/ui/Keys.h"

#include <QHash>
#include <QKeyEvent>

namespace ui {
namespace {

int keypadCode(int qtKey) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return vbKeyNumpad0 + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Asterisk: return vbKeyMultiply;
    case Qt::Key_Plus: return vbKeyAdd;
    case Qt::Key_Minus: return vbKeySubtract;
    // A keypad may type either sign as its decimal key, so both give 110.
    case Qt::Key_Period:
    case Qt::Key_Comma: return vbKeyDecimal;
    case Qt::Key_Slash: return vbKeyDivide;
    case Qt::Key_Enter: return vbKeyReturn;
    // The caller goes on to the general codes on 0, so a keypad Left with no digit meaning still
    // comes out as 37.
    default: return 0;
    }
}

int fixedCode(int qtKey) {
    // Built on the first call and kept. "*" gives 56 here, the code of the 8 key; the keypad's "*"
    // was already answered with 106.
    static const QHash<int, int> codes = {
        {Qt::Key_Backspace, vbKeyBack},   {Qt::Key_Tab, vbKeyTab},          {Qt::Key_Backtab, vbKeyTab},
        {Qt::Key_Clear, vbKeyClear},      {Qt::Key_Return, vbKeyReturn},    {Qt::Key_Enter, vbKeyReturn},
        {Qt::Key_Shift, vbKeyShift},      {Qt::Key_Control, vbKeyControl},  {Qt::Key_Alt, vbKeyMenu},
        {Qt::Key_Pause, vbKeyPause},      {Qt::Key_CapsLock, vbKeyCapital}, {Qt::Key_Escape, vbKeyEscape},
        {Qt::Key_Space, vbKeySpace},      {Qt::Key_PageUp, vbKeyPageUp},    {Qt::Key_PageDown, vbKeyPageDown},
        {Qt::Key_End, vbKeyEnd},          {Qt::Key_Home, vbKeyHome},        {Qt::Key_Left, vbKeyLeft},
        {Qt::Key_Up, vbKeyUp},            {Qt::Key_Right, vbKeyRight},      {Qt::Key_Down, vbKeyDown},
        {Qt::Key_Print, vbKeyPrint},      {Qt::Key_Insert, vbKeyInsert},    {Qt::Key_Delete, vbKeyDelete},
        {Qt::Key_Help, vbKeyHelp},        {Qt::Key_NumLock, vbKeyNumlock},  {Qt::Key_ScrollLock, vbKeyScrollLock},
        // The digit row's shifted symbols, which US and Brazilian keyboards share.
        {Qt::Key_ParenRight, vbKey0 + 0}, {Qt::Key_Exclam, vbKey0 + 1},     {Qt::Key_At, vbKey0 + 2},
        {Qt::Key_NumberSign, vbKey0 + 3}, {Qt::Key_Dollar, vbKey0 + 4},     {Qt::Key_Percent, vbKey0 + 5},
        {Qt::Key_Ampersand, vbKey0 + 7},  {Qt::Key_Asterisk, vbKey0 + 8},   {Qt::Key_ParenLeft, vbKey0 + 9},
    };
    return codes.value(qtKey, 0);
}

}  // namespace

int vbKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (const int code = keypadCode(qtKey)) return code;
    }
    // Both sides number these keys without gaps, so an offset is enough: Key_7 gives 48 + 7 = 55,
    // and F5 below gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return vbKey0 + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return vbKeyA + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return vbKeyF1 + (qtKey - Qt::Key_F1);
    return fixedCode(qtKey);
}

int vbKeyCode(const QKeyEvent& event) { return vbKeyCode(event.key(), event.modifiers()); }

bool isFunctionKey(int vbKeyCode) { return vbKeyCode >= vbKeyF1 && vbKeyCode <= vbKeyF12; }

int keyAscii(const QKeyEvent& event) {
    // These keys are told by key, so their codes don't depend on what text the event carries.
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Backspace: return vbKeyBack;
    default: break;
    }
    const QString text = event.text();
    // No text, or text of more than one UTF-16 unit, counts as typing nothing.
    return text.size() == 1 ? text.at(0).unicode() : 0;
}

}  // namespace ui
