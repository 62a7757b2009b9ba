#pragma once

#include "shell/FichaDeLancamentos.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace db {
class Database;
}

// The customer's sheet over a period: the entries of the period by date and
// code, and totals that cover every entry up to the end of the period. An
// entry is a credit when its history's type is "C", a debit otherwise (a
// missing history included); an entry without a Codigo shows its Codigo2.
struct FichaDoCliente : FichaDeLancamentos {};

// Reads the sheet; throws db::Error when the ledger cannot be read.
FichaDoCliente LeFichaDoCliente(const db::Database& banco, const QString& cliente, const QDate& inicio,
                                const QDate& fim);

// How many entries the customer has in the period.
int ContaLancamentosDoCliente(const db::Database& banco, const QString& cliente, const QDate& inicio,
                              const QDate& fim);
