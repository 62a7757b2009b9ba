#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <deque>
#include <vector>

struct sqlite3;

namespace db {

// One row one statement of this connection wrote: the fields it changed,
// each as the file held it before and after (of a row added, every field
// after; of a row deleted, every field before). Values are the file's own
// (whole number, real, text, bytes or null), not yet of the column's kind.
struct RowWrite {
    quint64 sequence = 0;
    QString table;  // as the file names it
    qint64 rowid = 0;
    bool wasThere = true;  // false: the row was added
    bool isThere = true;   // false: the row was deleted
    std::vector<int> columns;  // positions in the table's columns
    QVariantList before;       // of each of those columns; empty for a row added
    QVariantList after;        // empty for a row deleted
};

// A row as a window read it, and where this connection's writes stood then.
struct RowMark {
    QString table;
    qint64 rowid = 0;  // none (0): the row was not there
    quint64 writes = 0;
};

// The rows this connection wrote, told once their transaction committed: a
// write undone, or a statement that failed, leaves nothing here. Every
// statement is heard, a record set's edit and an SQL UPDATE alike, so that
// no write can leave itself out. Only the latest writes are kept.
class WriteLog {
public:
    explicit WriteLog(sqlite3* handle);
    ~WriteLog();
    WriteLog(const WriteLog&) = delete;
    WriteLog& operator=(const WriteLog&) = delete;

    // How many rows this connection has written so far, committed or not: a
    // row read now was read after all of them.
    quint64 writes() const { return sequence_; }
    // Whether the writes after `since` are all still kept.
    bool keepsSince(quint64 since) const { return since >= forgotten_; }
    // The committed writes of one row after `since`, oldest first.
    std::vector<const RowWrite*> writesOf(const QString& table, qint64 rowid, quint64 since) const;

    // The connection's transactions and statements, as they go.
    void savepointBegun();
    void savepointReleased();
    void savepointUndone();
    size_t statementBegins() const { return pending_.size(); }
    void statementFailed(size_t begun);
    // After a statement ran to its end: once no transaction is open, its
    // writes are committed.
    void statementDone();

private:
    static void onPreUpdate(void* self, sqlite3* handle, int op, const char* database, const char* table,
                            qint64 oldRowid, qint64 newRowid);
    static void onRollback(void* self);
    void publish();

    sqlite3* handle_;
    quint64 sequence_ = 0;
    quint64 forgotten_ = 0;  // writes up to this one may have been dropped
    std::vector<RowWrite> pending_;
    std::vector<size_t> savepoints_;  // where each open savepoint began in pending_
    bool overflowed_ = false;         // the open transaction wrote too many rows to keep
    std::deque<RowWrite> committed_;
};

}  // namespace db
