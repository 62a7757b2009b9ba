#pragma once

#include <QString>

#include <functional>
#include <utility>

class Currency;

namespace db {
class Database;
class Recordset;
}  // namespace db

// An invoice item is a freight letter, a waybill or a typed document,
// tested in that order; a row with none of the three numbers is no item.
enum class TipoItem { Nenhum, CartaFrete, Conhecimento, Digitado };

TipoItem TipoDoItem(const db::Recordset& item);
// The item's own document number: six digits for a freight letter or a
// typed document, five for a waybill.
QString NumeroDoItem(const db::Recordset& item);
// "CF-000012", "CON-00123", "DC-000045".
QString CodigoDoItem(const db::Recordset& item);

// Calls `cada` on every item row of the invoice, in the order the item list
// shows them.
void ParaCadaItem(const db::Database& banco, const QString& fatura, const std::function<void(const db::Recordset&)>& cada);

// The item's value as the item list shows it: its whole kilograms at its rate
// to the cent, per tonne.
double ValorDoItem(const db::Recordset& item);
// What the item charges, to the cent.
double CobradoDoItem(const db::Recordset& item);

// What the invoice's items add up to, as its item list shows them.
struct SomaDosItens {
    double valores = 0;
    double cobrado = 0;
};
SomaDosItens SomaItens(const db::Database& banco, const QString& fatura);

// The invoice total in words on two lines of 70 characters, filled with "X".
std::pair<QString, QString> ExtensoDaFatura(Currency total);
