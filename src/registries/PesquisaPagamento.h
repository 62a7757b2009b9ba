#pragma once

#include "registries/PesquisaBase.h"

// The pick list of payment forms, in name order. It shows and hands back the code with
// three digits; callers bring it to the table's two before they seek it.
class PesquisaPagamento : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaPagamento(QWidget* parent = nullptr);
    ~PesquisaPagamento() override;
};
