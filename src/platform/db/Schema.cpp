/*
 * Builds SQL from declared tables, indexes and saved queries and runs it to lay out a database
 * file. Permanent objects go through Database's methods, which run the statement and then call
 * forgetTable with the name of the table or query that changed. Work tables take another path:
 * they are declared once for the whole process, and createWorkTables makes them again in each
 * connection it is given. A field added by an upgrade is filled in two steps, workOutAddedField
 * and then fillAddedField, joined by a slot number. The last functions read names and saved
 * queries back from SQLite's own schema table.
 */
#include "platform/db/Schema.h"

#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Identifier.h"
#include "platform/db/Layout.h"
#include "platform/db/Recordset.h"
#include "platform/db/Values.h"

#include <QSet>

namespace db {

namespace {

std::vector<TableDef>& declaredWorkTables() {
    static std::vector<TableDef> tables;
    return tables;
}

// "table.field", in small letters: names match without regard to case.
QSet<QString>& declaredRecomputedFields() {
    static QSet<QString> fields;
    return fields;
}

// Both the declaring and the asking side build their keys here, so "Orders" and "Total" meet
// "ORDERS" and "total" at "orders.total".
QString fieldKey(const QString& table, const QString& field) { return (table + u'.' + field).toLower(); }

bool isText(FieldType type) { return type == FieldType::Text || type == FieldType::Memo; }

// The collation belongs to the column, so indexes and comparisons on it take it up without naming
// it. A null default adds no DEFAULT clause.
QString columnSql(const FieldDef& f) {
    QString sql = quoted(f.name) + ' ' + values::declaredType(f);
    if (isText(f.type)) sql += QStringLiteral(" COLLATE ") + TextCollation;
    if (!f.defaultValue.isNull()) sql += QStringLiteral(" DEFAULT ") + values::literal(f.defaultValue);
    return sql;
}

// `temporary`: a work table, made in the connection rather than in the file.
QString tableSql(const TableDef& def, bool temporary) {
    QStringList columns;
    for (const auto& f : def.fields()) columns << columnSql(f);
    return QStringLiteral("CREATE %1TABLE %2 (%3)").arg(temporary ? "TEMP " : "", quoted(def.name()), columns.join(", "));
}

// SQLite keeps index names unique across a whole database, not per table: two tables may each
// declare "ByDate" only because the table's name goes in front.
QString storedIndexName(const TableDef& def, const IndexDef& index) { return quoted(def.name() + '_' + index.name); }

// For a temporary index the "temp." stands before the index name, not the table: SQLite's grammar
// takes the schema there and looks for the table in that same schema.
QString indexSql(const TableDef& def, const IndexDef& index, bool temporary) {
    QStringList fields;
    for (const auto& f : index.fields) fields << quoted(f);
    return QStringLiteral("CREATE %1INDEX %2%3 ON %4 (%5)")
        .arg(index.unique ? "UNIQUE " : "", temporary ? "temp." : "", storedIndexName(def, index), quoted(def.name()),
             fields.join(", "));
}

// The file keeps the whole statement that made a saved query; past this head
// it is the statement the query was declared with.
QString queryHead(const QString& name) { return QStringLiteral("CREATE VIEW %1 AS ").arg(quoted(name)); }

}  // namespace

// Permanent tables are searched first and so win over a work table of the same name. The pointer
// leads into this schema's own lists, so it must not outlive them; null means no match.
const TableDef* Schema::find(const QString& name) const {
    for (const auto* list : {&tables_, &workTables_})
        for (const auto& t : *list)
            if (t.name().compare(name, Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

const QueryDef* Schema::findQuery(const QString& name) const {
    for (const auto& q : queries_)
        if (q.name.compare(name, Qt::CaseInsensitive) == 0) return &q;
    return nullptr;
}

// One transaction covers everything, the layout record included, so a failure at any step, the
// commit too, leaves none of it behind and the error still reaches the caller.
void Schema::create(const Database& database) const {
    database.beginTrans();
    try {
        for (const auto& t : tables_) database.createTable(t);
        for (const auto& q : queries_) database.createQuery(q);
        recordLayout(database, *this);
        database.commitTrans();
    } catch (...) {
        database.rollback();
        throw;
    }
}

// Replaces the earlier list. A connection that already has its work tables is not touched, so this
// must come before createWorkTables runs.
void declareWorkTables(const Schema& schema) { declaredWorkTables() = schema.workTables(); }

void declareRecomputedFields(const Schema& schema) {
    QSet<QString> fields;
    for (const TableDef& table : schema.tables())
        for (const FieldDef& field : table.fields())
            if (field.recomputedByOtherWrites) fields.insert(fieldKey(table.name(), field.name));
    declaredRecomputedFields() = std::move(fields);
}

// An empty table name, as a query's record set gives, answers false.
bool recomputedByOtherWrites(const QString& table, const QString& field) {
    return !table.isEmpty() && declaredRecomputedFields().contains(fieldKey(table, field));
}

// A temporary table lives in the connection that made it, and so do its indexes.
void createWorkTables(Connection& connection) {
    for (const TableDef& def : declaredWorkTables()) {
        connection.run(tableSql(def, true), {}, Activity::Open);
        for (const auto& index : def.indexes()) connection.run(indexSql(def, index, true), {}, Activity::Open);
    }
}

// Lays out one table and its indexes. Index names are kept per table, as the
// windows name them, by storing them as "<table>_<index>".
void Database::createTable(const TableDef& def) const {
    execute(tableSql(def, false));
    for (const auto& index : def.indexes()) createIndex(def, index);
    c_->forgetTable(def.name());
}

void Database::createIndex(const TableDef& def, const IndexDef& index) const {
    execute(indexSql(def, index, false));
    c_->forgetTable(def.name());
}

void Database::addField(const TableDef& def, const FieldDef& field) const {
    execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoted(def.name()), columnSql(field)));
    c_->forgetTable(def.name());
}

namespace {

// The connection's own table of what an upgrade's fill gives each row.
QString fillTable(int slot) { return QStringLiteral("temp.\"_Preenchimento%1\"").arg(slot); }

}  // namespace

// Works out the values before any row is changed, keyed by rowid. When several fields are worked
// out first and filled afterwards, no expression sees another's result; each then needs its own
// slot, and fillAddedField must get the same one.
void Database::workOutAddedField(const TableDef& def, const FieldDef& field, int slot) const {
    if (field.filledOnUpgrade.isEmpty()) return;
    execute(QStringLiteral("CREATE TEMP TABLE %1 (Linha INTEGER PRIMARY KEY, Valor)").arg(fillTable(slot)));
    execute(QStringLiteral("INSERT INTO %1 (Linha, Valor) SELECT rowid, %2 FROM %3")
                .arg(fillTable(slot), field.filledOnUpgrade, quoted(def.name())));
}

void Database::fillAddedField(const TableDef& def, const FieldDef& field, int slot) const {
    if (field.filledOnUpgrade.isEmpty()) return;
    // The subquery finds each row's value by rowid, so rowids must stay as they were when the
    // values were worked out. A row without an entry gets null.
    execute(QStringLiteral("UPDATE %1 SET %2 = (SELECT Valor FROM %3 WHERE Linha = %1.rowid)")
                .arg(quoted(def.name()), quoted(field.name), fillTable(slot)));
    // Frees the slot's name for another field on this connection.
    execute(QStringLiteral("DROP TABLE %1").arg(fillTable(slot)));
}

void Database::createQuery(const QueryDef& query) const {
    execute(queryHead(query.name) + query.sql);
    c_->forgetTable(query.name);
}

// The index must already exist under its stored name, or the DROP fails and nothing is created.
void Database::replaceIndex(const TableDef& def, const IndexDef& index) const {
    execute(QStringLiteral("DROP INDEX %1").arg(storedIndexName(def, index)));
    createIndex(def, index);
}

void Database::replaceQuery(const QueryDef& query) const {
    execute(QStringLiteral("DROP VIEW %1").arg(quoted(query.name)));
    createQuery(query);
}

QStringList Database::tableNames() const {
    QStringList names;
    // The first seven characters are compared with substr because LIKE would take the underscore
    // as a wildcard. Work tables don't appear, since SQLite lists temporary ones in a separate
    // schema table.
    Recordset rs = openRecordset(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND substr(name, 1, 7) <> 'sqlite_' "
                                                "AND name <> ? COLLATE NOCASE ORDER BY name"),
                                 {layoutTable()});
    for (; !rs.eof(); rs.moveNext()) names << rs.field(0).toString();
    return names;
}

std::optional<QueryDef> Database::savedQuery(const QString& name) const {
    Recordset rs = openRecordset(QStringLiteral("SELECT name, sql FROM sqlite_schema WHERE type = 'view' AND name = ? COLLATE NOCASE"), {name});
    if (rs.eof()) return std::nullopt;
    const QString stored = rs.field(0).toString();
    const QString sql = rs.field(1).toString();
    // Built from the stored name, not the one asked for: the search ignores case, but startsWith
    // does not. Text that doesn't begin with this head is returned whole.
    const QString head = queryHead(stored);
    return QueryDef{stored, sql.startsWith(head) ? sql.mid(head.size()) : sql};
}

}  // namespace db
