#pragma once

#include "platform/db/Recordset.h"
#include "platform/db/TableInfo.h"
#include "platform/db/Values.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3_stmt;

namespace db {

class Connection;

// The state behind a Recordset. A table record set keeps only its current
// row and a few rows read ahead; every move asks the file again once those
// are used, so rows written by other desks come into view. No statement stays
// open between moves: another desk's write never waits on a reader.
class RecordsetImpl {
public:
    struct Row {
        qint64 rowid = 0;
        values::StoredRow stored;
    };

    static std::unique_ptr<RecordsetImpl> openTable(const std::shared_ptr<Connection>& c, const QString& table);
    static std::unique_ptr<RecordsetImpl> openQuery(const std::shared_ptr<Connection>& c, const QString& sql, const QVariantList& params);
    ~RecordsetImpl();

    const std::vector<ColumnInfo>& columns() const;
    // The table of a table record set; none for a query's.
    QString tableName() const { return isTable_ ? table_->name : QString(); }
    int columnOf(const QString& name) const;  // throws 3265 when absent
    int columnOf(const char* literal, qsizetype size) const;

    void setIndex(const QString& name);
    QString index() const { return index_ ? index_->name : QString(); }
    void seek(const QVariantList& key);
    bool noMatch() const { return noMatch_; }

    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    bool bof() const { return bof_; }
    bool eof() const { return eof_; }
    int recordCount() const;

    void addNew();
    void edit();
    void update();
    void cancelUpdate();
    void remove();
    EditMode editMode() const { return mode_; }

    QVariant value(int column);
    // The field's text when a text column holds one, without a QVariant
    // between; none where value() must answer.
    std::optional<QString> storedText(int column);
    // The field as a yes or no when a yes/no or whole-number column holds a
    // whole number; none where value() must answer.
    std::optional<bool> storedBool(int column);
    void setValue(int column, const QVariant& v);

    // The current row of a table, and where this connection's writes stand.
    RowMark mark() const;
    bool changedOnlyHere(const RowMark& mark, const QStringList& fields, const QVariantList* shown);

private:
    enum class Direction { Forward, Backward };
    // How a level of the key goes on from a row: past its value, past its null,
    // or through the nulls only.
    enum class Beyond { Value, Null, NullsOnly };

    RecordsetImpl() = default;
    void requireTable(const char* operation) const;
    void leaveEdit();
    void settle(std::optional<Row> row, Direction direction);
    void move(Direction direction);
    std::vector<Row> fetch(Direction direction, const Row* after, int limit) const;
    std::vector<Row> fetchLevel(Direction direction, const Row& after, int level, bool nullsOnly, int limit) const;
    template <typename Bind>
    std::vector<Row> runSelect(sqlite3_stmt* stmt, int limit, bool wantedOnly, const Bind& bind) const;
    std::optional<Row> reread(qint64 rowid) const;
    QString orderBy(Direction direction) const;
    QString selectSql(const QString& where, Direction direction, bool wantedOnly = false) const;
    void want(int column);
    void readWholeRow();
    QVariant stored(const Row& row, int column) const;
    // The current row's stored copy when it holds the field; none while
    // editing, without a current row, or when the walk did not take the field.
    std::optional<values::StoredFields> storedRow(int column);
    // The statements of this record set and its index, prepared once: a walk
    // runs the same few over and over.
    sqlite3_stmt* statement(size_t slot, const std::function<QString()>& sql) const;
    size_t firstSlot(Direction direction) const;
    size_t rereadSlot() const;
    size_t seekSlot(int keys) const;
    size_t levelSlot(Direction direction, int level, Beyond beyond) const;
    int keyCount() const;

    std::shared_ptr<Connection> c_;
    bool isTable_ = false;
    const TableInfo* table_ = nullptr;
    const IndexInfo* index_ = nullptr;
    QString selectList_;
    // The fields read so far, with the index's keys: a walk's read-ahead takes
    // only these, and a row is read whole again when another field is asked for.
    std::vector<bool> wanted_;
    std::vector<int> wantedColumns_;  // the same, as the list of their positions

    std::optional<Row> current_;
    std::optional<Row> anchor_;  // where the last row stood, for moves after a delete or past an end
    bool bof_ = true;
    bool eof_ = true;
    bool noMatch_ = false;
    bool currentDeleted_ = false;

    std::deque<Row> ahead_;
    Direction aheadDirection_ = Direction::Forward;
    quint64 aheadGeneration_ = 0;
    int readAhead_ = 0;  // grows while a walk goes on in one direction
    mutable std::vector<sqlite3_stmt*> statements_;
    std::vector<bool> insertColumns_;
    sqlite3_stmt* insert_ = nullptr;
    std::string insertText_;  // the texts of the row being inserted, until it is stepped

    EditMode mode_ = EditMode::None;
    std::vector<QVariant> buffer_;
    std::vector<bool> dirty_;
    bool ownsLock_ = false;

    // A query's rows, read once when it opens.
    std::vector<ColumnInfo> queryColumns_;
    ColumnLookup queryLookup_;
    values::StoredRows rows_;
    int position_ = -1;
};

}  // namespace db
