#pragma once

#include "registries/NumerosExtras.h"

class FrmAgencia;

// The three extra phones of the agency on screen in FrmAgencia.
class FrmTelefone1 : public NumerosExtras {
    Q_OBJECT
public:
    explicit FrmTelefone1(FrmAgencia& agencia, QWidget* parent = nullptr);
    ~FrmTelefone1() override;

    ui::MaskEdBox* TxtTelefoneR1;
    ui::MaskEdBox* TxtTelefoneR2;
    ui::MaskEdBox* TxtTelefoneR3;
};
