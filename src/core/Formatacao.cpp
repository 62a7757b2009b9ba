#include "core/Formatacao.h"

#include "platform/value/BrazilianText.h"
#include "platform/value/Currency.h"
#include "platform/value/Decimal.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using br::detail::Digits;

// ---- Values as text, number or moment ------------------------------------

QString generalText(const Digits& d) { return br::detail::format(d, int(d.fraction.size()), false); }

std::optional<Digits> digitsOfCurrency(const Currency& c) { return br::detail::parse(c.toString(4, false)); }

// The value as the office reads it without a format: amounts in the general
// number form, dates as dd/mm/yyyy.
QString textOf(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.typeId() == qMetaTypeId<Currency>()) return generalText(*digitsOfCurrency(v.value<Currency>()));
    switch (v.typeId()) {
    case QMetaType::QDate:
        return br::formatDate(v.toDate());
    case QMetaType::QDateTime: {
        const QDateTime moment = v.toDateTime();
        const QString date = br::formatDate(moment.date());
        return moment.time() == QTime(0, 0) ? date : date + ' ' + moment.time().toString("HH:mm:ss");
    }
    case QMetaType::QTime:
        return v.toTime().toString("HH:mm:ss");
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("Verdadeiro") : QStringLiteral("Falso");
    case QMetaType::Double:
    case QMetaType::Float:
        return br::formatGeneral(v.toDouble());
    default:
        return v.toString();
    }
}

// The exact digits of a number, or of a text that reads as one.
std::optional<Digits> digitsOf(const QVariant& v) {
    if (v.isNull()) return std::nullopt;
    if (v.typeId() == qMetaTypeId<Currency>()) return digitsOfCurrency(v.value<Currency>());
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        if (!std::isfinite(v.toDouble())) return std::nullopt;
        return br::detail::digitsOf(v.toDouble());
    case QMetaType::Bool:
        return br::detail::parse(v.toBool() ? "-1" : "0");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::QString:
        return br::detail::parse(v.toString());
    default:
        return std::nullopt;
    }
}

// A date or time, or a text that reads as a date.
std::optional<QDateTime> momentOf(const QVariant& v) {
    if (v.isNull()) return std::nullopt;
    switch (v.typeId()) {
    case QMetaType::QDate:
        return QDateTime(v.toDate(), QTime(0, 0));
    case QMetaType::QDateTime:
        return v.toDateTime();
    case QMetaType::QTime:
        return QDateTime(QDate(1899, 12, 30), v.toTime());
    case QMetaType::QString:
        if (const auto date = br::parseDate(v.toString())) return QDateTime(*date, QTime(0, 0));
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// ---- Format texts -----------------------------------------------------------

// One character of the format with a meaning, or literal text (quoted or
// escaped with a backslash).
struct Token {
    QString text;
    bool literal = false;
};
using Section = QList<Token>;

bool isRaw(const Token& t, QChar c) { return !t.literal && t.text[0] == c; }
bool isDigitPlaceholder(const Token& t) { return isRaw(t, '0') || isRaw(t, '#'); }
bool isTextPlaceholder(const Token& t) { return isRaw(t, '&') || isRaw(t, '@'); }

const QString dateLetters = QStringLiteral("dmyhnsw");

// The format's sections, split at ";" (positive; negative; zero).
QList<Section> sectionsOf(const QString& format) {
    QList<Section> sections(1);
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == '"') {
            qsizetype end = format.indexOf('"', i + 1);
            if (end < 0) end = format.size();
            sections.back().append({format.mid(i + 1, end - i - 1), true});
            i = end;
        } else if (c == '\\' && i + 1 < format.size()) {
            sections.back().append({QString(format[++i]), true});
        } else if (c == ';') {
            sections.append(Section());
        } else {
            sections.back().append({QString(c), false});
        }
    }
    return sections;
}

enum class FormatKind { Number, Date, Text };

FormatKind kindOf(const Section& section) {
    bool text = false;
    bool date = false;
    for (const Token& t : section) {
        if (t.literal) continue;
        if (isDigitPlaceholder(t)) return FormatKind::Number;
        text = text || isTextPlaceholder(t);
        date = date || dateLetters.contains(t.text[0].toLower());
    }
    return text ? FormatKind::Text : date ? FormatKind::Date : FormatKind::Number;
}

// ---- Numbers ----------------------------------------------------------------

qsizetype firstPlaceholder(const Section& part) {
    for (qsizetype i = 0; i < part.size(); ++i)
        if (isDigitPlaceholder(part[i])) return i;
    return -1;
}

// A comma between digit placeholders groups thousands.
bool groupsThousands(const Section& integerPart) {
    bool placeholderBefore = false;
    for (qsizetype i = 0; i < integerPart.size(); ++i) {
        if (isRaw(integerPart[i], ',') && placeholderBefore && firstPlaceholder(integerPart.mid(i)) >= 0)
            return true;
        placeholderBefore = placeholderBefore || isDigitPlaceholder(integerPart[i]);
    }
    return false;
}

// The whole digits padded with the zeros that the "0" placeholders demand;
// a zero shown only by "#" places is no digit at all.
QString wholeDigits(const QString& whole, const Section& integerPart) {
    int required = 0;
    for (const Token& t : integerPart)
        if (isDigitPlaceholder(t) && (required > 0 || isRaw(t, '0'))) ++required;
    if (whole == "0" && required == 0) return {};
    return whole.rightJustified(required, '0');
}

// Digits fill the placeholders from the right; the leftmost one takes all
// the digits that are left, so no digit of a large number is lost.
QString integerText(const QString& digits, const Section& part, bool grouping) {
    QString out;
    qsizetype used = 0;
    const auto take = [&] {
        if (grouping && used > 0 && used % 3 == 0) out.prepend('.');
        out.prepend(digits[digits.size() - 1 - used++]);
    };
    const qsizetype leftmost = firstPlaceholder(part);
    for (qsizetype i = part.size() - 1; i >= 0; --i) {
        const Token& t = part[i];
        if (isDigitPlaceholder(t)) {
            const qsizetype wanted = i == leftmost ? digits.size() : used + 1;
            while (used < std::min(wanted, digits.size())) take();
        } else if (!isRaw(t, ',')) {
            out.prepend(t.text);
        }
    }
    return out;
}

// Decimals fill the placeholders from the left; trailing zeros on "#" places
// are not shown.
QString fractionText(const QString& digits, const Section& part) {
    QString kinds;
    for (const Token& t : part)
        if (isDigitPlaceholder(t)) kinds += t.text;
    qsizetype shown = digits.size();
    while (shown > 0 && kinds[shown - 1] == '#' && digits[shown - 1] == '0') --shown;
    QString out;
    qsizetype next = 0;
    for (const Token& t : part) {
        if (isDigitPlaceholder(t)) {
            if (next < shown) out += digits[next];
            ++next;
        } else if (!isRaw(t, ',')) {
            out += t.text;
        }
    }
    return out;
}

QString numberText(Digits d, const Section& section, bool withSign) {
    qsizetype point = -1;
    for (qsizetype i = 0; i < section.size() && point < 0; ++i)
        if (isRaw(section[i], '.')) point = i;
    Section integerPart = section.mid(0, point);
    const Section fractionPart = point < 0 ? Section() : section.mid(point + 1);
    // Without integer places the whole digits still come before the comma.
    if (firstPlaceholder(integerPart) < 0) integerPart.append({"#", false});
    int decimals = 0;
    for (const Token& t : fractionPart) decimals += isDigitPlaceholder(t) ? 1 : 0;

    d = br::detail::rounded(d, decimals, false);
    QString out = d.negative && withSign ? "-" : "";
    out += integerText(wholeDigits(d.whole, integerPart), integerPart, groupsThousands(integerPart));
    if (point >= 0) out += ',' + fractionText(d.fraction, fractionPart);
    return out;
}

bool isZero(const Digits& d) { return d.whole == "0" && d.fraction.count('0') == d.fraction.size(); }

// A negative or zero section given in the format replaces the first one and
// carries its own sign, if any.
QString formatNumber(const Digits& d, const QList<Section>& sections) {
    const auto given = [&](int i) { return sections.size() > i && !sections[i].isEmpty(); };
    if (d.negative && given(1)) return numberText(d, sections[1], false);
    if (isZero(d) && given(2)) return numberText(d, sections[2], false);
    return numberText(d, sections[0], true);
}

// ---- Dates ------------------------------------------------------------------

// A run of one date letter ("dd", "mmmm") or literal text (letter null).
struct DatePart {
    QChar letter;
    int count = 0;
    QString text;
};

QList<DatePart> datePartsOf(const Section& section) {
    QList<DatePart> parts;
    for (const Token& t : section) {
        const QChar letter = t.text[0].toLower();
        if (t.literal || !dateLetters.contains(letter)) {
            parts.append({QChar(), 0, t.text});
        } else if (!parts.isEmpty() && parts.back().letter == letter) {
            ++parts.back().count;
        } else {
            parts.append({letter, 1, {}});
        }
    }
    return parts;
}

QChar neighbourLetter(const QList<DatePart>& parts, qsizetype i, int step) {
    for (i += step; i >= 0 && i < parts.size(); i += step)
        if (!parts[i].letter.isNull()) return parts[i].letter;
    return {};
}

// "m" and "mm" next to hours or seconds are minutes ("hh:mm", "mm:ss").
bool isMinute(const QList<DatePart>& parts, qsizetype i) {
    return parts[i].letter == 'm' && parts[i].count <= 2
        && (neighbourLetter(parts, i, -1) == 'h' || neighbourLetter(parts, i, 1) == 's');
}

QString twoDigits(int n) { return QString::number(n).rightJustified(2, '0'); }

const QLocale& brazil() {
    static const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    return locale;
}

QString withoutDot(QString name) {
    if (name.endsWith('.')) name.chop(1);
    return name;
}

// Weeks start on Sunday; the first week of the year is the one of 1 January.
int weekOfYear(const QDate& date) {
    const int firstWeekday = QDate(date.year(), 1, 1).dayOfWeek() % 7;
    return (date.dayOfYear() - 1 + firstWeekday) / 7 + 1;
}

QString numberOrPadded(int value, int count) { return count == 1 ? QString::number(value) : twoDigits(value); }

QString dayPart(const QDate& date, int count) {
    switch (count) {
    case 1:
    case 2: return numberOrPadded(date.day(), count);
    case 3: return withoutDot(brazil().dayName(date.dayOfWeek(), QLocale::ShortFormat));
    case 4: return brazil().dayName(date.dayOfWeek());
    default: return br::formatDate(date);
    }
}

QString monthPart(const QDate& date, int count) {
    switch (count) {
    case 1:
    case 2: return numberOrPadded(date.month(), count);
    case 3: return withoutDot(brazil().monthName(date.month(), QLocale::ShortFormat));
    default: return brazil().monthName(date.month());
    }
}

QString yearPart(const QDate& date, int count) {
    if (count == 1) return QString::number(date.dayOfYear());
    if (count < 4) return twoDigits(date.year() % 100);
    return QString::number(date.year()).rightJustified(4, '0');
}

QString datePartText(const QDateTime& moment, const QList<DatePart>& parts, qsizetype i) {
    const DatePart& p = parts[i];
    const QDate date = moment.date();
    const QTime time = moment.time();
    if (isMinute(parts, i)) return numberOrPadded(time.minute(), p.count);
    switch (p.letter.unicode()) {
    case 'd': return dayPart(date, p.count);
    case 'm': return monthPart(date, p.count);
    case 'y': return yearPart(date, p.count);
    case 'h': return numberOrPadded(time.hour(), std::min(p.count, 2));
    case 'n': return numberOrPadded(time.minute(), std::min(p.count, 2));
    case 's': return numberOrPadded(time.second(), std::min(p.count, 2));
    default:  // "w" the weekday, Sunday being 1; "ww" the week of the year
        return p.count == 1 ? QString::number(date.dayOfWeek() % 7 + 1) : QString::number(weekOfYear(date));
    }
}

QString dateText(const QDateTime& moment, const Section& section) {
    const QList<DatePart> parts = datePartsOf(section);
    QString out;
    for (qsizetype i = 0; i < parts.size(); ++i)
        out += parts[i].letter.isNull() ? parts[i].text : datePartText(moment, parts, i);
    return out;
}

// ---- Text -------------------------------------------------------------------

// Characters fill the placeholders from the right; "@" shows a blank where no
// character is left, "&" nothing; the leftmost one takes what remains.
QString placeholderText(const QString& text, const Section& section) {
    qsizetype leftmost = -1;
    for (qsizetype i = 0; i < section.size() && leftmost < 0; ++i)
        if (isTextPlaceholder(section[i])) leftmost = i;
    QString out;
    qsizetype left = text.size();
    for (qsizetype i = section.size() - 1; i >= 0; --i) {
        const Token& t = section[i];
        if (!isTextPlaceholder(t)) {
            out.prepend(t.text);
        } else if (i == leftmost && left > 0) {
            out.prepend(text.left(left));
            left = 0;
        } else if (left > 0) {
            out.prepend(text[--left]);
        } else if (isRaw(t, '@')) {
            out.prepend(' ');
        }
    }
    return out;
}

// A value that does not suit the format (a name under a number format) is
// shown as it is.
QString formatValue(const QVariant& value, const QString& format) {
    const QList<Section> sections = sectionsOf(format);
    switch (kindOf(sections[0])) {
    case FormatKind::Number:
        if (const auto digits = digitsOf(value)) return formatNumber(*digits, sections);
        break;
    case FormatKind::Date:
        if (const auto moment = momentOf(value)) return dateText(*moment, sections[0]);
        break;
    case FormatKind::Text:
        return placeholderText(textOf(value), sections[0]);
    }
    return textOf(value);
}

// ---- Masks ------------------------------------------------------------------

struct Mascara {
    QString modelo;
    int posicoes;  // characters of the typed value looked at
    QString separadores;
};

std::optional<Mascara> mascaraDoTipo(int tipo) {
    const QString separadores = QStringLiteral(")(/-.");
    switch (tipo) {
    case 0: return Mascara{"__.___.___/____-__", 18, separadores};
    case 1: return Mascara{"___.___.___-__", 14, separadores};
    case 2: return Mascara{"(__)____-____", 13, separadores};
    case 4: return Mascara{"____-____", 9, separadores};
    case 5: return Mascara{"___.___-___", 11, separadores};
    case 6: return Mascara{"__/__/____", 10, separadores};
    case 8: return Mascara{"__:__", 5, separadores + ':'};
    default: return std::nullopt;
    }
}

// One slot per position: a digit, or "_" for a blank, letter or missing
// character; separators already typed are skipped.
QString digitPlaces(QString texto, const Mascara& mascara) {
    QString casas;
    for (int i = 0; i < mascara.posicoes;) {
        const QChar c = i < texto.size() ? texto[i] : QChar(' ');
        if (c >= '0' && c <= '9') {
            casas += c;
            ++i;
        } else if (mascara.separadores.contains(c)) {
            texto.remove(i, 1);
        } else {
            casas += '_';
            ++i;
        }
    }
    return casas;
}

QString fillMask(QString modelo, const QString& casas) {
    qsizetype next = 0;
    for (QChar& c : modelo)
        if (c == '_' && next < casas.size()) c = casas[next++];
    return modelo;
}

}  // namespace

QString FormataCampo(const QVariant& valor, const QString& formato) {
    if (formato.isEmpty()) return textOf(valor);
    const bool vazio = valor.isNull() || textOf(valor).trimmed().isEmpty();
    return formatValue(vazio ? QVariant(QStringLiteral("0")) : valor, formato);
}

std::optional<QString> ValorNoFormato(const QString& texto, const QString& formato) {
    const std::optional<Currency> valor = Currency::parse(texto);
    if (!valor) return std::nullopt;
    return FormataCampo(QVariant::fromValue(*valor), formato);
}

QString EmFormaDeValor(const QString& texto, const QString& formato) {
    return ValorNoFormato(texto, formato).value_or(texto);
}

QString AplicaMascara(const QVariant& valor, int tipo) {
    if (tipo == 7) return textOf(valor);
    const auto mascara = mascaraDoTipo(tipo);
    if (!mascara) return {};
    // A Null value shows the empty mask, as an empty text does.
    const QString texto = tipo == 6 ? formatValue(valor, "dd/mm/yyyy") : textOf(valor);
    if (texto.trimmed().isEmpty()) return mascara->modelo;
    return fillMask(mascara->modelo, digitPlaces(texto, *mascara));
}

void QuebraTexto(const QString& texto, QString& parte1, QString& parte2, int posicao) {
    qsizetype corte = std::max(posicao, 0);
    if (corte > 0 && corte <= texto.size()) {
        // A single word longer than the line is cut at the line's end, so the
        // line still fits and nothing is lost.
        const qsizetype blank = texto.lastIndexOf(' ', corte - 1);
        if (blank >= 0) corte = blank + 1;
    }
    parte1 = texto.left(corte);
    parte2 = texto.mid(corte);
}

QVariant DataOuNulo(const QString& texto) {
    if (const auto data = br::parseDate(texto)) return *data;
    return {};
}

QDate PrimeiroDiaMes(const QDate& data) { return QDate(data.year(), data.month(), 1); }

QDate UltimoDiaMes(const QDate& data) { return QDate(data.year(), data.month(), data.daysInMonth()); }

int MesesAtras(const QDate& data, const QDate& hoje) {
    int m = data.month();
    const int c = hoje.month();
    if (m > c) m -= 12;
    return c - m;
}

QDate MesAnterior(int n, const QDate& hoje) { return PrimeiroDiaMes(hoje).addMonths(-n); }
