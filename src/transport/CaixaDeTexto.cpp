/*
 * A multi-line text box that colours itself and selects its whole text on entry, and goes back to
 * its plain look on leaving. Both focus handlers let the base class act first and then ignore
 * window switches, so a message box closing neither reselects the text nor moves the caret.
 */
#include "transport/CaixaDeTexto.h"

#include <QFocusEvent>
#include <QFont>
#include <QKeyEvent>
#include <QTextCursor>

CaixaDeTexto::CaixaDeTexto(QWidget* pai) : QPlainTextEdit(pai) {
    setFont(QFont(QStringLiteral("Courier New"), 9));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
}

namespace {

// The focus coming back with its window (a message box or a modal window
// closed) is no entry into the box.
bool trocaDeJanela(const QFocusEvent& event) {
    return event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason;
}

}  // namespace

void CaixaDeTexto::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    if (trocaDeJanela(*event)) return;
    // Emitted before the colours are set, because a connected slot may send the focus away. The
    // nested focusOutEvent has then already cleared the style, and colouring now would leave an
    // unfocused box blue.
    emit gotFocus();
    if (!hasFocus()) return;  // the window sent the focus elsewhere
    setStyleSheet(QStringLiteral("color: white; background-color: rgb(0, 0, 128);"));
    selectAll();
}

void CaixaDeTexto::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    if (trocaDeJanela(*event)) return;
    setStyleSheet(QString());
}

void CaixaDeTexto::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & Qt::ControlModifier)) {
        // Tested before the selection: entry selects the whole text, so otherwise the first
        // Ctrl+Enter would only move the caret.
        emit ctrlEnter();
        return;
    }
    if (enter && textCursor().hasSelection()) {
        QTextCursor cursor = textCursor();
        cursor.setPosition(cursor.selectionEnd());
        setTextCursor(cursor);
        return;
    }
    if (event->key() == Qt::Key_Space && toPlainText().isEmpty()) return;
    QPlainTextEdit::keyPressEvent(event);
}
