#include "core/Extenso.h"

#include "core/Formatacao.h"
#include "platform/value/BrazilianText.h"

#include <optional>

namespace {

// Every word carries its trailing blank: the sentence is assembled by plain
// concatenation.
const QString unidades[] = {"", "um ", "dois ", "três ", "quatro ", "cinco ", "seis ", "sete ", "oito ", "nove ",
                            "dez ", "onze ", "doze ", "treze ", "quatorze ", "quinze ", "dezesseis ", "dezessete ",
                            "dezoito ", "dezenove "};
const QString dezenas[] = {"", "dez ", "vinte ", "trinta ", "quarenta ", "cinqüenta ", "sessenta ", "setenta ",
                           "oitenta ", "noventa "};
const QString centenas[] = {"", "cento ", "duzentos ", "trezentos ", "quatrocentos ", "quinhentos ", "seiscentos ",
                            "setecentos ", "oitocentos ", "novecentos "};

// A number, or a text that reads as one; dates and yes/no values are none.
std::optional<double> numberOf(const QVariant& valor) { return br::parseNumber(FormataCampo(valor)); }

int digit(const QString& grupo, int i) { return grupo[i].digitValue(); }

// The last two digits of a group: "vinte e um ", "quinze ", "cinco ".
QString dezenasPorExtenso(const QString& grupo) {
    const int t = grupo.right(2).toInt();
    if (t < 20) return unidades[t];
    QString w = dezenas[digit(grupo, 1)];
    if (digit(grupo, 2) != 0) w += "e " + unidades[digit(grupo, 2)];
    return w;
}

// A group of three digits: "cem ", "cento e um ", "duzentos ".
QString grupoPorExtenso(const QString& grupo) {
    const int v = grupo.toInt();
    if (v < 10) return unidades[v];
    if (v < 100) return dezenasPorExtenso(grupo);
    if (grupo.endsWith("00")) return v == 100 ? QStringLiteral("cem ") : centenas[digit(grupo, 0)];
    return centenas[digit(grupo, 0)] + "e " + dezenasPorExtenso(grupo);
}

QString centavosPorExtenso(const QString& centavos) {
    return grupoPorExtenso(centavos) + (centavos.toInt() == 1 ? "centavo" : "centavos");
}

QString reaisPorExtenso(const QString& milhoes, const QString& milhares, const QString& unidadesGrupo, bool moeda) {
    const int m = milhoes.toInt();
    const int t = milhares.toInt();
    const int u = unidadesGrupo.toInt();
    QString w;
    if (m != 0) w += grupoPorExtenso(milhoes) + (m > 1 ? "milhões" : "milhão") + (t != 0 ? ", " : " ");
    if (t == 0 && u == 0) w += "de ";
    else if (t != 0) w += grupoPorExtenso(milhares) + "mil" + (u != 0 ? ", " : " ");
    w += grupoPorExtenso(unidadesGrupo);
    if (moeda) w += (m == 0 && t == 0 && u == 1) ? "real " : "reais ";
    return w;
}

}  // namespace

QString ValorPorExtenso(const QVariant& valor, bool moeda) {
    const auto number = numberOf(valor);
    if (!number || *number <= 0 || *number > 9999999.99) return {};
    // "0001234567,89": millions, thousands and units of reais, then the cents.
    const QString texto = FormataCampo(valor, "0000000000.00");
    const QString milhoes = texto.mid(1, 3);
    const QString milhares = texto.mid(4, 3);
    const QString unidadesGrupo = texto.mid(7, 3);
    const QString centavos = "0" + texto.mid(11, 2);
    const bool semReais = (milhoes + milhares + unidadesGrupo).toLongLong() == 0;
    const bool semCentavos = centavos.toInt() == 0;
    // Less than half a cent rounds to nothing: there is no amount to write.
    if (semReais && semCentavos) return {};

    QString w;
    if (semReais) {
        w = centavosPorExtenso(centavos);
    } else {
        w = reaisPorExtenso(milhoes, milhares, unidadesGrupo, moeda);
        if (!semCentavos) w += "e " + centavosPorExtenso(centavos);
    }
    w = w.trimmed();
    if (!w.isEmpty()) w[0] = w[0].toUpper();
    return w;
}
