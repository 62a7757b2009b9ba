/*
 * Sets up the shared period selection to search the waybills alone for uncancelled documents, and
 * opens RelEmbarquePCNV modally for the result.
 */
#include "transport/RelEmbarquePCN.h"

#include "transport/DocumentosDoRelatorio.h"
#include "transport/PeriodoDeEmbarques.h"
#include "transport/RelEmbarquePCNV.h"

RelEmbarquePCN::RelEmbarquePCN(QWidget* parent)
    : SelecaoDeEmbarques({"RelEmbarquePCN", QStringLiteral("Por Período Conhecimento"), true, periodo::NaoCanceladoNoPeriodo,
                          {&CamposDoConhecimento}, [] { RelEmbarquePCNV().showModal(); }},
                         parent) {
    dispoePeriodo();
}

RelEmbarquePCN::~RelEmbarquePCN() = default;
