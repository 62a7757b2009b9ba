/*
 * Copies an open database into a file with SQLite's online backup, trying again while a lock
 * stands in the way. A copy that fails removes the target file and throws, with a lock that
 * outlasted the retries told apart from other errors.
 */
#include "platform/db/Backup.h"

#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"

#include <QFile>
#include <QString>
#include <sqlite3.h>

namespace db {

namespace {

// How long the copy waits, in all, for other desks to finish their writes.
constexpr int BusyRetries = 50;
// 50 pauses of 100 ms make about 5 seconds.
constexpr int BusyPauseMs = 100;

// The target file, closed however the copy ends.
struct Target {
    sqlite3* handle = nullptr;
    // SQLite can hand back a handle even when opening fails, and it must be closed too; closing a
    // null one does nothing.
    ~Target() { sqlite3_close(handle); }
};

[[noreturn]] void failWrite(const QString& path, const QString& reason) {
    QFile::remove(path);
    throw Error(ErrCannotOpen, QStringLiteral("Não foi possível copiar o banco de dados para '%1'.").arg(path), reason);
}

}  // namespace

void backupTo(const Database& database, const QString& path) {
    if (!database.isOpen()) throw Error(ErrCannotOpen, QStringLiteral("Nenhum banco de dados está aberto."));
    Target target;
    const int opened = sqlite3_open_v2(path.toUtf8().constData(), &target.handle,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK)
        failWrite(path, target.handle ? QString::fromUtf8(sqlite3_errmsg(target.handle)) : QString());
    sqlite3_backup* copy = sqlite3_backup_init(target.handle, "main", database.connection()->handle(), "main");
    if (!copy) failWrite(path, QString::fromUtf8(sqlite3_errmsg(target.handle)));
    // -1 asks for all the remaining pages in one call, so the source is read under a single lock.
    int step = sqlite3_backup_step(copy, -1);
    for (int retry = 0; (step == SQLITE_BUSY || step == SQLITE_LOCKED) && retry < BusyRetries; ++retry) {
        sqlite3_sleep(BusyPauseMs);
        step = sqlite3_backup_step(copy, -1);
    }
    // Must come before Target closes the handle. The outcome is already in `step`, so its result
    // is not needed.
    sqlite3_backup_finish(copy);
    if (step == SQLITE_DONE) return;
    if (step == SQLITE_BUSY || step == SQLITE_LOCKED) {
        QFile::remove(path);
        throw Error(ErrTableInUse, QStringLiteral("A tabela está em uso por outro usuário."));
    }
    failWrite(path, QString::fromUtf8(sqlite3_errstr(step)));
}

}  // namespace db
