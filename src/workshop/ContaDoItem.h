#pragma once

#include "platform/value/Currency.h"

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

// A percentage of an amount: the product kept to four decimals, the division
// in double precision, halves to even.
Currency PercentualDe(const Currency& base, const Currency& percentual);

// An empty addition or discount counts as none.
ContaDoItem CalculaContaDoItem(const Currency& quantidade, const Currency& unitario,
                               const std::optional<Currency>& acrescimo, bool acrescimoReal,
                               const std::optional<Currency>& desconto, bool descontoReal);

// Whether the discount needs the manager's password: above the item's limit
// (a percentage of the gross) and above the discount the item already had
// when it was brought back from the list (an amount or a percentage).
bool DescontoExcedeLimite(const ContaDoItem& conta, double descontoMaximo, double descontoAnterior,
                          bool anteriorReal);

// A quantity as the item shows it: whole, or with two decimals.
QString QuantidadeDoItem(const Currency& quantidade);
