#pragma once

#include "registries/NumerosExtras.h"

class FrmCliente;

// The three extra cellphones of the customer on screen in FrmCliente.
class FrmCelularR : public NumerosExtras {
    Q_OBJECT
public:
    explicit FrmCelularR(FrmCliente& cliente, QWidget* parent = nullptr);
    ~FrmCelularR() override;

    ui::MaskEdBox* TxtCelular1;
    ui::MaskEdBox* TxtCelular2;
    ui::MaskEdBox* TxtCelular3;
};
