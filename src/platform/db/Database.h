#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace db {

class Connection;
class Recordset;
class TableDef;
struct FieldDef;
struct IndexDef;
struct QueryDef;
struct TableInfo;

struct OpenOptions {
    int busyTimeoutMs = 2000;  // how long to wait for another desk's lock
    bool create = false;       // make the file when it does not exist
};

// One database file opened shared and read-write. A Database is a handle:
// copies share the connection, which lives while any handle or record set uses it.
class Database {
public:
    Database() = default;
    static Database open(const QString& path, const OpenOptions& options = {});

    bool isOpen() const { return bool(c_); }
    QString name() const;  // the path as opened

    // A table record set over the whole table, in the order of its rows until an index is chosen.
    Recordset openTable(const QString& table) const;
    // The same into `rs`, on `index` when one is named, now or later: when
    // another desk holds the file `rs` is left to open itself the next time it
    // is used (see Recordset::opensWhenUsed), the caller goes on and false
    // says so (counted in deferredOpenings). Any other failure is raised, and
    // `rs` is closed.
    bool openTableOrDefer(Recordset& rs, const QString& table, const QString& index = {}) const;
    // How many tables this connection has left to open when used so far: an
    // opening that made it grow met the file held by another desk.
    quint64 deferredOpenings() const;
    // Runs every opening (of a window's tables, say), each even when one
    // before it failed, and raises the first failure once they all have run.
    // Once one met the file held by another desk, the tables the others open
    // as above (and those the same opening opens after it) are left to open
    // themselves when used, without waiting for the file again: a window
    // opened meanwhile works once the file is free.
    void openEach(const std::vector<std::function<void()>>& openings) const;
    // A read-only record set of a query's rows; values go in as bound parameters ("?").
    Recordset openRecordset(const QString& sql, const QVariantList& params = {}) const;
    // An action query; returns the rows it touched.
    int execute(const QString& sql, const QVariantList& params = {}) const;

    // Transactions nest; writes of record sets and of SQL alike belong to the open one.
    void beginTrans() const;
    void commitTrans() const;
    void rollback() const;
    int transactionDepth() const;

    // What the file holds (names matched without regard to case); null when absent.
    const TableInfo* table(const QString& name) const;
    // A table's and a column's names as the file stores them, quoted for a
    // statement: a name reaches a statement only once the file has shown it
    // is its own. A table the file lacks raises ErrObjectNotFound, a column
    // ErrItemNotFound.
    QString storedTableName(const QString& table) const;
    QString storedColumnName(const QString& table, const QString& column) const;
    // Every table of the file by name, but for the engine's own.
    QStringList tableNames() const;
    // The saved query of the file by that name, with the statement it was
    // made with; none when the file has no such query.
    std::optional<QueryDef> savedQuery(const QString& name) const;

    void createTable(const TableDef& def) const;
    // One index or one field of the table's layout, added to the table the
    // file holds; one saved query, added to the file.
    void createIndex(const TableDef& def, const IndexDef& index) const;
    void addField(const TableDef& def, const FieldDef& field) const;
    // The rows the table holds given the field as its declaration fills them
    // on an upgrade (FieldDef::filledOnUpgrade), in two steps: what each row
    // gets is worked out into a temporary table of the connection, numbered
    // `slot`, then written from it, so that every fill of an upgrade may be
    // worked out before any is written. A field without a fill: nothing done.
    void workOutAddedField(const TableDef& def, const FieldDef& field, int slot) const;
    void fillAddedField(const TableDef& def, const FieldDef& field, int slot) const;
    void createQuery(const QueryDef& query) const;
    // An index or saved query the file holds otherwise, made again as
    // declared: neither holds rows of its own.
    void replaceIndex(const TableDef& def, const IndexDef& index) const;
    void replaceQuery(const QueryDef& query) const;

    Connection* connection() const { return c_.get(); }

private:
    explicit Database(std::shared_ptr<Connection> c) : c_(std::move(c)) {}
    std::shared_ptr<Connection> c_;
    friend class Recordset;
};

}  // namespace db
