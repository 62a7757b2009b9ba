#pragma once

#include "platform/value/Currency.h"
#include "platform/value/Quantity.h"

#include <QString>

#include <QVariant>

#include <cstdint>
#include <functional>
#include <utility>

namespace db {
class Database;
class Recordset;
}  // namespace db

// An invoice item is a freight letter, a waybill or a typed document,
// tested in that order; a row with none of the three numbers is no item.
enum class OrigemDoItem { Nenhum, CartaFrete, Conhecimento, Digitado };

OrigemDoItem OrigemDe(const db::Recordset& item);
// The item's own document number: six digits for a freight letter or a
// typed document, five for a waybill.
QString NumeroDoItem(const db::Recordset& item);
// "CF-000012", "CON-00123", "DC-000045".
QString CodigoDoItem(const db::Recordset& item);

// Calls `cada` on every item row of the invoice, in the order the item list
// shows them.
void ParaCadaItem(const db::Database& banco, const QString& fatura, const std::function<void(const db::Recordset&)>& cada);
// Every item row stored under the invoice's number as one text
// (RetratoDasLinhas): what the item list showed, for a write that takes the
// items with it to compare.
QString RetratoDosItensDaFatura(const db::Database& banco, const QString& fatura);

// The weight a column or box shows, in whole kilograms ("##,###0"); none is 0.
Quantity QuilosMostrados(const QVariant& peso);

// What a document on an invoice is worth: its kilograms at a rate per tonne,
// to the cent, halves away from zero, as the item list shows it. The
// invoice's totals add these cents, so that they agree with the lines.
Currency ValorDoDocumento(Quantity quilos, Currency fretePorTonelada);
// A freight letter's or a waybill's value on the invoice, from the figures
// its item keeps: its weight in the whole kilograms the list shows, its rate
// (the letter's FreteC, the waybill's FreteEmpresa) to the cent. The item
// list, the totals and every way of picking a document value it so.
Currency ValorNaFatura(const QVariant& peso, Currency frete);
// A percentage of a document's value charged, to the cent as shown.
Currency CobrancaDoValor(Currency valor, Quantity porCento);

// The item's value as the item list shows it: its whole kilograms at its rate
// to the cent, per tonne.
Currency ValorDoItem(const db::Recordset& item);
// What the item charges, to the cent.
Currency CobradoDoItem(const db::Recordset& item);

// What the invoice's items add up to, as its item list shows them.
struct SomaDosItens {
    Currency valores;
    Currency cobrado;
};
SomaDosItens SomaItens(const db::Database& banco, const QString& fatura);

// The invoice total in words on two lines of 70 characters, filled with "X".
std::pair<QString, QString> ExtensoDaFatura(Currency total);
