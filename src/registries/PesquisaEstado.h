#pragma once

#include "registries/PesquisaBase.h"

// The pick list of states, in name order; hands back the sigla.
class PesquisaEstado : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaEstado(QWidget* parent = nullptr);
    ~PesquisaEstado() override;
};
