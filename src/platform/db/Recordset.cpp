/*
 * Turns stored values into the types a caller asks for, and hands the record set calls on to a
 * RecordsetImpl. A Field is only a pointer to that object and a column number: it reads the row
 * that is current at the time of reading, and must not be used once the record set was closed or
 * replaced. Calls reach the object through impl(), which opens a table left pending and raises an
 * error when there is nothing to open.
 */
#include "platform/db/Recordset.h"

#include "platform/db/Error.h"
#include "platform/db/RecordsetImpl.h"
#include "platform/value/BrazilianText.h"

#include <QDateTime>
#include <QTime>
#include <cmath>

namespace db {

// ---- Field --------------------------------------------------------------------

QVariant Field::value() const { return rs_->value(column_); }
QString Field::name() const { return rs_->columns()[column_].name; }
// A query's computed column has no declared type and is reported as Memo.
FieldType Field::type() const { return rs_->columns()[column_].type.value_or(FieldType::Memo); }
bool Field::recomputedByOtherWrites() const { return db::recomputedByOtherWrites(rs_->tableName(), name()); }

// Text columns are answered from the stored row when it can give the text. The rest goes by the
// type the value itself carries, which also serves query columns without a declared type.
QString Field::toString() const {
    if (std::optional<QString> text = rs_->storedText(column_)) return *std::move(text);
    const QVariant v = value();
    if (v.isNull()) return QString();
    const int id = v.metaType().id();
    if (id == qMetaTypeId<Currency>()) return br::formatGeneral(v.value<Currency>().toDouble());
    if (id == QMetaType::Double) return br::formatGeneral(v.toDouble());
    if (id == QMetaType::QDate) return br::formatDate(v.toDate());
    if (id == QMetaType::QDateTime) return v.toDateTime().toString("dd/MM/yyyy HH:mm:ss");
    if (id == QMetaType::QTime) return v.toTime().toString("HH:mm:ss");
    return v.toString();
}

qint64 Field::toLongLong() const {
    const QVariant v = value();
    if (v.metaType().id() == qMetaTypeId<Currency>()) return qint64(std::nearbyint(v.value<Currency>().toDouble()));
    if (v.metaType().id() == QMetaType::QString) return qint64(std::nearbyint(br::parseNumber(v.toString()).value_or(0)));
    return v.toLongLong();
}

double Field::toDouble() const {
    const QVariant v = value();
    if (v.metaType().id() == qMetaTypeId<Currency>()) return v.value<Currency>().toDouble();
    if (v.metaType().id() == QMetaType::QString) return br::parseNumber(v.toString()).value_or(0);
    return v.toDouble();
}

// A money column reads as it is; text reads as an amount typed in the office;
// a query's whole number is a sum of money columns, kept in ten-thousandths.
Currency Field::toCurrency() const {
    const QVariant v = value();
    const int id = v.metaType().id();
    if (v.isNull()) return Currency();
    if (id == qMetaTypeId<Currency>()) return v.value<Currency>();
    if (id == QMetaType::QString) return Currency::parse(v.toString()).value_or(Currency());
    const auto& column = rs_->columns()[column_];
    // A raw 12345678 is 1234.5678. Only a column without a declared type is read so; a table's own
    // whole-number column goes on to fromDouble, where 5 is five.
    if (!column.type && id == QMetaType::LongLong) return Currency::fromRaw(v.toLongLong());
    return Currency::fromDouble(v.toDouble()).value_or(Currency());
}

// toCurrency() gives zero for text it cannot read; here only an empty or blank text is zero, so a
// mistyped amount cannot pass for one.
Currency Field::amountInText() const {
    const QString text = toString().trimmed();
    if (text.isEmpty()) return Currency();
    const std::optional<Currency> amount = Currency::parse(text);
    if (!amount)
        throw Error(ErrTypeConversion, QStringLiteral("O campo '%1' não contém um valor: '%2'.").arg(name(), text));
    return *amount;
}

// Text that is no date gives an invalid QDate, not an error.
QDate Field::toDate() const {
    const QVariant v = value();
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date();
    if (v.metaType().id() == QMetaType::QString) return br::parseDate(v.toString()).value_or(QDate());
    return v.toDate();
}

bool Field::toBool() const {
    if (const std::optional<bool> stored = rs_->storedBool(column_)) return *stored;
    return value().toBool();
}

// Changes the edit buffer only: the table gets the value at update(), and without addNew() or
// edit() before it this raises an error.
Field& Field::operator=(const QVariant& v) {
    rs_->setValue(column_, v);
    return *this;
}

// ---- Recordset -----------------------------------------------------------------

Recordset::Recordset() = default;
// Defined here, where RecordsetImpl is a complete type, as the unique_ptr needs it to destroy one.
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;
Recordset::Recordset(std::unique_ptr<RecordsetImpl> impl) : impl_(std::move(impl)) {}

// Shares ownership of the connection, which therefore lives until the table is opened or the
// record set closed.
struct Recordset::Pending {
    std::shared_ptr<Connection> connection;
    QString table;
    QString index;
};

Recordset Recordset::openingWhenUsed(const std::shared_ptr<Connection>& c, const QString& table, const QString& index) {
    Recordset rs;
    rs.pending_ = std::make_shared<const Pending>(Pending{c, table, index});
    return rs;
}

RecordsetImpl& Recordset::impl() const {
    if (!impl_ && pending_) {
        // Held in a local until the index is set too: if either step throws, pending_ is still
        // there and the next use tries again from the start.
        std::unique_ptr<RecordsetImpl> opened = RecordsetImpl::openTable(pending_->connection, pending_->table);
        if (!pending_->index.isEmpty()) opened->setIndex(pending_->index);
        impl_ = std::move(opened);
        pending_.reset();
    }
    if (!impl_) throw Error(3420, QStringLiteral("O objeto é inválido ou não está mais definido."));
    return *impl_;
}

void Recordset::close() {
    impl_.reset();
    // The pending opening is dropped as well, or a later use would open a record set already
    // closed.
    pending_.reset();
}

void Recordset::setIndex(const QString& name) { impl().setIndex(name); }
QString Recordset::index() const { return impl().index(); }
void Recordset::seek(const QVariantList& key) { impl().seek(key); }
bool Recordset::noMatch() const { return impl().noMatch(); }

void Recordset::moveFirst() { impl().moveFirst(); }
void Recordset::moveLast() { impl().moveLast(); }
void Recordset::moveNext() { impl().moveNext(); }
void Recordset::movePrevious() { impl().movePrevious(); }
bool Recordset::bof() const { return impl().bof(); }
bool Recordset::eof() const { return impl().eof(); }
int Recordset::recordCount() const { return impl().recordCount(); }

void Recordset::addNew() { impl().addNew(); }
void Recordset::edit() { impl().edit(); }
void Recordset::update() { impl().update(); }
void Recordset::cancelUpdate() { impl().cancelUpdate(); }
void Recordset::remove() { impl().remove(); }
EditMode Recordset::editMode() const { return impl().editMode(); }

Field Recordset::field(const QString& name) const { return Field(&impl(), impl().columnOf(name)); }

Field Recordset::literalField(const char* name, qsizetype size) const {
    return Field(&impl(), impl().columnOf(name, size));
}

Field Recordset::field(int column) const {
    // Checked here because Field uses the number to index the columns directly.
    if (column < 0 || column >= fieldCount())
        throw Error(ErrItemNotFound, QStringLiteral("Item não encontrado nesta coleção."));
    return Field(&impl(), column);
}

int Recordset::fieldCount() const { return int(impl().columns().size()); }

RowMark Recordset::mark() const { return impl().mark(); }

bool Recordset::changedOnlyHere(const RowMark& mark, const QStringList& fields, const QVariantList* shown) const {
    return impl().changedOnlyHere(mark, fields, shown);
}

}  // namespace db
