#pragma once

#include "platform/db/TableInfo.h"

#include <QByteArray>
#include <QVariant>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3_stmt;

// How values cross between the windows and the file: the one place that
// knows the stored form of each kind of column.
namespace db::values {

// SQL declared type of a kind of column, and back.
QString declaredType(const FieldDef& field);
std::optional<FieldType> typeFromDeclared(const QString& declared, int* size = nullptr);
// A value as an SQL literal, for column defaults.
QString literal(const QVariant& value);
QVariant fromLiteral(const QString& literal);

void bind(sqlite3_stmt* stmt, int position, const QVariant& value);
void bindAll(sqlite3_stmt* stmt, const QVariantList& values, int firstPosition = 1);
// Binds the marked values of a row, one position each from the first. Their
// texts are written into `utf8` one after another and bound where they stand,
// uncopied: the buffer must be left alone until the statement has stepped.
void bindMarked(sqlite3_stmt* stmt, const std::vector<QVariant>& row, const std::vector<bool>& marked, std::string& utf8);

// One field as the engine handed it over; the bytes of a text or blob lie
// in a block beside the fields.
struct StoredCell {
    int kind = 0;  // the engine's storage class; 0 for a field left unread
    int size = 0;  // bytes of a text or blob
    union {
        qint64 whole = 0;  // an integer, or where a text or blob starts among the bytes
        double real;
    };
};

// The fields of one row, read where they are kept: their values become the
// column's kind only when they are read.
class StoredFields {
public:
    StoredFields(const StoredCell* cells, const char* bytes) : cells_(cells), bytes_(bytes) {}
    bool has(int column) const { return cells_[column].kind != 0; }
    // A stored text, read straight into a QString; none for other kinds.
    std::optional<QString> text(int column) const;
    // A stored whole number; none for other kinds.
    std::optional<qint64> whole(int column) const;
    bool isNull(int column) const;
    QVariant value(int column, const std::optional<FieldType>& type) const;
    // Binds the value exactly as it is stored, for comparing other rows with it.
    void bind(sqlite3_stmt* stmt, int position, int column) const;

private:
    QVariant natural(const StoredCell& cell) const;
    const StoredCell* cells_;
    const char* bytes_;
};

// A row as the engine handed it over, so that a row nobody reads costs one
// copy of its bytes; the statement itself is done with once the row is taken.
class StoredRow {
public:
    StoredRow() = default;
    StoredRow(const StoredRow& other);
    StoredRow& operator=(const StoredRow& other);
    StoredRow(StoredRow&&) noexcept = default;
    StoredRow& operator=(StoredRow&&) noexcept = default;

    // Takes `count` fields from the statement's columns from `firstColumn` on;
    // with `only`, just the fields it marks, which the statement's columns
    // hold in their order, and the others are left unread.
    void take(sqlite3_stmt* stmt, int firstColumn, int count, const std::vector<int>* only = nullptr);
    StoredFields fields() const { return {reinterpret_cast<const StoredCell*>(block_.get()), bytes()}; }
    bool has(int column) const { return fields().has(column); }
    bool isNull(int column) const { return fields().isNull(column); }
    QVariant value(int column, const std::optional<FieldType>& type) const { return fields().value(column, type); }
    void bind(sqlite3_stmt* stmt, int position, int column) const { fields().bind(stmt, position, column); }

private:
    const char* bytes() const { return block_.get() + size_t(count_) * sizeof(StoredCell); }
    // One allocation a row: the cells, then the bytes of its texts and blobs.
    std::unique_ptr<char[]> block_;
    int count_ = 0;
    qsizetype blockSize_ = 0;
};

// Every row of a query, taken as the statement steps, one after another in
// a few large pieces of memory rather than a block each, so that a long query
// costs few allocations, and no statement stays open while its rows are read.
class StoredRows {
public:
    explicit StoredRows(int columns = 0) : columns_(columns) {}
    ~StoredRows();
    StoredRows(StoredRows&& other) noexcept { *this = std::move(other); }
    StoredRows& operator=(StoredRows&& other) noexcept;

    // Takes the statement's current row.
    void take(sqlite3_stmt* stmt);
    size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    StoredFields fields(size_t row) const;

private:
    char* room(size_t size);
    void giveBackPieces();

    int columns_ = 0;
    std::vector<std::unique_ptr<char[]>> pieces_;  // of the usual size
    std::vector<std::unique_ptr<char[]>> large_;   // a row of its own, larger than a piece
    char* next_ = nullptr;  // where the next row goes in the last piece
    size_t left_ = 0;       // and the room left there
    std::vector<const char*> rows_;  // where each row starts: its cells, then its bytes
};

// A stored default or stored text turned into the column's kind.
QVariant fromStored(const QVariant& stored, const std::optional<FieldType>& type);

// What a window assigns to a field, converted to the column's kind the way
// the regional settings read it. Throws Error 3421 when it does not convert,
// 3163 or 3349 when it does not fit.
QVariant toColumn(const QVariant& value, const ColumnInfo& column);

}  // namespace db::values
