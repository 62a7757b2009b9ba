#pragma once

#include <QString>

namespace db {
class Database;
}

// A receivables settlement in words, as the daily statement and the cash
// closing list it: the orders, sales or notes it paid, each marked "T" when
// it paid the note's whole amount and "P" for a part, and the customer:
// "Recebimento pedido T45, nota P000124 de Oficina Central". The settlement
// is named by its six-digit code. Throws db::Error.
QString HistoricoBaixa(const db::Database& banco, const QString& codigo);
