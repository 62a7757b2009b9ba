#pragma once

#include "platform/ui/Form.h"

class RelBalancoVeicP;
namespace print {
class Printer;
}
namespace ui {
class CommandButton;
class Label;
class ListBox;
class TextBox;
}  // namespace ui

// The balance of one vehicle over a period, on screen and on the printer.
// The plate, the vehicle's name and the period are those of the selection
// window, which stays open underneath.
class RelBalancoVeicPV : public ui::Form {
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

    // The page header of the printout.
    void Cabecalho();
    void CmdImpressora_Click();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    QStringList linhas(int larguraDescricao) const;
    void MostraBalanco();
    void ImprimeBalanco();
    void VerificaFimPagina();

    const RelBalancoVeicP& selecao_;
    print::Printer* impressora_ = nullptr;
};
