#pragma once

#include "registries/PesquisaBase.h"

// The pick list of salesmen and mechanics, in name order; hands back the
// three-digit code.
class PesquisaVendedor : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaVendedor(QWidget* parent = nullptr);
    ~PesquisaVendedor() override;
};
