#include "DbFixture.h"

#include "platform/db/Check.h"

namespace {

QString pragma(const db::Database& database, const QString& name) {
    db::Recordset rs = database.openRecordset(QStringLiteral("PRAGMA %1").arg(name));
    return rs.field(0).toString();
}

}  // namespace

// A save reported as stored must survive a power cut right after it: the
// commit syncs the folder once the journal is gone (EXTRA, 3), on every way a
// desk, the database tool or a restore's check opens the file, and the
// journal stays a file beside the database (shared memory does not work on a
// file shared over the network).
TEST_F(DbTest, EveryWayOfOpeningCommitsDurablyWithARollbackJournal) {
    db::OpenOptions criar;
    criar.create = true;
    const QString novo = dir.filePath("novo.db");
    const struct {
        const char* how;
        std::function<db::Database()> open;
    } ways[] = {
        {"a new file being created", [&] { return db::Database::open(novo, criar); }},
        {"the desk that made the file", [&] { return database; }},
        {"a second desk on the same file", [&] { return second(); }},
        {"an existing file opened with create", [&] { return db::Database::open(path, criar); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        const db::Database opened = way.open();
        EXPECT_EQ(pragma(opened, "synchronous"), "3");
        EXPECT_EQ(pragma(opened, "journal_mode"), "delete");
    }
}
