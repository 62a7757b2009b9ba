#pragma once

#include "registries/PesquisaBase.h"

// The pick list of authorisers, in name order; hands back the three-digit code.
class PesquisaAutorizador : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaAutorizador(QWidget* parent = nullptr);
    ~PesquisaAutorizador() override;
};
