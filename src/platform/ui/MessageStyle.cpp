/*
 * Splits a message box style number into buttons, icon, default answer and Esc answer, and gives
 * each answer its caption. The button list is worked out first, because the default and Esc
 * answers are both picked from it.
 */
#include "platform/ui/MessageStyle.h"

#include "platform/ui/Desktop.h"

namespace ui {

namespace {

std::vector<int> buttonsOf(int buttonsPart) {
    switch (buttonsPart) {
    case 1: return {vbOK, vbCancel};
    case 2: return {vbAbort, vbRetry, vbIgnore};
    case 3: return {vbYes, vbNo, vbCancel};
    case 4: return {vbYes, vbNo};
    case 5: return {vbRetry, vbCancel};
    // The list is never empty, so decode can always take its first answer as the default.
    default: return {vbOK};
    }
}

MessageIcon iconOf(int iconPart) {
    switch (iconPart) {
    case 16: return MessageIcon::Critical;
    case 32: return MessageIcon::Question;
    case 48: return MessageIcon::Exclamation;
    case 64: return MessageIcon::Information;
    default: return MessageIcon::None;
    }
}

// As the system's own boxes: Esc is Cancel where there is one and OK in a
// box with OK alone; Yes/No and Abort/Retry/Ignore must be answered.
int escapeOf(const std::vector<int>& answers) {
    if (answers.size() == 1) return answers.front();
    for (int answer : answers)
        if (answer == vbCancel) return vbCancel;
    return 0;
}

}  // namespace

// For example 292 is 256 + 32 + 4: the low part 4 gives Yes and No, 32 the question icon, and 256
// makes No the default; Esc answers 0, as there is no Cancel.
MessageStyle MessageStyle::decode(int style) {
    MessageStyle decoded;
    decoded.answers = buttonsOf(style & 0x0F);
    decoded.icon = iconOf(style & 0x70);
    // With a single button the flag is ignored, which keeps index 1 within the list.
    const bool secondIsDefault = (style & 256) && decoded.answers.size() > 1;
    decoded.defaultAnswer = decoded.answers[secondIsDefault ? 1 : 0];
    decoded.escapeAnswer = escapeOf(decoded.answers);
    return decoded;
}

QString buttonCaption(int answer) {
    switch (answer) {
    case vbCancel: return QStringLiteral("&Cancelar");
    case vbAbort: return QStringLiteral("&Anular");
    case vbRetry: return QStringLiteral("&Repetir");
    case vbIgnore: return QStringLiteral("&Ignorar");
    case vbYes: return QStringLiteral("&Sim");
    case vbNo: return QStringLiteral("&Não");
    // Takes vbOK and any number not listed above.
    default: return QStringLiteral("OK");
    }
}

}  // namespace ui
