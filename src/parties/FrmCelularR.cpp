/*
 * Adapts the shared extra-numbers window to a customer's CelularesExtras: configuracao names three
 * boxes, and the members are pointed at them by position once the base is built.
 */
#include "parties/FrmCelularR.h"

#include "parties/FrmCliente.h"

namespace {

NumerosExtras::Configuracao configuracao() {
    return {.nome = QStringLiteral("FrmCelularR"), .titulo = QStringLiteral("Cadastro de Celulares"),
            .rotulo = QStringLiteral("Celular..:"), .caixas = {"TxtCelular1", "TxtCelular2", "TxtCelular3"}};
}

}  // namespace

FrmCelularR::FrmCelularR(FrmCliente& cliente, QWidget* parent)
    : NumerosExtras(configuracao(), cliente.CelularesExtras, parent), TxtCelular1(caixa(0)), TxtCelular2(caixa(1)), TxtCelular3(caixa(2)) {}

FrmCelularR::~FrmCelularR() = default;
