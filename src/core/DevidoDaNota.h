#pragma once

#include "platform/value/Currency.h"

#include <QString>

namespace db {
class Recordset;
}

// What a receivable note still owes, in one place for every window, report
// and check that asks it, whichever floor it stands on: its amount less what
// it was paid is the principal still open, and that with the interest it
// carries is what it owes. An empty sum counts as nothing.
struct SomasDaNota {
    Currency valor;
    Currency pago;
    Currency juros;

    // The principal still open.
    Currency aberto() const { return valor - pago; }
    // What the note owes: the principal open with its interest.
    Currency devido() const { return aberto() + juros; }
    // Each sum to the cent, as the lists show it, so that what they show adds up.
    SomasDaNota noCentavo() const { return {valor.rounded(2), pago.rounded(2), juros.rounded(2)}; }
};

// The sums of a Nota row; the row needs its `Valor`, `ValorPago` and `Juros`.
SomasDaNota SomasDaNotaNaLinha(const db::Recordset& nota);

// The same over a Nota row, for the queries that select or sum it; `nota`
// names the table, or its alias in a statement that joins another. A row
// without its amount gives Null, which a sum leaves out: the statements and
// the cash sums count only the notes stored with an amount.
QString AbertoDaNotaNaConsulta(const QString& nota);
QString DevidoDaNotaNaConsulta(const QString& nota);
