#pragma once

#include "parties/FrmFichaFFuncionarioV.h"

class PaginaDeRelatorio;

// A supplier's ledger over the period chosen underneath: the lines of the
// employee's sheet over the supplier ledger of the payables. A double-click
// on a movement names the payable behind it; "&Imprimir" prints the lines of
// the list as they stand, under a page header.
class FrmFichaFornecedorV : public FrmFichaFFuncionarioV {
    Q_OBJECT
public:
    explicit FrmFichaFornecedorV(const FrmFichaFFuncionario& selecao, QWidget* parent = nullptr);
    ~FrmFichaFornecedorV() override;

    // The supplier's notes are its payable titles: the button opens the
    // lookup of the titles, for viewing only.
    ui::CommandButton* CmdConsultaNota;

    void cmdImprimir_Click() override;
    Q_SLOT void CmdConsultaNota_Click();

protected:
    void mostraDocumento(const QString& codigo) override;

private:
    void Cabecalho(PaginaDeRelatorio& pagina);
};
