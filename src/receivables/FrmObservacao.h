#pragma once

#include "platform/ui/Form.h"

#include <QString>

class QPlainTextEdit;

namespace ui {
class CommandButton;
}

// The observation editor: one free text of any number of lines. The opener
// hands it the text before showing it and takes the text back afterwards;
// closing always keeps what the box holds, there is no cancel. An opener may
// name the text in the caption, and may lock the box for a text that is only
// read: then nothing, not even Limpar, changes it.
class FrmObservacao : public ui::Form {
    Q_OBJECT
public:
    explicit FrmObservacao(QWidget* parent = nullptr);
    ~FrmObservacao() override;

    QPlainTextEdit* TxtObservacao;
    ui::CommandButton* CmdLimpar;

    // Shows the editor modally on the text and returns the text it closed with.
    QString edita(const QString& texto);

    Q_SLOT void CmdLimpar_Click();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
};
