#pragma once

#include "fleet/SelecaoVeiculo.h"

// The six-month vehicle balance: a vehicle, then its balance over the six
// months that end with the current one.
class RelBalancoVeicS : public SelecaoVeiculo {
    Q_OBJECT
public:
    explicit RelBalancoVeicS(QWidget* parent = nullptr);
    ~RelBalancoVeicS() override;

protected:
    Aviso semRegistros() const override;
    void aposSemRegistros() override;
    void mostra(const Periodo& periodo) override;
};
