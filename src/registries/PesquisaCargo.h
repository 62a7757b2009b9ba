#pragma once

#include "registries/PesquisaBase.h"

// The pick list of positions, in description order; hands back the three-digit code.
class PesquisaCargo : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaCargo(QWidget* parent = nullptr);
    ~PesquisaCargo() override;
};
