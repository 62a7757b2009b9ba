#include "platform/db/Connection.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/OneWait.h"
#include "platform/db/Schema.h"
#include "platform/db/Values.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QUuid>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <sqlite3.h>

namespace db {

namespace {

QString engineMessage(sqlite3* h) { return QString::fromUtf8(sqlite3_errmsg(h)); }

struct Described { int number; QString text; };

// The order of the tests matters. The extended code is checked first, because its primary code
// covers other broken constraints too. Next comes the primary code, the low byte:
// SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff gives 5, SQLITE_BUSY. Message texts come last, for
// failures whose code says too little.
Described describe(int code, const QString& message, Activity activity) {
    const int primary = code & 0xff;
    if (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY)
        return {ErrDuplicateKey, QStringLiteral("As alterações não foram bem-sucedidas porque criariam valores duplicados no índice.")};
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        // A commit that meets another desk still reading the file is a write
        // held by another desk like any other: it stored nothing, and is told
        // so, in the held record's words.
        if (activity == Activity::Write || activity == Activity::Commit)
            return {ErrRecordLocked, QStringLiteral("Não foi possível atualizar; bloqueado por outro usuário.")};
        return {ErrTableInUse, QStringLiteral("A tabela está em uso por outro usuário.")};
    }
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT)
        return {ErrCannotOpen, QStringLiteral("O arquivo não é um banco de dados deste programa ou está danificado.")};
    if (primary == SQLITE_CANTOPEN || primary == SQLITE_PERM || primary == SQLITE_READONLY)
        return {ErrCannotOpen, QStringLiteral("Não foi possível abrir o banco de dados.")};
    if (message.startsWith("no such table"))
        return {ErrObjectNotFound, QStringLiteral("O mecanismo de banco de dados não encontrou o objeto.")};
    if (message.startsWith("no such column"))
        return {ErrItemNotFound, QStringLiteral("Item não encontrado nesta coleção.")};
    // These texts are already worded for the user, so they go on unchanged instead of being
    // replaced.
    if (message.startsWith(QString::fromUtf8(SqlOverflowText))) return {ErrNumericOverflow, message};
    if (message.contains("Tipo de dados") || message.contains("Nulo"))
        return {ErrCriteriaMismatch, message};
    return {ErrSyntax, QStringLiteral("Erro no banco de dados.")};
}

}  // namespace

Connection::Connection(const QString& path, const OpenOptions& options) : path_(path) {
    if (!options.create && !QFileInfo::exists(path))
        throw Error(ErrCannotOpen, QStringLiteral("Não foi possível encontrar o arquivo '%1'.").arg(path));
    qtConnectionName_ = QUuid::createUuid().toString();
    {
        // Removing a Qt connection requires that no QSqlDatabase object still refers to it. The
        // braces end this one on success, and the failure branch empties it by hand before the
        // removal.
        QSqlDatabase qt = QSqlDatabase::addDatabase("QSQLITE", qtConnectionName_);
        qt.setDatabaseName(path);
        qt.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(options.busyTimeoutMs));
        if (qt.open()) {
            // The driver hands out a QVariant holding the sqlite3 pointer, so its data is a
            // pointer to that pointer. Qt still owns the connection, and the handle is good only
            // until Qt closes it.
            handle_ = *static_cast<sqlite3* const*>(qt.driver()->handle().constData());
        } else {
            const QString reason = qt.lastError().text();
            qt = QSqlDatabase();
            QSqlDatabase::removeDatabase(qtConnectionName_);
            throw Error(ErrCannotOpen, QStringLiteral("Não foi possível abrir o banco de dados '%1'.").arg(path), reason);
        }
    }
    // describe() tells a duplicate key from other broken constraints by the extended code.
    sqlite3_extended_result_codes(handle_, 1);
    // Use::step reports to the log without testing for null, so it has to exist before the first
    // run() below.
    writeLog_ = std::make_unique<WriteLog>(handle_);
    openedTimeoutMs_ = busyTimeoutMs_ = options.busyTimeoutMs;
    // SQLite keeps one busy handler per connection, so this replaces the timeout given to Qt
    // above. It is handed this object's address, which stays valid because a Connection cannot be
    // copied.
    sqlite3_busy_handler(handle_, &Connection::onBusy, this);
    registerFunctions(handle_);
    try {
        // Reading the schema proves the file is a database before any window relies on it.
        run(QStringLiteral("PRAGMA schema_version"), {}, Activity::Open);
        // A commit ends by deleting the journal; only a sync of the folder makes
        // that lasting. Without it a power cut soon after a save brings the
        // journal back, and the next open rolls back a save already reported.
        run(QStringLiteral("PRAGMA synchronous = EXTRA"), {}, Activity::Open);
        // A generous page cache: windows seek the same few tables all day.
        run(QStringLiteral("PRAGMA cache_size = -32768"), {}, Activity::Open);
        createWorkTables(*this);
    } catch (const Error& error) {
        // The destructor does not run for an object whose constructor throws, so the handle and
        // the Qt connection are released here.
        close();
        // Whoever reads this has to know which file it was.
        throw Error(error.number(), QStringLiteral("Não foi possível abrir o banco de dados '%1': %2").arg(path, error.description()),
                    error.engineText());
    }
}

Connection::~Connection() { close(); }

// SQLite calls this when a lock is held, with times starting at 0 for each wait; 0 makes the
// statement fail as busy and 1 makes it try again. Once a wait has been given up, the later
// statements it covers fail here without sleeping.
int Connection::onBusy(void* self, int times) {
    auto* c = static_cast<Connection*>(self);
    if (OneWait::gaveUp(c)) return 0;
    const bool again = c->busyWait_ ? c->busyWait_(times) : c->waitsOut(times);
    if (!again) OneWait::givesUp(c);
    return again ? 1 : 0;
}

// Sleeps a little more each time, as the engine's own timeout does, until
// the wait is over.
bool Connection::waitsOut(int times) {
    static constexpr int delays[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    // A count of 0 marks a new wait, so the time limit starts afresh for it.
    if (times == 0) busySince_.start();
    const qint64 left = busyTimeoutMs_ - busySince_.elapsed();
    if (left <= 0) return false;
    const int delay = delays[std::min<std::size_t>(times, std::size(delays) - 1)];
    // The last sleep is cut to the time left. With a limit of 10 ms the sleeps are about 1, 2 and
    // 5, then 2 instead of 10, and the next call gives up. From the twelfth call on, each sleep is
    // at most 100 ms.
    sqlite3_sleep(int(std::min<qint64>(delay, left)));
    return true;
}

void Connection::setBusyWait(BusyWait wait) { busyWait_ = std::move(wait); }

void Connection::setBusyTimeout(int ms) {
    // onBusy prefers a custom wait, so it must be dropped for the timeout to count.
    busyWait_ = {};
    busyTimeoutMs_ = ms;
}

void Connection::restoreBusyWait() { setBusyTimeout(openedTimeoutMs_); }

// The order matters: statements are finalized while the handle is alive, since SQLite cannot fully
// close a connection that still has some. An open transaction is then rolled back, and the log
// goes before Qt closes the handle it was built on.
void Connection::close() {
    OneWait::goesOn(this);
    for (sqlite3_stmt* s : std::as_const(statements_)) sqlite3_finalize(s);
    statements_.clear();
    if (handle_ && transactionDepth > 0) sqlite3_exec(handle_, "ROLLBACK", nullptr, nullptr, nullptr);
    writeLog_.reset();
    handle_ = nullptr;
    if (!qtConnectionName_.isEmpty()) {
        QSqlDatabase::database(qtConnectionName_, false).close();
        QSqlDatabase::removeDatabase(qtConnectionName_);
        qtConnectionName_.clear();
    }
}

// The text is the connection's latest error, so this has to run before another statement replaces
// it. The engine's own wording travels along as the third part of the Error.
void Connection::fail(int code, Activity activity) const {
    const QString message = engineMessage(handle_);
    const Described d = describe(code, message, activity);
    throw Error(d.number, d.text, message);
}

// The cache key is the exact SQL text, so values belong in parameters: each different text adds a
// statement that stays until close(). Two Uses of one text share one statement, so they must not
// overlap, or the inner one resets the outer. A text that fails to prepare is not cached.
sqlite3_stmt* Connection::prepared(const QString& sql) {
    if (sqlite3_stmt* cached = statements_.value(sql)) return cached;
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare16_v3(handle_, sql.utf16(), int(sql.size() * sizeof(char16_t)),
                                        SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK) fail(rc, Activity::Read);
    statements_.insert(sql, stmt);
    return stmt;
}

Connection::Use::Use(Connection& c, const QString& sql) : c_(c), stmt_(c.prepared(sql)) {}
Connection::Use::Use(Connection& c, sqlite3_stmt* stmt) : c_(c), stmt_(stmt) {}

// The reset also ends a statement left before its last row, as the name search in loadTable is,
// which would otherwise keep its read lock. Cleared bindings read as NULL, so no value leaks into
// the next use.
Connection::Use::~Use() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

bool Connection::Use::step(Activity activity) {
    // The mark is taken before the step, so that a failure can drop from the log what was noted
    // after it.
    const size_t begun = c_.writeLog_->statementBegins();
    const int rc = sqlite3_step(stmt_);
    // An answer from the engine shows that the file is no longer held, which ends a wait given up
    // earlier.
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) OneWait::goesOn(&c_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) {
        c_.writeLog_->statementDone();
        return false;
    }
    // The code is read before the reset, which ends the failed statement and frees its locks ahead
    // of the throw.
    const int code = sqlite3_extended_errcode(c_.handle_);
    sqlite3_reset(stmt_);
    // What the statement wrote before it failed is undone with it.
    c_.writeLog_->statementFailed(begun);
    c_.fail(code, activity);
}

int Connection::run(const QString& sql, const QVariantList& params, Activity activity) {
    Use use(*this, sql);
    values::bindAll(use.stmt(), params);
    return finish(use, activity);
}

int Connection::finish(Use& use, Activity activity) {
    while (use.step(activity)) {}
    // Rollbacks also run as Commit, so they too tell record sets that rows read ahead may be out
    // of date.
    if (activity == Activity::Write || activity == Activity::Commit) ++writeGeneration;
    // SQLite counts the latest INSERT, UPDATE or DELETE, so after another kind of statement this
    // number is left over from an earlier one.
    return sqlite3_changes(handle_);
}

// The outermost transaction takes the write lock at once, so that a desk that
// cannot write learns it before it has done half of its work.
void Connection::begin() {
    if (transactionDepth == 0) {
        run(QStringLiteral("BEGIN IMMEDIATE"), {}, Activity::Write);
    } else {
        run(QStringLiteral("SAVEPOINT nivel%1").arg(transactionDepth), {}, Activity::Write);
        writeLog_->savepointBegun();
    }
    // Raised only after the statement succeeded, so a failed begin leaves the count true. Three
    // nested calls run BEGIN IMMEDIATE, SAVEPOINT nivel1 and SAVEPOINT nivel2, and leave the depth
    // at 3.
    ++transactionDepth;
}

void Connection::commit() {
    if (transactionDepth == 0) return;
    if (transactionDepth > 1) {
        // The innermost savepoint was named before the depth grew, hence the minus one: at depth 2
        // it is nivel1.
        run(QStringLiteral("RELEASE nivel%1").arg(transactionDepth - 1), {}, Activity::Commit);
        writeLog_->savepointReleased();
        --transactionDepth;
        return;
    }
    try {
        run(QStringLiteral("COMMIT"), {}, Activity::Commit);
    } catch (const Error&) {
        // Never leave the file locked behind a commit that did not happen.
        sqlite3_exec(handle_, "ROLLBACK", nullptr, nullptr, nullptr);
        // Nothing is open any more, so a caller that answers the error with rollback() finds depth
        // 0 and does nothing.
        transactionDepth = 0;
        // run() threw before finish() could count this, yet the rows written in the transaction
        // are gone.
        ++writeGeneration;
        throw;
    }
    transactionDepth = 0;
}

void Connection::rollback() {
    if (transactionDepth == 0) return;
    if (transactionDepth > 1) {
        const QString name = QStringLiteral("nivel%1").arg(transactionDepth - 1);
        // ROLLBACK TO undoes the work but leaves the savepoint itself open; the RELEASE below
        // removes it, so that its name and the depth keep matching.
        run("ROLLBACK TO " + name, {}, Activity::Commit);
        writeLog_->savepointUndone();
        run("RELEASE " + name, {}, Activity::Commit);
    } else {
        run(QStringLiteral("ROLLBACK"), {}, Activity::Commit);
    }
    --transactionDepth;
}

// The cache owns the result, so the pointer must not be kept past forgetTable for that name. An
// absent table is not remembered, and one created later is found on the next call.
const TableInfo* Connection::table(const QString& name) {
    const QString key = name.toLower();
    if (auto found = tables_.value(key)) return found.get();
    std::shared_ptr<TableInfo> info = loadTable(name);
    if (!info) return nullptr;
    tables_.insert(key, info);
    return info.get();
}

void Connection::forgetTable(const QString& name) { tables_.remove(name.toLower()); }

std::unique_ptr<TableInfo> Connection::loadTable(const QString& name) {
    auto info = std::make_unique<TableInfo>();
    {
        // A connection's own work tables stand beside the file's tables.
        Use use(*this, QStringLiteral("SELECT name FROM sqlite_temp_schema WHERE type = 'table' AND name = ?1 COLLATE NOCASE "
                                      "UNION ALL SELECT name FROM sqlite_schema WHERE type IN ('table','view') AND name = ?1 COLLATE NOCASE"));
        values::bind(use.stmt(), 1, name);
        if (!use.step(Activity::Read)) return nullptr;
        info->name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(use.stmt(), 0)));
    }
    {
        Use use(*this, QStringLiteral("SELECT name, type, dflt_value FROM pragma_table_info(?)"));
        values::bind(use.stmt(), 1, info->name);
        while (use.step(Activity::Read)) {
            ColumnInfo column;
            column.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(use.stmt(), 0)));
            column.type = values::typeFromDeclared(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(use.stmt(), 1))), &column.size);
            // The default comes as SQL text, quotes included for a string, so it is parsed as a
            // literal first and then converted to the column's type.
            if (sqlite3_column_type(use.stmt(), 2) != SQLITE_NULL)
                column.defaultValue = values::fromStored(
                    values::fromLiteral(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(use.stmt(), 2)))), column.type);
            info->columns.push_back(column);
        }
    }
    std::vector<std::pair<QString, bool>> indexes;
    {
        // Origin 'c' keeps the indexes made by CREATE INDEX and leaves out those SQLite builds
        // itself for PRIMARY KEY and UNIQUE constraints.
        Use use(*this, QStringLiteral("SELECT name, \"unique\" FROM pragma_index_list(?) WHERE origin = 'c'"));
        values::bind(use.stmt(), 1, info->name);
        while (use.step(Activity::Read))
            indexes.emplace_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(use.stmt(), 0))),
                                 sqlite3_column_int(use.stmt(), 1) != 0);
    }
    const QString prefix = info->name + '_';
    for (const auto& [stored, unique] : indexes) {
        IndexInfo index;
        // Index names are shared by a whole SQLite schema, so the table's name is put in front in
        // the file: "Tabela_Indice" becomes "Indice" here. A name without that prefix is kept
        // whole.
        index.name = stored.startsWith(prefix, Qt::CaseInsensitive) ? stored.mid(prefix.size()) : stored;
        index.unique = unique;
        Use use(*this, QStringLiteral("SELECT cid FROM pragma_index_info(?) ORDER BY seqno"));
        values::bind(use.stmt(), 1, stored);
        while (use.step(Activity::Read)) index.columns.push_back(sqlite3_column_int(use.stmt(), 0));
        info->indexes.push_back(index);
    }
    return info;
}

// Spellings already met are matched exactly, which spares the slower comparison without case.
// Positions are remembered without being checked again, so one lookup must serve one unchanging
// list of columns. Misses are not remembered.
int ColumnLookup::find(const std::vector<ColumnInfo>& columns, const QString& name) const {
    for (const Spelling& known : spellings_)
        if (known.name == name) return known.column;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0) {
            spellings_.push_back({name, int(i)});
            return int(i);
        }
    }
    return -1;
}

namespace {

// The literal names the column, letter case aside (names are plain ASCII;
// anything else takes the general way).
bool namesColumn(const QString& column, const char* literal, qsizetype size) {
    // Bytes are compared with UTF-16 units here, which measures the same length only for ASCII.
    if (column.size() != size) return false;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t a = column[i].unicode();
        const auto b = static_cast<unsigned char>(literal[i]);
        if (a >= 128 || b >= 128) return false;
        auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
        if (lower(a) != lower(char16_t(b))) return false;
    }
    return true;
}

}  // namespace

// The same literal is read row after row, so its place in the code is the key;
// the name is still checked, in case the same place holds another name now.
int ColumnLookup::find(const std::vector<ColumnInfo>& columns, const char* literal, qsizetype size) const {
    auto spells = [literal, size](const Literal& known) {
        return known.bytes.size() == size && std::memcmp(known.bytes.constData(), literal, size_t(size)) == 0;
    };
    // Most reads find their literal in its slot at once.
    int& slot = literalSlots_[(reinterpret_cast<quintptr>(literal) >> 2) % literalSlots_.size()];
    if (slot > 0 && literals_[size_t(slot - 1)].at == literal && spells(literals_[size_t(slot - 1)]))
        return literals_[size_t(slot - 1)].column;
    size_t found = literals_.size();
    for (size_t i = 0; i < literals_.size(); ++i)
        if (literals_[i].at == literal) {
            if (spells(literals_[i])) {
                slot = int(i) + 1;
                return literals_[i].column;
            }
            // The address is known but now holds other text, so its entry is overwritten below and
            // each address keeps a single entry.
            found = i;
            break;
        }
    for (size_t i = 0; i < columns.size(); ++i) {
        if (namesColumn(columns[i].name, literal, size)) {
            const Literal known{literal, QByteArray(literal, size), int(i)};
            if (found < literals_.size()) literals_[found] = known;
            else literals_.push_back(known);
            // A new entry was appended at the old size, which is what found still holds, so this
            // is right for both cases.
            slot = int(found) + 1;
            return int(i);
        }
    }
    return -1;
}

int TableInfo::column(const QString& name) const { return lookup.find(columns, name); }

const IndexInfo* TableInfo::index(const QString& name) const {
    for (const auto& i : indexes)
        if (i.name.compare(name, Qt::CaseInsensitive) == 0) return &i;
    return nullptr;
}

}  // namespace db
