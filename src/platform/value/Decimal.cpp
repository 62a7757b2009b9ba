#include "platform/value/Decimal.h"

#include <cstdlib>

namespace br::detail {

Digits digitsOf(double value) {
    Digits d;
    d.negative = value < 0;
    // "d.dddddddddddddde+XX": 15 significant digits and a decimal exponent.
    const QString e = QString::number(std::abs(value), 'e', 14);
    const int ePos = e.indexOf('e');
    QString mantissa = e.left(ePos);
    mantissa.remove('.');
    const int exponent = e.mid(ePos + 1).toInt();
    const int point = exponent + 1;  // digits before the decimal point
    if (point <= 0) {
        d.whole = "0";
        d.fraction = QString(-point, '0') + mantissa;
    } else if (point >= mantissa.size()) {
        d.whole = mantissa + QString(point - mantissa.size(), '0');
    } else {
        d.whole = mantissa.left(point);
        d.fraction = mantissa.mid(point);
    }
    while (d.fraction.endsWith('0')) d.fraction.chop(1);
    if (d.whole.isEmpty()) d.whole = "0";
    if (d.whole == "0" && d.fraction.isEmpty()) d.negative = false;
    return d;
}

namespace {

// Adds one unit in the last place of whole+fraction (kept as one digit run).
QString incremented(QString digits) {
    int i = digits.size() - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i < 0) return "1" + digits;
    digits[i] = QChar(digits[i].unicode() + 1);
    return digits;
}

}  // namespace

Digits rounded(Digits d, int decimals, bool halfToEven) {
    if (d.fraction.size() <= decimals) {
        d.fraction = d.fraction.leftJustified(decimals, '0');
        return d;
    }
    const QString rest = d.fraction.mid(decimals);
    const QString kept = d.whole + d.fraction.left(decimals);
    bool up = rest[0] > '5';
    if (rest[0] == '5') {
        const bool exactHalf = rest.mid(1).count('0') == rest.size() - 1;
        if (!exactHalf || !halfToEven) up = true;
        else up = (kept.back().digitValue() % 2) == 1;
    }
    const QString all = up ? incremented(kept) : kept;
    d.whole = all.left(all.size() - decimals);
    d.fraction = all.right(decimals);
    while (d.whole.size() > 1 && d.whole[0] == '0') d.whole.remove(0, 1);
    if (d.whole.isEmpty()) d.whole = "0";
    if (d.whole == "0" && d.fraction.count('0') == d.fraction.size()) d.negative = false;
    return d;
}

}  // namespace br::detail

namespace br::detail {

std::optional<Digits> parse(const QString& input) {
    const QString text = input.trimmed();
    int i = 0;
    Digits d;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) d.negative = text[i++] == '-';
    QString whole, fraction;
    for (; i < text.size() && (text[i].isDigit() || text[i] == '.'); ++i)
        if (text[i] != '.') whole += text[i];
    if (i < text.size() && text[i] == ',')
        for (++i; i < text.size() && text[i].isDigit(); ++i) fraction += text[i];
    if (whole.isEmpty() && fraction.isEmpty()) return std::nullopt;
    int exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        bool ok = false;
        exponent = text.mid(i + 1).toInt(&ok);
        if (!ok || std::abs(exponent) > 300) return std::nullopt;
        i = text.size();
    }
    if (i != text.size()) return std::nullopt;
    // Move the decimal point by the exponent.
    QString all = whole + fraction;
    int point = whole.size() + exponent;
    if (point < 0) { all = QString(-point, '0') + all; point = 0; }
    if (point > all.size()) all += QString(point - all.size(), '0');
    d.whole = all.left(point);
    d.fraction = all.mid(point);
    while (d.whole.size() > 1 && d.whole[0] == '0') d.whole.remove(0, 1);
    if (d.whole.isEmpty()) d.whole = "0";
    while (d.fraction.endsWith('0')) d.fraction.chop(1);
    if (d.whole == "0" && d.fraction.isEmpty()) d.negative = false;
    return d;
}

}  // namespace br::detail
