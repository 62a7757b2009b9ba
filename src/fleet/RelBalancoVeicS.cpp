/*
 * Asks for a vehicle and opens its six-month balance over this window, with no dates to type. When
 * nothing is found, the base class takes the notice from here and the fields are cleared for
 * another vehicle.
 */
#include "fleet/RelBalancoVeicS.h"

#include "fleet/RelBalancoVeicSV.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"

RelBalancoVeicS::RelBalancoVeicS(QWidget* parent)
    : SelecaoVeiculo(QStringLiteral("RelBalancoVeicS"), QStringLiteral("Balancete de Veículo Semestral"), 2295,
                     parent) {
    ui::chainTabOrder({TxtVeiculo, CmdVideo, CmdLimpar, CmdFechar});
}

RelBalancoVeicS::~RelBalancoVeicS() = default;

SelecaoRelatorio::Aviso RelBalancoVeicS::semRegistros() const {
    return {16, false, QStringLiteral("Não existe registros para este veículo.")};
}

void RelBalancoVeicS::aposSemRegistros() { LimpaCampos(); }

void RelBalancoVeicS::mostra(const Periodo&) {
    RelBalancoVeicSV relatorio(*this);
    relatorio.showModal();
}
