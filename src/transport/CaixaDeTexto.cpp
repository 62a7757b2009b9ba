#include "transport/CaixaDeTexto.h"

#include <QFont>
#include <QKeyEvent>
#include <QTextCursor>

CaixaDeTexto::CaixaDeTexto(QWidget* pai) : QPlainTextEdit(pai) {
    setFont(QFont(QStringLiteral("Courier New"), 9));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
}

void CaixaDeTexto::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    emit gotFocus();
    if (!hasFocus()) return;  // the window sent the focus elsewhere
    setStyleSheet(QStringLiteral("color: white; background-color: rgb(0, 0, 128);"));
    selectAll();
}

void CaixaDeTexto::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    setStyleSheet(QString());
}

void CaixaDeTexto::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & Qt::ControlModifier)) {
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
