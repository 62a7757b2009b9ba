#include "transport/CalculoFrete.h"

#include <limits>

namespace frete {

namespace {

using Exato = __int128;

// num / den reais, rounded to the cent with halves away from zero.
std::optional<Currency> emCentavos(Exato num, Exato den) {
    if (den == 0) return std::nullopt;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    // Scaling the divisor down keeps the largest products within range.
    if (den % 100 == 0)
        den /= 100;
    else
        num *= 100;
    const bool negativo = num < 0;
    const Exato magnitude = negativo ? -num : num;
    Exato centavos = (magnitude + den / 2) / den;
    if (negativo) centavos = -centavos;
    const Exato bruto = centavos * (Currency::Scale / 100);
    if (bruto > std::numeric_limits<std::int64_t>::max() || bruto < std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return Currency::fromRaw(std::int64_t(bruto));
}

constexpr Exato Escala = Currency::Scale;

}  // namespace


std::optional<Currency> quantidade(const QString& texto) {
    const auto numero = Currency::parse(texto);
    if (!numero) return std::nullopt;
    return numero->rounded(0);
}

std::optional<Currency> freteDoMotorista(Currency quantidade, Currency fretePorTonelada) {
    return emCentavos(Exato(quantidade.raw()) * fretePorTonelada.raw(), Escala * Escala * 1000);
}

std::optional<Currency> parteDoFrete(Currency percentual, Currency quantidade, Currency fretePorTonelada) {
    return emCentavos(Exato(percentual.raw()) * quantidade.raw() * fretePorTonelada.raw(),
                      Escala * Escala * Escala * 1000 * 100);
}

std::optional<Currency> percentualDoFrete(Currency valor, Currency quantidade, Currency fretePorTonelada) {
    const Exato frete = Exato(quantidade.raw()) * fretePorTonelada.raw();
    return emCentavos(Exato(valor.raw()) * Escala * 1000 * 100, frete);
}

std::optional<Currency> freteDaTarifa(Currency peso, Currency tarifa) {
    return emCentavos(Exato(peso.raw()) * tarifa.raw(), Escala * Escala * 1000);
}

std::optional<Currency> parteDe(Currency base, Currency percentual) {
    return emCentavos(Exato(base.raw()) * percentual.raw(), Escala * Escala * 100);
}

std::optional<Currency> percentualDe(Currency valor, Currency base) {
    return emCentavos(Exato(valor.raw()) * 100, base.raw());
}

std::optional<Currency> comissao(Currency taxa, Currency frete, Currency seguro) {
    return emCentavos(Exato(taxa.raw()) * (Exato(frete.raw()) - seguro.raw()), Escala * Escala * 100);
}

QString texto(Currency valor) { return valor.toString(2); }

bool acimaDeCem(Currency percentual) { return percentual.rounded(2) > Currency::fromUnits(100); }

}  // namespace frete
