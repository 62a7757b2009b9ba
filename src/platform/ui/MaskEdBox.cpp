#include "platform/ui/MaskEdBox.h"

#include "platform/ui/AmountBox.h"

#include <QKeyEvent>
#include <QMouseEvent>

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
    // A date or a number in its mask is read whole, as an amount is.
    drawFigureWhole(*this);
}

QString MaskEdBox::text() const { return mask_.isEmpty() ? QLineEdit::text() : displayText(); }

QString MaskEdBox::emptyText() const {
    QString empty = mask_;
    empty.replace(u'#', promptChar).replace(u'X', promptChar);
    return empty;
}

void MaskEdBox::caretToFirstEmptyPlaceBefore() {
    if (mask_.isEmpty() || hasSelectedText()) return;
    const qsizetype firstEmpty = displayText().indexOf(promptChar);
    if (firstEmpty >= 0 && firstEmpty < cursorPosition()) setCursorPosition(int(firstEmpty));
}

void MaskEdBox::keyPressEvent(QKeyEvent* event) {
    const bool types = !event->text().isEmpty() && event->text().at(0).isPrint();
    if (types) caretToFirstEmptyPlaceBefore();
    TextBox::keyPressEvent(event);
}

// After the release: a drag that selects text is left as it is.
void MaskEdBox::mouseReleaseEvent(QMouseEvent* event) {
    TextBox::mouseReleaseEvent(event);
    caretToFirstEmptyPlaceBefore();
}

}  // namespace ui
