#pragma once

#include <QPlainTextEdit>

// A free text of several lines (a quote's history, its observation): white
// on blue with the whole text selected while it has the focus, no leading
// blank. Ctrl+Enter leaves it, and Enter over a selection only moves the
// caret to the selection's end, so that a selected text is never replaced by
// a line break.
class CaixaDeTexto : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CaixaDeTexto(QWidget* pai = nullptr);

signals:
    void gotFocus();
    void ctrlEnter();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
