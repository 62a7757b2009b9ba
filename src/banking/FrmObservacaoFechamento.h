#pragma once

#include "platform/ui/Form.h"

#include <QString>

namespace ui {
class CommandButton;
class MultiLineTextBox;
}  // namespace ui

// The editor of a day's closing note: the opener puts the note into Texto,
// shows the editor and reads Texto back when Confirmado says the user chose
// OK; Cancel, Esc or closing the window leave the note as it was.
class FrmObservacaoFechamento : public ui::Form {
    Q_OBJECT
public:
    explicit FrmObservacaoFechamento(QWidget* parent = nullptr);
    ~FrmObservacaoFechamento() override;

    ui::MultiLineTextBox* TxtObservacao;
    ui::CommandButton* CmdOk;
    ui::CommandButton* CmdCancelar;

    QString Texto;
    bool Confirmado = false;

    Q_SLOT void CmdOk_Click();
    Q_SLOT void CmdCancelar_Click();

protected:
    void Form_Load() override;
};
