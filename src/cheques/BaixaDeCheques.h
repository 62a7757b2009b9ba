#pragma once

#include "cheques/ListaDeCheques.h"

#include <QDate>
#include <QString>
#include <vector>

namespace db {
class Database;
}

// The settlement of received cheques. The picks live in the work table
// ChequeSelecionado, which is each desk's own: a desk settles or clears only
// what it picked.

// The open cheques this desk has not picked, by due date.
std::vector<ChequeRecebido> ChequesEmAberto(const db::Database& banco);
// This desk's picks, by due date.
std::vector<ChequeRecebido> ChequesSelecionados(const db::Database& banco);

// Picks the cheque as the open list shows it, its settlement flag with it;
// false when it was picked already.
bool SelecionaCheque(const db::Database& banco, const ChequeRecebido& cheque);
void RetiraSelecao(const db::Database& banco, const ChaveChequeRecebido& chave);
// Empties this desk's picks.
void LimpaChequesSelecionados(const db::Database& banco);

// Settles every pick still open with the date and destination, and empties
// the picks, in one write. A pick that was settled meanwhile (by another
// desk or by a payable) keeps its settlement; its key is returned. A pick
// whose cheque was changed elsewhere since it was listed (what the list
// shows of it) refuses the whole settlement with RegistroAlterado, one whose
// cheque is gone with RegistroExcluido: nothing is settled, the picks stay.
std::vector<ChaveChequeRecebido> BaixaCheques(const db::Database& banco, const QDate& pagamento, const QString& destino);
