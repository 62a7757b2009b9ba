#pragma once

#include "registries/RegistroPadrao.h"

// The vehicle types, by a three-digit code that a new type always takes from
// the next free one. Opened from the vehicle registry's type box to register
// a type on the spot; the type saved goes back in CodigoSelecionadoTipoVeiculo.
class FrmTipoVeiculo : public RegistroPadrao {
    Q_OBJECT
public:
    explicit FrmTipoVeiculo(QWidget* parent = nullptr);
    ~FrmTipoVeiculo() override;

    ui::TextBox* TxtCodigo;
    ui::CommandButton* cmdPesquisa;
};
