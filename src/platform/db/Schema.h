#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace db {

class Database;

// The kinds of column the windows store. Money is Currency (ten-thousandths
// in a 64-bit integer); dates are kept as ISO text.
enum class FieldType { Text, Memo, Byte, Integer, Long, Currency, Single, Double, Date, DateTime, Time, Boolean };

struct FieldDef {
    QString name;
    FieldType type = FieldType::Text;
    int size = 0;           // characters, for Text
    QVariant defaultValue;  // what a new row holds until written
    // What the rows a file already holds get when an upgrade adds the field:
    // an SQL expression over the row's other fields, which may read other
    // tables by name (the row's own fields then named with its table's);
    // none leaves the default. It runs once every field the upgrade adds is
    // there, and reads the rows as the file held them: a field the same
    // upgrade adds reads as its default, whichever is filled first.
    QString filledOnUpgrade;
    // A figure other entries' writes work out again on their way (a balance,
    // the units on hand, an interest brought up to date): no row shown is
    // compared on it, so that such a write never refuses the change of a
    // window that shows the row (Field::recomputedByOtherWrites).
    bool recomputedByOtherWrites = false;
};

struct IndexDef {
    QString name;
    QStringList fields;
    bool unique = false;
};

// One table's layout, declared once in the folder of the subsystem that owns it.
class TableDef {
public:
    explicit TableDef(QString name) : name_(std::move(name)) {}

    TableDef& text(const QString& name, int size) { return add({name, FieldType::Text, size, {}}); }
    TableDef& memo(const QString& name) { return add({name, FieldType::Memo, 0, {}}); }
    TableDef& byte(const QString& name) { return add({name, FieldType::Byte, 0, {}}); }
    TableDef& integer(const QString& name) { return add({name, FieldType::Integer, 0, {}}); }
    TableDef& longInt(const QString& name) { return add({name, FieldType::Long, 0, {}}); }
    TableDef& currency(const QString& name) { return add({name, FieldType::Currency, 0, {}}); }
    TableDef& single(const QString& name) { return add({name, FieldType::Single, 0, {}}); }
    TableDef& dbl(const QString& name) { return add({name, FieldType::Double, 0, {}}); }
    TableDef& date(const QString& name) { return add({name, FieldType::Date, 0, {}}); }
    TableDef& dateTime(const QString& name) { return add({name, FieldType::DateTime, 0, {}}); }
    TableDef& time(const QString& name) { return add({name, FieldType::Time, 0, {}}); }
    TableDef& boolean(const QString& name) { return add({name, FieldType::Boolean, 0, {}}); }
    // The default of the field declared last.
    TableDef& defaultsTo(const QVariant& value) { fields_.back().defaultValue = value; return *this; }
    TableDef& filledOnUpgradeBy(const QString& expression) { fields_.back().filledOnUpgrade = expression; return *this; }
    // The field declared last is one other entries' writes recompute.
    TableDef& recomputedByOtherWrites() { fields_.back().recomputedByOtherWrites = true; return *this; }

    TableDef& index(const QString& name, const QStringList& fields) { indexes_.push_back({name, fields, false}); return *this; }
    TableDef& uniqueIndex(const QString& name, const QStringList& fields) { indexes_.push_back({name, fields, true}); return *this; }

    const QString& name() const { return name_; }
    const std::vector<FieldDef>& fields() const { return fields_; }
    const std::vector<IndexDef>& indexes() const { return indexes_; }

private:
    TableDef& add(FieldDef f) { fields_.push_back(std::move(f)); return *this; }

    QString name_;
    std::vector<FieldDef> fields_;
    std::vector<IndexDef> indexes_;
};

// A saved query of the database file: a SELECT over the tables that the
// windows read by name, in their own statements or as a record set, as they
// read a table. Values they filter on go into their own statement around it.
struct QueryDef {
    QString name;
    QString sql;
};

// Every table and saved query of the program. Each subsystem adds its own;
// create() lays them all out in a new database.
class Schema {
public:
    TableDef& table(const QString& name) { tables_.emplace_back(name); return tables_.back(); }
    // A work table that each connection keeps for itself: the rows one desk
    // picks for an operation, which no other desk sees or clears. The file
    // never holds it; every connection opened after declareWorkTables() makes
    // its own, empty.
    TableDef& workTable(const QString& name) { workTables_.emplace_back(name); return workTables_.back(); }
    void query(const QString& name, const QString& sql) { queries_.push_back({name, sql}); }
    const std::vector<TableDef>& tables() const { return tables_; }
    const std::vector<QueryDef>& queries() const { return queries_; }
    const std::vector<TableDef>& workTables() const { return workTables_; }
    const TableDef* find(const QString& name) const;
    const QueryDef* findQuery(const QString& name) const;
    // Tables first, so that every query finds what it reads.
    void create(const Database& database) const;

private:
    std::vector<TableDef> tables_;
    std::vector<QueryDef> queries_;
    std::vector<TableDef> workTables_;
};

class Connection;
// The work tables of the schema become those of every connection opened from
// now on (the program declares them once, at start).
void declareWorkTables(const Schema& schema);
// Makes the declared work tables on a connection that has just opened.
void createWorkTables(Connection& connection);
// The fields the schema says other entries' writes recompute become those
// every record set of a table tells from now on (the program declares them
// once, at start, with its work tables).
void declareRecomputedFields(const Schema& schema);
bool recomputedByOtherWrites(const QString& table, const QString& field);

}  // namespace db
