/*
 * Walks a table in index order without keeping a cursor open, and serves a query from rows read in
 * full when it opens. A move takes the next row from ahead_, or selects a new batch that lies
 * beyond the current row's key, and settle() makes it current or marks the end. Reading a field
 * adds its column to the wanted ones, so that later batches carry just those. An edit lives in
 * buffer_ and dirty_ until update() writes it or leaveEdit() drops it; both also end a transaction
 * that edit() began.
 */
#include "platform/db/RecordsetImpl.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Identifier.h"
#include "platform/db/Values.h"

#include <algorithm>
#include <sqlite3.h>

namespace db {

namespace {

// Size of a walk's first batch. It doubles as the walk goes on in one direction: 128, 256, 512,
// 1024, and stays there.
constexpr int ReadAhead = 128;
// A long walk reads ever larger batches, up to this many rows.
constexpr int LongestReadAhead = 1024;

[[noreturn]] void noCurrentRecord() { throw Error(ErrNoCurrentRecord, QStringLiteral("Nenhum registro atual.")); }
[[noreturn]] void recordDeleted() { throw Error(ErrRecordDeleted, QStringLiteral("O registro foi excluído.")); }

}  // namespace

// An edit still open is dropped with its lock. The error is caught because one that left a
// destructor would end the program.
RecordsetImpl::~RecordsetImpl() {
    try {
        leaveEdit();
    } catch (const Error&) {
        // The connection is going away or already rolled back; nothing is left to undo.
    }
}

std::unique_ptr<RecordsetImpl> RecordsetImpl::openTable(const std::shared_ptr<Connection>& c, const QString& table) {
    if (!c) throw Error(ErrObjectNotFound, QStringLiteral("Nenhum banco de dados aberto."));
    const TableInfo* info = c->table(table);
    if (!info)
        throw Error(ErrObjectNotFound, QStringLiteral("O mecanismo de banco de dados não encontrou a tabela '%1'.").arg(table));
    std::unique_ptr<RecordsetImpl> rs(new RecordsetImpl);
    rs->c_ = c;
    rs->isTable_ = true;
    rs->table_ = info;
    QStringList names{QStringLiteral("rowid")};
    for (const auto& column : info->columns) names << quoted(column.name);
    rs->selectList_ = names.join(", ");
    // No column is wanted yet. The first row is read whole all the same, as a fetch without a
    // starting row selects every column.
    rs->wanted_.assign(info->columns.size(), false);
    auto first = rs->fetch(Direction::Forward, nullptr, 1);
    rs->settle(first.empty() ? std::nullopt : std::optional<Row>(std::move(first.front())), Direction::Forward);
    return rs;
}

std::unique_ptr<RecordsetImpl> RecordsetImpl::openQuery(const std::shared_ptr<Connection>& c, const QString& sql, const QVariantList& params) {
    if (!c) throw Error(ErrObjectNotFound, QStringLiteral("Nenhum banco de dados aberto."));
    std::unique_ptr<RecordsetImpl> rs(new RecordsetImpl);
    rs->c_ = c;
    Connection::Use use(*c, sql);
    values::bindAll(use.stmt(), params);
    const int count = sqlite3_column_count(use.stmt());
    for (int i = 0; i < count; ++i) {
        ColumnInfo column;
        column.name = QString::fromUtf8(sqlite3_column_name(use.stmt(), i));
        // SQLite declares no type for an expression such as a SUM, so the column's type stays
        // empty; Field::toCurrency() and storedBool() test for that.
        if (const char* declared = sqlite3_column_decltype(use.stmt(), i))
            column.type = values::typeFromDeclared(QString::fromUtf8(declared), &column.size);
        rs->queryColumns_.push_back(column);
    }
    rs->rows_ = values::StoredRows(count);
    // Every row is stepped through now, so the engine's errors (a CCur that
    // does not convert) come when the query opens, as they always did.
    while (use.step(Activity::Read)) rs->rows_.take(use.stmt());
    // An empty result has position -1 and stands at both ends at once.
    rs->position_ = rs->rows_.empty() ? -1 : 0;
    rs->bof_ = rs->eof_ = rs->rows_.empty();
    return rs;
}

const std::vector<ColumnInfo>& RecordsetImpl::columns() const { return isTable_ ? table_->columns : queryColumns_; }

int RecordsetImpl::columnOf(const char* literal, qsizetype size) const {
    const ColumnLookup& lookup = isTable_ ? table_->lookup : queryLookup_;
    const int column = lookup.find(columns(), literal, size);
    // A miss goes to the search by QString, which raises the error when that finds nothing either.
    return column >= 0 ? column : columnOf(QString::fromUtf8(literal, size));
}

int RecordsetImpl::columnOf(const QString& name) const {
    const int column = isTable_ ? table_->column(name) : queryLookup_.find(queryColumns_, name);
    if (column >= 0) return column;
    throw Error(ErrItemNotFound, QStringLiteral("Item não encontrado nesta coleção: '%1'.").arg(name));
}

// A query's rows are a copy in memory with no rowid, so index, seek and row edits are refused for
// them.
void RecordsetImpl::requireTable(const char* operation) const {
    if (!isTable_)
        throw Error(3251, QStringLiteral("A operação %1 não é suportada para este tipo de objeto.").arg(operation));
}

// ---- reading rows in index order -------------------------------------------

QString RecordsetImpl::orderBy(Direction direction) const {
    const char* dir = direction == Direction::Forward ? "" : " DESC";
    QStringList terms;
    if (index_)
        for (int column : index_->columns) terms << quoted(table_->columns[column].name) + dir;
    // The row number ends the order, so that rows of equal key have a fixed place and a walk can
    // stop and resume between two of them. Each term turns with the direction, which makes
    // backward the exact reverse of forward.
    terms << QStringLiteral("rowid") + dir;
    return terms.join(", ");
}

// The parts have fixed places that runSelect() counts on: rowid is the first column, and the limit
// is the last parameter. With `wantedOnly` the columns come in table order, the same order as in
// wantedColumns_.
QString RecordsetImpl::selectSql(const QString& where, Direction direction, bool wantedOnly) const {
    QString list = selectList_;
    if (wantedOnly) {
        QStringList names{QStringLiteral("rowid")};
        for (size_t i = 0; i < table_->columns.size(); ++i)
            if (wanted_[i]) names << quoted(table_->columns[i].name);
        list = names.join(", ");
    }
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(list, quoted(table_->name));
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    return sql + QStringLiteral(" ORDER BY ") + orderBy(direction) + QStringLiteral(" LIMIT ?");
}

int RecordsetImpl::keyCount() const { return index_ ? int(index_->columns.size()) : 0; }

// Slots: the first row each way, a row by its number, a seek on the leading
// 1..n key fields, and each level of the key each way in each of its forms.
size_t RecordsetImpl::firstSlot(Direction direction) const { return direction == Direction::Forward ? 0 : 1; }
size_t RecordsetImpl::rereadSlot() const { return 2; }
size_t RecordsetImpl::seekSlot(int keys) const { return size_t(2 + keys); }
// An index of two fields gives slots 0 and 1 for the first rows, 2 for the reread, 3 and 4 for
// seeks, and from 5 on six for each of the levels 0 to 2, which makes 23 in all. Level 2 backward
// starts at 5 + 12 + 3 = 20.
size_t RecordsetImpl::levelSlot(Direction direction, int level, Beyond beyond) const {
    return size_t(3 + keyCount()) + size_t(level * 6 + (direction == Direction::Forward ? 0 : 3) + int(beyond));
}

// Prepares a slot's statement at its first use; later calls ignore `sql`. The text may therefore
// depend only on the slot, the index and the wanted columns, and setIndex() and want() empty the
// list when one of these changes.
sqlite3_stmt* RecordsetImpl::statement(size_t slot, const std::function<QString()>& sql) const {
    if (statements_.empty()) statements_.assign(size_t(3 + keyCount() + (keyCount() + 1) * 6), nullptr);
    sqlite3_stmt*& kept = statements_[slot];
    if (!kept) kept = c_->prepared(sql());
    return kept;
}

// The rows of a select, bound by `bind`; its last parameter is the limit.
template <typename Bind>
std::vector<RecordsetImpl::Row> RecordsetImpl::runSelect(sqlite3_stmt* stmt, int limit, bool wantedOnly,
                                                         const Bind& bind) const {
    Connection::Use use(*c_, stmt);
    bind(stmt);
    // The limit's number is the count of parameters: in "A IS ? AND B > ? ... LIMIT ?" it is 3,
    // after the two that `bind` filled.
    sqlite3_bind_int(stmt, sqlite3_bind_parameter_count(stmt), limit);
    std::vector<Row> rows;
    rows.reserve(size_t(std::min(limit, LongestReadAhead)));
    const int count = int(table_->columns.size());
    while (use.step(Activity::Read)) {
        rows.emplace_back();
        rows.back().rowid = sqlite3_column_int64(stmt, 0);
        // Column 0 was the rowid, so the fields start at 1. In a select of the wanted columns,
        // wantedColumns_ tells which table column each value belongs to.
        rows.back().stored.take(stmt, 1, count, wantedOnly ? &wantedColumns_ : nullptr);
    }
    return rows;
}

// The rows beyond `after` at one level of the key: the leading `level` key
// fields equal to its own and the next one beyond it (or, past the last key
// field, a later row number). Each level is one range of the index; nulls
// sort first, as the engine always sorted them.
std::vector<RecordsetImpl::Row> RecordsetImpl::fetchLevel(Direction direction, const Row& after, int level,
                                                          bool nullsOnly, int limit) const {
    const bool forward = direction == Direction::Forward;
    const std::vector<int> noKeys;
    const std::vector<int>& keys = index_ ? index_->columns : noKeys;
    const bool pastKey = level == int(keys.size());
    // A null at this field needs a statement of its own, because no comparison with null is ever
    // true: what lies beyond it going forward is every row where the field is not null.
    const Beyond beyond = nullsOnly ? Beyond::NullsOnly
                          : (!pastKey && after.stored.isNull(keys[size_t(level)])) ? Beyond::Null
                                                                                     : Beyond::Value;
    sqlite3_stmt* stmt = statement(levelSlot(direction, level, beyond), [&] {
        QStringList where;
        // IS and not =, so that a null in the key matches the nulls of its neighbours.
        for (int i = 0; i < level; ++i) where << quoted(table_->columns[size_t(keys[size_t(i)])].name) + QStringLiteral(" IS ?");
        if (pastKey) {
            where << (forward ? QStringLiteral("rowid > ?") : QStringLiteral("rowid < ?"));
        } else {
            const QString column = quoted(table_->columns[size_t(keys[size_t(level)])].name);
            if (beyond == Beyond::NullsOnly) where << column + QStringLiteral(" IS NULL");
            else if (beyond == Beyond::Null) where << column + QStringLiteral(" IS NOT NULL");
            else where << column + (forward ? QStringLiteral(" > ?") : QStringLiteral(" < ?"));
        }
        return selectSql(where.join(QStringLiteral(" AND ")), direction, true);
    });
    // The parameters follow the text: first the equal fields, then the row number or the value to
    // go beyond. The two null forms have no such second part, and there the limit comes right
    // after the equal fields.
    return runSelect(stmt, limit, true, [&](sqlite3_stmt* st) {
        for (int i = 0; i < level; ++i) after.stored.bind(st, i + 1, keys[size_t(i)]);
        if (pastKey) sqlite3_bind_int64(st, level + 1, after.rowid);
        else if (beyond == Beyond::Value) after.stored.bind(st, level + 1, keys[size_t(level)]);
    });
}

std::vector<RecordsetImpl::Row> RecordsetImpl::fetch(Direction direction, const Row* after, int limit) const {
    // With no row to start from, the walk begins at the end of the order that `direction` leaves
    // from.
    if (!after)
        return runSelect(statement(firstSlot(direction), [&] { return selectSql(QString(), direction); }), limit,
                         false, [](sqlite3_stmt*) {});
    std::vector<Row> rows;
    const int keyCount = index_ ? int(index_->columns.size()) : 0;
    // The nearest rows share the longest key, so the levels run from the deepest out. With an
    // index on City and Name, going forward from Rio, Ana, row 7: first Rio and Ana with a rowid
    // above 7, then Rio with a Name after Ana, then the cities after Rio. Another order of levels
    // would return rows out of sequence.
    for (int level = keyCount; level >= 0 && int(rows.size()) < limit; --level) {
        const bool keyLevel = level < keyCount;
        // Nothing sorts before a null.
        if (keyLevel && direction == Direction::Backward && after->stored.isNull(index_->columns[size_t(level)])) continue;
        // A level may take only what the limit leaves: if 128 were asked for and 30 are found, the
        // next one asks for 98.
        auto more = fetchLevel(direction, *after, level, false, limit - int(rows.size()));
        rows.insert(rows.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
        // Going back from a value, the rows whose field is null come last.
        if (keyLevel && direction == Direction::Backward && !after->stored.isNull(index_->columns[size_t(level)])
            && int(rows.size()) < limit) {
            auto nulls = fetchLevel(direction, *after, level, true, limit - int(rows.size()));
            rows.insert(rows.end(), std::make_move_iterator(nulls.begin()), std::make_move_iterator(nulls.end()));
        }
    }
    return rows;
}

// Reads one row whole by its number, whatever columns are wanted; empty when the row is no longer
// in the table.
std::optional<RecordsetImpl::Row> RecordsetImpl::reread(qint64 rowid) const {
    sqlite3_stmt* stmt =
        statement(rereadSlot(), [&] { return selectSql(QStringLiteral("rowid = ?"), Direction::Forward); });
    auto rows = runSelect(stmt, 1, false, [rowid](sqlite3_stmt* st) { sqlite3_bind_int64(st, 1, rowid); });
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

// Ends a step of a table walk. A row becomes current and clears both end flags; no row leaves the
// set without a current one, at the end that `direction` points to.
void RecordsetImpl::settle(std::optional<Row> row, Direction direction) {
    noMatch_ = false;
    currentDeleted_ = false;
    if (row) {
        current_ = std::move(row);
        anchor_.reset();
        bof_ = eof_ = false;
        return;
    }
    if (current_) anchor_ = current_;
    current_.reset();
    if (direction == Direction::Forward) eof_ = true;
    else bof_ = true;
}

// ---- positioning --------------------------------------------------------------

void RecordsetImpl::setIndex(const QString& name) {
    requireTable("Index");
    const IndexInfo* found = table_->index(name);
    if (!found)
        throw Error(ErrNotAnIndex, QStringLiteral("'%1' não é um índice desta tabela.").arg(name));
    // An edit in progress belongs to the row about to be left, so it is dropped before the order
    // changes.
    leaveEdit();
    index_ = found;
    // The kept statements sort by the former index, and the number of slots depends on how many
    // fields the index has.
    statements_.clear();
    // The key fields must be in every row a walk takes, because fetchLevel() binds the next range
    // from them.
    for (int column : index_->columns) want(column);
    ahead_.clear();
    auto first = fetch(Direction::Forward, nullptr, 1);
    // Emptied before settle(), so that an empty table does not keep a row of the former order as
    // its anchor.
    current_.reset();
    anchor_.reset();
    bof_ = eof_ = first.empty();
    settle(first.empty() ? std::nullopt : std::optional<Row>(std::move(first.front())), Direction::Forward);
}

// Stands on the first row, in index order, whose leading fields equal the values given. A value
// that ends up null matches nothing, since = is not true of nulls.
void RecordsetImpl::seek(const QVariantList& key) {
    requireTable("Seek");
    if (!index_) throw Error(3019, QStringLiteral("Operação inválida sem um índice atual."));
    if (key.isEmpty() || key.size() > int(index_->columns.size()))
        throw Error(ErrSyntax, QStringLiteral("O número de valores procurados não corresponde ao índice."));
    leaveEdit();
    ahead_.clear();
    QVariantList params;
    bool convertible = true;
    for (int i = 0; i < key.size(); ++i) {
        try {
            // Each value is converted as an assignment to that field would convert it, so it is
            // compared in the form the column stores.
            params << values::toColumn(key[i], table_->columns[size_t(index_->columns[size_t(i)])]);
        } catch (const Error&) {
            convertible = false;  // a value the field could never hold matches no row
        }
    }
    std::vector<Row> rows;
    if (convertible) {
        // The text depends on how many values were given and not on what they are, so seeks with
        // as many values share one statement.
        sqlite3_stmt* stmt = statement(seekSlot(int(key.size())), [&] {
            QStringList where;
            for (int i = 0; i < key.size(); ++i)
                where << quoted(table_->columns[size_t(index_->columns[size_t(i)])].name) + QStringLiteral(" = ?");
            return selectSql(where.join(QStringLiteral(" AND ")), Direction::Forward);
        });
        rows = runSelect(stmt, 1, false, [&params](sqlite3_stmt* st) { values::bindAll(st, params); });
    }
    current_.reset();
    anchor_.reset();
    currentDeleted_ = false;
    // After a miss there is no current row, and reading a field raises an error. The end flags
    // keep what they said before the seek, so callers must ask noMatch().
    if (rows.empty()) {
        noMatch_ = true;
        return;
    }
    current_ = std::move(rows.front());
    noMatch_ = false;
    bof_ = eof_ = false;
}

void RecordsetImpl::moveFirst() {
    leaveEdit();
    if (!isTable_) {
        if (rows_.empty()) noCurrentRecord();
        position_ = 0;
        bof_ = eof_ = false;
        return;
    }
    // The rows read ahead are dropped and the first one is selected again, so a row added before
    // it meanwhile is found.
    ahead_.clear();
    auto rows = fetch(Direction::Forward, nullptr, 1);
    current_.reset();
    anchor_.reset();
    // An empty table is left at both ends before the error goes out; moveFirstIfAny() turns that
    // error into its answer.
    if (rows.empty()) { bof_ = eof_ = true; noCurrentRecord(); }
    settle(std::move(rows.front()), Direction::Forward);
}

void RecordsetImpl::moveLast() {
    leaveEdit();
    if (!isTable_) {
        if (rows_.empty()) noCurrentRecord();
        position_ = int(rows_.size()) - 1;
        bof_ = eof_ = false;
        return;
    }
    ahead_.clear();
    // One row of the reversed order is enough; the table is not walked to reach its end.
    auto rows = fetch(Direction::Backward, nullptr, 1);
    current_.reset();
    anchor_.reset();
    if (rows.empty()) { bof_ = eof_ = true; noCurrentRecord(); }
    settle(std::move(rows.front()), Direction::Backward);
}

void RecordsetImpl::moveNext() { move(Direction::Forward); }
void RecordsetImpl::movePrevious() { move(Direction::Backward); }

void RecordsetImpl::move(Direction direction) {
    const bool forward = direction == Direction::Forward;
    // A step further past an end is an error. A step back from it is allowed, and selects the row
    // at that end anew.
    if (forward ? eof_ : bof_) noCurrentRecord();
    if (forward ? bof_ && !current_ : eof_ && !current_) {
        // From before the first row forward is the first row; from past the last back is the last.
        forward ? moveFirst() : moveLast();
        return;
    }
    leaveEdit();
    if (!isTable_) {
        // The places just outside the rows are valid stops: with 3 rows, a step from 2 gives 3 and
        // sets eof_, and a step back from there goes through moveLast() to 2.
        position_ += forward ? 1 : -1;
        eof_ = position_ >= int(rows_.size());
        bof_ = position_ < 0;
        return;
    }
    // A row that remove() deleted still serves as the start: the ranges compare with its values,
    // and the row itself need not exist any more.
    const std::optional<Row>& from = current_ ? current_ : anchor_;
    if (!from) noCurrentRecord();
    // Rows read ahead are used only in the direction they were read and while the connection's
    // writeGeneration is unchanged; otherwise they could be the wrong neighbours or hold old
    // values.
    const bool sameWalk = aheadDirection_ == direction && aheadGeneration_ == c_->writeGeneration;
    if (ahead_.empty() || !sameWalk) {
        // A walk that used up its batch goes on: the next batch is larger.
        readAhead_ = sameWalk && readAhead_ > 0 ? std::min(readAhead_ * 2, LongestReadAhead) : ReadAhead;
        auto rows = fetch(direction, &*from, readAhead_);
        ahead_.assign(std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
        aheadDirection_ = direction;
        aheadGeneration_ = c_->writeGeneration;
    }
    // Nothing lies beyond the row, even after a fresh select: this is the end of the table.
    if (ahead_.empty()) {
        settle(std::nullopt, direction);
        return;
    }
    Row next = std::move(ahead_.front());
    ahead_.pop_front();
    settle(std::move(next), direction);
}

int RecordsetImpl::recordCount() const {
    // A query counts the rows it holds. A table is counted anew at each call, so it costs a
    // statement every time and should stay out of loops.
    if (!isTable_) return int(rows_.size());
    Connection::Use use(*c_, QStringLiteral("SELECT COUNT(*) FROM %1").arg(quoted(table_->name)));
    use.step(Activity::Read);
    return sqlite3_column_int(use.stmt(), 0);
}

// ---- editing ------------------------------------------------------------------

void RecordsetImpl::addNew() {
    // The current row stays where it is, during the addition and after it: update() does not move
    // to the row it adds.
    requireTable("AddNew");
    leaveEdit();
    buffer_.clear();
    // The defaults are there to be read and are not marked dirty, so the insert leaves these
    // fields out and the table supplies its own.
    for (const auto& column : table_->columns) buffer_.push_back(column.defaultValue);
    dirty_.assign(buffer_.size(), false);
    mode_ = EditMode::AddNew;
}

// Editing a row locks the file for writing until the change is saved or
// dropped, as the row lock did; the row is read again so that the change
// starts from what is stored now.
void RecordsetImpl::edit() {
    requireTable("Edit");
    if (!current_) noCurrentRecord();
    if (currentDeleted_) recordDeleted();
    // An earlier edit ends first, and with it a transaction of its own, so that the test below
    // sees the real depth.
    leaveEdit();
    // Within a transaction begun elsewhere the edit joins it. ownsLock_ records the difference, so
    // that saving or dropping the edit ends only a transaction begun here.
    if (c_->transactionDepth == 0) {
        c_->begin();
        ownsLock_ = true;
    }
    auto fresh = reread(current_->rowid);
    if (!fresh) {
        // The lock goes before the error is raised, or the file would stay held for an edit that
        // never began.
        if (ownsLock_) { ownsLock_ = false; c_->rollback(); }
        recordDeleted();
    }
    current_ = std::move(fresh);
    buffer_.clear();
    // The buffer takes all fields, so those not assigned can be read during the edit; dirty_
    // decides which ones are written.
    for (size_t i = 0; i < table_->columns.size(); ++i) buffer_.push_back(stored(*current_, int(i)));
    dirty_.assign(buffer_.size(), false);
    mode_ = EditMode::Edit;
}

void RecordsetImpl::update() {
    if (mode_ == EditMode::None)
        throw Error(ErrUpdateWithoutEdit, QStringLiteral("Atualizar ou CancelarAtualização sem AdicionarNovo ou Editar."));
    // Rows added one after another assign the same fields: their insert is prepared once.
    const bool newInsert = mode_ == EditMode::AddNew && (!insert_ || insertColumns_ != dirty_);
    QStringList names;
    if (mode_ == EditMode::Edit || newInsert)
        for (size_t i = 0; i < buffer_.size(); ++i)
            if (dirty_[i]) names << quoted(table_->columns[i].name);
    if (mode_ == EditMode::AddNew) {
        if (newInsert) {
            // With no field assigned the list of columns would be empty, which SQL does not allow,
            // so DEFAULT VALUES takes its place.
            insert_ = c_->prepared(names.isEmpty()
                ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(table_->name))
                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(quoted(table_->name), names.join(", "), QStringList(names.size(), "?").join(", ")));
            insertColumns_ = dirty_;
        }
        Connection::Use use(*c_, insert_);
        values::bindMarked(insert_, buffer_, dirty_, insertText_);
        c_->finish(use, Activity::Write);
        // Reached only when the insert succeeded. After an error such as a duplicate key the mode
        // and the typed values remain, and update() can be called again.
        mode_ = EditMode::None;
        buffer_.clear();
        return;
    }
    QVariantList params;
    for (size_t i = 0; i < buffer_.size(); ++i)
        if (dirty_[i]) params << buffer_[i];
    try {
        // An edit that assigned nothing writes nothing; it only gives back its lock.
        if (!names.isEmpty()) {
            // The rowid goes last, to match the WHERE. Two assigned fields A and B give SET "A" =
            // ?, "B" = ? WHERE rowid = ?, with three values.
            params << current_->rowid;
            const QString sql = QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(quoted(table_->name), names.join(" = ?, "));
            // No row changed means that the row is no longer in the table.
            if (c_->run(sql, params, Activity::Write) == 0) recordDeleted();
        }
        if (ownsLock_) { ownsLock_ = false; c_->commit(); }
    } catch (const Error&) {
        // The typed values stay in the buffer for another try; the lock does not.
        if (ownsLock_) { ownsLock_ = false; c_->rollback(); }
        throw;
    }
    mode_ = EditMode::None;
    buffer_.clear();
    // The row is read back as stored, so a walk goes on from its new key if the edit changed one.
    // A row gone by now keeps the values read before.
    if (auto fresh = reread(current_->rowid)) current_ = fresh;
}

void RecordsetImpl::cancelUpdate() { leaveEdit(); }

// Moves, seeks, a change of index and the destructor come through here, so leaving a row without
// update() discards what was typed.
void RecordsetImpl::leaveEdit() {
    if (mode_ == EditMode::None) return;
    mode_ = EditMode::None;
    buffer_.clear();
    dirty_.clear();
    if (ownsLock_) {
        // Cleared before the rollback, so that a rollback that throws is not tried a second time.
        ownsLock_ = false;
        c_->rollback();
    }
}

void RecordsetImpl::remove() {
    requireTable("Delete");
    if (!current_) noCurrentRecord();
    if (currentDeleted_) recordDeleted();
    // Dropped before the delete: were the edit's transaction still open, its later rollback would
    // bring the row back.
    leaveEdit();
    if (c_->run(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(table_->name)), {current_->rowid}, Activity::Write) == 0)
        recordDeleted();
    // The row stays current but marked. Reading or editing it raises the deleted error, while a
    // move goes on from its key.
    currentDeleted_ = true;
    anchor_ = current_;
}

QVariant RecordsetImpl::value(int column) {
    // During an edit or an addition, reads give the values as typed so far, not the stored ones.
    if (mode_ != EditMode::None) return buffer_[column];
    if (!isTable_) {
        if (position_ < 0 || position_ >= int(rows_.size())) noCurrentRecord();
        return rows_.fields(size_t(position_)).value(column, queryColumns_[size_t(column)].type);
    }
    if (!current_) noCurrentRecord();
    if (currentDeleted_) recordDeleted();
    // The row itself is asked, and not the wanted list: a column may be wanted by now and still be
    // absent from a row read earlier. That costs one reread, and later batches bring the column
    // along.
    const bool taken = current_->stored.has(column);
    want(column);
    if (!taken) readWholeRow();
    return stored(*current_, column);
}

void RecordsetImpl::want(int column) {
    if (wanted_[size_t(column)]) return;
    wanted_[size_t(column)] = true;
    // Rebuilt in ascending order, as selectSql() lists the columns; a different order would put
    // values into the wrong fields.
    wantedColumns_.clear();
    for (size_t i = 0; i < wanted_.size(); ++i)
        if (wanted_[i]) wantedColumns_.push_back(int(i));
    // The kept statements list the former set of columns.
    statements_.clear();
}

// A field the walk did not take is read with the whole row; the rows read
// ahead lack it too, so the walk reads on from here with it.
void RecordsetImpl::readWholeRow() {
    ahead_.clear();
    auto whole = reread(current_->rowid);
    if (!whole) recordDeleted();
    current_ = std::move(whole);
}

// An empty answer means only that there is no short way to the field. The caller then goes through
// value(), which reads what is absent or raises the proper error.
std::optional<values::StoredFields> RecordsetImpl::storedRow(int column) {
    if (mode_ != EditMode::None) return std::nullopt;
    if (!isTable_) {
        if (position_ < 0 || position_ >= int(rows_.size())) return std::nullopt;
        return rows_.fields(size_t(position_));
    }
    if (!current_ || currentDeleted_) return std::nullopt;
    if (!wanted_[size_t(column)]) want(column);
    if (!current_->stored.has(column)) return std::nullopt;
    return current_->stored.fields();
}

std::optional<QString> RecordsetImpl::storedText(int column) {
    // A query column without a declared type equals neither kind and takes the longer way through
    // value().
    const std::optional<FieldType>& type = columns()[size_t(column)].type;
    if (type != FieldType::Text && type != FieldType::Memo) return std::nullopt;
    const std::optional<values::StoredFields> row = storedRow(column);
    return row ? row->text(column) : std::nullopt;
}

std::optional<bool> RecordsetImpl::storedBool(int column) {
    const std::optional<FieldType>& type = columns()[size_t(column)].type;
    // A column without a declared type is tested at its full width, a declared whole number as an
    // int: 4294967296 is true in the first and, cut to 0, false in the second.
    const bool boolean = !type || type == FieldType::Boolean;
    if (!boolean && type != FieldType::Byte && type != FieldType::Integer && type != FieldType::Long) return std::nullopt;
    const std::optional<values::StoredFields> row = storedRow(column);
    const std::optional<qint64> whole = row ? row->whole(column) : std::nullopt;
    if (!whole) return std::nullopt;
    // Whole-number columns read as int, as value() gives them.
    return boolean ? *whole != 0 : int(*whole) != 0;
}

QVariant RecordsetImpl::stored(const Row& row, int column) const {
    return row.stored.value(column, table_->columns[size_t(column)].type);
}

void RecordsetImpl::setValue(int column, const QVariant& v) {
    if (mode_ == EditMode::None)
        throw Error(ErrUpdateWithoutEdit, QStringLiteral("Atualizar ou CancelarAtualização sem AdicionarNovo ou Editar."));
    // The conversion comes first and may throw; the field then keeps its value and its mark.
    buffer_[column] = values::toColumn(v, table_->columns[column]);
    dirty_[column] = true;
}

// ---- what this connection wrote -----------------------------------------

namespace {

// A row as a run of writes leaves it: there or not, and the fields followed.
struct Followed {
    bool broken = false;  // a write that did not start from where the run stood: another's came between
    bool there = false;
    QVariantList values;
};

// Follows the writes this connection committed of one row after `since`,
// from `row`: each must start from what the one before it left.
Followed follow(const WriteLog& log, const TableInfo& table, const std::vector<int>& columns, qint64 rowid,
                quint64 since, Followed row) {
    // Gives the logged values the column's type, so that they compare with what value() returns.
    const auto asColumn = [&](const QVariant& stored, int column) {
        return values::fromStored(stored, table.columns[size_t(column)].type);
    };
    for (const RowWrite* w : log.writesOf(table.name, rowid, since)) {
        // If the run left the row in place and the next write found none, or the reverse, someone
        // else removed or added it in between.
        if (w->wasThere != row.there) return {.broken = true};
        for (size_t k = 0; k < w->columns.size(); ++k) {
            const auto at = std::find(columns.begin(), columns.end(), w->columns[k]);
            // A field the caller does not follow is skipped, so a change another made to it does
            // not break the run.
            if (at == columns.end()) continue;
            const auto i = qsizetype(at - columns.begin());
            // If the run left 10 and the next write started from 12, another's write came between
            // the two.
            if (w->wasThere && asColumn(w->before[qsizetype(k)], *at) != row.values[i]) return {.broken = true};
            if (w->isThere) row.values[i] = asColumn(w->after[qsizetype(k)], *at);
        }
        row.there = w->isThere;
    }
    return row;
}

}  // namespace

RowMark RecordsetImpl::mark() const {
    if (!isTable_) return {};
    // A mark without a current row carries rowid 0, which changedOnlyHere() takes as no row shown.
    const bool standing = current_ && !currentDeleted_ && !noMatch_;
    // The count of writes is the place in the log from which a later call follows on.
    return {table_->name, standing ? current_->rowid : 0, c_->writeLog().writes()};
}

bool RecordsetImpl::changedOnlyHere(const RowMark& mark, const QStringList& fields, const QVariantList* shown) {
    if (!isTable_ || mark.table.compare(table_->name, Qt::CaseInsensitive) != 0) return false;
    if (shown && (mark.rowid == 0 || shown->size() != fields.size())) return false;
    const WriteLog& log = c_->writeLog();
    // When the log no longer reaches back to the mark nothing can be proved, and the answer is no.
    if (!log.keepsSince(mark.writes)) return false;
    std::vector<int> columns;
    for (const QString& field : fields) {
        const int column = table_->column(field);
        if (column < 0) return false;
        columns.push_back(column);
    }
    const bool standing = current_ && !currentDeleted_ && !noMatch_;
    const qint64 now = standing ? current_->rowid : 0;
    // One empty value per field, so that following a row from before it was added has places to
    // fill.
    const QVariantList none(qsizetype(columns.size()));
    // The row shown, followed to its end, then the row standing now from
    // where it was added, when it is another.
    if (shown) {
        const Followed before = follow(log, *table_, columns, mark.rowid, mark.writes, {.there = true, .values = *shown});
        if (before.broken) return false;
        // Still on the row shown: it must exist and read exactly as this connection's last write
        // left it. With no write logged, that means as it was shown.
        if (now == mark.rowid) {
            if (!before.there) return false;
            for (size_t i = 0; i < columns.size(); ++i)
                if (value(columns[i]) != before.values[qsizetype(i)]) return false;
            return true;
        }
        // The set stands elsewhere, or on nothing, so the row shown must have been deleted by this
        // connection; if it should still be there, the answer is no.
        if (before.there) return false;
    }
    // Standing on nothing is a change made here only if a row was shown and its deletion was just
    // confirmed. Nothing before and nothing now counts as no.
    if (!standing) return shown != nullptr;
    // Another row stands now, such as row 9 after row 7 was deleted: it counts only if this
    // connection added it since the mark, so it is followed from not being there.
    const Followed added = follow(log, *table_, columns, now, mark.writes, {.there = false, .values = none});
    if (added.broken || !added.there) return false;
    // Compared with what the record set reads, so that a change another made after this
    // connection's last write is noticed.
    for (size_t i = 0; i < columns.size(); ++i)
        if (value(columns[i]) != added.values[qsizetype(i)]) return false;
    return true;
}

}  // namespace db
