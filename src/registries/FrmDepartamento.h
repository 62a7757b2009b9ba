#pragma once

#include "registries/RegistroPadrao.h"

// The departments of the company's staff, by a three-digit code that the
// window numbers at save time.
class FrmDepartamento : public RegistroPadrao {
    Q_OBJECT
public:
    explicit FrmDepartamento(QWidget* parent = nullptr);
    ~FrmDepartamento() override;

    ui::TextBox* TxtCodigo;
    ui::CommandButton* cmdPesquisa;
};
