/*
 * Ties a database transaction to the life of an object: construction begins it and destruction
 * rolls back what commit() has not closed.
 */
#include "platform/db/Transaction.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"

namespace db {

Transaction::Transaction(const Database& database) : database_(database) { database_.beginTrans(); }

Transaction::~Transaction() {
    if (!open_) return;
    try {
        database_.rollback();
    } catch (const Error&) {
        // The connection has dropped the transaction already.
    }
}

void Transaction::commit() {
    database_.commitTrans();
    // Not reached if commitTrans() throws, so the destructor then still rolls back.
    open_ = false;
}

}  // namespace db
