#pragma once

#include "fleet/SelecaoVeiculo.h"

// The six-month vehicle balance: a vehicle, then its balance over the six
// months that end with the current one.
class RelBalancoVeicS : public SelecaoVeiculo {
    Q_OBJECT
public:
    explicit RelBalancoVeicS(QWidget* parent = nullptr);
    ~RelBalancoVeicS() override;

    void CmdVideo_Click() override;

protected:
    QWidget* aposVeiculo() const override;
};
