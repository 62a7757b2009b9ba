#pragma once

#include "platform/value/Currency.h"
#include "platform/value/Quantity.h"

#include <QString>
#include <optional>

// The amounts a transport document computes from the ones typed. Weights and
// quantities are whole kilograms and rates are per tonne, so their product is
// divided by 1000. Every result is exact up to its final rounding to the
// cent, halves away from zero, as the office rounds amounts on paper; a
// result whose divisor is zero or that no longer fits an amount is empty, and
// the box it would fill stays as it is.
namespace frete {

// A quantity or weight box: its number as a whole number of kilograms, halves
// away from zero.
std::optional<Quantity> quantidade(const QString& texto);

// The driver's freight of the trip: quantity x rate per tonne / 1000.
std::optional<Currency> freteDoMotorista(Quantity quantidade, Currency fretePorTonelada);
// A percentage of that freight (the advance, the insurance).
std::optional<Currency> parteDoFrete(Quantity percentual, Quantity quantidade, Currency fretePorTonelada);
// What an amount is of that freight, in percent.
std::optional<Quantity> percentualDoFrete(Currency valor, Quantity quantidade, Currency fretePorTonelada);
// Weight x tariff per tonne / 1000.
std::optional<Currency> freteDaTarifa(Quantity peso, Currency tarifa);
// A percentage of a base (the ICMS at its rate, the advance of a freight
// value), and what an amount is of a base in percent.
std::optional<Currency> parteDe(Currency base, Quantity percentual);
std::optional<Quantity> percentualDe(Currency valor, Currency base);
// The driver's commission: rate percent of the freight less the insurance.
std::optional<Currency> comissao(Quantity taxa, Currency frete, Currency seguro);

// "1.234,50": the amount, or the percentage, as the boxes show it.
QString texto(Currency valor);
QString texto(Quantity numero);
// Above 100 % as the two-decimal text shows it (100,00 passes, 100,01 does not).
bool acimaDeCem(Quantity percentual);

}  // namespace frete
