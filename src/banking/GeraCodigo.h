#pragma once

#include <QString>
#include <optional>

class QDate;

namespace db {
class Database;
}

// The bank document counter, table GeraCodigo: every value drawn is recorded
// as a row, so that no two documents are given the same value. The entries
// window draws and records at once; a window that shows a number before it
// saves may take the next value first and record it with the save.

// The counter's last value: six digits.
inline constexpr qint64 UltimoValorGeraCodigo = 999999;

// The next value: the highest recorded, as a number, plus one; 1 on an empty counter.
qint64 ProximoValorGeraCodigo(const db::Database& banco);
// Records the value and returns it, or the next free one when another desk
// recorded it meanwhile; nothing when no value up to the last one is free.
// Runs in the caller's transaction (a nested one of its own when the caller
// has none). Throws db::Error.
std::optional<qint64> RegistraGeraCodigo(const db::Database& banco, qint64 valor);
// Draws the next value and records it, in one write.
std::optional<qint64> TiraGeraCodigo(const db::Database& banco);
// The document number a value gives on a day: day and month, then the value
// without leading zeros (on 15 December, 42 gives "151242").
QString DocumentoGerado(const QDate& dia, qint64 valor);
