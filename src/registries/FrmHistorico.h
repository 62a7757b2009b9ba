#pragma once

#include "registries/RegistroPadrao.h"

// The histories that name every ledger movement, by a three-digit code, with
// the type that signs their amounts: "C" credit or "D" debit. A new history is
// saved under the code on screen, so a code freed by a deletion can be used
// again.
class FrmHistorico : public RegistroPadrao {
    Q_OBJECT
public:
    explicit FrmHistorico(QWidget* parent = nullptr);
    ~FrmHistorico() override;

    ui::TextBox* TxtCodigo;
    ui::CommandButton* cmdPesquisa;
    ui::Label* LblTipo;
    ui::Label* LblLegendaTipo;
    ui::TextBox* TxtTipo;

    Q_SLOT void TxtTipo_KeyPress(int& keyAscii);
    Q_SLOT void TxtTipo_LostFocus();

protected:
    // Enter on a description shows its history or keeps the new one, and goes on to the type.
    void confirmaDescricao() override;

private:
    // A type other than "C" or "D" is refused and the box emptied.
    bool tipoAceito();
};
