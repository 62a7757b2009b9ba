#pragma once

#include "registries/PesquisaBase.h"

// The pick list of employees, in name order under column headings; hands back the
// three-digit code.
class PesquisaFuncionario : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaFuncionario(QWidget* parent = nullptr);
    ~PesquisaFuncionario() override;
};
