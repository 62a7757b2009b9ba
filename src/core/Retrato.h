#pragma once

#include <QString>
#include <QVariantList>

namespace db {
class Database;
}

// The rows a query returns, as one text to compare: what a desk saw of stored
// rows, so that a later write can tell whether another desk changed them
// since. The rows are sorted, so the order the engine returns them in does
// not count.
QString RetratoDasLinhas(const db::Database& banco, const QString& sql, const QVariantList& parametros);
