#pragma once

#include <QString>
#include <QVariant>

// An amount in Portuguese words ("Cento e um reais e cinco centavos") for the
// documents that carry it; `moeda` adds the words real/reais. Amounts outside
// 0,01 to 9.999.999,99, and values that are no number, give the empty text.
QString ValorPorExtenso(const QVariant& valor, bool moeda = true);
