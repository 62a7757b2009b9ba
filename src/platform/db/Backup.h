#pragma once

class QString;

namespace db {

class Database;

// Copies the open database into a new file, page by page, while other desks
// may go on reading and writing: the copy is the database as of one moment.
// Throws Error when the file cannot be written or the copy cannot finish.
void backupTo(const Database& database, const QString& path);

}  // namespace db
