#pragma once

#include "platform/db/Recordset.h"
#include "platform/db/TableInfo.h"

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace db {

class Connection;

// The state behind a Recordset. A table record set keeps only its current
// row and a few rows read ahead; every move asks the file again once those
// are used, so rows written by other desks come into view.
class RecordsetImpl {
public:
    struct Row {
        qint64 rowid = 0;
        std::vector<QVariant> values;
    };

    static std::unique_ptr<RecordsetImpl> openTable(const std::shared_ptr<Connection>& c, const QString& table);
    static std::unique_ptr<RecordsetImpl> openQuery(const std::shared_ptr<Connection>& c, const QString& sql, const QVariantList& params);
    ~RecordsetImpl();

    const std::vector<ColumnInfo>& columns() const;
    int columnOf(const QString& name) const;  // throws 3265 when absent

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

    QVariant value(int column) const;
    void setValue(int column, const QVariant& v);

private:
    enum class Direction { Forward, Backward };

    RecordsetImpl() = default;
    void requireTable(const char* operation) const;
    void leaveEdit();
    void settle(std::optional<Row> row, Direction direction);
    void move(Direction direction);
    std::vector<Row> fetch(Direction direction, const Row* after, int limit) const;
    std::vector<Row> fetchLevel(Direction direction, const Row& after, int level, bool nullsOnly, int limit) const;
    std::vector<Row> runSelect(const QString& where, const QVariantList& params, Direction direction, int limit) const;
    std::optional<Row> reread(qint64 rowid) const;
    QString orderBy(Direction direction) const;

    std::shared_ptr<Connection> c_;
    bool isTable_ = false;
    const TableInfo* table_ = nullptr;
    const IndexInfo* index_ = nullptr;
    QString selectList_;

    std::optional<Row> current_;
    std::optional<Row> anchor_;  // where the last row stood, for moves after a delete or past an end
    bool bof_ = true;
    bool eof_ = true;
    bool noMatch_ = false;
    bool currentDeleted_ = false;

    std::deque<Row> ahead_;
    Direction aheadDirection_ = Direction::Forward;
    quint64 aheadGeneration_ = 0;

    EditMode mode_ = EditMode::None;
    std::vector<QVariant> buffer_;
    std::vector<bool> dirty_;
    bool ownsLock_ = false;

    // A query's rows, read once when it opens.
    std::vector<ColumnInfo> queryColumns_;
    std::vector<Row> rows_;
    int position_ = -1;
};

}  // namespace db
