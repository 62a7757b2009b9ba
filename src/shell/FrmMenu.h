#pragma once

#include "shell/MenuPrincipal.h"

namespace ui {
class Frame;
class Label;
class ListBox;
}

// The main menu of level-1 users: it reaches most of the system, and its
// agenda lists the contacts with customers that are scheduled and not yet
// done. A double click on a line opens that customer's follow-up sheet, from
// which the contact is settled; the agenda is built again when it closes.
class FrmMenu : public MenuPrincipal {
    Q_OBJECT
public:
    explicit FrmMenu(EncerraPrograma encerra = {}, QWidget* parent = nullptr);

    ui::Frame* Frame1;
    ui::ListBox* LstDados;
    ui::Frame* SSFrame6;

    void MontaAgenda();
    Q_SLOT void LstDados_DblClick();

protected:
    void Form_Load() override;

private:
    void criaMenuCadastros();
    void criaMenusMovimentacoes();
    void criaMenuRelatorios();
    void criaMenuGerenciais();
    void criaBotoes();
    void criaAgenda();
    void criaPlanilhas();
};
