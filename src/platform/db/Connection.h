#pragma once

#include "platform/db/TableInfo.h"
#include "platform/db/WriteLog.h"

#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

struct OpenOptions;

// What a statement was doing when the engine said no: a busy file means one
// thing to a reader, another to a writer or a commit.
enum class Activity { Read, Write, Commit, Open };

// One open connection to the file, shared by every handle and record set made
// from it. Prepared statements are kept and reused, as windows run the same
// few statements over and over.
class Connection {
public:
    Connection(const QString& path, const OpenOptions& options);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const QString& path() const { return path_; }
    sqlite3* handle() const { return handle_; }

    // A prepared statement from the cache, reset and with its bindings cleared
    // when the Use ends.
    class Use {
    public:
        Use(Connection& c, const QString& sql);
        // A statement kept by its user (from prepared()), for statements run
        // so often that finding them by their text would cost more than running them.
        Use(Connection& c, sqlite3_stmt* stmt);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
        sqlite3_stmt* stmt() const { return stmt_; }
        // Steps once; true while a row is there. Throws the engine's error.
        bool step(Activity activity);

    private:
        Connection& c_;
        sqlite3_stmt* stmt_;
    };

    // Runs a statement to its end; returns the rows it changed.
    int run(const QString& sql, const QVariantList& params, Activity activity);
    int finish(Use& use, Activity activity);
    // The cached statement for the text; it lives as long as the connection.
    sqlite3_stmt* prepared(const QString& sql);
    [[noreturn]] void fail(int code, Activity activity) const;

    // Transactions nest as savepoints inside the outermost one.
    void begin();
    void commit();
    void rollback();

    const TableInfo* table(const QString& name);
    void forgetTable(const QString& name);

    // The rows this connection wrote and committed.
    const WriteLog& writeLog() const { return *writeLog_; }

    // How a statement that meets the file held by another desk waits: given
    // how many times it was asked for that statement, whether to try again
    // (none: up to the wait of the options it was opened with, or the one
    // set below). A statement that gives up leaves the later ones of the
    // wait in force (OneWait: an opening, an event) to give up at once.
    using BusyWait = std::function<bool(int times)>;
    void setBusyWait(BusyWait wait);
    void setBusyTimeout(int ms);
    // Back to the wait it was opened with.
    void restoreBusyWait();

    int transactionDepth = 0;
    // Grows with every write made through this connection, so record sets know
    // when the rows they read ahead may have changed.
    quint64 writeGeneration = 0;
    // Set while a window opens its tables one after another (Database::openEach)
    // once one of them found the file held by another desk: the rest are left
    // to open when used, without each waiting for the file again.
    bool deferTableOpenings = false;
    // How many openings (Database::openEach) are running: within one, a table
    // left to open when used leaves every later one so at once, even within
    // the same opening.
    int openingsRunning = 0;
    // Grows with every table left to open when used because the file was held
    // (Database::openTableOrDefer), so that whoever ran an opening can tell
    // whether it met the held file.
    quint64 deferredOpenings = 0;

private:
    void close();
    std::unique_ptr<TableInfo> loadTable(const QString& name);
    static int onBusy(void* self, int times);
    bool waitsOut(int times);

    int openedTimeoutMs_ = 0;
    int busyTimeoutMs_ = 0;
    BusyWait busyWait_;
    QElapsedTimer busySince_;

    QString path_;
    sqlite3* handle_ = nullptr;
    QString qtConnectionName_;
    QHash<QString, sqlite3_stmt*> statements_;
    QHash<QString, std::shared_ptr<TableInfo>> tables_;
    std::unique_ptr<WriteLog> writeLog_;
};

// Registers the text rules of the engine on a new connection: text compared
// without regard to case (accented letters included), Like and Upper/Lower
// that know accented letters, and CCur / IsNumeric for amounts kept as text.
void registerFunctions(sqlite3* handle);
extern const char* const TextCollation;
// What CCur says of an amount too large for currency (the engine's overflow).
extern const char* const SqlOverflowText;

}  // namespace db
