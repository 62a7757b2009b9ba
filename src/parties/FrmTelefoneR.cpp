/*
 * Sets up the customer's counterpart of the supplier's phone window, leaving enterSempreAvanca and
 * teclasDeFuncao at the defaults of NumerosExtras.
 */
#include "parties/FrmTelefoneR.h"

#include "parties/FrmCliente.h"

namespace {

NumerosExtras::Configuracao configuracao() {
    return {.nome = QStringLiteral("FrmTelefoneR"), .titulo = QStringLiteral("Cadastro de Telefones"),
            .rotulo = QStringLiteral("Telefone.:"), .caixas = {"TxtTelefoneR1", "TxtTelefoneR2", "TxtTelefoneR3"}};
}

}  // namespace

// Indexes 0 to 2 follow the order of the names in caixas; reorder both together.
FrmTelefoneR::FrmTelefoneR(FrmCliente& cliente, QWidget* parent)
    : NumerosExtras(configuracao(), cliente.TelefonesExtras, parent), TxtTelefoneR1(caixa(0)), TxtTelefoneR2(caixa(1)), TxtTelefoneR3(caixa(2)) {}

FrmTelefoneR::~FrmTelefoneR() = default;
