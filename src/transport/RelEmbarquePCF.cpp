/*
 * Sets up the shared period selection to search the freight letters alone for uncancelled
 * documents, and opens RelEmbarquePCFV modally for the result.
 */
#include "transport/RelEmbarquePCF.h"

#include "transport/DocumentosDoRelatorio.h"
#include "transport/PeriodoDeEmbarques.h"
#include "transport/RelEmbarquePCFV.h"

RelEmbarquePCF::RelEmbarquePCF(QWidget* parent)
    : SelecaoDeEmbarques({"RelEmbarquePCF", QStringLiteral("Por Período Carta Frete"), true, periodo::NaoCanceladoNoPeriodo,
                          {&CamposDaCarta}, [] { RelEmbarquePCFV().showModal(); }},
                         parent) {
    dispoePeriodo();
}

RelEmbarquePCF::~RelEmbarquePCF() = default;
