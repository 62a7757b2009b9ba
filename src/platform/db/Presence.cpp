/*
 * Proves a desk alive through a lock on a small SQLite file in a folder beside the database.
 * hold() creates the file and leaves an exclusive transaction open on it; isAlive() tries to start
 * a write on the same file, and being refused means that its holder still runs. A file whose lock
 * is free is deleted as it is met.
 */
#include "platform/db/Presence.h"

#include "platform/db/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <sqlite3.h>

#include <utility>

namespace db {

namespace {

QString folderOf(const QString& databasePath) { return QFileInfo(databasePath).absoluteFilePath() + QStringLiteral(".mesas"); }

QString fileOf(const QString& databasePath, const QString& id) {
    return folderOf(databasePath) + u'/' + id + QStringLiteral(".mesa");
}

bool run(sqlite3* handle, const char* sql) { return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

sqlite3* openFile(const QString& path, int flags) {
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, flags, nullptr) == SQLITE_OK) return handle;
    // SQLite may give a handle even when opening fails, so it is closed here too; closing a null
    // one does nothing.
    sqlite3_close(handle);
    return nullptr;
}

}  // namespace

Presence Presence::hold(const QString& databasePath) {
    Presence p;
    p.id_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
    p.path_ = fileOf(databasePath, p.id_);
    if (!QDir().mkpath(folderOf(databasePath)))
        throw Error(ErrCannotOpen, QStringLiteral("Não foi possível criar a pasta '%1'.").arg(folderOf(databasePath)));
    p.handle_ = openFile(p.path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // The exclusive transaction stays open: its lock is the proof of life.
    if (!p.handle_ || !run(p.handle_, "PRAGMA journal_mode = DELETE") || !run(p.handle_, "BEGIN EXCLUSIVE")) {
        const QString path = p.path_;
        p.release();
        throw Error(ErrCannotOpen, QStringLiteral("Não foi possível abrir o arquivo '%1'.").arg(path));
    }
    return p;
}

bool Presence::isAlive(const QString& databasePath, const QString& id) {
    const QString path = fileOf(databasePath, id);
    if (id.isEmpty() || !QFileInfo::exists(path)) return false;
    // Opened without the create flag, so that testing a desk just gone does not make its file
    // anew. A file that exists but cannot be opened counts as alive.
    sqlite3* handle = openFile(path, SQLITE_OPEN_READWRITE);
    if (!handle) return QFileInfo::exists(path);
    sqlite3_busy_timeout(handle, 0);
    const bool alive = !run(handle, "BEGIN IMMEDIATE");
    if (!alive) run(handle, "ROLLBACK");
    // Closed before the removal, since Windows does not delete a file SQLite has open.
    sqlite3_close(handle);
    if (!alive) QFile::remove(path);
    return alive;
}

bool Presence::anyAlive(const QString& databasePath) {
    const QStringList files = QDir(folderOf(databasePath)).entryList({QStringLiteral("*.mesa")}, QDir::Files);
    // The call stands left of the || because a true value there would skip it.
    bool alive = false;
    // Every file is tested, so that none of a desk gone is left behind.
    for (const QString& file : files) alive = isAlive(databasePath, QFileInfo(file).completeBaseName()) || alive;
    return alive;
}

Presence::~Presence() { release(); }

Presence::Presence(Presence&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), id_(std::move(other.id_)), path_(std::move(other.path_)) {}

Presence& Presence::operator=(Presence&& other) noexcept {
    if (this != &other) {
        release();
        handle_ = std::exchange(other.handle_, nullptr);
        id_ = std::move(other.id_);
        path_ = std::move(other.path_);
    }
    return *this;
}

// Ending normally is ending too: the file goes with the lock.
void Presence::release() {
    // An object moved from has no handle, so its end leaves the file of the new owner alone.
    if (!handle_) return;
    sqlite3_close(std::exchange(handle_, nullptr));
    QFile::remove(path_);
    id_.clear();
}

}  // namespace db
