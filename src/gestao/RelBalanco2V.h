#pragma once

#include "gestao/BalancoSemestre.h"
#include "gestao/RelBalanco.h"
#include "platform/ui/Form.h"

class QScrollBar;
namespace print {
class Printer;
}
namespace ui {
class CommandButton;
class Label;
class ListBox;
class TextBox;
}  // namespace ui

// The balance of one company over the current month and the five before it:
// a grid of one column per month that scrolls sideways under its headings,
// and its landscape printout. The months are fixed by today's date as the
// window loads.
class RelBalanco2V : public ui::Form {
    Q_OBJECT
public:
    explicit RelBalanco2V(RelBalanco::Escolha escolha, QWidget* parent = nullptr);
    ~RelBalanco2V() override;

    ui::TextBox* TxtEmpresa;
    ui::Label* Label11;
    ui::Label* LblEmpresa;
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

    // The page header; it leaves the count of lines on the page at 8.
    void Cabecalho(print::Printer& p);
    Q_SLOT void CmdImpressora_Click();
    Q_SLOT void Barra_Change();

    int Linha = 0;

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    FormaDoBalanco forma() const;
    void MostraBalancete();
    void ImprimeBalancete(print::Printer& p);

    RelBalanco::Escolha escolha_;
    QDate hoje_;
    int passo_ = 0;
    std::vector<LancamentoDoSemestre> TabelaLancamentos;
};
