#pragma once

#include "registries/PesquisaBase.h"

// The pick list of maintenance products, in description order; hands back the eight-digit
// code.
class PesquisaProdutoM : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaProdutoM(QWidget* parent = nullptr);
    ~PesquisaProdutoM() override;
};
