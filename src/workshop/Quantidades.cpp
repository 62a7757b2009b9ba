/*
 * Trims zeros from the right of the four-decimal text; the comma stops the loop, so "1.250,0000"
 * becomes "1.250", not "1.25".
 */
#include "workshop/Quantidades.h"

#include "platform/value/Currency.h"

QString QuantidadeMostrada(const Currency& quantidade) {
    QString texto = quantidade.toString(4, true);
    while (texto.endsWith(u'0')) texto.chop(1);
    if (texto.endsWith(u',')) texto.chop(1);
    return texto;
}
