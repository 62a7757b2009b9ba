#pragma once

#include <QString>

namespace db { class Schema; }

// LancContaCorrente.Controle of an entry a cheque made.
inline const QString ControleDeCheque = QStringLiteral("99999");

// The tables of the bank-account entries.
void DeclaraTabelasBancarias(db::Schema& schema);

// For an upgrade, in SQL: the day the payables settlement row `baixa` (its
// table's name or alias) was made, from the rows of its payment an earlier
// build stored, so that the settlement, its bank entry and its cash-book row
// are dated one day. The day its own bank entry was made where the file
// kept it (a build that dated the bank entries and not yet the
// settlements); else the day the payment was made where another of its rows
// kept it (the received cheques it used, settled that day; the bank entry of
// the payables entry, processed that day); else its payment date (the window
// with bank settlement keeps the title's processing date in its entry; the
// cheque issue pays on the day it is made). Its bank entry is the one its
// bank part names that also carries its title, amount and payment date.
QString DiaFeitoDaBaixa(const QString& baixa);
