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

bool DescontoExcedeLimite(const ContaDoItem& conta, double descontoMaximo, double descontoAnterior,
                          bool anteriorReal) {
    const double bruto = conta.bruto.toDouble();
    const double permitido = bruto * descontoMaximo / 100.0;
    const double anterior = anteriorReal ? descontoAnterior : bruto * descontoAnterior / 100.0;
    const double desconto = conta.desconto.toDouble();
    return desconto > permitido && desconto > anterior;
}

QString QuantidadeDoItem(const Currency& quantidade) {
    const Currency inteira = Currency::fromUnits(quantidade.raw() / Currency::Scale);
    return quantidade == inteira ? inteira.toString(0, true) : quantidade.toString(2, true);
}
