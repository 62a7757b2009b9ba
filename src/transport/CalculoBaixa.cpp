#include "transport/CalculoBaixa.h"

#include "platform/value/BrazilianText.h"

#include <cmath>

namespace baixa {

namespace {

// Numbers shown in the boxes round halves away from zero.
double arredondado(double valor, int casas) {
    const double escala = std::pow(10.0, casas);
    return std::round(valor * escala) / escala;
}

}  // namespace

QString numeroSimples(double valor) { return br::formatGeneral(valor); }

Falta calculaFalta(double tolerancia, double pesoSaida, double pesoChegada) {
    Falta f;
    f.pesoTolerancia = tolerancia * pesoSaida / 100;
    f.diferenca = arredondado(pesoChegada - pesoSaida, 0);
    return f;
}

QString textoDiferenca(double diferenca) { return br::formatNumber(diferenca, 0); }

QString mensagemFalta(Documento documento, const Falta& falta) {
    QString linha;
    if (documento == Documento::Conhecimento) {
        // A waybill that arrives exactly as it left reports an excess of zero.
        linha = (falta.diferenca < 0 ? QStringLiteral("Falta de Peso: ") : QStringLiteral("Excesso de Peso: ")) +
                textoDiferenca(falta.diferenca);
    } else {
        linha = (falta.diferenca > 0 ? QStringLiteral("Excesso de Peso: ") : QStringLiteral("Falta de Peso: ")) +
                numeroSimples(std::abs(falta.diferenca));
    }
    return QStringLiteral("Tolerância de Quebra: ") + numeroSimples(falta.pesoTolerancia) + QStringLiteral(" Kgs\r\r") +
           linha + QStringLiteral(" Kgs");
}

std::optional<Currency> valorDoKilo(Currency valorMercadoria, double pesoSaida) {
    if (pesoSaida == 0) return std::nullopt;
    const auto valor = valorMercadoria.dividedBy(pesoSaida);
    if (!valor) return std::nullopt;
    return valor->rounded(2);
}

QString mensagemValorDoKilo(Currency valorKilo) {
    return QStringLiteral("Valor do Kilo da Mercadoria..: ") + valorKilo.toString(2);
}

double pesoADescontar(Regra regra, double pesoFalta, double pesoTolerancia) {
    switch (regra) {
    case Regra::Excesso: return pesoFalta - pesoTolerancia;
    case Regra::Integral: return pesoFalta;
    case Regra::Nenhuma: break;
    }
    return 0;
}

QString mensagemPesoADescontar(Regra regra, double peso) {
    const QString rotulo =
        regra == Regra::Excesso ? QStringLiteral("Peso a Descontar..: ") : QStringLiteral("Peso a descontar..: ");
    return rotulo + numeroSimples(peso) + QStringLiteral(" Kgs");
}

std::optional<Currency> descontoQuebra(Currency valorKilo, double peso) { return valorKilo.multipliedBy(peso); }

std::optional<Currency> valorBruto(Documento documento, Currency fretePorTonelada, double pesoChegada) {
    const auto bruto = Currency::fromDouble(fretePorTonelada.toDouble() * pesoChegada / 1000);
    if (!bruto || documento == Documento::Conhecimento) return bruto;
    return bruto->rounded(2);
}

QString mensagemValorBruto(Documento, Currency bruto) {
    // Both windows' patterns group thousands with two decimals; they differ
    // only in how many digit places they reserve.
    return QStringLiteral("Valor Bruto do Motorista..: ") + bruto.toString(2);
}

std::optional<Currency> calculaSaldo(Documento documento, const Saldo& s) {
    if (documento == Documento::Conhecimento) {
        const Currency ajuste = s.credito ? s.ajuste : -s.ajuste;
        return s.bruto - s.adiantamento - s.desconto + ajuste - s.outros;
    }
    const Currency ajuste = s.credito ? s.ajuste : -s.ajuste;
    return (s.bruto - s.adiantamento - s.desconto + ajuste).rounded(2);
}

std::optional<double> percentualAdiantamento(Currency adiantamento, Currency quantidade, Currency fretePorTonelada) {
    const double frete = std::nearbyint(quantidade.toDouble()) * fretePorTonelada.toDouble() / 1000;
    if (frete == 0) return std::nullopt;
    return adiantamento.toDouble() / frete * 100;
}

QString textoPercentual(double percentual) { return br::formatNumber(percentual, 2); }

bool acimaDoFrete(double percentual) { return arredondado(percentual, 2) > 100; }

}  // namespace baixa
