#pragma once

#include "registries/PesquisaBase.h"

// The pick list of vehicle types, in description order; hands back the
// three-digit code.
class PesquisaTipoVeiculo : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaTipoVeiculo(QWidget* parent = nullptr);
    ~PesquisaTipoVeiculo() override;
};
