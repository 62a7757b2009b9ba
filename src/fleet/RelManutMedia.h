#pragma once

#include "fleet/SelecaoManutencao.h"

namespace ui {
class CompletingTextBox;
}

// The average consumption of each product on one vehicle in a period: the
// plate, completed from the registry as it is typed, and the period.
class RelManutMedia : public SelecaoManutencao {
    Q_OBJECT
public:
    explicit RelManutMedia(QWidget* parent = nullptr);
    ~RelManutMedia() override;

    ui::Label* LblVeiculo;
    ui::CompletingTextBox* TxtVeiculo;
    ui::CommandButton* CmdVeiculo;
    ui::Label* LblDescVeiculo;

    void LimpaFiltro() override;

protected:
    bool existe(const Periodo& periodo) override;
    void mostra(const Periodo& periodo) override;
    bool imprime(const Periodo& periodo) override;
};
