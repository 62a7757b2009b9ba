#pragma once

#include "registries/NumerosExtras.h"

class FrmFornecedor;

// The three extra phones of the supplier on screen in FrmFornecedor.
class FrmTelefoneF : public NumerosExtras {
    Q_OBJECT
public:
    explicit FrmTelefoneF(FrmFornecedor& fornecedor, QWidget* parent = nullptr);
    ~FrmTelefoneF() override;

    ui::MaskEdBox* TxtTelefoneT1;
    ui::MaskEdBox* TxtTelefoneT2;
    ui::MaskEdBox* TxtTelefoneT3;
};
