#pragma once

#include <QString>

struct sqlite3;

namespace db {

// A desk's proof of life that every other desk can test at once, without
// waiting on anyone: the desk keeps a small file of its own locked for as
// long as it runs, and the operating system drops the lock when the process
// ends, however it ends (closed, killed, power cut). What a desk holds in the
// shared database under its id is then known to be left behind.
class Presence {
public:
    Presence() = default;
    ~Presence();
    Presence(Presence&& other) noexcept;
    Presence& operator=(Presence&& other) noexcept;
    Presence(const Presence&) = delete;
    Presence& operator=(const Presence&) = delete;

    // Starts holding a new presence among those of the database at
    // `databasePath`. Throws db::Error when its file cannot be made or locked.
    static Presence hold(const QString& databasePath);

    // Empty while nothing is held.
    const QString& id() const { return id_; }

    // Whether the desk of `id` still holds its presence. A desk found gone
    // has its file removed.
    static bool isAlive(const QString& databasePath, const QString& id);
    // Whether any desk still holds a presence among those of the database;
    // the files of the desks found gone are removed.
    static bool anyAlive(const QString& databasePath);

private:
    void release();

    sqlite3* handle_ = nullptr;
    QString id_;
    QString path_;
};

}  // namespace db
