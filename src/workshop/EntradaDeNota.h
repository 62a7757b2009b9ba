#pragma once

#include "platform/value/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace db {
class Database;
}

// A supplier's purchase invoice entered into stock: its item rows in Estoque,
// keyed by supplier and invoice number.

// The invoice's items as listed, by product name, and its totals: the value
// of the items, and their ICMS and IPI by each row's rates.
struct ItensDaNota {
    QStringList linhas;  // "00000012 - FILTRO DE OLEO"
    Currency valor;
    Currency icms;
    Currency ipi;
};
ItensDaNota LeItensDaNota(const db::Database& banco, const QString& fornecedor, const QString& nota);

// The invoice's total as stored now: its items' value and the charges typed
// with it, which are not stored; none when no item of it is left.
std::optional<Currency> TotalDaEntrada(const db::Database& banco, const QString& fornecedor, const QString& nota,
                                       Currency encargos);

// Whether the invoice has item rows already.
bool NotaJaDigitada(const db::Database& banco, const QString& fornecedor, const QString& nota);

// What the closing of an invoice records.
struct FechamentoDaNota {
    QString fornecedor;
    QString descFornecedor;
    QString nota;
    QDate dataEntrada;
    bool embalagem = false;  // packaging: nothing goes into stock
    Currency valorNota;      // the items' value
    Currency base;           // the ICMS base
    Currency icms;           // the ICMS credit
    Currency despesas;
};

// Closes the invoice in one write: its ICMS credit row, and (unless it brings
// packaging) every item added to its product's stock on hand, as stored at
// that moment, with the pieces per unit of the item. Items of a product
// without a product or stock row are skipped. Throws db::Error, writing
// nothing: a duplicate key when the invoice was closed before.
void FechaNota(const db::Database& banco, const FechamentoDaNota& nota);
