#pragma once

#include "registries/NumerosExtras.h"

class FrmFornecedor;

// The three extra cellphones of the supplier on screen in FrmFornecedor, each
// with the person reached at it.
class FrmCelularF : public NumerosExtras {
    Q_OBJECT
public:
    explicit FrmCelularF(FrmFornecedor& fornecedor, QWidget* parent = nullptr);
    ~FrmCelularF() override;

    ui::MaskEdBox* TxtCelular1;
    ui::TextBox* TxtContato1;
    ui::MaskEdBox* TxtCelular2;
    ui::TextBox* TxTContato2;
    ui::MaskEdBox* TxtCelular3;
    ui::TextBox* TxtContato3;
    ui::Label* LblUf;
    ui::Label* Label2;
};
