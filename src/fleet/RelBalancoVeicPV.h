#pragma once

#include "shell/SaidaRelatorio.h"

class RelBalancoVeicP;
namespace ui {
class Label;
class TextBox;
}  // namespace ui

// The balance of one vehicle over a period, on screen and on the printer.
// The plate, the vehicle's name and the period are those of the selection
// window, which stays open underneath.
class RelBalancoVeicPV : public SaidaRelatorio {
    Q_OBJECT
public:
    explicit RelBalancoVeicPV(const RelBalancoVeicP& selecao, QWidget* parent = nullptr);
    ~RelBalancoVeicPV() override;

    ui::TextBox* TxtVeiculo;
    ui::TextBox* TxtDataInicial;
    ui::TextBox* TxtDataFinal;
    ui::Label* Label11;
    ui::Label* LblVeiculo;
    ui::Label* Label3;
    ui::Label* Label8;
    ui::ListBox* LstDescricao;
    ui::CommandButton* CmdImpressora;
    ui::CommandButton* CmdFechar;

    void CmdImpressora_Click();

protected:
    void preparaJanela() override;
    QStringList linhasDaLista() override;
    void imprimeRelatorio(print::Printer& impressora) override;

private:
    QStringList linhas(int larguraDescricao) const;
    // The page header of the printout.
    void Cabecalho(print::Printer& p);

    const RelBalancoVeicP& selecao_;
};
