#include "platform/db/Check.h"

#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Layout.h"
#include "platform/db/Recordset.h"
#include "platform/db/Schema.h"
#include "platform/db/TableInfo.h"

#include <utility>
#include <vector>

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
        // A file another desk holds says nothing of the file's state; one
        // damaged badly enough stops the check itself.
        if (error.heldByAnotherDesk()) throw;
        return {error.description()};
    }
}

QString qualified(const TableDef& def, const QString& name) { return def.name() + '.' + name; }

bool sameType(const ColumnInfo& stored, const FieldDef& declared) {
    return stored.type == declared.type && (declared.type != FieldType::Text || stored.size == declared.size);
}

bool sameKeys(const TableInfo& info, const IndexInfo& stored, const IndexDef& declared) {
    if (stored.unique != declared.unique || qsizetype(stored.columns.size()) != declared.fields.size()) return false;
    for (qsizetype i = 0; i < declared.fields.size(); ++i) {
        const int column = stored.columns[size_t(i)];
        // A key that is no column (an expression) is not one the program declares.
        if (column < 0 || info.columns[size_t(column)].name.compare(declared.fields[i], Qt::CaseInsensitive) != 0) return false;
    }
    return true;
}

void compareTable(const TableInfo& info, const TableDef& def, SchemaGaps& gaps) {
    for (const FieldDef& field : def.fields()) {
        const int column = info.column(field.name);
        if (column < 0) gaps.fields << qualified(def, field.name);
        else if (!sameType(info.columns[size_t(column)], field)) gaps.otherFields << qualified(def, field.name);
    }
    for (const IndexDef& index : def.indexes()) {
        const IndexInfo* stored = info.index(index.name);
        if (!stored) gaps.indexes << qualified(def, index.name);
        else if (!sameKeys(info, *stored, index)) gaps.otherIndexes << qualified(def, index.name);
    }
}

void upgradeTable(const Database& database, const TableDef& def, const SchemaGaps& gaps) {
    for (const FieldDef& field : def.fields())
        if (gaps.fields.contains(qualified(def, field.name))) database.addField(def, field);
    for (const IndexDef& index : def.indexes()) {
        const QString name = qualified(def, index.name);
        if (gaps.indexes.contains(name)) database.createIndex(def, index);
        else if (gaps.otherIndexes.contains(name)) database.replaceIndex(def, index);
    }
}

// The fields added are filled once all are there, each from the rows as the
// file held them, whichever table its declaration reads: every fill is worked
// out before any is written, so that one that reads a field the same upgrade
// fills finds it as the file held it (added: its default), in whatever order
// the tables are declared.
void fillAddedFields(const Database& database, const Schema& schema, const SchemaGaps& gaps) {
    std::vector<std::pair<const TableDef*, const FieldDef*>> added;
    for (const TableDef& def : schema.tables())
        for (const FieldDef& field : def.fields())
            if (gaps.fields.contains(qualified(def, field.name))) added.emplace_back(&def, &field);
    for (size_t slot = 0; slot < added.size(); ++slot)
        database.workOutAddedField(*added[slot].first, *added[slot].second, int(slot));
    for (size_t slot = 0; slot < added.size(); ++slot)
        database.fillAddedField(*added[slot].first, *added[slot].second, int(slot));
}

// Queries last, so that each finds what it reads.
void upgrade(const Database& database, const Schema& schema, const SchemaGaps& gaps) {
    for (const TableDef& def : schema.tables()) {
        if (gaps.tables.contains(def.name())) database.createTable(def);
        else upgradeTable(database, def, gaps);
    }
    fillAddedFields(database, schema, gaps);
    for (const QueryDef& query : schema.queries()) {
        if (gaps.queries.contains(query.name)) database.createQuery(query);
        else if (gaps.otherQueries.contains(query.name)) database.replaceQuery(query);
    }
}

// What the connection knows of the file's layout, read again after an upgrade was undone.
void forgetLayout(const Database& database, const Schema& schema) {
    for (const TableDef& def : schema.tables()) database.connection()->forgetTable(def.name());
    for (const QueryDef& query : schema.queries()) database.connection()->forgetTable(query.name);
    database.connection()->forgetTable(layoutTable());
}

}  // namespace

QStringList integrityProblems(const Database& database) {
    return check(database, QStringLiteral("PRAGMA integrity_check"));
}

QStringList quickCheckProblems(const Database& database) {
    return check(database, QStringLiteral("PRAGMA quick_check"));
}

bool SchemaGaps::needsUpgrade() const {
    for (const QStringList* list : {&tables, &fields, &indexes, &queries, &otherIndexes, &otherQueries})
        if (!list->isEmpty()) return true;
    return false;
}

SchemaGaps schemaGaps(const Database& database, const Schema& schema) {
    SchemaGaps gaps;
    for (const TableDef& def : schema.tables()) {
        if (const TableInfo* info = database.table(def.name())) compareTable(*info, def, gaps);
        else gaps.tables << def.name();
    }
    for (const QueryDef& query : schema.queries()) {
        const std::optional<QueryDef> stored = database.savedQuery(query.name);
        if (!stored) gaps.queries << query.name;
        else if (stored->sql != query.sql) gaps.otherQueries << query.name;
    }
    // Work tables count as the program's: an earlier build may have kept them in the file.
    for (const QString& name : database.tableNames())
        if (!schema.find(name)) gaps.extraTables << name;
    gaps.laterObjects = laterLayoutObjects(database, schema);
    return gaps;
}

SchemaGaps upgradeSchema(const Database& database, const Schema& schema) {
    const SchemaGaps gaps = schemaGaps(database, schema);
    if (!gaps.needsUpgrade() && layoutRecorded(database, schema)) return gaps;
    database.beginTrans();
    try {
        upgrade(database, schema, gaps);
        recordLayout(database, schema);
        database.commitTrans();
    } catch (...) {
        database.rollback();
        forgetLayout(database, schema);
        throw;
    }
    return gaps;
}

}  // namespace db
