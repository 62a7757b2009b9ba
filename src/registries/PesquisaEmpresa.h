#pragma once

#include "registries/PesquisaBase.h"

// The pick list of companies, by their abbreviation; hands back the three-digit code.
class PesquisaEmpresa : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaEmpresa(QWidget* parent = nullptr);
    ~PesquisaEmpresa() override;
};
