/*
 * Takes a note's sums from a loaded row, or builds the same arithmetic as parenthesised SQL text
 * that can stand inside a larger expression or a SUM.
 */
#include "core/DevidoDaNota.h"

#include "platform/db/Recordset.h"

SomasDaNota SomasDaNotaNaLinha(const db::Recordset& nota) {
    return {nota[QStringLiteral("Valor")].toCurrency(), nota[QStringLiteral("ValorPago")].toCurrency(),
            nota[QStringLiteral("Juros")].toCurrency()};
}

QString AbertoDaNotaNaConsulta(const QString& nota) {
    return QStringLiteral("(%1.Valor - COALESCE(%1.ValorPago, 0))").arg(nota);
}

QString DevidoDaNotaNaConsulta(const QString& nota) {
    return QStringLiteral("(%1 + COALESCE(%2.Juros, 0))").arg(AbertoDaNotaNaConsulta(nota), nota);
}
