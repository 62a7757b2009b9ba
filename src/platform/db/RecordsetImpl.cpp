#include "platform/db/RecordsetImpl.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Values.h"

#include <sqlite3.h>

namespace db {

namespace {

constexpr int ReadAhead = 128;

QString quoted(const QString& name) { return '"' + QString(name).replace('"', "\"\"") + '"'; }

[[noreturn]] void noCurrentRecord() { throw Error(ErrNoCurrentRecord, QStringLiteral("Nenhum registro atual.")); }
[[noreturn]] void recordDeleted() { throw Error(ErrRecordDeleted, QStringLiteral("O registro foi excluído.")); }

}  // namespace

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
    auto first = rs->fetch(Direction::Forward, nullptr, 1);
    rs->settle(first.empty() ? std::nullopt : std::optional<Row>(first.front()), Direction::Forward);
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
        if (const char* declared = sqlite3_column_decltype(use.stmt(), i))
            column.type = values::typeFromDeclared(QString::fromUtf8(declared), &column.size);
        rs->queryColumns_.push_back(column);
    }
    while (use.step(Activity::Read)) {
        Row row;
        for (int i = 0; i < count; ++i) row.values.push_back(values::read(use.stmt(), i, rs->queryColumns_[i].type));
        rs->rows_.push_back(std::move(row));
    }
    rs->position_ = rs->rows_.empty() ? -1 : 0;
    rs->bof_ = rs->eof_ = rs->rows_.empty();
    return rs;
}

const std::vector<ColumnInfo>& RecordsetImpl::columns() const { return isTable_ ? table_->columns : queryColumns_; }

int RecordsetImpl::columnOf(const QString& name) const {
    const auto& cols = columns();
    for (size_t i = 0; i < cols.size(); ++i)
        if (cols[i].name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
    throw Error(ErrItemNotFound, QStringLiteral("Item não encontrado nesta coleção: '%1'.").arg(name));
}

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
    terms << QStringLiteral("rowid") + dir;
    return terms.join(", ");
}

std::vector<RecordsetImpl::Row> RecordsetImpl::runSelect(const QString& where, const QVariantList& params,
                                                         Direction direction, int limit) const {
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(selectList_, quoted(table_->name));
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    sql += QStringLiteral(" ORDER BY ") + orderBy(direction) + QStringLiteral(" LIMIT ?");
    Connection::Use use(*c_, sql);
    values::bindAll(use.stmt(), params);
    values::bind(use.stmt(), int(params.size()) + 1, limit);
    std::vector<Row> rows;
    rows.reserve(std::min(limit, ReadAhead));
    const int count = int(table_->columns.size());
    while (use.step(Activity::Read)) {
        Row row;
        row.rowid = sqlite3_column_int64(use.stmt(), 0);
        row.values.reserve(count);
        for (int i = 0; i < count; ++i) row.values.push_back(values::read(use.stmt(), i + 1, table_->columns[i].type));
        rows.push_back(std::move(row));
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
    QStringList where;
    QVariantList params;
    const std::vector<int> keys = index_ ? index_->columns : std::vector<int>{};
    for (int i = 0; i < level; ++i) {
        where << quoted(table_->columns[keys[i]].name) + QStringLiteral(" IS ?");
        params << after.values[keys[i]];
    }
    if (level == int(keys.size())) {
        where << (forward ? QStringLiteral("rowid > ?") : QStringLiteral("rowid < ?"));
        params << after.rowid;
    } else {
        const QString column = quoted(table_->columns[keys[level]].name);
        const QVariant& value = after.values[keys[level]];
        if (nullsOnly) where << column + QStringLiteral(" IS NULL");
        else if (value.isNull()) where << column + QStringLiteral(" IS NOT NULL");
        else { where << column + (forward ? QStringLiteral(" > ?") : QStringLiteral(" < ?")); params << value; }
    }
    return runSelect(where.join(QStringLiteral(" AND ")), params, direction, limit);
}

std::vector<RecordsetImpl::Row> RecordsetImpl::fetch(Direction direction, const Row* after, int limit) const {
    if (!after) return runSelect(QString(), {}, direction, limit);
    std::vector<Row> rows;
    const int keyCount = index_ ? int(index_->columns.size()) : 0;
    for (int level = keyCount; level >= 0 && int(rows.size()) < limit; --level) {
        const bool keyLevel = level < keyCount;
        // Nothing sorts before a null.
        if (keyLevel && direction == Direction::Backward && after->values[index_->columns[level]].isNull()) continue;
        auto more = fetchLevel(direction, *after, level, false, limit - int(rows.size()));
        rows.insert(rows.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
        // Going back from a value, the rows whose field is null come last.
        if (keyLevel && direction == Direction::Backward && !after->values[index_->columns[level]].isNull()
            && int(rows.size()) < limit) {
            auto nulls = fetchLevel(direction, *after, level, true, limit - int(rows.size()));
            rows.insert(rows.end(), std::make_move_iterator(nulls.begin()), std::make_move_iterator(nulls.end()));
        }
    }
    return rows;
}

std::optional<RecordsetImpl::Row> RecordsetImpl::reread(qint64 rowid) const {
    auto rows = runSelect(QStringLiteral("rowid = ?"), {rowid}, Direction::Forward, 1);
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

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
    leaveEdit();
    index_ = found;
    ahead_.clear();
    auto first = fetch(Direction::Forward, nullptr, 1);
    current_.reset();
    anchor_.reset();
    bof_ = eof_ = first.empty();
    settle(first.empty() ? std::nullopt : std::optional<Row>(first.front()), Direction::Forward);
}

void RecordsetImpl::seek(const QVariantList& key) {
    requireTable("Seek");
    if (!index_) throw Error(3019, QStringLiteral("Operação inválida sem um índice atual."));
    if (key.isEmpty() || key.size() > int(index_->columns.size()))
        throw Error(ErrSyntax, QStringLiteral("O número de valores procurados não corresponde ao índice."));
    leaveEdit();
    ahead_.clear();
    QStringList where;
    QVariantList params;
    bool convertible = true;
    for (int i = 0; i < key.size(); ++i) {
        const ColumnInfo& column = table_->columns[index_->columns[i]];
        where << quoted(column.name) + QStringLiteral(" = ?");
        try {
            params << values::toColumn(key[i], column);
        } catch (const Error&) {
            convertible = false;  // a value the field could never hold matches no row
        }
    }
    auto rows = convertible ? runSelect(where.join(QStringLiteral(" AND ")), params, Direction::Forward, 1) : std::vector<Row>{};
    current_.reset();
    anchor_.reset();
    currentDeleted_ = false;
    if (rows.empty()) {
        noMatch_ = true;
        return;
    }
    current_ = rows.front();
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
    ahead_.clear();
    auto rows = fetch(Direction::Forward, nullptr, 1);
    current_.reset();
    anchor_.reset();
    if (rows.empty()) { bof_ = eof_ = true; noCurrentRecord(); }
    settle(rows.front(), Direction::Forward);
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
    auto rows = fetch(Direction::Backward, nullptr, 1);
    current_.reset();
    anchor_.reset();
    if (rows.empty()) { bof_ = eof_ = true; noCurrentRecord(); }
    settle(rows.front(), Direction::Backward);
}

void RecordsetImpl::moveNext() { move(Direction::Forward); }
void RecordsetImpl::movePrevious() { move(Direction::Backward); }

void RecordsetImpl::move(Direction direction) {
    const bool forward = direction == Direction::Forward;
    if (forward ? eof_ : bof_) noCurrentRecord();
    if (forward ? bof_ && !current_ : eof_ && !current_) {
        // From before the first row forward is the first row; from past the last back is the last.
        forward ? moveFirst() : moveLast();
        return;
    }
    leaveEdit();
    if (!isTable_) {
        position_ += forward ? 1 : -1;
        eof_ = position_ >= int(rows_.size());
        bof_ = position_ < 0;
        return;
    }
    const std::optional<Row>& from = current_ ? current_ : anchor_;
    if (!from) noCurrentRecord();
    const bool aheadUsable = !ahead_.empty() && aheadDirection_ == direction && aheadGeneration_ == c_->writeGeneration;
    if (!aheadUsable) {
        auto rows = fetch(direction, &*from, ReadAhead);
        ahead_.assign(std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
        aheadDirection_ = direction;
        aheadGeneration_ = c_->writeGeneration;
    }
    if (ahead_.empty()) {
        settle(std::nullopt, direction);
        return;
    }
    Row next = std::move(ahead_.front());
    ahead_.pop_front();
    settle(std::move(next), direction);
}

int RecordsetImpl::recordCount() const {
    if (!isTable_) return int(rows_.size());
    Connection::Use use(*c_, QStringLiteral("SELECT COUNT(*) FROM %1").arg(quoted(table_->name)));
    use.step(Activity::Read);
    return sqlite3_column_int(use.stmt(), 0);
}

// ---- editing ------------------------------------------------------------------

void RecordsetImpl::addNew() {
    requireTable("AddNew");
    leaveEdit();
    buffer_.clear();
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
    leaveEdit();
    if (c_->transactionDepth == 0) {
        c_->begin();
        ownsLock_ = true;
    }
    auto fresh = reread(current_->rowid);
    if (!fresh) {
        if (ownsLock_) { ownsLock_ = false; c_->rollback(); }
        recordDeleted();
    }
    current_ = fresh;
    buffer_ = fresh->values;
    dirty_.assign(buffer_.size(), false);
    mode_ = EditMode::Edit;
}

void RecordsetImpl::update() {
    if (mode_ == EditMode::None)
        throw Error(ErrUpdateWithoutEdit, QStringLiteral("Atualizar ou CancelarAtualização sem AdicionarNovo ou Editar."));
    QStringList names;
    QVariantList params;
    for (size_t i = 0; i < buffer_.size(); ++i) {
        if (!dirty_[i]) continue;
        names << quoted(table_->columns[i].name);
        params << buffer_[i];
    }
    if (mode_ == EditMode::AddNew) {
        const QString sql = names.isEmpty()
            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(table_->name))
            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(quoted(table_->name), names.join(", "), QStringList(names.size(), "?").join(", "));
        c_->run(sql, params, Activity::Write);
        mode_ = EditMode::None;
        buffer_.clear();
        return;
    }
    try {
        if (!names.isEmpty()) {
            params << current_->rowid;
            const QString sql = QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(quoted(table_->name), names.join(" = ?, "));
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
    if (auto fresh = reread(current_->rowid)) current_ = fresh;
}

void RecordsetImpl::cancelUpdate() { leaveEdit(); }

void RecordsetImpl::leaveEdit() {
    if (mode_ == EditMode::None) return;
    mode_ = EditMode::None;
    buffer_.clear();
    dirty_.clear();
    if (ownsLock_) {
        ownsLock_ = false;
        c_->rollback();
    }
}

void RecordsetImpl::remove() {
    requireTable("Delete");
    if (!current_) noCurrentRecord();
    if (currentDeleted_) recordDeleted();
    leaveEdit();
    if (c_->run(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(table_->name)), {current_->rowid}, Activity::Write) == 0)
        recordDeleted();
    currentDeleted_ = true;
    anchor_ = current_;
}

QVariant RecordsetImpl::value(int column) const {
    if (mode_ != EditMode::None) return buffer_[column];
    if (!isTable_) {
        if (position_ < 0 || position_ >= int(rows_.size())) noCurrentRecord();
        return rows_[position_].values[column];
    }
    if (!current_) noCurrentRecord();
    if (currentDeleted_) recordDeleted();
    return current_->values[column];
}

void RecordsetImpl::setValue(int column, const QVariant& v) {
    if (mode_ == EditMode::None)
        throw Error(ErrUpdateWithoutEdit, QStringLiteral("Atualizar ou CancelarAtualização sem AdicionarNovo ou Editar."));
    buffer_[column] = values::toColumn(v, table_->columns[column]);
    dirty_[column] = true;
}

}  // namespace db
