#pragma once

#include "shell/ListagemCadastro.h"

// The vehicles' listing, or one vehicle's sheet, chosen by its plate.
class FrmListVeiculo : public ListagemCadastro {
    Q_OBJECT
public:
    explicit FrmListVeiculo(QWidget* parent = nullptr);
    ~FrmListVeiculo() override;
};
