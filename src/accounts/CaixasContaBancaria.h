#pragma once

#include "platform/db/Recordset.h"

#include <QString>

class RegistroBase;

namespace ui {
class Label;
class TextBox;
}  // namespace ui

// The bank, agency and account boxes that name a bank account, as every
// window that keeps one has them: the bank code with its three digits, the
// agency under its bank and the account under both, each sought in its
// table with its description shown beside it, chosen in its lookup or
// registered on the spot. The window keeps the focus moves and whatever else
// it clears: each step says how it ended, and the window goes on from there.
class CaixasContaBancaria {
public:
    struct Caixas {
        ui::TextBox* banco = nullptr;
        ui::Label* descBanco = nullptr;
        ui::TextBox* agencia = nullptr;
        ui::Label* descAgencia = nullptr;
        ui::TextBox* conta = nullptr;
        ui::Label* descConta = nullptr;  // none where the holder is not shown beside the number
    };

    // How a step ended.
    enum class Resultado {
        Mostrada,       // a stored entry: its description is on screen
        NaoEncontrada,  // a code in the box that is not stored
        Recusada,       // the user would not register it: the box was emptied
        Vazia,          // nothing was chosen or registered: the box is empty
    };

    CaixasContaBancaria(RegistroBase& janela, Caixas caixas);

    // The tables the boxes seek in; false when one could not be opened.
    bool abreTabelas();

    // Seeks what the boxes hold, the bank code first given its zeros; a
    // stored entry's description goes beside its box.
    bool buscaBanco();
    bool buscaAgencia();
    bool buscaConta();
    bool procuraConta(const QString& banco, const QString& agencia, const QString& conta);
    // The accounts' table, standing on the account found last.
    db::Recordset& contas() { return contas_; }

    // Enter on a typed bank or agency: the seek, and for one that is not
    // stored the question and its registry.
    Resultado confirmaBanco();
    Resultado confirmaAgencia();
    // The lookups into their emptied boxes: the banks, the agencies of the
    // box's bank, the accounts of the box's bank and agency.
    Resultado pesquisaBanco();
    Resultado pesquisaAgencia();
    Resultado pesquisaConta();
    // The account registry, taking the box's bank and agency as it is entered.
    Resultado cadastraConta();

private:
    // The box given what a lookup or registry handed back, and sought.
    Resultado recebe(ui::TextBox* caixa, const QString& codigo, bool (CaixasContaBancaria::*busca)());

    RegistroBase& janela_;
    Caixas caixas_;
    db::Recordset bancos_;
    db::Recordset agencias_;
    db::Recordset contas_;
};
