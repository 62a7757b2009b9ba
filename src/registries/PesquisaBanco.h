#pragma once

#include "registries/PesquisaBase.h"

// The pick list of banks, in name order; hands back the three-digit code.
class PesquisaBanco : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaBanco(QWidget* parent = nullptr);
    ~PesquisaBanco() override;
};
