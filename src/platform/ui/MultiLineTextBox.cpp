#include "platform/ui/MultiLineTextBox.h"

#include <QFocusEvent>
#include <QFont>
#include <QKeyEvent>
#include <QTextCursor>

#include <algorithm>

namespace ui {

namespace {

// The focus coming back with its window (a message box or a modal window
// closed) is no entry into the box.
bool isWindowSwitch(const QFocusEvent& event) {
    return event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason;
}

}  // namespace

MultiLineTextBox::MultiLineTextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setFont(QFont(QStringLiteral("Courier New"), 9));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
}

void MultiLineTextBox::setMaxLength(int length) {
    if (maxLength_ == 0 && length > 0) connect(this, &QPlainTextEdit::textChanged, this, &MultiLineTextBox::keepToMaxLength);
    maxLength_ = std::max(length, 0);
    keepToMaxLength();
}

// The characters past the limit are the ones just put in before the caret;
// a text set whole keeps its beginning.
void MultiLineTextBox::keepToMaxLength() {
    const int excess = int(toPlainText().size()) - maxLength_;
    if (maxLength_ == 0 || excess <= 0) return;
    QTextCursor cursor = textCursor();
    if (cursor.position() < excess) cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, excess);
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

void MultiLineTextBox::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    if (holdsFocus_ && isWindowSwitch(*event)) return;
    holdsFocus_ = true;
    emit gotFocus();
    if (!hasFocus()) return;  // the window sent the focus elsewhere
    setStyleSheet(QStringLiteral("color: white; background-color: rgb(0, 0, 128);"));
    if (entry_ == Entry::SelectAll)
        selectAll();
    else
        moveCursor(entry_ == Entry::CaretAtStart ? QTextCursor::Start : QTextCursor::End);
}

void MultiLineTextBox::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    if (isWindowSwitch(*event)) return;
    holdsFocus_ = false;
    setStyleSheet(QString());
}

void MultiLineTextBox::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (enterLeaves_ || (event->modifiers() & Qt::ControlModifier))) {
        leaveWithCtrlEnter();
        return;
    }
    if (enter && entry_ == Entry::SelectAll && textCursor().hasSelection()) {
        QTextCursor cursor = textCursor();
        cursor.setPosition(cursor.selectionEnd());
        setTextCursor(cursor);
        return;
    }
    if (event->key() == Qt::Key_Space && toPlainText().isEmpty()) return;
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineTextBox::leaveWithCtrlEnter() {
    emit ctrlEnter();
    if (hasFocus()) focusNextChild();
}

}  // namespace ui
