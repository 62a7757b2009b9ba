#include "core/DevidoDaNota.h"

#include "platform/db/Recordset.h"

namespace {

Currency somaOuZero(const db::Field& campo) { return campo.isNull() ? Currency() : campo.toCurrency(); }

}  // namespace

SomasDaNota SomasDaNotaNaLinha(const db::Recordset& nota) {
    return {somaOuZero(nota[QStringLiteral("Valor")]), somaOuZero(nota[QStringLiteral("ValorPago")]),
            somaOuZero(nota[QStringLiteral("Juros")])};
}

QString AbertoDaNotaNaConsulta(const QString& nota) {
    return QStringLiteral("(%1.Valor - COALESCE(%1.ValorPago, 0))").arg(nota);
}

QString DevidoDaNotaNaConsulta(const QString& nota) {
    return QStringLiteral("(%1 + COALESCE(%2.Juros, 0))").arg(AbertoDaNotaNaConsulta(nota), nota);
}
