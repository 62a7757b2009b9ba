#pragma once

#include "registries/NumerosExtras.h"

class FrmVeiculoT;

// The three extra cellphones of the vehicle's owner on screen in FrmVeiculoT.
class FrmCelularTV : public NumerosExtras {
    Q_OBJECT
public:
    explicit FrmCelularTV(FrmVeiculoT& veiculo, QWidget* parent = nullptr);
    ~FrmCelularTV() override;

    ui::MaskEdBox* TxtCelular1;
    ui::MaskEdBox* TxtCelular2;
    ui::MaskEdBox* TxtCelular3;
};
