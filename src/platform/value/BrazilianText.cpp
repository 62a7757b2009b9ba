#include "platform/value/BrazilianText.h"

#include "platform/value/Clock.h"
#include "platform/value/Decimal.h"

#include <cmath>

namespace br {

namespace {

std::optional<double> numberOf(const std::optional<detail::Digits>& digits) {
    if (!digits) return std::nullopt;
    QString plain = digits->whole;
    if (!digits->fraction.isEmpty()) plain += '.' + digits->fraction;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return digits->negative ? -value : value;
}

}  // namespace

std::optional<double> parseNumber(const QString& text) { return numberOf(detail::parse(text)); }

bool isNumeric(const QString& text) { return parseNumber(text).has_value(); }

bool isNumericUtf8(std::string_view text) { return numberOf(detail::parseUtf8(text)).has_value(); }

namespace {

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Whether the point at `at` groups: three digits and then a separator or the
// end after it, and before it a group of one to three digits that is not a
// lone zero, or the group of a point that groups.
bool pointGroups(const QString& text, qsizetype at, bool previousGroups) {
    qsizetype after = at + 1;
    while (after < text.size() && isAsciiDigit(text[after])) ++after;
    if (after - at - 1 != 3) return false;
    if (after < text.size() && text[after] != u',' && text[after] != u'.') return false;
    qsizetype before = at;
    while (before > 0 && isAsciiDigit(text[before - 1])) --before;
    const qsizetype lead = at - before;
    if (before > 0 && text[before - 1] == u'.') return previousGroups && lead == 3;
    return lead >= 1 && lead <= 3 && !(lead == 1 && text[before] == u'0');
}

}  // namespace

QString pointsAsTyped(const QString& typed) {
    QString text = typed;
    bool previousGroups = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'.') continue;
        previousGroups = pointGroups(typed, i, previousGroups);
        if (!previousGroups) text[i] = u',';
    }
    return text;
}

namespace {

QString grouped(const QString& whole) {
    QString out;
    for (int i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) out += '.';
        out += whole[i];
    }
    return out;
}

}  // namespace

QString detail::format(const detail::Digits& d, int decimals, bool grouping) {
    QString out = d.negative ? "-" : "";
    out += grouping ? grouped(d.whole) : d.whole;
    if (decimals > 0) out += ',' + d.fraction;
    return out;
}

QString formatNumber(double value, int decimals, bool grouping) {
    return detail::format(detail::rounded(detail::digitsOf(value), decimals, false), decimals, grouping);
}

QString formatGeneral(double value) {
    const auto d = detail::digitsOf(value);
    return detail::format(d, int(d.fraction.size()), false);
}

int completeYear(int twoDigitYear, int pivot) {
    const int century = Clock::today().year() / 100 * 100;
    return twoDigitYear < pivot ? century + twoDigitYear : century - 100 + twoDigitYear;
}

namespace {

bool isBlank(QChar c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDateSeparator(QChar c) { return c == '/' || c == '.' || c == '-'; }

// Reads up to maxDigits digits 0-9 at pos; -1 when there is none.
int digitsAt(QStringView text, qsizetype& pos, int maxDigits, int& count) {
    int value = 0;
    count = 0;
    while (count < maxDigits && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos].unicode() - '0');
        ++pos;
        ++count;
    }
    return count ? value : -1;
}

}  // namespace

// Read by hand: ledgers and imports parse a date per row, and the clock is
// asked for the year only when the text leaves the year or century out.
std::optional<QDate> parseDate(const QString& text) {
    QStringView t(text);
    while (!t.isEmpty() && isBlank(t.back())) t.chop(1);
    qsizetype pos = 0;
    while (pos < t.size() && isBlank(t[pos])) ++pos;
    int count = 0;
    const int day = digitsAt(t, pos, 2, count);
    if (day < 0 || pos >= t.size() || !isDateSeparator(t[pos])) return std::nullopt;
    ++pos;
    const int month = digitsAt(t, pos, 2, count);
    if (month < 0) return std::nullopt;
    int year = 0;
    if (pos == t.size()) {
        year = Clock::today().year();
    } else {
        if (!isDateSeparator(t[pos])) return std::nullopt;
        ++pos;
        const int written = digitsAt(t, pos, 4, count);
        // A year of three digits is a slip ("202" for "2020"), never the year 202.
        if (written < 0 || pos != t.size() || count == 3) return std::nullopt;
        year = count <= 2 ? completeYear(written) : written;
    }
    const QDate date(year, month, day);
    if (!date.isValid() || year < 100) return std::nullopt;
    return date;
}

QString formatDate(const QDate& date) { return date.toString("dd/MM/yyyy"); }

QString weekdayName(const QDate& date) {
    static const QString names[] = {"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"};
    return names[date.dayOfWeek() % 7];
}

QString monthName(int month) {
    static const QString names[] = {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho",
                                    "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
    return month >= 1 && month <= 12 ? names[month - 1] : QString();
}

}  // namespace br
