/*
 * Builds the window for a supplier's three extra phones: a fixed configuration and the supplier's
 * TelefonesExtras go to NumerosExtras, and the members only name the boxes that base holds.
 */
#include "parties/FrmTelefoneF.h"

#include "parties/FrmFornecedor.h"

namespace {

// Enter moves down even from an empty box, and the desk's function keys rest here.
NumerosExtras::Configuracao configuracao() {
    NumerosExtras::Configuracao c{.nome = QStringLiteral("FrmTelefoneF"),
                                  .titulo = QStringLiteral("Cadatro de Telefones"),
                                  .rotulo = QStringLiteral("Telefone"),
                                  .caixas = {"TxtTelefoneT1", "TxtTelefoneT2", "TxtTelefoneT3"}, .figuraFechar = true};
    c.enterSempreAvanca = true;
    c.teclasDeFuncao = false;
    return c;
}

}  // namespace

// The base is constructed before the members, so caixa() already has its boxes to hand out here.
FrmTelefoneF::FrmTelefoneF(FrmFornecedor& fornecedor, QWidget* parent)
    : NumerosExtras(configuracao(), fornecedor.TelefonesExtras, parent),
      TxtTelefoneT1(caixa(0)),
      TxtTelefoneT2(caixa(1)),
      TxtTelefoneT3(caixa(2)) {}

FrmTelefoneF::~FrmTelefoneF() = default;
