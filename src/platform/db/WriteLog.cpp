// The hook that hands a statement's rows over before they are written is
// one the engine offers only when asked for.
#define SQLITE_ENABLE_PREUPDATE_HOOK 1

#include "platform/db/WriteLog.h"

#include <QByteArray>
#include <cstring>
#include <sqlite3.h>

namespace db {

namespace {

// Enough for the rows a desk writes in a long day; a row read before the
// oldest kept is taken as written elsewhere.
constexpr size_t KeptWrites = 10000;
// A transaction writing more rows is a job over a whole table (an upgrade,
// an import), no clerk's save: its rows are not kept one by one, and every
// row read before it is taken as written elsewhere.
constexpr size_t KeptPerTransaction = 2000;

QVariant natural(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: return QVariant(sqlite3_value_double(v));
    case SQLITE_NULL: return {};
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v));
    default:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
    }
}

bool sameStored(sqlite3_value* a, sqlite3_value* b) {
    const int kind = sqlite3_value_type(a);
    if (kind != sqlite3_value_type(b)) return false;
    switch (kind) {
    case SQLITE_NULL: return true;
    case SQLITE_INTEGER: return sqlite3_value_int64(a) == sqlite3_value_int64(b);
    case SQLITE_FLOAT: return sqlite3_value_double(a) == sqlite3_value_double(b);
    default: {
        const void* bytesA = kind == SQLITE_BLOB ? sqlite3_value_blob(a) : sqlite3_value_text(a);
        const void* bytesB = kind == SQLITE_BLOB ? sqlite3_value_blob(b) : sqlite3_value_text(b);
        const int size = sqlite3_value_bytes(a);
        return size == sqlite3_value_bytes(b) && (size == 0 || std::memcmp(bytesA, bytesB, size_t(size)) == 0);
    }
    }
}

using Read = int (*)(sqlite3*, int, sqlite3_value**);

sqlite3_value* column(sqlite3* handle, Read read, int i) {
    sqlite3_value* v = nullptr;
    return read(handle, i, &v) == SQLITE_OK ? v : nullptr;
}

QVariant valueOf(sqlite3_value* v) { return v ? natural(v) : QVariant(); }

}  // namespace

WriteLog::WriteLog(sqlite3* handle) : handle_(handle) {
    sqlite3_preupdate_hook(handle_, &WriteLog::onPreUpdate, this);
    sqlite3_rollback_hook(handle_, &WriteLog::onRollback, this);
}

WriteLog::~WriteLog() {
    sqlite3_preupdate_hook(handle_, nullptr, nullptr);
    sqlite3_rollback_hook(handle_, nullptr, nullptr);
}

void WriteLog::onPreUpdate(void* self, sqlite3* handle, int op, const char* database, const char* table,
                           qint64 oldRowid, qint64 newRowid) {
    // The work tables of one desk are no one else's.
    if (qstrcmp(database, "main") != 0) return;
    auto* log = static_cast<WriteLog*>(self);
    if (log->pending_.size() >= KeptPerTransaction) {
        ++log->sequence_;
        log->overflowed_ = true;
        return;
    }
    const int count = sqlite3_preupdate_count(handle);
    const auto write = [&](qint64 rowid, bool wasThere, bool isThere) -> RowWrite& {
        RowWrite& w = log->pending_.emplace_back();
        w.sequence = ++log->sequence_;
        w.table = QString::fromUtf8(table);
        w.rowid = rowid;
        w.wasThere = wasThere;
        w.isThere = isThere;
        return w;
    };
    const auto every = [&](RowWrite& w, Read read, QVariantList& values) {
        for (int i = 0; i < count; ++i) {
            w.columns.push_back(i);
            values.append(valueOf(column(handle, read, i)));
        }
    };
    if (op == SQLITE_INSERT) {
        RowWrite& w = write(newRowid, false, true);
        every(w, sqlite3_preupdate_new, w.after);
    } else if (op == SQLITE_DELETE || oldRowid != newRowid) {
        // A row given another rowid is the old one gone and a new one added.
        RowWrite& gone = write(oldRowid, true, false);
        every(gone, sqlite3_preupdate_old, gone.before);
        if (op == SQLITE_UPDATE) {
            RowWrite& added = write(newRowid, false, true);
            every(added, sqlite3_preupdate_new, added.after);
        }
    } else {
        RowWrite& w = write(oldRowid, true, true);
        for (int i = 0; i < count; ++i) {
            sqlite3_value* was = column(handle, sqlite3_preupdate_old, i);
            sqlite3_value* is = column(handle, sqlite3_preupdate_new, i);
            if (was && is && sameStored(was, is)) continue;
            w.columns.push_back(i);
            w.before.append(valueOf(was));
            w.after.append(valueOf(is));
        }
    }
}

void WriteLog::onRollback(void* self) {
    auto* log = static_cast<WriteLog*>(self);
    log->pending_.clear();
    log->savepoints_.clear();
    log->overflowed_ = false;
}

void WriteLog::savepointBegun() { savepoints_.push_back(pending_.size()); }

void WriteLog::savepointReleased() {
    if (!savepoints_.empty()) savepoints_.pop_back();
}

void WriteLog::savepointUndone() {
    if (savepoints_.empty()) return;
    pending_.resize(std::min(pending_.size(), savepoints_.back()));
    savepoints_.pop_back();
}

void WriteLog::statementFailed(size_t begun) {
    if (begun < pending_.size()) pending_.resize(begun);
}

void WriteLog::statementDone() {
    if (!pending_.empty() && sqlite3_get_autocommit(handle_)) publish();
}

void WriteLog::publish() {
    if (overflowed_) {
        committed_.clear();
        forgotten_ = sequence_;
    } else {
        for (RowWrite& w : pending_) committed_.push_back(std::move(w));
    }
    pending_.clear();
    savepoints_.clear();
    overflowed_ = false;
    while (committed_.size() > KeptWrites) {
        forgotten_ = committed_.front().sequence;
        committed_.pop_front();
    }
}

std::vector<const RowWrite*> WriteLog::writesOf(const QString& table, qint64 rowid, quint64 since) const {
    std::vector<const RowWrite*> found;
    for (auto w = committed_.rbegin(); w != committed_.rend() && w->sequence > since; ++w)
        if (w->rowid == rowid && w->table.compare(table, Qt::CaseInsensitive) == 0) found.insert(found.begin(), &*w);
    return found;
}

}  // namespace db
