#pragma once

#include "platform/value/Currency.h"
#include "workshop/OrdemServico.h"

#include <QString>

// Amounts as the user types them, and an order's item of one price.
inline Currency reais(const char* texto) { return *Currency::parse(QString::fromUtf8(texto)); }

inline ItemDaOrdem item(const char* codigo, const char* quantidade, const char* total) {
    ItemDaOrdem i;
    i.codigo = QString::fromLatin1(codigo);
    i.quantidade = reais(quantidade);
    i.valorUnitario = reais(total);
    i.valorTotal = reais(total);
    return i;
}
