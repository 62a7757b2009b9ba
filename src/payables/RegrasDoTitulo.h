#pragma once

#include "core/DevidoDoTitulo.h"
#include "platform/value/Currency.h"

#include <QDate>
#include <QString>

#include <optional>

namespace db {
class Database;
class Recordset;
}  // namespace db

// A payable title's own rules, whichever window pays, changes or deletes
// it: how a payment and its reversal move its sums, when it is settled, and
// whether it may still be changed. What it owes is core's DevidoPeloTitulo.

// One payment taken into a title.
struct PagamentoDoTitulo {
    QDate data;
    Currency valor;
    std::optional<Currency> juros, desconto;
};
// Adds the payment to the title's sums, in the caller's edit: what it owes
// then, its latest payment date, and settled ("S") exactly when it owes
// nothing, so that the rest of a short payment stays open to be paid.
void SomaPagamentoAoTitulo(db::Recordset& titulo, const PagamentoDoTitulo& pagamento);

// What a title's settlements summed: interest, discount and amount paid.
struct SomasDoTitulo {
    Currency juros, desconto, pago;
};
// The title's sums made these by a reversal, in the caller's edit: what it
// owes then, open ("N") whatever the amounts, and its sums empty once
// nothing stays paid. Its payment date is the caller's.
void RefazSomasDoTitulo(db::Recordset& titulo, const SomasDoTitulo& somas);
// One payment taken off the title's sums, as RefazSomasDoTitulo leaves them.
void TiraPagamentoDoTitulo(db::Recordset& titulo, const PagamentoDoTitulo& pagamento);

// The supplier's sheet carries the title's debt: the title has the "020" row
// the payables entry writes when it makes one, or it is an instalment, whose
// debt is its bill's. A title the window with bank settlement made has no
// such row, whichever build stored it: the sheet never owed it, so that
// window's payments of it leave the sheet alone, and a reversal that finds
// no "021" row of it misses nothing. Throws db::Error.
bool FichaCarregaTitulo(const db::Database& banco, const QString& controle);

// Inside the write's transaction, the title sought again on `titulos` (left
// on it when found): why it may no longer be changed or deleted, or nothing.
// A title another desk deleted is refused; one that received a payment too,
// unless `aceitaPago` (a change that leaves its payments alone). An engine
// error goes on to the write.
std::optional<QString> RecusaDoTitulo(db::Recordset& titulos, const QString& controle, bool aceitaPago = false);

extern const char* const MensagemTituloExcluido;
extern const char* const MensagemTituloPago;
// A payment over what the title owes with this payment's interest and discount.
extern const char* const MensagemPagamentoExcede;
