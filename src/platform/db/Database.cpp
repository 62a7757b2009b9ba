#include "platform/db/Database.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetImpl.h"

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

}  // namespace db
