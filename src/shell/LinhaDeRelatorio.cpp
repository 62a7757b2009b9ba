#include "shell/LinhaDeRelatorio.h"

#include "core/Formatacao.h"
#include "platform/value/Currency.h"
#include "registries/PesquisaBase.h"

#include <cmath>

namespace relatorio {

QString CelulaTexto(const QString& texto, int largura) { return ColunaFixa(texto, largura); }

QString CelulaDireita(const QString& texto, int largura) { return texto.left(largura).rightJustified(largura, u' '); }

QString CelulaNumero(const QVariant& valor, const QString& padrao, int largura) {
    return FormataCampo(valor, padrao).rightJustified(largura, u' ');
}

QString CelulaNumero(Currency valor, const QString& padrao, int largura) {
    return CelulaNumero(QVariant::fromValue(valor), padrao, largura);
}

QString CelulaValor(Currency valor, int largura) { return valor.toString().rightJustified(largura, u' '); }

QString Linha(std::initializer_list<QString> celulas, const QString& separador) {
    QString linha;
    for (const QString& celula : celulas) {
        if (!linha.isEmpty() || &celula != celulas.begin()) linha += separador;
        linha += celula;
    }
    return linha;
}

double ComoMostrado(double valor, int casas) {
    const double escala = std::pow(10.0, casas);
    // The small nudge keeps 2.675, stored as 2.67499..., rounding as it reads.
    const double ajuste = std::round(std::abs(valor) * escala * (1 + 1e-12)) / escala;
    return valor < 0 ? -ajuste : ajuste;
}

Currency QuilosVezesTaxa(double quilos, Currency taxa) { return taxa * qint64(quilos); }

// Whole kilograms times rates with cents are exact in ten-thousandths; the
// thousandth cut to four decimals rounds to the cent as the exact quotient does.
Currency PorTonelada(Currency quilosVezesTaxa) { return Currency::fromRaw(quilosVezesTaxa.raw() / 1000).rounded(2); }

}  // namespace relatorio
