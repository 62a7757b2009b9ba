#pragma once

#include "registries/RegistroPadrao.h"

// The banks, by the three-digit code the user types, with a name and an
// abbreviation that the other windows show.
class FrmBanco : public RegistroPadrao {
    Q_OBJECT
public:
    explicit FrmBanco(QWidget* parent = nullptr);
    ~FrmBanco() override;

    ui::TextBox* TxtCodigo;
    ui::CommandButton* cmdPesquisa;
    ui::TextBox* TxtBanco;
    ui::Label* LblAbreviacao;
    ui::TextBox* TxtAbreviacao;

    Q_SLOT void TxtAbreviacao_KeyPress(int& keyAscii);

protected:
    // Enter on a name shows its bank or starts a new one, and moves on to the abbreviation.
    void confirmaDescricao() override;
    void pesquisaPelaDescricao() override;
};
