/*
 * Sets up the shared period selection to look for uncancelled documents in both the letters and
 * the waybills, then show RelEmbarquePV modally.
 */
#include "transport/RelEmbarqueP.h"

#include "transport/DocumentosDoRelatorio.h"
#include "transport/PeriodoDeEmbarques.h"
#include "transport/RelEmbarquePV.h"

RelEmbarqueP::RelEmbarqueP(QWidget* parent)
    : SelecaoDeEmbarques({"RelEmbarqueP", QStringLiteral("Por Período"), false, periodo::NaoCanceladoNoPeriodo,
                          {&CamposDaCarta, &CamposDoConhecimento}, [] { RelEmbarquePV().showModal(); }},
                         parent) {
    dispoePeriodo();
}

RelEmbarqueP::~RelEmbarqueP() = default;
