/*
 * Gives callers a light handle on a shared connection and passes their queries, writes and
 * transactions on to it. Its own logic lies in opening tables while another desk holds the file: a
 * table that cannot be opened now is left to open on first use, and a flag on the connection
 * spares the tables after it the same wait. Names meant for SQL text are looked up in the file's
 * layout and quoted as stored there.
 */
#include "platform/db/Database.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetImpl.h"
#include "platform/db/TableInfo.h"

namespace db {

namespace {

Connection& need(const std::shared_ptr<Connection>& c) {
    if (!c) throw Error(ErrObjectNotFound, QStringLiteral("Nenhum banco de dados aberto."));
    return *c;
}

}  // namespace

Database Database::open(const QString& path, const OpenOptions& options) {
    return Database(std::make_shared<Connection>(path, options));
}

QString Database::name() const { return c_ ? c_->path() : QString(); }

Recordset Database::openTable(const QString& table) const {
    return Recordset(RecordsetImpl::openTable(c_, table));
}

bool Database::openTableOrDefer(Recordset& rs, const QString& table, const QString& index) const {
    Connection& c = need(c_);
    if (!c.deferTableOpenings) {
        try {
            rs = openTable(table);
            // Choosing the index is part of the attempt, so a failure here also closes or defers
            // the record set.
            if (!index.isEmpty()) rs.setIndex(index);
            return true;
        } catch (const Error& error) {
            rs = Recordset();
            if (!error.heldByAnotherDesk()) throw;
        }
    }
    rs = Recordset::openingWhenUsed(c_, table, index);
    ++c.deferredOpenings;
    // Outside openEach the flag stays as it was, so the next table tries the file again.
    if (c.openingsRunning > 0) c.deferTableOpenings = true;
    return false;
}

quint64 Database::deferredOpenings() const { return c_ ? c_->deferredOpenings : 0; }

void Database::openEach(const std::vector<std::function<void()>>& openings) const {
    Connection& c = need(c_);
    // An opening made of openings of its own leaves the outer one as it found it.
    struct Restore {
        // Runs on a throw as well, so the flag and the count of running openings cannot stay
        // changed.
        Connection& c;
        const bool was;
        ~Restore() {
            c.deferTableOpenings = was;
            --c.openingsRunning;
        }
    } restore{c, c.deferTableOpenings};
    ++c.openingsRunning;
    std::optional<Error> first;
    for (const std::function<void()>& open : openings) {
        // openTableOrDefer returns false instead of throwing, and a nested openEach puts the flag
        // back, so growth of this count is what shows that the held file was met.
        const quint64 deferred = c.deferredOpenings;
        try {
            open();
        } catch (const Error& error) {
            if (!first) first = error;
            if (error.heldByAnotherDesk()) c.deferTableOpenings = true;
        }
        if (c.deferredOpenings != deferred) c.deferTableOpenings = true;
    }
    if (first) throw *first;
}

Recordset Database::openRecordset(const QString& sql, const QVariantList& params) const {
    return Recordset(RecordsetImpl::openQuery(c_, sql, params));
}

int Database::execute(const QString& sql, const QVariantList& params) const {
    return need(c_).run(sql, params, Activity::Write);
}

void Database::beginTrans() const { need(c_).begin(); }
void Database::commitTrans() const { need(c_).commit(); }
void Database::rollback() const { need(c_).rollback(); }

int Database::transactionDepth() const { return c_ ? c_->transactionDepth : 0; }

const TableInfo* Database::table(const QString& name) const { return need(c_).table(name); }

QString Database::storedTableName(const QString& name) const {
    const TableInfo* info = table(name);
    if (!info)
        throw Error(ErrObjectNotFound, QStringLiteral("O mecanismo de banco de dados não encontrou a tabela '%1'.").arg(name));
    return quoted(info->name);
}

QString Database::storedColumnName(const QString& tableName, const QString& column) const {
    const TableInfo* info = table(tableName);
    // A missing table also gives -1, so it is reported as a missing column.
    const int index = info ? info->column(column) : -1;
    if (index < 0) throw Error(ErrItemNotFound, QStringLiteral("Item não encontrado nesta coleção: '%1'.").arg(column));
    return quoted(info->columns[size_t(index)].name);
}

}  // namespace db
