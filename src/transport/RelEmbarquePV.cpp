/*
 * Sets up the shared listing for two document kinds, walked in the order given: letters, then
 * waybills.
 */
#include "transport/RelEmbarquePV.h"

#include "transport/DocumentosDoRelatorio.h"
#include "transport/PeriodoDeEmbarques.h"

RelEmbarquePV::RelEmbarquePV(QWidget* parent)
    : SaidaDeEmbarques(periodo::Saida("RelEmbarquePV", QStringLiteral("CF/CON"), {&CamposDaCarta, &CamposDoConhecimento}), parent) {}

RelEmbarquePV::~RelEmbarquePV() = default;
