#pragma once

#include "registries/RegistroPadrao.h"

// The account groups, the upper level of the classification of group and
// subgroup: a four-digit code that the window proposes, a description and
// a type, credit or debit.
class FrmGrupoFA : public RegistroPadrao {
    Q_OBJECT
public:
    explicit FrmGrupoFA(QWidget* parent = nullptr);
    ~FrmGrupoFA() override;

    ui::TextBox* TxtCodigo;
    ui::Label* LblTipo;
    ui::TextBox* TxtTipo;
    ui::Label* LblLegenda;

    void TxtChave_LostFocus() override;
    void TxtDescricao_GotFocus() override;
    Q_SLOT void TxtTipo_KeyPress(int& keyAscii);
    Q_SLOT void TxtTipo_LostFocus();

protected:
    void confirmaChave() override;
    void confirmaDescricao() override;

private:
    bool tipoValido();
};
