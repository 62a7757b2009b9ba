/*
 * Splits a total into instalments by dividing whole cents, so that no row it writes holds a
 * fraction of a cent. DistribuiValores makes its checks before it rewrites a row, and
 * MensagemDaDistribuicao turns its two refusals into text for the user.
 */
#include "core/DivisaoParcelas.h"

#include <algorithm>

namespace {

constexpr qint64 Centavo = 100;  // in ten-thousandths

qint64 centavos(Currency valor) { return valor.rounded(2).raw() / Centavo; }
Currency deCentavos(qint64 c) { return Currency::fromRaw(c * Centavo); }

}  // namespace

Currency SomaParcelas(const std::vector<ValorParcela>& valores, int p, int q) {
    Currency soma;
    // Bounds outside the vector are clipped, so a range that starts past the last row sums to
    // zero.
    for (int i = std::max(p, 1); i <= q && i <= int(valores.size()); ++i)
        if (valores[i - 1]) soma += *valores[i - 1];
    return soma;
}

Distribuicao DistribuiValores(Currency total, std::vector<ValorParcela>& valores, int a) {
    const int n = int(valores.size());
    if (a > 0 && !valores[a - 1]) return Distribuicao::Inalterada;
    const qint64 t = centavos(total);
    const qint64 s = a > 0 ? centavos(SomaParcelas(valores, 1, a)) : 0;
    if (a > 0) {
        // Equality is refused too, since nothing would be left for the rows after a.
        if (s >= t) return Distribuicao::TotalAtingido;
        if (s + centavos(SomaParcelas(valores, a + 1, n)) == t) return Distribuicao::Inalterada;
    }
    const qint64 k = n - a;
    const qint64 restante = t - s;
    const qint64 base = restante / k;
    if (base <= 0) return Distribuicao::ParcelaInvalida;
    const qint64 sobra = restante - k * base;
    // Spreading 100.00 over three rows with a = 0 gives base 3333 and sobra 1, so the rows become
    // 33.33, 33.33 and 33.34.
    for (int i = a + 1; i <= n; ++i) valores[i - 1] = deCentavos(i > n - sobra ? base + 1 : base);
    return Distribuicao::Feita;
}

std::vector<QDate> CalculaVencimentos(const QDate& primeiro, int dias, int n) {
    std::vector<QDate> datas;
    QDate data = primeiro;
    for (int i = 0; i < n; ++i) {
        datas.push_back(data);
        data = data.addDays(dias);
    }
    return datas;
}

bool TotalDivisivel(Currency total, int n) { return n > 0 && centavos(total) >= n; }

QString MensagemDaDistribuicao(Distribuicao resultado, int a) {
    switch (resultado) {
    case Distribuicao::TotalAtingido:
        return QStringLiteral("Atenção!!! O valor total até esta parcela não pode ser maior ou igual ao valor do contrato.");
    case Distribuicao::ParcelaInvalida:
        return QStringLiteral("Atenção!!! O valor que você digitou para a %1ª parcela é inválido, pois não é possivel "
                              "distribuir valores nas parcelas restantes.")
            .arg(a);
    default: return {};
    }
}
