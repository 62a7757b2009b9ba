#pragma once

#include "parties/FrmFichaFFuncionario.h"

// The choice of a supplier's ledger sheet: the supplier by code or by trade
// name and the period; the sheet is the supplier's own.
class FrmFichaFornecedor : public FrmFichaFFuncionario {
    Q_OBJECT
public:
    explicit FrmFichaFornecedor(QWidget* parent = nullptr);
    ~FrmFichaFornecedor() override;

protected:
    void mostra(const Periodo& periodo) override;
};
