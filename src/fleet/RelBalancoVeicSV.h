#pragma once

#include "fleet/BalancoVeiculo.h"
#include "platform/ui/Form.h"

class QScrollBar;
class RelBalancoVeicS;
namespace print {
class Printer;
}
namespace ui {
class CommandButton;
class Label;
class ListBox;
class TextBox;
}  // namespace ui

// The six-month balance of one vehicle: a line per history and a column per
// month, the revenue and expense totals of each month and its balance, on a
// grid that scrolls sideways and on landscape pages. The plate and the
// vehicle's name are those of the selection window, open underneath.
class RelBalancoVeicSV : public ui::Form {
    Q_OBJECT
public:
    explicit RelBalancoVeicSV(const RelBalancoVeicS& selecao, QWidget* parent = nullptr);
    ~RelBalancoVeicSV() override;

    ui::TextBox* TxtVeiculo;
    ui::Label* Label11;
    ui::Label* LblVeiculo;
    ui::Label* LblCodigo;
    ui::Label* LblDesc;
    ui::Label* LblMes6;
    ui::Label* LblMes5;
    ui::Label* LblMes4;
    ui::Label* LblMes3;
    ui::Label* lblMes2;
    ui::Label* LblMes1;
    ui::ListBox* LstDescricao;
    QScrollBar* Barra;
    ui::CommandButton* CmdImpressora;
    ui::CommandButton* CmdFechar;

    void Cabecalho();
    Q_SLOT void CmdImpressora_Click();
    Q_SLOT void Barra_Change();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    void CarregaLancamentos();
    void MostraBalancete();
    void ImprimeBalancete();
    void VerificaQuebraPagina();

    const RelBalancoVeicS& selecao_;
    int larguraDaGrade_ = 0;  // in twips, before the grid slides
    BalancoSemestral balanco_;
    print::Printer* impressora_ = nullptr;
};
