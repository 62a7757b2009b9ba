#pragma once

#include "fleet/SelecaoVeiculo.h"

// The choice of a vehicle's ledger sheet: the plate (or the vehicle's second
// key) and a period; "&Visualizar" shows the sheet when the vehicle has a
// movement in the period. The window stays open under the sheet, whose
// maintenance reports take the vehicle shown here, and starts over after it.
class FrmFichaVeiculo : public SelecaoVeiculo {
    Q_OBJECT
public:
    explicit FrmFichaVeiculo(QWidget* parent = nullptr);
    ~FrmFichaVeiculo() override;

protected:
    Aviso semRegistros() const override;
    void aposSemRegistros() override;
    void mostra(const Periodo& periodo) override;
};
