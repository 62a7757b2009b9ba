/*
 * Computes what a title owes from its row, and tests a payment against a balance the caller passes
 * in.
 */
#include "core/DevidoDoTitulo.h"

#include "platform/db/Recordset.h"

#include <QString>

namespace {


}  // namespace

Currency DevidoPeloTitulo(const db::Recordset& titulo) {
    return titulo[QStringLiteral("Valor")].toCurrency() + titulo[QStringLiteral("Juros")].toCurrency() -
           titulo[QStringLiteral("Desconto")].toCurrency() - titulo[QStringLiteral("ValorPago")].toCurrency();
}

Currency DevidoComEncargos(Currency devido, const std::optional<Currency>& juros,
                           const std::optional<Currency>& desconto) {
    return devido + juros.value_or(Currency()) - desconto.value_or(Currency());
}

bool PagamentoExcede(Currency devido, Currency valor, const std::optional<Currency>& juros,
                     const std::optional<Currency>& desconto) {
    // With 100 owed, 5 of interest and 10 of discount the limit is 95: paying exactly 95 passes,
    // 95.01 exceeds.
    return valor > DevidoComEncargos(devido, juros, desconto);
}

bool TituloTemPagamento(const db::Recordset& titulo) {
    // A stored ValorPago of zero also counts, as only null means no payment.
    return titulo[QStringLiteral("Baixado")].toString() == QStringLiteral("S") ||
           !titulo[QStringLiteral("ValorPago")].isNull();
}
