#pragma once

#include "platform/db/Schema.h"
#include "platform/db/WriteLog.h"
#include "platform/value/Currency.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <optional>
#include <type_traits>

namespace db {

class Connection;
class RecordsetImpl;

// One field of the current row, or of the row being edited or added. Reading
// a Null gives an invalid QVariant; Null and the empty text stay apart.
// Assigning converts to the column's kind as the regional settings read it
// ("1.234,56" into a currency column, "05/03/2009" into a date column) and
// raises an Error for a value that does not convert or does not fit.
class Field {
public:
    QVariant value() const;
    bool isNull() const { return value().isNull(); }
    QString name() const;
    FieldType type() const;
    // Of a table record set: the field is one other entries' writes
    // recompute, as the layout declared (declareRecomputedFields).
    bool recomputedByOtherWrites() const;

    // Null reads as "" and 0; text reads as the regional settings write it.
    QString toString() const;
    qint64 toLongLong() const;
    int toInt() const { return int(toLongLong()); }
    double toDouble() const;
    Currency toCurrency() const;
    // An amount the column keeps as text ("1.234,56"); an empty one is zero.
    // Text that is no amount raises ErrTypeConversion.
    Currency amountInText() const;
    QDate toDate() const;
    bool toBool() const;

    Field& operator=(const QVariant& v);
    Field& operator=(const QString& v) { return *this = QVariant(v); }
    Field& operator=(const char* v) { return *this = QVariant(QString::fromUtf8(v)); }
    Field& operator=(Currency v) { return *this = QVariant::fromValue(v); }
    // An amount that may be missing: Null when it is.
    Field& operator=(std::optional<Currency> v) { return v ? *this = *v : *this = QVariant(); }
    // Numbers by their own type, so that a literal 0 is a number and not a null text.
    template <typename T, std::enable_if_t<std::is_arithmetic_v<T>, int> = 0>
    Field& operator=(T v) { return *this = QVariant::fromValue(v); }
    operator QVariant() const { return value(); }

private:
    friend class Recordset;
    Field(RecordsetImpl* rs, int column) : rs_(rs), column_(column) {}
    RecordsetImpl* rs_;
    int column_;
};

enum class EditMode { None, Edit, AddNew };

// A table record set (moves in the order of its chosen index, exact seeks,
// row edits) or a read-only record set over a query's rows.
class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;

    // Open, or left to open itself when next used (opensWhenUsed): a record
    // set its window can go on with.
    bool isOpen() const { return impl_ || pending_; }
    void close();
    // Not open yet: a table that could not be opened while another desk held
    // the file, opened (on `index`, when one is named) the next time it is
    // used, so that a window opened meanwhile works once the file is free.
    // Until then every use raises the error of that opening.
    bool opensWhenUsed() const { return bool(pending_); }

    // Index and exact seek (table record sets). A seek with fewer values than
    // the index has fields matches on the leading ones.
    void setIndex(const QString& name);
    QString index() const;
    void seek(const QVariantList& key);
    bool noMatch() const;

    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    bool bof() const;
    bool eof() const;
    int recordCount() const;

    void addNew();
    void edit();     // locks the row against other desks until update or cancel
    void update();
    void cancelUpdate();
    void remove();   // deletes the current row
    EditMode editMode() const;

    Field operator[](const QString& name) const { return field(name); }
    // A field named by a literal, found without making a QString of the name
    // on every read of every row.
    template <size_t N>
    Field operator[](const char (&name)[N]) const { return literalField(name, qsizetype(qstrnlen(name, N))); }
    Field field(const QString& name) const;
    Field field(int column) const;
    int fieldCount() const;

    // The current row of a table record set, and where this connection's
    // writes stood as it was read; with no current row (a seek that found
    // none), the table alone. Of a query's row, nothing: no write of this
    // connection is ever known for it.
    RowMark mark() const;
    // Whether the row of `mark`, whose `fields` held `shown` when it was
    // marked (none: it was not there), became what the record set stands on
    // now (nothing, after a seek that found no match) through writes this
    // connection committed since and no one else's, as far as those fields go.
    bool changedOnlyHere(const RowMark& mark, const QStringList& fields, const QVariantList* shown) const;

private:
    friend class Database;
    explicit Recordset(std::unique_ptr<RecordsetImpl> impl);
    RecordsetImpl& impl() const;
    Field literalField(const char* name, qsizetype size) const;
    struct Pending;
    static Recordset openingWhenUsed(const std::shared_ptr<Connection>& c, const QString& table, const QString& index);
    mutable std::unique_ptr<RecordsetImpl> impl_;
    mutable std::shared_ptr<const Pending> pending_;
};

}  // namespace db
