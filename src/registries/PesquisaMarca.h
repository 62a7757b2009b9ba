#pragma once

#include "registries/PesquisaBase.h"

// The pick list of brands, in description order; hands back the three-digit code.
class PesquisaMarca : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaMarca(QWidget* parent = nullptr);
    ~PesquisaMarca() override;
};
