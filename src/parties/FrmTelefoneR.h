#pragma once

#include "registries/NumerosExtras.h"

class FrmCliente;

// The three extra phones of the customer on screen in FrmCliente.
class FrmTelefoneR : public NumerosExtras {
    Q_OBJECT
public:
    explicit FrmTelefoneR(FrmCliente& cliente, QWidget* parent = nullptr);
    ~FrmTelefoneR() override;

    ui::MaskEdBox* TxtTelefoneR1;
    ui::MaskEdBox* TxtTelefoneR2;
    ui::MaskEdBox* TxtTelefoneR3;
};
