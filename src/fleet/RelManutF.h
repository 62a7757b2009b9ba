#pragma once

#include "fleet/SelecaoManutencao.h"

// The maintenance notes of one supplier in a period: the supplier's code,
// the period, then the notes on screen or on the printer.
class RelManutF : public SelecaoManutencao {
    Q_OBJECT
public:
    explicit RelManutF(QWidget* parent = nullptr);
    ~RelManutF() override;

    ui::Label* LblFornecedor;
    ui::TextBox* TxtFornecedor;
    ui::CommandButton* CmdFornecedor;
    ui::Label* LblDescFornecedor;

    void LimpaFiltro() override;

protected:
    bool existe(const Periodo& periodo) override;
    void mostra(const Periodo& periodo) override;
    bool imprime(const Periodo& periodo) override;
};
