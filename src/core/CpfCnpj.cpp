#include "core/CpfCnpj.h"

#include <array>

namespace {

// The number aligned to the right in 14 places, d[1] to d[14]; blanks and
// anything else that is no digit count as 0. A CNPJ's letters count by their
// code in the twelve places of its base, and make it invalid elsewhere.
using Places = std::array<int, 15>;

struct Lugares {
    Places d{};
    bool letraForaDaBase = false;
};

Lugares placesOf(const QString& numero, bool letras) {
    const QString aligned = numero.rightJustified(14, ' ');
    Lugares l;
    for (int i = 1; i <= 14; ++i) {
        const QChar c = aligned[i - 1];
        const bool letra = c >= 'A' && c <= 'Z';
        if (c >= '0' && c <= '9')
            l.d[i] = c.digitValue();
        else if (letras && letra && i <= 12)
            l.d[i] = c.unicode() - 48;
        else if (letras && letra)
            l.letraForaDaBase = true;
    }
    return l;
}

// Modulus 11 of the eight places from `first` with weights 1 to 8 and of
// `ninth` with weight 9; a remainder of 10 gives the digit 0.
int cpfDigit(const Places& d, int first, int ninth) {
    int sum = 9 * ninth;
    for (int weight = 1; weight <= 8; ++weight) sum += weight * d[first + weight - 1];
    const int r = sum % 11;
    return r == 10 ? 0 : r;
}

bool validaCpf(const Places& d) {
    const int first = cpfDigit(d, 4, d[12]);
    if (first != d[13]) return false;
    return cpfDigit(d, 5, first) == d[14];
}

// Modulus 11 with the weights 2 to 9 repeated from the right; a remainder
// below 2 gives the digit 0.
int cnpjDigit(const Places& d, int count) {
    int sum = 0;
    for (int i = 1; i <= count; ++i) sum += d[i] * (2 + (count - i) % 8);
    const int r = sum % 11;
    return r < 2 ? 0 : 11 - r;
}

// Only the two official check digits: the base of a real CNPJ need not obey
// any further check digit.
bool validaCnpj(const Places& d) { return cnpjDigit(d, 12) == d[13] && cnpjDigit(d, 13) == d[14]; }

}  // namespace

bool ValidaCpfCnpj(const QString& numero) {
    if (numero.trimmed().size() <= 11) return validaCpf(placesOf(numero, false).d);
    const Lugares cnpj = placesOf(numero, true);
    return !cnpj.letraForaDaBase && validaCnpj(cnpj.d);
}

QString DocumentoSemPontuacao(const QString& textoDaCaixa) {
    QString documento = textoDaCaixa;
    documento.remove(u'.').remove(u'/').remove(u'-');
    return documento;
}
