#pragma once

#include "platform/value/Currency.h"

#include <QDate>
#include <QString>

#include <optional>

namespace db {
class Database;
class Recordset;
}  // namespace db

// A payable title's own rules, whichever window pays, changes or deletes
// it: what it owes, when it is settled, and whether it may still be changed.

// What the title owes: its amount with its interest, less its discount and
// what it was paid, from its own sums.
Currency DevidoPeloTitulo(const db::Recordset& titulo);

// What the title owes written from its sums, in the caller's edit.
void GravaValorEmAberto(db::Recordset& titulo);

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

// Something of the title was paid: it is settled, or its sums hold a payment.
bool TituloTemPagamento(const db::Recordset& titulo);

// The supplier's sheet carries the title's debt, so that its payments pay it
// down there: the title has the "020" row the payables entry writes when it
// makes one, or it is an instalment, whose debt is its bill's. A title the
// window with bank settlement made has no such row, whichever build stored
// it: the sheet never owed it. Throws db::Error.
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
