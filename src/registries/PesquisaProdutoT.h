#pragma once

#include "registries/PesquisaBase.h"

// The pick list of freight products, in description order; hands back the three-digit code.
class PesquisaProdutoT : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaProdutoT(QWidget* parent = nullptr);
    ~PesquisaProdutoT() override;
};
