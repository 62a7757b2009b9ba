/*
 * Configures the shared report base for cancelled letters and waybills, adding no behaviour of its
 * own. The filter and the two kinds are the ones RelEmbarqueE gives its selection, so change them
 * in both places together.
 */
#include "transport/RelEmbarqueEV.h"

#include "transport/DocumentosDoRelatorio.h"

RelEmbarqueEV::RelEmbarqueEV(QWidget* parent)
    : SaidaDeEmbarques({"RelEmbarqueEV",
                        QStringLiteral("Relatório de Embarques Cancelados"),
                        QStringLiteral("Reletório de Embarques Cancelados."),
                        QStringLiteral("Relatório de Embarques Cancelados."),
                        QStringLiteral("CF/CON"),
                        CanceladoNoPeriodo,
                        {&CamposDaCarta, &CamposDoConhecimento},
                        QStringLiteral(" KG"),
                        66,
                        80,
                        119},
                       parent) {}

RelEmbarqueEV::~RelEmbarqueEV() = default;
