#pragma once

#include <QString>

// The postal-code box as the city, district and agency windows keep it: its
// text when cleared, and the text stored for a city without a postal code.
inline const QString CepLimpo = QStringLiteral("0__.___-___");
inline const QString SemCep = QStringLiteral("___.___-___");
