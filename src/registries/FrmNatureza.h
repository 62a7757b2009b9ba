#pragma once

#include "registries/RegistroBuscaAoSair.h"

// The natures of operation named by waybills: a four-digit code that the
// user types, a description and an abbreviation. The window is always ready
// for a new nature unless it shows a stored one; entering the code box starts
// a new one.
class FrmNatureza : public RegistroBuscaAoSair {
    Q_OBJECT
public:
    explicit FrmNatureza(QWidget* parent = nullptr);
    ~FrmNatureza() override;

    ui::TextBox* TxtCodigo;
    ui::CommandButton* CmdCodigo;
    ui::Label* LblAbreviacao;
    ui::TextBox* TxtAbreviacao;

    void TxtChave_Change() override;
    void TxtChave_GotFocus() override;
    void TxtChave_LostFocus() override;
    void TxtChave_Click() override;
    Q_SLOT void TxtAbreviacao_KeyPress(int& keyAscii);

protected:
    void confirmaDescricao() override;
};
