/*
 * Flattens a schema into entries of kind and name, keeps them as rows of a table inside the
 * database, and later compares those rows with the schema of the running program. Both sides go
 * through the same Entry key, so equality of the two sets tells whether the layouts match, and the
 * recorded entries the schema lacks are the later ones. A database without that table reads as an
 * empty record.
 */
#include "platform/db/Layout.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Schema.h"

#include <QSet>

namespace db {

QString layoutTable() { return QStringLiteral("_Layout"); }

namespace {

// The kind is part of the key, so a table and a query of one name stay two entries: "table\nabc"
// and "query\nabc".
struct Entry {
    QString kind;
    QString name;
    // Names compare as the engine compares them, without regard to case.
    QString key() const { return kind + '\n' + name.toLower(); }
};

std::vector<Entry> declared(const Schema& schema) {
    std::vector<Entry> entries;
    for (const TableDef& def : schema.tables()) {
        entries.push_back({QStringLiteral("table"), def.name()});
        for (const FieldDef& field : def.fields()) entries.push_back({QStringLiteral("field"), def.name() + '.' + field.name});
        for (const IndexDef& index : def.indexes()) entries.push_back({QStringLiteral("index"), def.name() + '.' + index.name});
    }
    for (const QueryDef& query : schema.queries()) entries.push_back({QStringLiteral("query"), query.name});
    return entries;
}

std::vector<Entry> recorded(const Database& database) {
    std::vector<Entry> entries;
    if (!database.table(layoutTable())) return entries;
    Recordset rs = database.openRecordset(QStringLiteral("SELECT Kind, Name FROM %1 ORDER BY rowid").arg(layoutTable()));
    for (; !rs.eof(); rs.moveNext()) entries.push_back({rs.field(0).toString(), rs.field(1).toString()});
    return entries;
}

QSet<QString> keys(const std::vector<Entry>& entries) {
    QSet<QString> set;
    for (const Entry& entry : entries) set.insert(entry.key());
    return set;
}

}  // namespace

void recordLayout(const Database& database, const Schema& schema) {
    const QString table = layoutTable();
    // The old rows go first, so that the record names this schema alone and not a mix of two
    // layouts.
    if (database.table(table)) database.execute(QStringLiteral("DELETE FROM %1").arg(table));
    else database.createTable(TableDef(table).memo("Kind").memo("Name"));
    const QString insert = QStringLiteral("INSERT INTO %1 (Kind, Name) VALUES (?, ?)").arg(table);
    for (const Entry& entry : declared(schema)) database.execute(insert, {entry.kind, entry.name});
}

bool layoutRecorded(const Database& database, const Schema& schema) {
    return keys(recorded(database)) == keys(declared(schema));
}

QStringList laterLayoutObjects(const Database& database, const Schema& schema) {
    const QSet<QString> known = keys(declared(schema));
    QStringList later;
    // The names keep the order and spelling of the record; one name recorded under two kinds is
    // listed once.
    for (const Entry& entry : recorded(database))
        if (!known.contains(entry.key()) && !later.contains(entry.name)) later << entry.name;
    return later;
}

}  // namespace db
