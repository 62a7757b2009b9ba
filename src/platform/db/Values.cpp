/*
 * Carries values between QVariants and what SQLite stores, in both directions. On the way in,
 * toColumn() converts a value to its column's type or throws, and the bind functions put values on
 * a statement in stored form: money as whole ten-thousandths, dates and times as text with fixed
 * positions. On the way out, StoredRow and StoredRows copy a statement's current row into memory,
 * and StoredFields turns a field into its column's type only when asked. Writing and reading share
 * the stored forms, so a change to one side must be matched on the other.
 */
#include "platform/db/Values.h"

#include "platform/db/Error.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Currency.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>
#include <sqlite3.h>

namespace db::values {

namespace {

const char* const DateFormat = "yyyy-MM-dd";
const char* const DateTimeFormat = "yyyy-MM-dd HH:mm:ss";
const char* const TimeFormat = "HH:mm:ss";

struct TypeName { FieldType type; const char* declared; };
// Read in both directions: declaredType() looks up the name by type and typeFromDeclared() the
// type by name, so no name may appear twice. BIGINT stands for money, which is why a whole number
// in such a column is read as ten-thousandths.
constexpr TypeName TypeNames[] = {
    {FieldType::Text, "VARCHAR"},  {FieldType::Memo, "TEXT"},        {FieldType::Byte, "TINYINT"},
    {FieldType::Integer, "SMALLINT"}, {FieldType::Long, "INTEGER"},  {FieldType::Currency, "BIGINT"},
    {FieldType::Single, "REAL"},   {FieldType::Double, "DOUBLE"},    {FieldType::Date, "DATE"},
    {FieldType::DateTime, "TIMESTAMP"}, {FieldType::Time, "TIME"},   {FieldType::Boolean, "BOOLEAN"},
};

// For a value that is not of the column's kind at all; overflowError() is for a number that is,
// but lies out of range. Neither returns, so callers may use the converted value right after the
// check.
[[noreturn]] void conversionError(const QVariant& value, const ColumnInfo& column) {
    throw Error(ErrTypeConversion, QStringLiteral("Erro de conversão de tipo de dados: o valor '%1' não serve para o campo '%2'.")
                                       .arg(value.toString(), column.name));
}

[[noreturn]] void overflowError(const ColumnInfo& column) {
    throw Error(ErrNumericOverflow, QStringLiteral("Estouro de campo numérico no campo '%1'.").arg(column.name));
}

// Bool is left out on purpose of the callers: asNumber() counts true as -1, while binding writes
// it as 1, so both test for it apart.
bool isIntegral(int id) {
    switch (id) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool isFloating(int id) { return id == QMetaType::Double || id == QMetaType::Float; }

// A computation gone wrong (0/0, a division by zero) has no stored form in
// any column: not a number is no value, infinity does not fit.
void refuseNonFinite(const QVariant& value, const ColumnInfo& column) {
    if (!isFloating(value.metaType().id())) return;
    const double number = value.toDouble();
    if (std::isnan(number)) conversionError(value, column);
    if (std::isinf(number)) overflowError(column);
}

// The value as a number, the way the regional conversion reads it.
std::optional<double> asNumber(const QVariant& value) {
    const int id = value.metaType().id();
    if (isIntegral(id)) return double(value.toLongLong());
    if (isFloating(id)) return value.toDouble();
    // True written to an Integer column becomes -1; a Byte column refuses it as an overflow, since
    // its range starts at 0.
    if (id == QMetaType::Bool) return value.toBool() ? -1.0 : 0.0;
    if (id == qMetaTypeId<Currency>()) return value.value<Currency>().toDouble();
    if (id == QMetaType::QString) return br::parseNumber(value.toString());
    return std::nullopt;
}

// Text for a Text or Memo column given some other kind of value. It is the regional form people
// read, not the stored one: a date-time gives "05/03/2024 14:30:00" here and "2024-03-05 14:30:00"
// in appendStoredText().
QString asText(const QVariant& value) {
    const int id = value.metaType().id();
    if (isFloating(id)) return br::formatGeneral(value.toDouble());
    if (id == qMetaTypeId<Currency>()) return br::formatGeneral(value.value<Currency>().toDouble());
    if (id == QMetaType::QDate) return br::formatDate(value.toDate());
    if (id == QMetaType::QDateTime) return value.toDateTime().toString("dd/MM/yyyy HH:mm:ss");
    if (id == QMetaType::QTime) return value.toTime().toString(TimeFormat);
    if (id == QMetaType::Bool) return value.toBool() ? QStringLiteral("Verdadeiro") : QStringLiteral("Falso");
    return value.toString();
}

QVariant toWhole(const QVariant& value, const ColumnInfo& column, qint64 low, qint64 high) {
    const auto number = asNumber(value);
    if (!number) conversionError(value, column);
    // The range is checked after rounding: for a Byte, 255.4 becomes 255 and fits, while 255.5
    // becomes 256 and overflows. Floating NaN must have been refused earlier by toColumn(), as
    // both comparisons below are false for it.
    const double whole = std::nearbyint(*number);  // halves to even, as the engine rounds
    if (whole < double(low) || whole > double(high)) overflowError(column);
    return QVariant(int(whole));
}

QVariant toCurrency(const QVariant& value, const ColumnInfo& column) {
    if (value.metaType().id() == qMetaTypeId<Currency>()) return value;
    std::optional<Currency> money;
    if (value.metaType().id() == QMetaType::QString) money = Currency::parse(value.toString());
    else if (const auto number = asNumber(value)) money = Currency::fromDouble(*number);
    else conversionError(value, column);
    // No amount came out. A value that still reads as a number was out of range and is told as an
    // overflow; anything else is a conversion error.
    if (!money) {
        if (asNumber(value)) overflowError(column);
        conversionError(value, column);
    }
    return QVariant::fromValue(*money);
}

// Serves Single and Double alike; both are kept as a double, with no narrowing for Single.
QVariant toFloating(const QVariant& value, const ColumnInfo& column) {
    const auto number = asNumber(value);
    if (!number) conversionError(value, column);
    return QVariant(*number);
}

std::optional<QTime> parseTime(const QString& text) {
    static const QRegularExpression pattern(R"(^\s*(\d{1,2}):(\d{2})(?::(\d{2}))?\s*$)");
    const auto m = pattern.match(text);
    if (!m.hasMatch()) return std::nullopt;
    // Seconds that were not written are captured as empty text, which toInt() reads as 0: "9:05"
    // gives 09:05:00. "24:00" matches the pattern but is no valid QTime, so it gives none.
    const QTime time(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return time.isValid() ? std::optional<QTime>(time) : std::nullopt;
}

// Gathers a date and a time apart, each left invalid if the value has none, and then lets the
// column's type decide which of them it needs. The type is read without a check because toColumn()
// returns early for a column that has none.
QVariant toDateKind(const QVariant& value, const ColumnInfo& column) {
    const int id = value.metaType().id();
    const FieldType type = *column.type;
    QDate date;
    QTime time;
    if (id == QMetaType::QDate) date = value.toDate();
    else if (id == QMetaType::QDateTime) { date = value.toDateTime().date(); time = value.toDateTime().time(); }
    else if (id == QMetaType::QTime) time = value.toTime();
    else if (id == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        const int space = text.indexOf(' ');
        const QString datePart = space < 0 ? text : text.left(space);
        const QString timePart = space < 0 ? QString() : text.mid(space + 1);
        // The part before the first blank is tried as a date, and only if that fails is the whole
        // text tried as a time. With two blanks between date and time, the second one stays in
        // timePart, where the pattern of parseTime() allows it.
        if (const auto d = br::parseDate(datePart)) {
            date = *d;
            if (!timePart.isEmpty()) {
                const auto t = parseTime(timePart);
                if (!t) conversionError(value, column);
                time = *t;
            }
        } else if (const auto t = parseTime(text)) {
            time = *t;
        } else {
            conversionError(value, column);
        }
    } else {
        conversionError(value, column);
    }
    // A time that came with the date is dropped here; a time alone has no date and is refused.
    if (type == FieldType::Date) {
        if (!date.isValid()) conversionError(value, column);
        return QVariant(date);
    }
    if (type == FieldType::Time) {
        if (!time.isValid()) conversionError(value, column);
        return QVariant(time);
    }
    if (!date.isValid()) conversionError(value, column);
    // A date alone becomes midnight of that day, whereas a time alone was refused on the line
    // before.
    return QVariant(QDateTime(date, time.isValid() ? time : QTime(0, 0)));
}

QVariant toBoolean(const QVariant& value, const ColumnInfo& column) {
    const int id = value.metaType().id();
    if (id == QMetaType::Bool) return value;
    // The words are tried first, in Portuguese and English and any letter case; other text must
    // read as a number, where zero is false and the rest true. A date has no number and is
    // refused.
    if (id == QMetaType::QString) {
        const QString text = value.toString().trimmed().toLower();
        if (text == "verdadeiro" || text == "true") return QVariant(true);
        if (text == "falso" || text == "false") return QVariant(false);
    }
    const auto number = asNumber(value);
    if (!number) conversionError(value, column);
    return QVariant(*number != 0);
}

}  // namespace

// A Text field of size 40 gives VARCHAR(40), which typeFromDeclared() reads back as Text with size
// 40. The other types carry no size.
QString declaredType(const FieldDef& field) {
    for (const auto& t : TypeNames)
        if (t.type == field.type)
            return field.type == FieldType::Text ? QStringLiteral("VARCHAR(%1)").arg(field.size) : QString(t.declared);
    return QStringLiteral("TEXT");
}

// Query columns are typed on every open, so the declared type is read by hand.
std::optional<FieldType> typeFromDeclared(const QString& declared, int* size) {
    qsizetype i = 0;
    auto skipBlanks = [&] { while (i < declared.size() && declared[i].isSpace()) ++i; };
    auto isAsciiLetter = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); };
    skipBlanks();
    const qsizetype start = i;
    while (i < declared.size() && isAsciiLetter(declared[i])) ++i;
    const QStringView name = QStringView(declared).mid(start, i - start);
    // A declaration that is empty or does not begin with a letter has no type, as with a computed
    // column.
    if (name.isEmpty()) return std::nullopt;
    for (const auto& t : TypeNames) {
        if (name.compare(QLatin1StringView(t.declared), Qt::CaseInsensitive) != 0) continue;
        if (size) {
            *size = 0;
            // Blanks may stand around the bracket and the number: "VARCHAR ( 40 )" gives 40.
            // Without digits, or with anything but a closing bracket after them, as in
            // "VARCHAR(10,2)", the size stays 0, which toColumn() takes as no limit.
            skipBlanks();
            if (i < declared.size() && declared[i] == u'(') {
                ++i;
                skipBlanks();
                const qsizetype digitsStart = i;
                while (i < declared.size() && declared[i].isDigit() && declared[i].unicode() < 128) ++i;
                const QStringView number = QStringView(declared).mid(digitsStart, i - digitsStart);
                skipBlanks();
                if (!number.isEmpty() && i < declared.size() && declared[i] == u')') *size = number.toInt();
            }
        }
        return t.type;
    }
    return std::nullopt;
}

// Writes a value as it stands in SQL text. An amount of 1.5 becomes 15000, its ten-thousandths,
// and an apostrophe is doubled so that it does not end the text: d'água becomes 'd''água'.
QString literal(const QVariant& value) {
    if (value.isNull()) return QStringLiteral("NULL");
    const int id = value.metaType().id();
    if (id == qMetaTypeId<Currency>()) return QString::number(value.value<Currency>().raw());
    if (id == QMetaType::Bool) return value.toBool() ? "1" : "0";
    if (isIntegral(id)) return QString::number(value.toLongLong());
    // Seventeen significant digits are enough for a double to be read back as exactly the same
    // number.
    if (isFloating(id)) return QString::number(value.toDouble(), 'g', 17);
    QString text = id == QMetaType::QDate ? value.toDate().toString(DateFormat) : value.toString();
    return '\'' + text.replace('\'', "''") + '\'';
}

// Undoes literal() as far as the text alone allows. The type is not known here, so an amount
// written as 15000 comes back as that whole number; fromStored() with a Currency column then makes
// it 1.5. Text that is neither quoted nor a number is returned unchanged.
QVariant fromLiteral(const QString& text) {
    if (text.isEmpty() || text.compare("NULL", Qt::CaseInsensitive) == 0) return {};
    if (text.startsWith('\'')) return QString(text.mid(1, text.size() - 2)).replace("''", "'");
    bool ok = false;
    const qint64 whole = text.toLongLong(&ok);
    if (ok) return QVariant(whole);
    const double number = text.toDouble(&ok);
    return ok ? QVariant(number) : QVariant(text);
}

namespace {

// The file holds UTF-8: converting here spares the engine its slower conversion.
void appendUtf8(QStringView text, std::string& utf8) {
    const size_t start = utf8.size();
    // One UTF-16 unit never needs more than three bytes in UTF-8 (a surrogate pair takes four for
    // two units), so the encoder cannot run past the end. The surplus is cut off below. Growing
    // may move the buffer, so pointers into it do not outlast this call.
    utf8.resize(start + size_t(text.size()) * 3);
    QStringEncoder encoder(QStringEncoder::Utf8);
    const char* end = encoder.appendToBuffer(utf8.data() + start, text);
    utf8.resize(size_t(end - utf8.data()));
}

// A date as it is stored, written digit by digit: a general date formatter
// costs more than the insert of the row it belongs to.
void appendStoredDate(const QDate& date, std::string& utf8) {
    // Only years 1 to 9999 fit the four digits written by hand. An invalid QDate has year 0 and so
    // also leaves here, adding no text.
    if (date.year() < 1 || date.year() > 9999) {
        appendUtf8(date.toString(Qt::ISODate), utf8);
        return;
    }
    char text[10];
    auto put = [&text](int at, int value, int digits) {
        // Fills from the last digit backwards, so short numbers get leading zeros: month 3 in two
        // digits is written as 03.
        for (int i = digits - 1; i >= 0; --i, value /= 10) text[at + i] = char('0' + value % 10);
    };
    put(0, date.year(), 4);
    text[4] = '-';
    put(5, date.month(), 2);
    text[7] = '-';
    put(8, date.day(), 2);
    utf8.append(text, sizeof text);
}

// Binds what the engine keeps as a number, a blob or null; false for the
// values it keeps as text.
bool bindUnlessText(sqlite3_stmt* stmt, int position, const QVariant& value) {
    const int id = value.metaType().id();
    // Most values are texts: they leave here at once.
    if (id == QMetaType::QString && !static_cast<const QString*>(value.constData())->isNull()) return false;
    if (value.isNull()) { sqlite3_bind_null(stmt, position); return true; }
    // Bound as the raw whole number, so 12.34 is stored as 123400 and no rounding of a double
    // comes in.
    if (id == qMetaTypeId<Currency>()) { sqlite3_bind_int64(stmt, position, value.value<Currency>().raw()); return true; }
    if (id == QMetaType::Bool) { sqlite3_bind_int(stmt, position, value.toBool() ? 1 : 0); return true; }
    if (isIntegral(id)) { sqlite3_bind_int64(stmt, position, value.toLongLong()); return true; }
    if (isFloating(id)) { sqlite3_bind_double(stmt, position, value.toDouble()); return true; }
    if (id == QMetaType::QByteArray) {
        const QByteArray bytes = value.toByteArray();
        // The engine takes its own copy, because the local array is gone when this function
        // returns.
        sqlite3_bind_blob(stmt, position, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        return true;
    }
    return false;
}

// These forms have to keep their positions: storedDate() reads year, month and day at 0, 5 and 8,
// and storedTime() reads the time of a date-time from 11 on.
void appendStoredText(const QVariant& value, std::string& utf8) {
    const int id = value.metaType().id();
    if (id == QMetaType::QString) appendUtf8(*static_cast<const QString*>(value.constData()), utf8);
    else if (id == QMetaType::QDate) appendStoredDate(value.toDate(), utf8);
    else if (id == QMetaType::QDateTime) appendUtf8(value.toDateTime().toString(DateTimeFormat), utf8);
    else if (id == QMetaType::QTime) appendUtf8(value.toTime().toString(TimeFormat), utf8);
    else appendUtf8(value.toString(), utf8);
}

}  // namespace

void bind(sqlite3_stmt* stmt, int position, const QVariant& value) {
    if (bindUnlessText(stmt, position, value)) return;
    // One buffer serves every text bound this way: the engine copies it.
    static thread_local std::string utf8;
    utf8.clear();
    appendStoredText(value, utf8);
    // The data pointer of an empty std::string is not null, so an empty text is bound as empty
    // text; SQLite would bind a null pointer as NULL.
    sqlite3_bind_text(stmt, position, utf8.data(), int(utf8.size()), SQLITE_TRANSIENT);
}

// Binds the marked fields to consecutive positions from 1: with fields 0 and 2 marked, field 2
// goes to position 2. All texts share the caller's buffer, and the engine is told not to copy
// them, so the buffer must stay alive and unchanged until the statement has run or is bound anew.
// `marked` needs an entry for every field of the row.
void bindMarked(sqlite3_stmt* stmt, const std::vector<QVariant>& row, const std::vector<bool>& marked, std::string& utf8) {
    struct Text {
        int position;
        size_t start;
        size_t size;
    };
    static thread_local std::vector<Text> texts;
    texts.clear();
    utf8.clear();
    int position = 1;
    for (size_t i = 0; i < row.size(); ++i) {
        if (!marked[i]) continue;
        if (!bindUnlessText(stmt, position, row[i])) {
            const size_t start = utf8.size();
            appendStoredText(row[i], utf8);
            // Kept as an offset, since a later text may make the buffer move.
            texts.push_back({position, start, utf8.size() - start});
        }
        ++position;
    }
    // Bound only now that the buffer has stopped growing and moving.
    for (const Text& text : texts)
        sqlite3_bind_text(stmt, text.position, utf8.data() + text.start, int(text.size), SQLITE_STATIC);
}

void bindAll(sqlite3_stmt* stmt, const QVariantList& values, int firstPosition) {
    for (int i = 0; i < values.size(); ++i) bind(stmt, firstPosition + i, values[i]);
}

namespace {

// Stored dates and times have fixed positions; reading them by hand is many
// times faster than a general date parser, and every row read goes through here.
int codeOf(QChar c) { return c.unicode(); }
int codeOf(char c) { return static_cast<unsigned char>(c); }

// Works on the stored UTF-8 bytes as well as on a QString.
template <typename Text>
int digits(const Text& text, int from, int count) {
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        // A short text or a character that is no digit gives -1. As a month, day, hour, minute or
        // second that is out of range, so the QDate or QTime comes out invalid: "2024-3-05" has
        // "3-" where the month belongs.
        if (i >= int(text.size())) return -1;
        const int c = codeOf(text[size_t(i)]);
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The separators are not looked at, and whatever follows the tenth character is ignored, so a
// date-time text also yields its date.
template <typename Text>
QDate storedDate(const Text& text) { return QDate(digits(text, 0, 4), digits(text, 5, 2), digits(text, 8, 2)); }

template <typename Text>
QTime storedTime(const Text& text, int from) {
    // All three parts must be there: "14:30" lacks the seconds and gives an invalid time.
    return QTime(digits(text, from, 2), digits(text, from + 3, 2), digits(text, from + 6, 2));
}

// A stored text read as its column's kind without first becoming a QString.
std::optional<QVariant> fromStoredBytes(std::string_view text, FieldType type) {
    switch (type) {
    case FieldType::Text: case FieldType::Memo:
        return QVariant(QString::fromUtf8(text.data(), qsizetype(text.size())));
    case FieldType::Date: return QVariant(storedDate(text));
    // If the text holds a date alone, the time is invalid and QDateTime takes midnight instead.
    case FieldType::DateTime: return QVariant(QDateTime(storedDate(text), storedTime(text, 11)));
    case FieldType::Time: return QVariant(storedTime(text, 0));
    // Text found in a number, money or Boolean column goes the general way through fromStored().
    default: return std::nullopt;
    }
}

}  // namespace

// SQLite may hold a value of another storage class than its column declares, so the column's type
// decides the result and the stored class only how to reach it. Null and values of untyped columns
// come back unchanged.
QVariant fromStored(const QVariant& stored, const std::optional<FieldType>& type) {
    if (stored.isNull() || !type) return stored;
    const bool isText = stored.metaType().id() == QMetaType::QString;
    switch (*type) {
    case FieldType::Text: case FieldType::Memo:
        return isText ? stored : QVariant(asText(stored));
    case FieldType::Byte: case FieldType::Integer: case FieldType::Long:
        return QVariant(int(stored.toLongLong()));
    case FieldType::Currency:
        // A whole number is already in ten-thousandths, so 123400 is 12.34. Text and real numbers
        // hold the amount itself and are converted as such; one that gives no amount reads as
        // zero.
        if (stored.metaType().id() == QMetaType::LongLong) return QVariant::fromValue(Currency::fromRaw(stored.toLongLong()));
        if (isText) return QVariant::fromValue(Currency::parse(stored.toString()).value_or(Currency()));
        return QVariant::fromValue(Currency::fromDouble(stored.toDouble()).value_or(Currency()));
    case FieldType::Single: case FieldType::Double:
        return QVariant(stored.toDouble());
    case FieldType::Date:
        return QVariant(storedDate(stored.toString()));
    case FieldType::DateTime:
        return QVariant(QDateTime(storedDate(stored.toString()), storedTime(stored.toString(), 11)));
    case FieldType::Time:
        return QVariant(storedTime(stored.toString(), 0));
    case FieldType::Boolean:
        // Both 1, as bind() writes true, and -1, as a number made from true, count as true.
        return QVariant(stored.toLongLong() != 0);
    }
    return stored;
}

StoredRow::StoredRow(const StoredRow& other) { *this = other; }

StoredRow& StoredRow::operator=(const StoredRow& other) {
    if (this == &other) return *this;
    // Cells point to their texts by offset within the block, not by address, so copying the bytes
    // gives a complete row of its own.
    block_.reset(other.block_ ? new char[size_t(other.blockSize_)] : nullptr);
    if (block_) std::memcpy(block_.get(), other.block_.get(), size_t(other.blockSize_));
    count_ = other.count_;
    blockSize_ = other.blockSize_;
    return *this;
}

namespace {

// A field of the statement's current row: its storage class and, for a text
// or blob, where its bytes are until the next step. The connection serves one
// thread, so the column's own value may be read directly: one call into the
// engine per field instead of three.
struct FieldAtHand {
    sqlite3_value* value;
    const char* bytes;
    int kind;
    int size;
};

// Fields of the statement's current row, and the bytes their texts take in
// all: they are counted first, so that the fields and their bytes then go
// into one block of the size they need.
class RowAtHand {
public:
    // `count` fields from `firstColumn` on.
    RowAtHand(sqlite3_stmt* stmt, int firstColumn, int count)
        : many_(count > Usual ? size_t(count) : 0), fields_(count > Usual ? many_.data() : usual_), count_(count) {
        for (int k = 0; k < count; ++k) {
            FieldAtHand& field = fields_[k];
            field.value = sqlite3_column_value(stmt, firstColumn + k);
            field.kind = sqlite3_value_type(field.value);
            field.bytes = nullptr;
            field.size = 0;
            if (field.kind != SQLITE_TEXT && field.kind != SQLITE_BLOB) continue;
            field.bytes = field.kind == SQLITE_BLOB ? static_cast<const char*>(sqlite3_value_blob(field.value))
                                                    : reinterpret_cast<const char*>(sqlite3_value_text(field.value));
            // Asked only after the text or blob call: fetching the text may convert it, and the
            // length must be that of the converted form.
            field.size = sqlite3_value_bytes(field.value);
            bytes_ += field.size;
        }
    }
    qsizetype bytes() const { return bytes_; }

    // Writes `cells` cells into the block, then the bytes of the texts; the
    // fields go to the cells `only` marks, if given, the others left unread.
    void place(char* block, int cells, const std::vector<int>* only) const {
        const size_t cellBytes = size_t(cells) * sizeof(StoredCell);
        auto* cell = reinterpret_cast<StoredCell*>(block);
        if (only) std::memset(static_cast<void*>(cell), 0, cellBytes);  // kind 0: a field left unread
        char* into = block + cellBytes;
        qsizetype at = 0;
        for (int k = 0; k < count_; ++k) {
            const FieldAtHand& field = fields_[k];
            // With `only` as {2, 5}, the statement's first field goes to cell 2 and its second to
            // cell 5.
            StoredCell& c = cell[only ? (*only)[size_t(k)] : k];
            c.kind = field.kind;
            c.size = field.size;
            switch (field.kind) {
            case SQLITE_INTEGER: c.whole = sqlite3_value_int64(field.value); break;
            case SQLITE_FLOAT: c.real = sqlite3_value_double(field.value); break;
            case SQLITE_NULL: c.whole = 0; break;
            default:
                // For a text or blob, `whole` is the offset of its first byte after the cells. For
                // 7, "ab", "cde" the bytes are abcde, with offsets 0 and 2.
                c.whole = at;
                // SQLite gives a null pointer for an empty blob, which must not reach memcpy even
                // with size 0.
                if (field.size > 0) std::memcpy(into + at, field.bytes, size_t(field.size));
                at += field.size;
            }
        }
    }

private:
    static constexpr int Usual = 64;
    FieldAtHand usual_[Usual];  // left unset beyond the fields taken
    // Used for rows of more than 64 fields; narrower ones need no heap memory. It must be declared
    // before fields_, which is initialised from it. As fields_ may point into this very object, a
    // copied RowAtHand would read the fields of the original.
    std::vector<FieldAtHand> many_;
    FieldAtHand* fields_;
    int count_;
    qsizetype bytes_ = 0;
};

// The rows of a query are written in pieces of memory this large. The pieces
// of a closed query, up to a few megabytes, wait for the next query's rows:
// memory freed to the heap in large runs goes back to the system, and taking
// it anew costs a fault on every page first written, more than reading the
// rows themselves.
constexpr size_t PieceOfRows = 16 * 1024;
// At 16 KiB a piece, 256 of them keep at most 4 MiB waiting per thread.
constexpr size_t SparePieces = 256;

// Each thread has its own list, so no lock is needed; a piece joins the list of the thread that
// gives it back.
std::vector<std::unique_ptr<char[]>>& sparePieces() {
    thread_local std::vector<std::unique_ptr<char[]>> spare;
    return spare;
}

}  // namespace

// Without `only`, the statement supplies `count` fields. With it, the statement supplies just as
// many as `only` lists, yet the block still has `count` cells, so fields keep their usual numbers.
// The cells left out have kind 0, which is none of SQLite's storage classes, so isNull() is false
// for them.
void StoredRow::take(sqlite3_stmt* stmt, int firstColumn, int count, const std::vector<int>* only) {
    const RowAtHand row(stmt, firstColumn, only ? int(only->size()) : count);
    blockSize_ = qsizetype(size_t(count) * sizeof(StoredCell)) + row.bytes();
    count_ = count;
    block_.reset(new char[size_t(blockSize_)]);
    row.place(block_.get(), count, only);
}

StoredRows::~StoredRows() { giveBackPieces(); }

StoredRows& StoredRows::operator=(StoredRows&& other) noexcept {
    if (this == &other) return *this;
    giveBackPieces();
    columns_ = other.columns_;
    pieces_ = std::move(other.pieces_);
    large_ = std::move(other.large_);
    // The source must forget its place as well: otherwise its next row would be written into a
    // piece that now belongs to this object.
    next_ = std::exchange(other.next_, nullptr);
    left_ = std::exchange(other.left_, 0);
    rows_ = std::move(other.rows_);
    return *this;
}

// Pieces beyond the spare limit are freed by the clear below, as are the blocks of oversized rows.
// The row pointers go too, since the next query may overwrite the memory they lead to.
void StoredRows::giveBackPieces() {
    std::vector<std::unique_ptr<char[]>>& spare = sparePieces();
    for (std::unique_ptr<char[]>& piece : pieces_)
        if (spare.size() < SparePieces) spare.push_back(std::move(piece));
    pieces_.clear();
    large_.clear();
    rows_.clear();
    next_ = nullptr;
    left_ = 0;
}

char* StoredRows::room(size_t size) {
    // A row larger than a whole piece gets a block of its own, and the piece being filled stays in
    // use for the rows after it.
    if (size > PieceOfRows) return large_.emplace_back(new char[size]).get();
    // A row is not split between pieces: with 100 bytes left and 160 needed, the 100 stay unused
    // and a new piece begins.
    if (size > left_) {
        std::vector<std::unique_ptr<char[]>>& spare = sparePieces();
        if (spare.empty()) {
            pieces_.emplace_back(new char[PieceOfRows]);
        } else {
            pieces_.push_back(std::move(spare.back()));
            spare.pop_back();
        }
        next_ = pieces_.back().get();
        left_ = PieceOfRows;
    }
    char* at = next_;
    next_ += size;
    left_ -= size;
    return at;
}

void StoredRows::take(sqlite3_stmt* stmt) {
    const RowAtHand row(stmt, 0, columns_);
    // Each row starts where its cells may stand.
    const size_t size = (size_t(columns_) * sizeof(StoredCell) + size_t(row.bytes()) + alignof(StoredCell) - 1)
                        & ~(alignof(StoredCell) - 1);
    // With an alignment of 8, a row of 53 bytes takes 56. Since room() only moves on by such
    // sizes, the next row in the piece starts aligned as well.
    char* at = room(size);
    row.place(at, columns_, nullptr);
    rows_.push_back(at);
}

// Gives a view into the pieces, not a copy: it holds until these rows are destroyed or assigned
// anew. The row number is not checked and must be below the number of rows taken.
StoredFields StoredRows::fields(size_t row) const {
    const char* start = rows_[row];
    return {reinterpret_cast<const StoredCell*>(start), start + size_t(columns_) * sizeof(StoredCell)};
}

// Converts nothing: a number or a null gives none, and value() is the way to read those.
std::optional<QString> StoredFields::text(int column) const {
    const StoredCell& c = cells_[column];
    if (c.kind != SQLITE_TEXT) return std::nullopt;
    return QString::fromUtf8(bytes_ + c.whole, c.size);
}

// For a money column this is the raw count of ten-thousandths, 123400 for 12.34.
std::optional<qint64> StoredFields::whole(int column) const {
    const StoredCell& c = cells_[column];
    return c.kind == SQLITE_INTEGER ? std::optional<qint64>(c.whole) : std::nullopt;
}

bool StoredFields::isNull(int column) const { return cells_[column].kind == SQLITE_NULL; }

// Goes by the storage class alone; value() applies the column's type afterwards.
QVariant StoredFields::natural(const StoredCell& cell) const {
    switch (cell.kind) {
    case SQLITE_INTEGER: return QVariant(qlonglong(cell.whole));
    case SQLITE_FLOAT: return QVariant(cell.real);
    case SQLITE_NULL: return {};
    case SQLITE_BLOB: return QByteArray(bytes_ + cell.whole, cell.size);
    default: return QString::fromUtf8(bytes_ + cell.whole, cell.size);
    }
}

QVariant StoredFields::value(int column, const std::optional<FieldType>& type) const {
    const StoredCell& c = cells_[column];
    if (c.kind == SQLITE_NULL) return {};
    // A shortcut for money, and the next one for text; they spare the QVariant that natural()
    // would build first. What neither handles goes through fromStored().
    if (type == FieldType::Currency && c.kind == SQLITE_INTEGER)
        return QVariant::fromValue(Currency::fromRaw(c.whole));
    if (type && c.kind == SQLITE_TEXT)
        if (auto read = fromStoredBytes(std::string_view(bytes_ + c.whole, size_t(c.size)), *type))
            return *read;
    return fromStored(natural(c), type);
}

// Passes the field on in its stored class without converting it, so it arrives in the other
// statement just as it was read. Texts and blobs are copied by the engine, so the row may go
// before that statement runs.
void StoredFields::bind(sqlite3_stmt* stmt, int position, int column) const {
    const StoredCell& c = cells_[column];
    switch (c.kind) {
    case SQLITE_INTEGER: sqlite3_bind_int64(stmt, position, c.whole); break;
    case SQLITE_FLOAT: sqlite3_bind_double(stmt, position, c.real); break;
    case SQLITE_NULL: sqlite3_bind_null(stmt, position); break;
    case SQLITE_BLOB: sqlite3_bind_blob(stmt, position, bytes_ + c.whole, c.size, SQLITE_TRANSIENT); break;
    default: sqlite3_bind_text(stmt, position, bytes_ + c.whole, c.size, SQLITE_TRANSIENT);
    }
}

// Gives the value in the form its column holds, or throws. Null stays null for every type and
// takes no default here; a column without a type accepts the value as it is.
QVariant toColumn(const QVariant& value, const ColumnInfo& column) {
    if (value.isNull() || !column.type) return value.isNull() ? QVariant() : value;
    refuseNonFinite(value, column);
    switch (*column.type) {
    case FieldType::Text: case FieldType::Memo: {
        // Windows mostly assign text to text fields: that goes in as it is.
        const bool isText = value.metaType().id() == QMetaType::QString;
        const QString text = isText ? *static_cast<const QString*>(value.constData()) : asText(value);
        // Text too long is refused, not cut: 41 characters do not go into a field of 40. A size of
        // 0 sets no limit, and Memo has none.
        if (*column.type == FieldType::Text && column.size > 0 && text.size() > column.size)
            throw Error(ErrFieldTooSmall, QStringLiteral("O campo '%1' é pequeno demais para aceitar a quantidade de dados que você tentou adicionar.").arg(column.name));
        return isText ? value : QVariant(text);
    }
    case FieldType::Byte: return toWhole(value, column, 0, 255);
    case FieldType::Integer: return toWhole(value, column, -32768, 32767);
    // The widest range toWhole() may be given, since it returns an int.
    case FieldType::Long: return toWhole(value, column, INT32_MIN, INT32_MAX);
    case FieldType::Currency: return toCurrency(value, column);
    case FieldType::Single: case FieldType::Double: return toFloating(value, column);
    case FieldType::Date: case FieldType::DateTime: case FieldType::Time: return toDateKind(value, column);
    case FieldType::Boolean: return toBoolean(value, column);
    }
    return value;
}

}  // namespace db::values
