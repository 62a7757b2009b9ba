/*
 * Configures the shared shipment output with the freight letters as its only document source.
 */
#include "transport/RelEmbarquePCFV.h"

#include "transport/DocumentosDoRelatorio.h"
#include "transport/PeriodoDeEmbarques.h"

RelEmbarquePCFV::RelEmbarquePCFV(QWidget* parent)
    : SaidaDeEmbarques(periodo::Saida("RelEmbarquePCFV", QStringLiteral("C Frete"), {&CamposDaCarta}), parent) {}

RelEmbarquePCFV::~RelEmbarquePCFV() = default;
