/*
 * Works out an item's gross first and then its addition and discount from that gross, so
 * percentages never compound on each other. The overloads that take currency columns convert them
 * and hand over to the Quantity versions, which keeps the rounding in one place.
 */
#include "workshop/ContaDoItem.h"

#include "platform/value/Exact.h"

Currency PercentualDe(const Currency& base, const Quantity& percentual) {
    const Currency produto = base.times(percentual, Rounding::asCurrency()).value_or(Currency());
    // The second rounding acts on the rounded product: 2,5 % of 10,01 is 25,025, then 0,25025, a
    // half that goes to the even 0,2502. A result that cannot be formed counts as zero.
    return (Exact(produto) / 100).toCurrency(Rounding::asCurrency()).value_or(Currency());
}

Currency PercentualDe(const Currency& base, const Currency& percentual) {
    return PercentualDe(base, Quantity::fromCurrencyColumn(percentual));
}

namespace {

Currency ajuste(const Currency& bruto, const std::optional<Currency>& valor, bool real) {
    if (!valor) return Currency();
    return real ? *valor : PercentualDe(bruto, *valor);
}

}  // namespace

ContaDoItem CalculaContaDoItem(const Quantity& quantidade, const Currency& unitario,
                               const std::optional<Currency>& acrescimo, bool acrescimoReal,
                               const std::optional<Currency>& desconto, bool descontoReal) {
    ContaDoItem conta;
    conta.bruto = unitario.times(quantidade, Rounding::asCurrency()).value_or(Currency());
    conta.acrescimo = ajuste(conta.bruto, acrescimo, acrescimoReal);
    conta.desconto = ajuste(conta.bruto, desconto, descontoReal);
    return conta;
}

ContaDoItem CalculaContaDoItem(const Currency& quantidade, const Currency& unitario,
                               const std::optional<Currency>& acrescimo, bool acrescimoReal,
                               const std::optional<Currency>& desconto, bool descontoReal) {
    return CalculaContaDoItem(Quantity::fromCurrencyColumn(quantidade), unitario, acrescimo, acrescimoReal, desconto,
                              descontoReal);
}

bool DescontoExcedeLimite(const ContaDoItem& conta, const Quantity& descontoMaximo, const Currency& descontoAnterior,
                          bool anteriorReal) {
    const auto doBruto = [&conta](const Quantity& porCento) {
        return conta.bruto.percent(porCento, Rounding::asCurrency()).value_or(Currency());
    };
    const Currency permitido = doBruto(descontoMaximo);
    const Currency anterior = anteriorReal ? descontoAnterior : doBruto(Quantity::fromCurrencyColumn(descontoAnterior));
    // Both comparisons are strict: on a gross of 200,00 with a 10 % limit and an earlier 15,00, a
    // discount of 20,00 passes and 20,01 exceeds.
    return conta.desconto > permitido && conta.desconto > anterior;
}

QString QuantidadeDoItem(const Currency& quantidade) {
    // The integer division drops the fraction: 3 equals its whole part and shows as 3, while 2,5
    // differs from 2 and shows as 2,50.
    const Currency inteira = Currency::fromUnits(quantidade.raw() / Currency::Scale);
    return quantidade == inteira ? inteira.toString(0, true) : quantidade.toString(2, true);
}
