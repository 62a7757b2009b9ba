#include "platform/value/BrazilianText.h"

#include "platform/value/Clock.h"
#include "platform/value/Decimal.h"

#include <QRegularExpression>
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

std::optional<QDate> parseDate(const QString& text) {
    static const QRegularExpression pattern(
        R"(^\s*(\d{1,2})[/.\-](\d{1,2})(?:[/.\-](\d{1,4}))?\s*$)");
    const auto m = pattern.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const int day = m.captured(1).toInt();
    const int month = m.captured(2).toInt();
    int year = Clock::today().year();
    if (m.hasCaptured(3)) {
        const QString y = m.captured(3);
        // A year of three digits is a slip ("202" for "2020"), never the year 202.
        if (y.size() == 3) return std::nullopt;
        year = y.size() <= 2 ? completeYear(y.toInt()) : y.toInt();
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
