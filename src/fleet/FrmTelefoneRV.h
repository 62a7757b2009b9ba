#pragma once

#include "registries/NumerosExtras.h"

class FrmVeiculoT;

// The three extra phones of the vehicle's owner on screen in FrmVeiculoT.
class FrmTelefoneRV : public NumerosExtras {
    Q_OBJECT
public:
    explicit FrmTelefoneRV(FrmVeiculoT& veiculo, QWidget* parent = nullptr);
    ~FrmTelefoneRV() override;

    ui::MaskEdBox* TxtTelefoneR1;
    ui::MaskEdBox* TxtTelefoneR2;
    ui::MaskEdBox* TxtTelefoneR3;
};
