#pragma once

#include "gestao/BalancoPeriodo.h"
#include "gestao/RelBalanco.h"
#include "shell/SaidaRelatorio.h"

#include <vector>

namespace ui {
class Label;
class TextBox;
}  // namespace ui

// The balance of one company over a period, on screen and on the printer:
// the company's entries by budget group and subgroup with the receipts, the
// expenses and the balance, analytic (every subgroup) or synthetic (groups
// only). The entries are read once as the window loads; the printout walks
// the same entries.
class RelBalancoV : public SaidaRelatorio {
    Q_OBJECT
public:
    explicit RelBalancoV(RelBalanco::Escolha escolha, QWidget* parent = nullptr);
    ~RelBalancoV() override;

    ui::TextBox* TxtEmpresa;
    ui::TextBox* TxtDataInicial;
    ui::TextBox* TxtDataFinal;
    ui::Label* Label11;
    ui::Label* LblEmpresa;
    ui::Label* LblTituloDescricao;
    ui::Label* LblTituloValor;
    ui::ListBox* LstDescricao;
    ui::CommandButton* CmdImpressora;
    ui::CommandButton* CmdFechar;

    // The page header; it leaves the count of lines on the page at 8.
    void Cabecalho(print::Printer& p);
    void CmdImpressora_Click();

    int Linha = 0;

protected:
    void preparaJanela() override;
    QStringList linhasDaLista() override;
    void imprimeRelatorio(print::Printer& impressora) override;

private:
    FormaDoBalanco forma() const;

    RelBalanco::Escolha escolha_;
    std::vector<LancamentoDoBalanco> TabelaLancamentos;
};
