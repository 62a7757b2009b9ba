#pragma once

#include <QString>

#include <vector>

namespace db {
class Database;
}

// A supplier's bill reaches payables stored whole under its document, or
// split into instalments, each a title of its own under the bill's first
// seven characters, "/" and its number. The instalments record the bill they
// were made of, so that consecutive bills of one supplier, which share those
// seven characters, are never taken for one another.

// The document of instalment `i` of a bill: the bill's document cut to leave
// room for the instalment's number.
QString DocumentoDaParcela(const QString& documento, int i);

// A payable title made of a bill.
struct TituloDoDocumento {
    QString controle;
    bool parcela = false;  // an instalment, not the bill whole
    bool baixado = false;  // settled
    bool pago = false;     // something of it was paid (TituloTemPagamento)
};

// The titles made of the supplier's bill (of that document type; any type
// when `tipoDoc` is empty), by number: the bill stored whole, and its
// instalments. Instalments stored before they recorded their bill are told
// by their document alone, as the bill's first seven characters and "/".
// Throws db::Error.
std::vector<TituloDoDocumento> TitulosDoDocumento(const db::Database& banco, const QString& fornecedor,
                                                  const QString& documento, const QString& tipoDoc = {});
