#pragma once

#include "fleet/FichaDoVeiculo.h"
#include "platform/ui/Form.h"

#include <vector>

class FrmFichaVeiculo;
class PaginaDeRelatorio;
namespace print {
class Printer;
}
namespace ui {
class CommandButton;
class Label;
class ListBox;
}  // namespace ui

// A vehicle's ledger over the period chosen in its selection window, which
// stays open underneath: the opening balance, each movement with the
// vehicle's running balance and its observation or maintenance note, and the
// period's and the general totals. A double-click on a note's movement
// previews the note; the buttons open the ledger entry, the notes and the
// maintenance reports; "&Imprimir" prints the sheet read afresh.
class FrmFichaVeiculoV : public ui::Form {
    Q_OBJECT
public:
    explicit FrmFichaVeiculoV(const FrmFichaVeiculo& selecao, QWidget* parent = nullptr);
    ~FrmFichaVeiculoV() override;

    ui::Label* Label6;
    ui::Label* LblVeiculo;
    ui::Label* Label1;
    ui::Label* Label2;
    ui::Label* Label3;
    ui::Label* Label4;
    ui::Label* Label5;
    ui::ListBox* LstLanc;
    ui::CommandButton* CmdLancFicha;
    ui::CommandButton* CmdManutVeic;
    ui::CommandButton* CmdConsultaProduto;
    ui::CommandButton* CmdFichaFornecedor;
    ui::CommandButton* CmdMediaConsumo;
    ui::CommandButton* cmdImprimir;
    ui::CommandButton* cmdVoltar;

    void MostraLancamentos();
    Q_SLOT void LstLanc_DblClick();
    Q_SLOT void CmdLancFicha_Click();
    Q_SLOT void CmdManutVeic_Click();
    Q_SLOT void CmdConsultaProduto_Click();
    Q_SLOT void cmdImprimir_Click();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    bool leFicha(FichaDoVeiculo& ficha);
    void Cabecalho(PaginaDeRelatorio& pagina);
    void imprime(const FichaDoVeiculo& ficha);
    void desenha(print::Printer& p, const FichaDoVeiculo& ficha);

    const FrmFichaVeiculo& selecao_;
    // The sheet on screen and the movement behind each of its lines.
    FichaDoVeiculo ficha_;
    std::vector<const LancamentoDoVeiculo*> lancamentos_;
};
