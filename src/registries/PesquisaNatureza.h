#pragma once

#include "registries/PesquisaBase.h"

// The pick list of natures of operation, in description order; hands back the
// four-character code as stored. Only a double click or Enter picks, and the
// function keys are left alone.
class PesquisaNatureza : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaNatureza(QWidget* parent = nullptr);
    ~PesquisaNatureza() override;
};
