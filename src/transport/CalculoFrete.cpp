/*
 * Computes freights, shares of them, percentages and commissions from amounts already read. The
 * driver's and the tariff freight, and the shares measured against the driver's, start from one
 * exact product that is rounded once, at the end. Failure travels as an empty optional, which the
 * caller must test before filling a box.
 */
#include "transport/CalculoFrete.h"

#include "platform/value/Exact.h"

namespace frete {

namespace {

std::optional<Currency> emCentavos(const Exact& valor) { return valor.toCurrency(Rounding::toCent()); }

// Left unrounded so that callers can go on computing with it: 27.000 kg at 50,00 per tonne is
// 1.350.
Exact freteExato(Quantity quantidade, Currency fretePorTonelada) { return Exact(fretePorTonelada) * quantidade / 1000; }

}  // namespace

std::optional<Quantity> quantidade(const QString& texto) {
    const auto numero = Quantity::parse(texto);
    // Text that is no number gives an empty result, not zero.
    if (!numero) return std::nullopt;
    return numero->rounded(Rounding::whole());
}

std::optional<Currency> freteDoMotorista(Quantity quantidade, Currency fretePorTonelada) {
    return emCentavos(freteExato(quantidade, fretePorTonelada));
}

std::optional<Currency> parteDoFrete(Quantity percentual, Quantity quantidade, Currency fretePorTonelada) {
    return emCentavos(freteExato(quantidade, fretePorTonelada) * percentual / 100);
}

std::optional<Quantity> percentualDoFrete(Currency valor, Quantity quantidade, Currency fretePorTonelada) {
    return (Exact(valor) * 100 / freteExato(quantidade, fretePorTonelada)).toQuantity(Rounding::toCent());
}

std::optional<Currency> freteDaTarifa(Quantity peso, Currency tarifa) { return emCentavos(freteExato(peso, tarifa)); }

std::optional<Currency> parteDe(Currency base, Quantity percentual) { return base.percent(percentual, Rounding::toCent()); }

std::optional<Quantity> percentualDe(Currency valor, Currency base) { return valor.percentOf(base, Rounding::toCent()); }

std::optional<Currency> comissao(Quantity taxa, Currency frete, Currency seguro) {
    // The insurance comes off before the rate applies: 10 % of 1.350,00 less 13,50 is 133,65.
    return (frete - seguro).percent(taxa, Rounding::toCent());
}

QString texto(Currency valor) { return valor.toString(2); }

QString texto(Quantity numero) { return numero.toString(2); }

// Rounded first, so that 100,004 passes just as its text "100,00" suggests.
bool acimaDeCem(Quantity percentual) { return percentual.rounded(Rounding::toCent()) > Quantity::fromUnits(100); }

}  // namespace frete
