#include "platform/ui/MaskEdBox.h"

#include <QKeyEvent>

namespace ui {

namespace {

// Qt gives these characters a meaning in an input mask; a literal of ours
// that is one of them is escaped.
const QString qtMaskSpecials = QStringLiteral("AaNnXx90DdHhBb#><!\\[]{}");

QString qtInputMask(const QString& mask) {
    if (mask.isEmpty()) return QString();
    // Letters are taken as capitals; digits and literals are not touched by it.
    QString qtMask = mask.contains(u'X') ? QStringLiteral(">") : QString();
    for (QChar c : mask) {
        if (c == u'#') {
            qtMask += u'0';
            continue;
        }
        if (c == u'X') {
            qtMask += u'n';
            continue;
        }
        if (qtMaskSpecials.contains(c)) qtMask += u'\\';
        qtMask += c;
    }
    return qtMask + u';' + MaskEdBox::promptChar;
}

}  // namespace

MaskEdBox::MaskEdBox(QWidget* parent) : TextBox(parent) {}

void MaskEdBox::setMask(const QString& mask) {
    mask_ = mask;
    setInputMask(qtInputMask(mask));
}

QString MaskEdBox::text() const { return mask_.isEmpty() ? QLineEdit::text() : displayText(); }

QString MaskEdBox::emptyText() const {
    QString empty = mask_;
    empty.replace(u'#', promptChar).replace(u'X', promptChar);
    return empty;
}

// A box given its text by the window has its caret at the end, past every
// place: what is typed then goes to the first empty place, not nowhere.
void MaskEdBox::keyPressEvent(QKeyEvent* event) {
    const bool types = !event->text().isEmpty() && event->text().at(0).isPrint();
    if (types && !mask_.isEmpty() && !hasSelectedText()) {
        const QString shown = displayText();
        if (shown.indexOf(promptChar, cursorPosition()) < 0) {
            const qsizetype firstEmpty = shown.indexOf(promptChar);
            if (firstEmpty >= 0) setCursorPosition(int(firstEmpty));
        }
    }
    TextBox::keyPressEvent(event);
}

}  // namespace ui
