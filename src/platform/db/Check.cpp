#include "platform/db/Check.h"

#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Schema.h"
#include "platform/db/TableInfo.h"

namespace db {

namespace {

QStringList check(const Database& database, const QString& pragma) {
    try {
        QStringList problems;
        for (Recordset rs = database.openRecordset(pragma); !rs.eof(); rs.moveNext()) {
            const QString line = rs.field(0).toString();
            if (line != QStringLiteral("ok")) problems << line;
        }
        return problems;
    } catch (const Error& error) {
        // A file damaged badly enough stops the check itself.
        return {error.description()};
    }
}

}  // namespace

QStringList integrityProblems(const Database& database) {
    return check(database, QStringLiteral("PRAGMA integrity_check"));
}

QStringList quickCheckProblems(const Database& database) {
    return check(database, QStringLiteral("PRAGMA quick_check"));
}

SchemaGaps schemaGaps(const Database& database, const Schema& schema) {
    SchemaGaps gaps;
    for (const TableDef& def : schema.tables()) {
        const TableInfo* info = database.table(def.name());
        if (!info) {
            gaps.tables << def.name();
            continue;
        }
        for (const FieldDef& field : def.fields())
            if (info->column(field.name) < 0) gaps.fields << def.name() + '.' + field.name;
        for (const IndexDef& index : def.indexes())
            if (!info->index(index.name)) gaps.indexes << def.name() + '.' + index.name;
    }
    return gaps;
}

SchemaGaps upgradeSchema(const Database& database, const Schema& schema) {
    const SchemaGaps gaps = schemaGaps(database, schema);
    if (gaps.isEmpty()) return gaps;
    database.beginTrans();
    try {
        for (const TableDef& def : schema.tables()) {
            if (gaps.tables.contains(def.name())) {
                database.createTable(def);
                continue;
            }
            for (const FieldDef& field : def.fields())
                if (gaps.fields.contains(def.name() + '.' + field.name)) database.addField(def, field);
            for (const IndexDef& index : def.indexes())
                if (gaps.indexes.contains(def.name() + '.' + index.name)) database.createIndex(def, index);
        }
        database.commitTrans();
    } catch (...) {
        database.rollback();
        for (const TableDef& def : schema.tables()) database.connection()->forgetTable(def.name());
        throw;
    }
    return gaps;
}

}  // namespace db
