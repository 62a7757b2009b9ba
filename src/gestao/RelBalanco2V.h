#pragma once

#include "gestao/BalancoSemestre.h"
#include "gestao/RelBalanco.h"
#include "shell/SaidaEmGrade.h"

// The balance of one company over the current month and the five before it:
// a grid of one column per month that scrolls sideways under its headings,
// and its landscape printout. The months are fixed by today's date as the
// window loads.
class RelBalanco2V : public SaidaEmGrade {
    Q_OBJECT
public:
    explicit RelBalanco2V(RelBalanco::Escolha escolha, QWidget* parent = nullptr);
    ~RelBalanco2V() override;

    ui::TextBox* TxtEmpresa;
    ui::Label* LblEmpresa;

    // The page header; it leaves the count of lines on the page at 8.
    void Cabecalho(print::Printer& p);

    int Linha = 0;

protected:
    void preparaJanela() override;
    void compoeLista() override;
    // The rows are computed again for the paper's narrower month cells.
    void imprimeRelatorio(print::Printer& p) override;

private:
    FormaDoBalanco forma() const;

    RelBalanco::Escolha escolha_;
    QDate hoje_;
    std::vector<LancamentoDoSemestre> TabelaLancamentos;
};
