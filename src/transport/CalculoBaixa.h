#pragma once

#include "platform/value/Currency.h"
#include "platform/value/Quantity.h"

#include <QString>
#include <QStringList>
#include <optional>

// What the settlement of a waybill or freight letter computes on arrival: the
// breakage tolerance and the shortage against it, the discount for the
// shortage, and the balance still owed to the driver. Weights are kilograms,
// freights are per tonne. The two settlement windows share these rules and
// differ only where their own arithmetic and message texts differ.
namespace baixa {

enum class Documento { Conhecimento, CartaFrete };
// The marks a settlement leaves on its document besides the columns of its
// section: settled, advance paid, balance paid.
inline const QStringList MarcasDaBaixa = {QStringLiteral("Baixado"), QStringLiteral("adiantamentopg"),
                                          QStringLiteral("saldopg")};
enum class Regra { Nenhuma, Excesso, Integral };

// A weight or a percentage box: an empty box, or one that is no number,
// counts as zero.
Quantity numeroOuZero(const QString& texto);
// A number written inside a message: decimal comma, no thousands points, no
// trailing zeros ("68,375", "20").
QString numeroSimples(Quantity valor);

struct Falta {
    Quantity pesoTolerancia;  // tolerance percent of the weight that left, in kg, not rounded
    Quantity diferenca;       // arrival minus departure, whole kg: below zero a shortage
    // The shortage is beyond the tolerance, so a discount rule may be chosen.
    bool permiteDesconto() const { return diferenca < Quantity() && pesoTolerancia < -diferenca; }
};
Falta calculaFalta(Quantity tolerancia, Quantity pesoSaida, Quantity pesoChegada);
// "###,###,##0": the difference as the shortage box shows it.
QString textoDiferenca(Quantity diferenca);
// The two lines reporting the tolerance and the shortage or excess.
QString mensagemFalta(Documento documento, const Falta& falta);

// The value of a kilo of goods, rounded to the cent as it is shown; empty
// when the weight that left is zero.
std::optional<Currency> valorDoKilo(Currency valorMercadoria, Quantity pesoSaida);
QString mensagemValorDoKilo(Currency valorKilo);
// The kilograms a rule discounts: the shortage beyond the tolerance, or all of it.
Quantity pesoADescontar(Regra regra, Quantity pesoFalta, Quantity pesoTolerancia);
QString mensagemPesoADescontar(Regra regra, Quantity peso);
// The value of a kilo times the weight to discount, to the cent as its box shows it.
std::optional<Currency> descontoQuebra(Currency valorKilo, Quantity peso);

// The driver's gross value: the freight per tonne times the arrival weight.
// The waybill keeps it to four decimals (halves to even, as an amount), the
// freight letter to the cent as its message shows it (halves away from zero).
std::optional<Currency> valorBruto(Documento documento, Currency fretePorTonelada, Quantity pesoChegada);
QString mensagemValorBruto(Documento documento, Currency bruto);

struct Saldo {
    Currency bruto;
    Currency adiantamento;
    Currency desconto;
    Currency ajuste;
    bool credito = true;  // the adjustment is added ("+") or subtracted ("-")
    Currency outros;      // the waybill's other deductions
};
// The waybill counts in exact amounts from its gross value to the cent its
// message shows; the freight letter in fractional numbers on its gross
// value, rounded once when shown.
std::optional<Currency> calculaSaldo(Documento documento, const Saldo& s);

// The waybill's advance as a percentage of the driver's freight, to the cent
// as its box shows it, the quantity taken to whole kilograms with halves to
// even; empty when there is no freight to measure it against.
std::optional<Quantity> percentualAdiantamento(Currency adiantamento, Quantity quantidade, Currency fretePorTonelada);
QString textoPercentual(Quantity percentual);
// Above 100 % as the percentage box shows it (100,00 passes).
bool acimaDoFrete(Quantity percentual);

}  // namespace baixa
