#pragma once

#include "platform/value/Currency.h"

#include <QString>
#include <optional>

// What the settlement of a waybill or freight letter computes on arrival: the
// breakage tolerance and the shortage against it, the discount for the
// shortage, and the balance still owed to the driver. Weights are kilograms,
// freights are per tonne. The two settlement windows share these rules and
// differ only where their own arithmetic and message texts differ.
namespace baixa {

enum class Documento { Conhecimento, CartaFrete };
enum class Regra { Nenhuma, Excesso, Integral };

// A number written inside a message: decimal comma, no thousands points, no
// trailing zeros ("68,375", "20").
QString numeroSimples(double valor);

struct Falta {
    double pesoTolerancia = 0;  // tolerance percent of the weight that left, in kg, not rounded
    double diferenca = 0;       // arrival minus departure, whole kg: below zero a shortage
    // The shortage is beyond the tolerance, so a discount rule may be chosen.
    bool permiteDesconto() const { return diferenca < 0 && pesoTolerancia < -diferenca; }
};
Falta calculaFalta(double tolerancia, double pesoSaida, double pesoChegada);
// "###,###,##0": the difference as the shortage box shows it.
QString textoDiferenca(double diferenca);
// The two lines reporting the tolerance and the shortage or excess.
QString mensagemFalta(Documento documento, const Falta& falta);

// The value of a kilo of goods, rounded to the cent as it is shown; empty
// when the weight that left is zero.
std::optional<Currency> valorDoKilo(Currency valorMercadoria, double pesoSaida);
QString mensagemValorDoKilo(Currency valorKilo);
// The kilograms a rule discounts: the shortage beyond the tolerance, or all of it.
double pesoADescontar(Regra regra, double pesoFalta, double pesoTolerancia);
QString mensagemPesoADescontar(Regra regra, double peso);
std::optional<Currency> descontoQuebra(Currency valorKilo, double peso);

// The driver's gross value: the freight per tonne times the arrival weight.
// The waybill keeps it to four decimals, the freight letter to the cent.
std::optional<Currency> valorBruto(Documento documento, Currency fretePorTonelada, double pesoChegada);
QString mensagemValorBruto(Documento documento, Currency bruto);

struct Saldo {
    Currency bruto;
    Currency adiantamento;
    Currency desconto;
    Currency ajuste;
    bool credito = true;  // the adjustment is added ("+") or subtracted ("-")
    Currency outros;      // the waybill's other deductions
};
// The waybill counts in exact amounts; the freight letter in fractional
// numbers on its gross value, rounded once when shown.
std::optional<Currency> calculaSaldo(Documento documento, const Saldo& s);

// The waybill's advance as a percentage of the driver's freight, the
// quantity taken to whole kilograms with halves to even; empty when there is
// no freight to measure it against.
std::optional<double> percentualAdiantamento(Currency adiantamento, Currency quantidade, Currency fretePorTonelada);
QString textoPercentual(double percentual);
// Above 100 % as the percentage box shows it (100,00 passes).
bool acimaDoFrete(double percentual);

}  // namespace baixa
