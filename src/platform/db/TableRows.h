#pragma once

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>

namespace db {

// Every row of a table read at once into a read-only record set, in the order
// a table record set with the index chosen walks them (the order of its rows
// without one); with `fields`, those fields alone. A missing table, index or
// field raises the number a table record set raises.
Recordset openTableRows(const Database& database, const QString& table, const QString& index = {},
                        const QStringList& fields = {});

}  // namespace db
