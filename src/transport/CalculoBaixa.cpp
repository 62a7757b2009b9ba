/*
 * Works out a settlement from the weights and amounts given and words the messages that report it.
 * The results chain: calculaFalta gives the tolerance and the difference, pesoADescontar turns a
 * shortage into kilograms, descontoQuebra prices them with valorDoKilo, and calculaSaldo takes
 * that discount off the gross value. Nothing is kept between calls, so the caller carries each
 * result to the next step.
 */
#include "transport/CalculoBaixa.h"

#include "platform/value/Exact.h"

namespace baixa {

Quantity numeroOuZero(const QString& texto) { return Quantity::parse(texto).value_or(Quantity()); }

QString numeroSimples(Quantity valor) {
    // Four decimals are written first and then trimmed: "68,3750" becomes "68,375", and "20,0000"
    // becomes "20," and then "20". The comma stops the loop before it reaches the zeros of the
    // whole part.
    QString texto = valor.toString(4, false);
    while (texto.endsWith(u'0')) texto.chop(1);
    if (texto.endsWith(u',')) texto.chop(1);
    return texto;
}

Falta calculaFalta(Quantity tolerancia, Quantity pesoSaida, Quantity pesoChegada) {
    Falta f;
    // A tolerance of two decimals over whole kilograms comes to four decimals:
    // the weight is exact, so a shortage equal to it is no shortage beyond it.
    f.pesoTolerancia = (Exact(tolerancia) * pesoSaida / 100).toQuantity(Rounding::asCurrency()).value_or(Quantity());
    // With 27.000 kg out, 26.900 kg in and a tolerance of 0,25 %, the tolerance is 67,5 kg and the
    // difference -100, so permiteDesconto() holds because 67,5 < 100.
    f.diferenca = (pesoChegada - pesoSaida).rounded(Rounding::whole());
    return f;
}

QString textoDiferenca(Quantity diferenca) { return diferenca.toString(0); }

QString mensagemFalta(Documento documento, const Falta& falta) {
    QString linha;
    if (documento == Documento::Conhecimento) {
        // A waybill that arrives exactly as it left reports an excess of zero.
        linha = (falta.diferenca < Quantity() ? QStringLiteral("Falta de Peso: ") : QStringLiteral("Excesso de Peso: ")) +
                textoDiferenca(falta.diferenca);
    } else {
        // The sign is dropped because the label already tells shortage from excess. Equal weights
        // read as a shortage of 0 here, unlike on the waybill.
        const Quantity diferenca = falta.diferenca < Quantity() ? -falta.diferenca : falta.diferenca;
        linha = (falta.diferenca > Quantity() ? QStringLiteral("Excesso de Peso: ") : QStringLiteral("Falta de Peso: ")) +
                numeroSimples(diferenca);
    }
    return QStringLiteral("Tolerância de Quebra: ") + numeroSimples(falta.pesoTolerancia) + QStringLiteral(" Kgs\r\r") +
           linha + QStringLiteral(" Kgs");
}

std::optional<Currency> valorDoKilo(Currency valorMercadoria, Quantity pesoSaida) {
    return valorMercadoria.dividedBy(pesoSaida, Rounding::toCent());
}

QString mensagemValorDoKilo(Currency valorKilo) {
    return QStringLiteral("Valor do Kilo da Mercadoria..: ") + valorKilo.toString(2);
}

Quantity pesoADescontar(Regra regra, Quantity pesoFalta, Quantity pesoTolerancia) {
    switch (regra) {
    // The shortage is expected as a positive weight, whereas Falta::diferenca is negative for one.
    // 100 kg short against a tolerance of 67,5 gives 32,5 here, 100 under Integral and 0 under
    // Nenhuma. A shortage within the tolerance would come out below zero, so permiteDesconto() has
    // to hold first.
    case Regra::Excesso: return pesoFalta - pesoTolerancia;
    case Regra::Integral: return pesoFalta;
    case Regra::Nenhuma: break;
    }
    return Quantity();
}

QString mensagemPesoADescontar(Regra regra, Quantity peso) {
    const QString rotulo =
        regra == Regra::Excesso ? QStringLiteral("Peso a Descontar..: ") : QStringLiteral("Peso a descontar..: ");
    return rotulo + numeroSimples(peso) + QStringLiteral(" Kgs");
}

std::optional<Currency> descontoQuebra(Currency valorKilo, Quantity peso) { return valorKilo.times(peso, Rounding::toCent()); }

std::optional<Currency> valorBruto(Documento documento, Currency fretePorTonelada, Quantity pesoChegada) {
    // At 50,53 per tonne, 26.901 kg give 1.359,30753: the waybill keeps 1.359,3075 and the freight
    // letter 1.359,31.
    const Rounding arredondamento = documento == Documento::Conhecimento ? Rounding::asCurrency() : Rounding::toCent();
    return (Exact(fretePorTonelada) * pesoChegada / 1000).toCurrency(arredondamento);
}

QString mensagemValorBruto(Documento, Currency bruto) {
    // Both windows' patterns group thousands with two decimals; they differ
    // only in how many digit places they reserve.
    return QStringLiteral("Valor Bruto do Motorista..: ") + bruto.toString(2);
}

std::optional<Currency> calculaSaldo(Documento documento, const Saldo& s) {
    if (documento == Documento::Conhecimento) {
        // The gross value enters the balance as its message shows it.
        const Currency ajuste = s.credito ? s.ajuste : -s.ajuste;
        return s.bruto.rounded(2) - s.adiantamento - s.desconto + ajuste - s.outros;
    }
    const Currency ajuste = s.credito ? s.ajuste : -s.ajuste;
    // The freight letter leaves s.outros out, and rounds the finished sum instead of the gross
    // value.
    return (s.bruto - s.adiantamento - s.desconto + ajuste).rounded(2);
}

std::optional<Quantity> percentualAdiantamento(Currency adiantamento, Quantity quantidade, Currency fretePorTonelada) {
    // An advance of 500,00 on 27.000 kg at 50,00 per tonne is measured against 1.350,00 and gives
    // 37,04. A freight of zero makes the division below come out empty.
    const Exact frete = Exact(fretePorTonelada) * quantidade.rounded(Rounding::wholeToEven()) / 1000;
    return (Exact(adiantamento) * 100 / frete).toQuantity(Rounding::toCent());
}

QString textoPercentual(Quantity percentual) { return percentual.toString(2); }

// Does no rounding itself: it relies on percentualAdiantamento having already turned 100,004 into
// 100,00.
bool acimaDoFrete(Quantity percentual) { return percentual > Quantity::fromUnits(100); }

}  // namespace baixa
