#pragma once

#include "registries/RegistroBuscaAoSair.h"

// The colours of trucks and trailers, by a three-digit code. Leaving a box
// does the searching: the code box shows the colour of its code, the
// description box the colour of its name, so a name is never stored twice.
// The window is always ready for a new colour unless it shows a stored one.
class FrmCor : public RegistroBuscaAoSair {
    Q_OBJECT
public:
    explicit FrmCor(QWidget* parent = nullptr);
    ~FrmCor() override;

    ui::TextBox* TxtCodigo;
    ui::CommandButton* CmdCodigo;

    // A click in the code box changes nothing: entering it already started a new colour.
    void TxtChave_Click() override {}
};
