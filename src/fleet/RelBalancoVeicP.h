#pragma once

#include "fleet/SelecaoVeiculo.h"

// The vehicle balance by period: a vehicle and a period of processing dates,
// then the balance on screen.
class RelBalancoVeicP : public SelecaoVeiculo {
    Q_OBJECT
public:
    explicit RelBalancoVeicP(QWidget* parent = nullptr);
    ~RelBalancoVeicP() override;

protected:
    Aviso semRegistros() const override;
    void mostra(const Periodo& periodo) override;
};
