#pragma once

#include "platform/value/Currency.h"

#include <optional>

namespace db {
class Recordset;
}

// What a payable title owes, in one place for every window, report and
// check that asks it, whichever floor it stands on: the title's amount with
// the interest it was charged, less its discount and what it was paid, from
// the sums its row keeps (an empty sum counts as nothing). The stored
// `ValorAtual` is a copy the payments write; nothing reads it back, so a
// title an earlier build left without it owes the same.

// What the title of the row owes.
Currency DevidoPeloTitulo(const db::Recordset& titulo);

// The same over a ContaPagar row, for the queries that select or sum it.
inline constexpr char DevidoNaConsulta[] =
    "(COALESCE(Valor, 0) + COALESCE(Juros, 0) - COALESCE(Desconto, 0) - COALESCE(ValorPago, 0))";

// What a title owing `devido` owes with one payment's own interest and
// discount: the most that payment may be.
Currency DevidoComEncargos(Currency devido, const std::optional<Currency>& juros,
                           const std::optional<Currency>& desconto);

// A payment of `valor` with its interest and discount is more than a title
// owing `devido` owes.
bool PagamentoExcede(Currency devido, Currency valor, const std::optional<Currency>& juros,
                     const std::optional<Currency>& desconto);

// Something of the title was paid: it is settled, or its sums hold a payment.
// The row needs its `Baixado` and `ValorPago`.
bool TituloTemPagamento(const db::Recordset& titulo);
