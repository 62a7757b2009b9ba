#pragma once

#include "shell/SelecaoRelatorio.h"

#include <memory>

class CaixasContaBancaria;

// The selection of a report on one bank account: the bank, agency and
// account boxes with their lookups and descriptions, a period, and the
// report on the screen or the printer. Emptying the bank after a printout
// starts the whole selection over; each report places the controls and says
// where the boxes send the focus.
class SelecaoDeConta : public SelecaoRelatorio {
    Q_OBJECT
public:
    ~SelecaoDeConta() override;

    ui::Label* Label10;
    ui::Label* Label11;
    ui::Label* Label12;
    ui::TextBox* TxtBanco;
    ui::Label* LblDescBanco;
    ui::CommandButton* CmdPesquisa1;
    ui::TextBox* TxtAgencia;
    ui::Label* LblDescAgencia;
    ui::CommandButton* CmdPesquisa2;
    ui::TextBox* TxtConta;
    ui::Label* LblDescConta;
    ui::CommandButton* CmdPesquisa3;
    ui::Label* Label3;
    ui::MaskEdBox* TxtDataInicial;
    ui::CommandButton* CmdCalendario2;
    ui::Label* Label1;
    ui::MaskEdBox* TxtDataFinal;
    ui::CommandButton* SSCommand1;

    void LimpaCampos() override;

protected:
    // The boxes of the account one under the other from `topo`, `passo`
    // apart; the period's boxes and labels are made, the window places them.
    SelecaoDeConta(const QString& nome, const QString& titulo, int topo, int passo, QWidget* parent);

    // The account's boxes; the window hands them over with `conduzRelatorio`.
    CaixasContaBancaria& chaves() { return *chaves_; }
    // The account's tables as the window loads; false after closing it.
    bool abreTabelas();

    QWidget* criterioPendente() const override;
    bool criteriosAceitos() override;
    Aviso semRegistros() const override;
    void aposRetorno() override;

private:
    std::unique_ptr<CaixasContaBancaria> chaves_;
};
