#pragma once

#include "fleet/BalancoVeiculo.h"
#include "shell/SaidaEmGrade.h"

class RelBalancoVeicS;

// The six-month balance of one vehicle: a line per history and a column per
// month, the revenue and expense totals of each month and its balance, on a
// grid that scrolls sideways and on landscape pages. The plate and the
// vehicle's name are those of the selection window, open underneath.
class RelBalancoVeicSV : public SaidaEmGrade {
    Q_OBJECT
public:
    explicit RelBalancoVeicSV(const RelBalancoVeicS& selecao, QWidget* parent = nullptr);
    ~RelBalancoVeicSV() override;

    ui::TextBox* TxtVeiculo;
    ui::Label* LblVeiculo;

protected:
    void Form_Load() override;
    void preparaJanela() override;
    void compoeLista() override;
    // Prints the grid built when the window opened; the ledger is not read again.
    void imprimeRelatorio(print::Printer& impressora) override;

private:
    void mostraBalancete();
    void Cabecalho(print::Printer& p);
    void VerificaQuebraPagina(print::Printer& p);

    const RelBalancoVeicS& selecao_;
    BalancoSemestral balanco_;
};
