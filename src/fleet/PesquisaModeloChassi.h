#pragma once

#include "registries/PesquisaBase.h"

// The pick list of chassis models, in code order; hands back the three-digit
// code. The models come with the database, so there is no registry behind it.
class PesquisaModeloChassi : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaModeloChassi(QWidget* parent = nullptr);
    ~PesquisaModeloChassi() override;
};
