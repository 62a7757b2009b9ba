#include "platform/db/Connection.h"

#include "platform/value/BrazilianText.h"
#include "platform/value/Currency.h"

#include <QString>
#include <sqlite3.h>
#include <string_view>

namespace db {

const char* const TextCollation = "SEMCAIXA";
const char* const SqlOverflowText = "Estouro de campo numérico na expressão";

namespace {

QString textOf(sqlite3_value* v) {
    return QString::fromUtf16(static_cast<const char16_t*>(sqlite3_value_text16(v)),
                              sqlite3_value_bytes16(v) / int(sizeof(char16_t)));
}

void resultText(sqlite3_context* ctx, const QString& text) {
    sqlite3_result_text16(ctx, text.utf16(), int(text.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
}

char asciiLower(unsigned char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : char(c); }

// Case-blind order. ASCII runs are compared byte by byte; the rest of the text
// from the first non-ASCII character on is folded by Unicode rules.
int compareText(void*, int n1, const void* p1, int n2, const void* p2) {
    const auto* a = static_cast<const unsigned char*>(p1);
    const auto* b = static_cast<const unsigned char*>(p2);
    const int n = std::min(n1, n2);
    int i = 0;
    for (; i < n; ++i) {
        if ((a[i] | b[i]) & 0x80) break;
        const char ca = asciiLower(a[i]), cb = asciiLower(b[i]);
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (i == n) return n1 == n2 ? 0 : (n1 < n2 ? -1 : 1);
    const QString ra = QString::fromUtf8(reinterpret_cast<const char*>(a + i), n1 - i);
    const QString rb = QString::fromUtf8(reinterpret_cast<const char*>(b + i), n2 - i);
    return QString::compare(ra, rb, Qt::CaseInsensitive);
}

// Like with % and _ (and an optional escape character), case-blind.
bool likeMatch(const QString& pattern, const QString& text, QChar escape) {
    int p = 0, t = 0, starP = -1, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size()) {
            QChar pc = pattern[p];
            if (!escape.isNull() && pc == escape && p + 1 < pattern.size()) {
                if (QString::compare(pattern.mid(p + 1, 1), text.mid(t, 1), Qt::CaseInsensitive) == 0) {
                    p += 2; ++t; continue;
                }
            } else if (pc == '%') {
                starP = p++; starT = t; continue;
            } else if (pc == '_' || QString::compare(QString(pc), text.mid(t, 1), Qt::CaseInsensitive) == 0) {
                ++p; ++t; continue;
            }
        }
        if (starP < 0) return false;
        p = starP + 1;
        t = ++starT;
    }
    while (p < pattern.size() && pattern[p] == '%') ++p;
    return p == pattern.size();
}

void like(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) { sqlite3_result_null(ctx); return; }
    const QString escape = argc == 3 ? textOf(argv[2]) : QString();
    if (argc == 3 && escape.size() != 1) {
        sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
        return;
    }
    const QChar esc = escape.isEmpty() ? QChar() : escape[0];
    sqlite3_result_int(ctx, likeMatch(textOf(argv[0]), textOf(argv[1]), esc) ? 1 : 0);
}

void upper(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) { sqlite3_result_null(ctx); return; }
    resultText(ctx, textOf(argv[0]).toUpper());
}

void lower(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) { sqlite3_result_null(ctx); return; }
    resultText(ctx, textOf(argv[0]).toLower());
}

std::string_view utf8Of(sqlite3_value* v) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return text ? std::string_view(text, size_t(sqlite3_value_bytes(v))) : std::string_view();
}

// Amount text ("1.234,56"), a real number or an amount already held as
// currency into currency ten-thousandths, the form money columns hold. The
// text is read as the file stores it: this runs once per row of the queries
// that sum amounts kept as text. A number too large for currency is an
// overflow, anything else that is no number a mismatch.
void ccur(sqlite3_context* ctx, int, sqlite3_value** argv) {
    std::optional<Currency> money;
    bool numeric = true;
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL: sqlite3_result_error(ctx, "Uso inválido de Nulo", -1); return;
    // An integer is an amount the engine already holds as currency (a
    // currency column, another CCur, a sum of them), in ten-thousandths.
    case SQLITE_INTEGER: money = Currency::fromRaw(sqlite3_value_int64(argv[0])); break;
    case SQLITE_FLOAT: money = Currency::fromDouble(sqlite3_value_double(argv[0])); break;
    default: {
        const std::string_view text = utf8Of(argv[0]);
        money = Currency::parseUtf8(text);
        numeric = money || br::isNumericUtf8(text);
        break;
    }
    }
    if (!money) {
        sqlite3_result_error(ctx, numeric ? SqlOverflowText : "Tipo de dados incompatível na expressão de critério", -1);
        return;
    }
    sqlite3_result_int64(ctx, money->raw());
}

void isNumeric(sqlite3_context* ctx, int, sqlite3_value** argv) {
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL: case SQLITE_BLOB: sqlite3_result_int(ctx, 0); return;
    case SQLITE_INTEGER: case SQLITE_FLOAT: sqlite3_result_int(ctx, 1); return;
    default: sqlite3_result_int(ctx, br::isNumericUtf8(utf8Of(argv[0])) ? 1 : 0);
    }
}

}  // namespace

void registerFunctions(sqlite3* h) {
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_collation(h, TextCollation, SQLITE_UTF8, nullptr, compareText);
    sqlite3_create_function(h, "like", 2, flags, nullptr, like, nullptr, nullptr);
    sqlite3_create_function(h, "like", 3, flags, nullptr, like, nullptr, nullptr);
    sqlite3_create_function(h, "upper", 1, flags, nullptr, upper, nullptr, nullptr);
    sqlite3_create_function(h, "lower", 1, flags, nullptr, lower, nullptr, nullptr);
    sqlite3_create_function(h, "CCur", 1, flags, nullptr, ccur, nullptr, nullptr);
    sqlite3_create_function(h, "IsNumeric", 1, flags, nullptr, isNumeric, nullptr, nullptr);
}

}  // namespace db
