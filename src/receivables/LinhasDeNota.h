#pragma once

#include "platform/value/Currency.h"
#include "registries/LinhaMostrada.h"

#include <QDate>
#include <QString>

namespace db {
class Recordset;
}

// An open note as the pick lists show it. The amounts are those shown,
// rounded to the cent, so that the sums agree with the lines.
struct NotaEmAberto {
    QString codigo;  // "000000"
    QDate vencimento;
    Currency valor;
    Currency saldo;  // valor less what has been paid
    Currency juros;
    Currency total;  // saldo plus juros
    QString codigoVenda;
    QString pedido;  // the sale's order number, when the note comes from a sale
    // The row as listed: its due date, whether it was open, and the amounts
    // as shown but for the interest.
    LinhaMostrada linha;
};

// Reads a row of Nota; `pedido` comes from the row's own Pedido column when
// the statement joined the sale in, and is empty otherwise.
NotaEmAberto LeNotaEmAberto(const db::Recordset& nota, bool comPedido);

// Whether the note's row still reads as `mostrada` showed it: stored, open,
// with the same due date and amounts, whatever interest another settlement
// of the customer worked out since. `nota`, a table of Nota, is left on
// the row when it is stored.
bool NotaComoMostrada(db::Recordset& nota, const NotaEmAberto& mostrada);

// The line of the open-notes list and the line of the picked-notes list:
// fixed-width columns for a fixed-pitch font. Amounts wider than their
// column are shown whole.
QString LinhaNotaEmAberto(const NotaEmAberto& nota);
QString LinhaNotaSelecionada(const NotaEmAberto& nota);

// Who keeps the running totals of the picked notes (the settlement window).
class ReceptorTotaisNotas {
public:
    virtual ~ReceptorTotaisNotas() = default;
    virtual void totaisDasNotas(Currency valor, Currency juros, Currency geral) = 0;
};
