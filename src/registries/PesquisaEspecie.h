#pragma once

#include "registries/PesquisaBase.h"

// The pick list of species, in name order; hands back the three-digit code. It leaves the function keys alone.
class PesquisaEspecie : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaEspecie(QWidget* parent = nullptr);
    ~PesquisaEspecie() override;
};
