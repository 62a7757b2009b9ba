#pragma once

#include <QString>

// Whether the check digits of a CPF (up to 11 characters) or a CNPJ (12 to 14
// characters) agree. The number comes without points, slash or dash. A CNPJ
// may carry capital letters in its first twelve places, each valued at its
// character code minus 48; its last two places are digits. Any other
// character (a blank, the "_" of an untyped place) counts as 0.
bool ValidaCpfCnpj(const QString& numero);

// The document boxes' masks: "#" a digit, "X" a capital letter or a digit.
inline const QString MascaraCpf = QStringLiteral("###.###.###-##");
inline const QString MascaraCnpj = QStringLiteral("XX.XXX.XXX/XXXX-##");

// The characters of a masked document box without its points, slash and
// dash, as ValidaCpfCnpj takes them.
QString DocumentoSemPontuacao(const QString& textoDaCaixa);
