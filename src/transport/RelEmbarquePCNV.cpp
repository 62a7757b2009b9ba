/*
 * Configures the shared shipment output with the waybills as its only source of documents.
 */
#include "transport/RelEmbarquePCNV.h"

#include "transport/DocumentosDoRelatorio.h"
#include "transport/PeriodoDeEmbarques.h"

RelEmbarquePCNV::RelEmbarquePCNV(QWidget* parent)
    : SaidaDeEmbarques(periodo::Saida("RelEmbarquePCNV", QStringLiteral("CONHEC"), {&CamposDoConhecimento}), parent) {}

RelEmbarquePCNV::~RelEmbarquePCNV() = default;
