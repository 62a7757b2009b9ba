#pragma once

#include "platform/db/Error.h"

#include <optional>

class QString;

namespace db {
class Database;
}

// Brings the customer's overdue interest up to date: every open note of the
// customer due before today gets its interest recomputed from the monthly
// rate of the settings row, and the customer's "071" ledger rows are
// replaced by one carrying the new total (none when nothing is overdue).
// Runs on the database alone, in a transaction of its own: a failure is
// reported to the user and changes nothing. It runs after a settlement or a
// reversal was committed, whose window says the readjustment was left
// undone: a file another desk holds is not told here. True when it completed.
bool ReajustarDebitos(const db::Database& banco, const QString& cliente);
// The same as one step of a write already open, which tells nothing: a
// failure undoes this step alone and is handed back, for the write to tell
// with ContaFalhaDoReajuste once it is over, so that no desk waits on a
// message. None when it completed.
std::optional<db::Error> ReajustaDebitosNaEscrita(const db::Database& banco, const QString& cliente);
// A readjustment's failure told as ReajustarDebitos tells it.
void ContaFalhaDoReajuste(const db::Error& erro);
