#pragma once

#include "shell/ListagemCadastro.h"

// The drivers' listing, or one driver's sheet.
class FrmListMotorista : public ListagemCadastro {
    Q_OBJECT
public:
    explicit FrmListMotorista(QWidget* parent = nullptr);
    ~FrmListMotorista() override;
};
