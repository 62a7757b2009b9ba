#pragma once

#include "registries/PesquisaBase.h"

// The pick list of histories, in description order; hands back the three-digit code.
class PesquisaHistorico : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaHistorico(QWidget* parent = nullptr);
    ~PesquisaHistorico() override;
};
