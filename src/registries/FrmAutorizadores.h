#pragma once

#include "registries/RegistroPadrao.h"

// The people named as authoriser on payments, cheques and ledger entries:
// a three-digit code that the window numbers, a name and a position.
class FrmAutorizadores : public RegistroPadrao {
    Q_OBJECT
public:
    explicit FrmAutorizadores(QWidget* parent = nullptr);
    ~FrmAutorizadores() override;

    ui::TextBox* TxtCodigo;
    ui::TextBox* TxtNome;
    ui::Label* Label3;
    ui::TextBox* TxtCodCargo;
    ui::CommandButton* CmdPesquisa1;
    ui::Label* LblDescricao;

    // Saves the authoriser on screen as a new row.
    void ChecaGravacao();

    Q_SLOT void TxtCodCargo_Change();
    Q_SLOT void TxtCodCargo_GotFocus();
    Q_SLOT void TxtCodCargo_KeyPress(int& keyAscii);
    Q_SLOT void CmdPesquisa1_Click();

protected:
    void Form_Load() override;
    void confirmaDescricao() override;
    void exigeCodigosProprios() override;

private:
    // The code box shows the next free code, or its proposal is still to be made.
    bool naProposta() const;
    void criaCampoCargo();
    // Shows the position of the code in the position box; false when it is not stored.
    Resposta mostraCargo();
    void segueAposCargo();

    db::Recordset cargos_;
};
