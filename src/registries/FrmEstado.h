#pragma once

#include "registries/RegistroPadrao.h"

// The states, by their two-letter sigla and their name.
class FrmEstado : public RegistroPadrao {
    Q_OBJECT
public:
    explicit FrmEstado(QWidget* parent = nullptr);
    ~FrmEstado() override;

    ui::TextBox* TxtSigla;
};
