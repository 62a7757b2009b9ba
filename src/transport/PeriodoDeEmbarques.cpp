/*
 * Holds what the period reports have in common: the test that picks their rows, and the Membro
 * that describes an output window, into which Saida puts that test.
 */
#include "transport/PeriodoDeEmbarques.h"

#include "transport/DocumentosDoRelatorio.h"

#include <utility>

namespace periodo {

// A cancelled row is turned down first, without its date being looked at.
bool NaoCanceladoNoPeriodo(const db::Recordset& linha, const QDate& inicio, const QDate& fim) {
    return NaoCancelado(linha) && NoPeriodo(linha, inicio, fim);
}

SaidaDeEmbarques::Membro Saida(const char* nome, const QString& numero,
                               std::vector<const CamposDoDocumento*> documentos) {
    // The values are matched to Membro's members by position, so their order matters: two of the
    // similar captions swapped would still compile. The document descriptions are held by pointer
    // and must outlive the result.
    return {nome,
            QStringLiteral("Relatório de Transportes por Período"),
            QStringLiteral("Reletório de Transportes por Período."),
            QStringLiteral("Relatório de Transportes por Período."),
            numero,
            NaoCanceladoNoPeriodo,
            std::move(documentos),
            QStringLiteral(" Kgs"),
            56,
            81,
            120};
}

}  // namespace periodo
