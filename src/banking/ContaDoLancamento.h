#pragma once

#include "registries/CaixasContaBancaria.h"

#include <memory>

class QuadroDeLancamento;
class RegistroBase;

namespace ui {
class CommandButton;
class Label;
class TextBox;
}  // namespace ui

// The bank, agency and account rows of the windows that post straight to a
// bank account, named as those windows name them: each code with its lookup
// button and description, and "Pesquisa Contas" beside the bank, which picks
// the three together. The boxes answer the user themselves.
class ContaDoLancamento {
public:
    ui::TextBox* TxtBanco;
    ui::CommandButton* CmdPesquisa3;
    ui::Label* LblDescBanco;
    ui::CommandButton* CmdPesquisaContaC;
    ui::TextBox* TxtAgencia;
    ui::CommandButton* CmdPesquisa4;
    ui::Label* LblDescAgencia;
    ui::TextBox* TxtConta;
    ui::CommandButton* CmdPesquisa5;
    ui::Label* LblDescConta;

protected:
    ContaDoLancamento();
    ~ContaDoLancamento();

    // The three rows laid out in the window's frame, at the tops given, and
    // the boxes that answer for them.
    void criaConta(RegistroBase& janela, const QuadroDeLancamento& quadro, int topoBanco, int topoAgencia,
                   int topoConta);
    // How the boxes are handed over to answer the user: with the three
    // lookup buttons; the window adds where it goes on from.
    CaixasContaBancaria::Conducao conducaoDaConta() const;

    std::unique_ptr<CaixasContaBancaria> chaves_;
};
