#pragma once

#include "registries/RegistroBuscaAoSair.h"

// The positions (job titles) of employees and authorisers, by a three-digit
// code that the window numbers. Leaving a box does the searching here: the
// code box shows the position of its code, the description box the position
// of its description, and Enter only moves on.
class FrmCargo : public RegistroBuscaAoSair {
    Q_OBJECT
public:
    explicit FrmCargo(QWidget* parent = nullptr);
    ~FrmCargo() override;

    ui::TextBox* TxtCodigo;
    ui::CommandButton* CmdCodigo;

    // Back in the code box, with the next free code when it is empty.
    void LimpaCamposFoco() override;
};
