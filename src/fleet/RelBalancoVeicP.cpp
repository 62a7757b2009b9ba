/*
 * Asks for a vehicle and a period, then opens the balance window over itself. The constructor sets
 * up the selection and adds the period fields; the base class calls back through the two
 * overrides, one for the notice of an empty result and one to show the balance. The chosen values
 * stay in this window's boxes, where the balance window reads them.
 */
#include "fleet/RelBalancoVeicP.h"

#include "fleet/RelBalancoVeicPV.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"

namespace {

// 960 more than the 2295 of RelBalancoVeicS, which asks for no dates.
constexpr int Altura = 3255;

// A year typed short is completed in the current century; messages without a beep.
SelecaoRelatorio::Datas datasDoBalanco() {
    SelecaoRelatorio::Datas d{.inicial = "TxtDataInicial",
                              .final = "TxtDataFinal",
                              .calendarioInicial = "CmdDataInicial",
                              .calendarioFinal = "CmdDataFinal"};
    d.ano = AnoDigitado::SeculoAtual;
    d.enter = SelecaoRelatorio::Enter::HojeAoSair;
    d.invalida = {16, true, QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/aaaa'")};
    d.inicialVazia = {16, false, QStringLiteral("ATENÇÃO!!! Você deve preencher a data inicial de processamento.")};
    d.finalVazia = {16, false, QStringLiteral("ATENÇÃO!!! Você deve preencher a data final de processamento.")};
    d.ordemNoVideo = {16, false, QStringLiteral("A Data Final não deve ser menor que a Data Inicial.")};
    return d;
}

}  // namespace

RelBalancoVeicP::RelBalancoVeicP(QWidget* parent)
    : SelecaoVeiculo(QStringLiteral("RelBalancoVeicP"), QStringLiteral("Balancete de Veículo por Período"), Altura,
                     parent) {
    Configuracao c;
    c.reabreBanco = true;
    configura(c);
    criaPeriodo(datasDoBalanco());
}

RelBalancoVeicP::~RelBalancoVeicP() = default;

SelecaoRelatorio::Aviso RelBalancoVeicP::semRegistros() const {
    return {16, false, QStringLiteral("Não existe registros para este intervalo de datas.")};
}

// The period argument is not needed, since RelBalancoVeicPV copies the dates from the boxes. It
// also keeps a reference to this window, which holds because showModal returns before the local
// window is destroyed.
void RelBalancoVeicP::mostra(const Periodo&) {
    RelBalancoVeicPV relatorio(*this);
    relatorio.showModal();
}
