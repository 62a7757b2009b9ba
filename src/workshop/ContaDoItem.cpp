#include "workshop/ContaDoItem.h"

Currency PercentualDe(const Currency& base, const Currency& percentual) {
    const Currency produto = base.multipliedBy(percentual.toDouble()).value_or(Currency());
    return produto.dividedBy(100.0).value_or(Currency());
}

namespace {

Currency ajuste(const Currency& bruto, const std::optional<Currency>& valor, bool real) {
    if (!valor) return Currency();
    return real ? *valor : PercentualDe(bruto, *valor);
}

}  // namespace

ContaDoItem CalculaContaDoItem(const Currency& quantidade, const Currency& unitario,
                               const std::optional<Currency>& acrescimo, bool acrescimoReal,
                               const std::optional<Currency>& desconto, bool descontoReal) {
    ContaDoItem conta;
    conta.bruto = quantidade.multipliedBy(unitario.toDouble()).value_or(Currency());
    conta.acrescimo = ajuste(conta.bruto, acrescimo, acrescimoReal);
    conta.desconto = ajuste(conta.bruto, desconto, descontoReal);
    return conta;
}

// The limits become amounts before they are compared, so that a discount
// exactly at its limit is not taken for one above it by a binary fraction.
bool DescontoExcedeLimite(const ContaDoItem& conta, double descontoMaximo, double descontoAnterior,
                          bool anteriorReal) {
    const auto doBruto = [&conta](double porCento) {
        return conta.bruto.multipliedBy(porCento / 100.0).value_or(Currency());
    };
    const Currency permitido = doBruto(descontoMaximo);
    const Currency anterior =
        anteriorReal ? Currency::fromDouble(descontoAnterior).value_or(Currency()) : doBruto(descontoAnterior);
    return conta.desconto > permitido && conta.desconto > anterior;
}

QString QuantidadeDoItem(const Currency& quantidade) {
    const Currency inteira = Currency::fromUnits(quantidade.raw() / Currency::Scale);
    return quantidade == inteira ? inteira.toString(0, true) : quantidade.toString(2, true);
}
