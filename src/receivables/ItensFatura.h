#pragma once

#include "platform/value/Currency.h"
#include "platform/value/Exact.h"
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

// The weight a column or box shows, in whole kilograms ("##,###0"); none is 0.
Quantity QuilosMostrados(const QVariant& peso);

// What invoice items are worth. Kilograms at a rate per tonne come to
// ten-millionths of a real, finer than an amount keeps: the items add up
// exactly, and the sum is rounded once, where it is shown or becomes an
// amount of its own.
class ValorDeItens {
public:
    ValorDeItens() = default;
    static ValorDeItens doItem(Quantity quilos, Currency fretePorTonelada);
    static ValorDeItens daQuantia(Currency quantia);
    // A document at its weight as measured, to the cent as shown (halves away
    // from zero): a fraction of a kilogram makes a figure no sum keeps.
    static Currency aoPesoMedido(Quantity quilos, Currency fretePorTonelada);

    ValorDeItens& operator+=(ValorDeItens outro);
    ValorDeItens operator+(Currency quantia) const;

    // As shown: to the cent, halves away from zero.
    Currency mostrado() const;
    // As an amount: four places, halves to even.
    Currency quantia() const;

    // A percentage of the value: as shown, and as an amount.
    struct Cobranca {
        Currency mostrada;
        Currency quantia;
    };
    Cobranca cobranca(Quantity porCento) const;

private:
    explicit ValorDeItens(Exact exato) : exato_(exato) {}
    Exact exato_{std::int64_t(0)};
};

// The item's value as the item list shows it: its whole kilograms at its rate
// to the cent, per tonne.
ValorDeItens ValorDoItem(const db::Recordset& item);
// What the item charges, to the cent.
Currency CobradoDoItem(const db::Recordset& item);

// What the invoice's items add up to, as its item list shows them.
struct SomaDosItens {
    ValorDeItens valores;
    Currency cobrado;
};
SomaDosItens SomaItens(const db::Database& banco, const QString& fatura);

// The invoice total in words on two lines of 70 characters, filled with "X".
std::pair<QString, QString> ExtensoDaFatura(Currency total);
