/*
 * Turns a table layout into one SELECT statement and opens it; a table, field or index that the
 * layout lacks throws before anything is run.
 */
#include "platform/db/TableRows.h"

#include "platform/db/Error.h"
#include "platform/db/Identifier.h"
#include "platform/db/TableInfo.h"

namespace db {

Recordset openTableRows(const Database& database, const QString& table, const QString& index,
                        const QStringList& fields) {
    const TableInfo* info = database.table(table);
    if (!info)
        throw Error(ErrObjectNotFound, QStringLiteral("O mecanismo de banco de dados não encontrou a tabela '%1'.").arg(table));
    QStringList names;
    // Adds nothing when the caller named fields: the next loop then takes those in the caller's
    // order, each spelled as the table spells it.
    for (const ColumnInfo& column : info->columns)
        if (fields.isEmpty()) names << quoted(column.name);
    for (const QString& field : fields) {
        const int column = info->column(field);
        if (column < 0) throw Error(ErrItemNotFound, QStringLiteral("Item não encontrado nesta coleção: '%1'.").arg(field));
        names << quoted(info->columns[size_t(column)].name);
    }
    QStringList order;
    if (!index.isEmpty()) {
        const IndexInfo* chosen = info->index(index);
        if (!chosen) throw Error(ErrNotAnIndex, QStringLiteral("'%1' não é um índice desta tabela.").arg(index));
        // An index over B and A gives ORDER BY B, A, rowid; without an index, rowid alone is left.
        for (int column : chosen->columns) order << quoted(info->columns[size_t(column)].name);
    }
    // Ties in the order of entry, as the walk breaks them.
    order << QStringLiteral("rowid");
    return database.openRecordset(
        QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(names.join(", "), quoted(info->name), order.join(", ")));
}

}  // namespace db
