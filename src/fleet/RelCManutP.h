#pragma once

#include "core/VeiculoDaFicha.h"
#include "fleet/SelecaoManutencao.h"

// The maintenance notes of the vehicle whose ledger sheet is open that hold
// one product: the product's code, then the notes on screen or printed.
class RelCManutP : public SelecaoManutencao {
    Q_OBJECT
    Q_PROPERTY(VeiculoDaFicha Veiculo MEMBER Veiculo)
public:
    explicit RelCManutP(QWidget* parent = nullptr);
    ~RelCManutP() override;

    ui::Label* LblProduto;
    ui::TextBox* TxtProduto;
    ui::CommandButton* CmdProduto;
    ui::Label* LblDescProduto;

    // The vehicle of the ledger sheet that opens the window.
    VeiculoDaFicha Veiculo;

    void LimpaFiltro() override;

protected:
    bool criteriosAceitos() override;
    bool existe(const Periodo& periodo) override;
    void mostra(const Periodo& periodo) override;
    bool imprime(const Periodo& periodo) override;
};
