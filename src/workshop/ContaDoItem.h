#pragma once

#include "platform/value/Currency.h"
#include "platform/value/Quantity.h"

#include <QString>

#include <optional>

// The arithmetic of one line of a service order: the gross amount, the
// addition and the discount (each an amount or a percentage of the gross),
// and the total they make.
struct ContaDoItem {
    Currency bruto;
    Currency acrescimo;
    Currency desconto;
    Currency total() const { return bruto + acrescimo - desconto; }
};

// A percentage of an amount: the product kept to four decimals, then divided
// by a hundred and kept to four decimals again, halves to even both times.
Currency PercentualDe(const Currency& base, const Quantity& percentual);
// The same for a percentage kept in a currency column.
Currency PercentualDe(const Currency& base, const Currency& percentual);

// The gross is quantity times unit price kept to four decimals, halves to
// even. An empty addition or discount counts as none.
ContaDoItem CalculaContaDoItem(const Quantity& quantidade, const Currency& unitario,
                               const std::optional<Currency>& acrescimo, bool acrescimoReal,
                               const std::optional<Currency>& desconto, bool descontoReal);
// The same for a quantity read as an amount.
ContaDoItem CalculaContaDoItem(const Currency& quantidade, const Currency& unitario,
                               const std::optional<Currency>& acrescimo, bool acrescimoReal,
                               const std::optional<Currency>& desconto, bool descontoReal);

// Whether the discount needs the manager's password: above the item's limit
// (a percentage of the gross) and above the discount the item already had
// when it was brought back from the list (an amount, or a percentage, as its
// column holds it).
bool DescontoExcedeLimite(const ContaDoItem& conta, const Quantity& descontoMaximo, const Currency& descontoAnterior,
                          bool anteriorReal);

// A quantity as the item shows it: whole, or with two decimals.
QString QuantidadeDoItem(const Currency& quantidade);
