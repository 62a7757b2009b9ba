/*
 * Adapts the shared extra-numbers window to a supplier: configuracao names the number and contact
 * boxes, and the supplier's CelularesExtras and ContatosExtras are handed to the base.
 */
#include "parties/FrmCelularF.h"

#include "parties/FrmFornecedor.h"

namespace {

NumerosExtras::Configuracao configuracao() {
    NumerosExtras::Configuracao c{.nome = QStringLiteral("FrmCelularF"),
                                  .titulo = QStringLiteral("Cadastro de Celular"),
                                  .caixas = {"TxtCelular1", "TxtCelular2", "TxtCelular3"}, .figuraFechar = true};
    c.tituloNumeros = QStringLiteral("Celular");
    c.tituloContatos = QStringLiteral("Contato");
    c.contatos = {"TxtContato1", "TxTContato2", "TxtContato3"};
    return c;
}

}  // namespace

// The base is built before the members, so caixa and contato can already answer; an equal index
// pairs number and contact.
FrmCelularF::FrmCelularF(FrmFornecedor& fornecedor, QWidget* parent)
    : NumerosExtras(configuracao(), fornecedor.CelularesExtras, parent, &fornecedor.ContatosExtras),
      TxtCelular1(caixa(0)),
      TxtContato1(contato(0)),
      TxtCelular2(caixa(1)),
      TxTContato2(contato(1)),
      TxtCelular3(caixa(2)),
      TxtContato3(contato(2)),
      LblUf(TituloNumeros),
      Label2(TituloContatos) {}

FrmCelularF::~FrmCelularF() = default;
