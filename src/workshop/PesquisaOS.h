#pragma once

#include "registries/PesquisaBase.h"

namespace ui {
class ComboBox;
class CommandButton;
}  // namespace ui

// The service orders of one month, open, finished or all, newest day first;
// a double click or Enter hands the order's number back in
// CodigoSelecionadoOS. The years run from 1990 to next year, and stepping
// past either end of the months or the years wraps round.
class PesquisaOS : public PesquisaBase {
    Q_OBJECT
public:
    static constexpr int PrimeiroAno = 1990;

    explicit PesquisaOS(QWidget* parent = nullptr);
    ~PesquisaOS() override;

    ui::LongListBox* const LstDados;
    ui::Label* LblFiltro;
    ui::ComboBox* CmbFiltro;
    ui::ComboBox* CmbMes;
    ui::ComboBox* CmbAno;
    ui::CommandButton* CmdAA;
    ui::CommandButton* CmdAM;
    ui::CommandButton* CmdCur;
    ui::CommandButton* CmdPM;
    ui::CommandButton* CmdPA;
    ui::Label* LblOrdens;

    // Lists the orders of the month (1 to 12; any other matches none) and
    // year. Orders a file another desk holds keeps unread leave the list, the
    // boxes and the caption on the period listed before.
    void ListaOrdens(int mes, int ano);
    Q_SLOT void CmdAA_Click();
    Q_SLOT void CmdAM_Click();
    Q_SLOT void CmdCur_Click();
    Q_SLOT void CmdPM_Click();
    Q_SLOT void CmdPA_Click();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    QVariantList parametrosDaConsulta() const override;
    QString textoDaLinha(const db::Recordset& rs) const override;
    // Read again once a held file is free, the list is counted anew.
    void listou() override { mostraContagem(); }

private:
    void criaControles();
    void selecao_Change();
    void mostraContagem();
    // The boxes show the period and filter listed.
    void mostraSelecao();
    int mesEscolhido() const;
    int anoEscolhido() const;
    int anoAntes() const;
    int anoDepois() const;

    bool ListaLiberada = true;
    // What the list shows: the month, the year and the filter it was read by.
    int mes_ = 0;
    int ano_ = 0;
    int filtro_ = 0;
};
