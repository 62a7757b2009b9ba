#pragma once

#include "shell/SaidaRelatorio.h"

#include <QDate>

namespace ui {
class Label;
}  // namespace ui

// The balance of every vehicle whose ledger does not come to zero, from the
// first ledger row to today, on screen and on the printer.
class RelTotalDebitoV : public SaidaRelatorio {
    Q_OBJECT
public:
    explicit RelTotalDebitoV(QWidget* parent = nullptr);
    ~RelTotalDebitoV() override;

    ui::Label* LblVeiculo;
    ui::Label* LblSaldo;
    ui::ListBox* LstLanc;
    ui::CommandButton* CmdImpressora;
    ui::CommandButton* CmdFechar;

    void CmdImpressora_Click();

protected:
    void preparaJanela() override;
    QStringList linhasDaLista() override;
    void imprimeRelatorio(print::Printer& impressora) override;

private:
    // The page header; the first one fixes the printed width W.
    void ImprimeCabecalho(print::Printer& p);

    QDate inicio_;
    QDate fim_;
    int W = 0;
};
