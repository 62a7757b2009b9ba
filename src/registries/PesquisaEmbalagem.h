#pragma once

#include "registries/PesquisaBase.h"

// The pick list of packaging, in abbreviation order; hands back the abbreviation, the
// packaging's key.
class PesquisaEmbalagem : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaEmbalagem(QWidget* parent = nullptr);
    ~PesquisaEmbalagem() override;
};
