#include "platform/ui/MultiLineTextBox.h"

#include "platform/ui/TextBox.h"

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
    connect(this, &QPlainTextEdit::textChanged, this, &MultiLineTextBox::keepToRules);
}

void MultiLineTextBox::setMaxLength(int length) {
    maxLength_ = std::max(length, 0);
    keepToRules();
}

void MultiLineTextBox::setProperCase(bool proper) {
    properCase_ = proper;
    keepToRules();
}

bool MultiLineTextBox::full() const {
    return maxLength_ > 0 && toPlainText().size() >= maxLength_ && !textCursor().hasSelection();
}

// A text typed, pasted or written by the window is put in proper case and
// cut to the longest the box takes.
void MultiLineTextBox::keepToRules() {
    if (rewriting_) return;
    rewriting_ = true;
    if (properCase_) writeInProperCase();
    if (maxLength_ > 0) dropPastMaxLength();
    rewriting_ = false;
}

void MultiLineTextBox::writeInProperCase() {
    const QString text = toPlainText();
    const QString proper = TextBox::properCase(text);
    if (proper == text) return;
    const int caret = std::min(int(textCursor().position()), int(proper.size()));
    setPlainText(proper);
    QTextCursor cursor = textCursor();
    cursor.setPosition(caret);
    setTextCursor(cursor);
}

// The characters past the limit are the ones just put in before the caret;
// a text set whole keeps its beginning.
void MultiLineTextBox::dropPastMaxLength() {
    const int excess = int(toPlainText().size()) - maxLength_;
    if (excess <= 0) return;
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
    if (enter && (enterLeaves_ || enterStays_ || (event->modifiers() & Qt::ControlModifier))) {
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
    const bool typesCharacter = !event->text().isEmpty() && event->text().at(0).isPrint();
    if ((typesCharacter || enter) && full()) return;
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineTextBox::leaveWithCtrlEnter() {
    emit ctrlEnter();
    if (hasFocus() && !enterStays_) focusNextChild();
}

}  // namespace ui
