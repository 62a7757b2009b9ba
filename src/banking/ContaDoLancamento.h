#pragma once

#include "registries/CaixaDeRegistro.h"
#include "registries/CaixasContaBancaria.h"
#include "registries/ColunasDoRegistro.h"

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
// the three together. The boxes answer the user themselves, and the window's
// write checks them with its other code boxes.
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
    // The account's rows of the window's field table, each lookup button after
    // its box and "Pesquisa Contas" after the bank's name; locking an entry
    // leaves them open. `banco` is the bank's row: how its code is written.
    ColunasDoRegistro colunasDaConta(const ColunaDoRegistro& banco) const;

    std::unique_ptr<CaixasContaBancaria> chaves_;
};

// The company and the budget account an entry is charged to: each a code with
// its lookup button and the name found, which the entry keeps too.
ColunasDoRegistro colunasDaEmpresaEGrupo(ui::TextBox* empresa, ui::CommandButton* pesquisaEmpresa,
                                         ui::Label* nomeEmpresa, ui::TextBox* grupo,
                                         ui::CommandButton* pesquisaGrupo, ui::Label* nomeGrupo);
// Their boxes: the company, refused on Enter and dropped without a word when
// left while not stored; the budget account, registered on the spot when the
// user agrees and refused when left while not stored.
ConfiguracaoCaixa CaixaDaEmpresaDoLancamento();
ConfiguracaoCaixa CaixaDoGrupoDoLancamento();
