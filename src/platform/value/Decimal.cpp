/*
 * Holds numbers as decimal digits, a sign with a whole and a fraction string, so that rounding
 * sees the digits as written and not a binary approximation. Doubles, text and raw ten-thousandths
 * are turned into Digits, rounded() shortens them, and tenThousandths() makes a range-checked
 * integer of them. The whole part has at least one digit, "0" if need be. plainTenThousandths() is
 * a shortcut from bytes to the integer without any Digits.
 */
#include "platform/value/Decimal.h"

#include <QStringView>

#include <cstdlib>
#include <limits>
#include <vector>

namespace br::detail {

// Expects a finite value. Fifteen digits hide the binary error: 1.005 is stored slightly below
// that, yet comes out as "1" and "005" and so rounds to 1,01.
Digits digitsOf(double value) {
    Digits d;
    d.negative = value < 0;
    // "d.dddddddddddddde+XX": 15 significant digits and a decimal exponent.
    const QString e = QString::number(std::abs(value), 'e', 14);
    const int ePos = e.indexOf('e');
    QString mantissa = e.left(ePos);
    mantissa.remove('.');
    const int exponent = e.mid(ePos + 1).toInt();
    // 1234.5 has exponent 3, so four mantissa digits are whole; 0.05 has exponent -2, so point is
    // -1 and one zero goes before the mantissa in the fraction.
    const int point = exponent + 1;  // digits before the decimal point
    if (point <= 0) {
        d.whole = "0";
        d.fraction = QString(-point, '0') + mantissa;
    } else if (point >= mantissa.size()) {
        // The mantissa runs out before the decimal point: 1e20 needs 21 digits, 15 from the
        // mantissa and six zeros.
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
    // Only nines, or nothing: the run grows by a digit, "999" to "1000".
    if (i < 0) return "1" + digits;
    digits[i] = QChar(digits[i].unicode() + 1);
    return digits;
}

}  // namespace

Digits rounded(Digits d, int decimals, bool halfToEven) {
    // Nothing to cut off; the zeros give the fraction exactly the length asked for, which format()
    // and tenThousandths() build on.
    if (d.fraction.size() <= decimals) {
        d.fraction = d.fraction.leftJustified(decimals, '0');
        return d;
    }
    const QString rest = d.fraction.mid(decimals);
    // One run of digits lets a carry cross the decimal point: 9,996 at two decimals keeps "999",
    // becomes "1000" and splits into "10" and "00".
    const QString kept = d.whole + d.fraction.left(decimals);
    bool up = rest[0] > '5';
    if (rest[0] == '5') {
        // Only zeros after the 5 make a true half. With halfToEven at four decimals 0,00025 stays
        // at 0,0002 and 0,00035 goes to 0,0004, but 0,000251 goes up to 0,0003.
        const bool exactHalf = rest.mid(1).count('0') == rest.size() - 1;
        if (!exactHalf || !halfToEven) up = true;
        else up = (kept.back().digitValue() % 2) == 1;
    }
    const QString all = up ? incremented(kept) : kept;
    // Split from the right, since a carry may have made the whole part longer.
    d.whole = all.left(all.size() - decimals);
    d.fraction = all.right(decimals);
    while (d.whole.size() > 1 && d.whole[0] == '0') d.whole.remove(0, 1);
    if (d.whole.isEmpty()) d.whole = "0";
    // What rounds to zero loses its sign: -0,004 at two decimals is 0,00, not -0,00.
    if (d.whole == "0" && d.fraction.count('0') == d.fraction.size()) d.negative = false;
    return d;
}

}  // namespace br::detail

namespace br::detail {

namespace {

// These overloads let one parseTrimmed() read both UTF-16 text and plain bytes.
char16_t at(QStringView text, qsizetype i) { return text[i].unicode(); }
char16_t at(std::string_view text, qsizetype i) { return char16_t(static_cast<unsigned char>(text[size_t(i)])); }
int exponentAfter(QStringView text, qsizetype from, bool* ok) { return text.mid(from).toString().toInt(ok); }
int exponentAfter(std::string_view text, qsizetype from, bool* ok) {
    const std::string_view rest = text.substr(size_t(from));
    return QString::fromLatin1(rest.data(), qsizetype(rest.size())).toInt(ok);
}

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A point groups exactly three digits: "1.234.567" is a number, "955.86",
// "4.9" and ".5" are typing slips and no number at all.
bool wellGrouped(const std::vector<int>& groups) {
    // Without a point any number of digits will do, even none, as in ",5".
    if (groups.size() == 1) return true;
    if (groups.front() < 1 || groups.front() > 3) return false;
    for (size_t g = 1; g < groups.size(); ++g)
        if (groups[g] != 3) return false;
    return true;
}

// The text is already trimmed. Only the digits 0 to 9 are digits here:
// other scripts' digits would otherwise pass the test and convert to nothing.
template <typename Text>
std::optional<Digits> parseTrimmed(Text text) {
    const qsizetype size = qsizetype(text.size());
    qsizetype i = 0;
    Digits d;
    if (i < size && (at(text, i) == u'-' || at(text, i) == u'+')) d.negative = at(text, i++) == u'-';
    QString whole, fraction;
    // Counts the digits between points: "1.234,56" gives the groups 1 and 3, with "1234" as whole
    // and "56" as fraction.
    std::vector<int> groups{0};
    for (; i < size && (isDigit(at(text, i)) || at(text, i) == u'.'); ++i) {
        if (at(text, i) == u'.') {
            groups.push_back(0);
            continue;
        }
        whole += QChar(at(text, i));
        ++groups.back();
    }
    if (!wellGrouped(groups)) return std::nullopt;
    if (i < size && at(text, i) == u',')
        for (++i; i < size && isDigit(at(text, i)); ++i) fraction += QChar(at(text, i));
    // A lone sign or comma has no digits, and neither has empty text.
    if (whole.isEmpty() && fraction.isEmpty()) return std::nullopt;
    int exponent = 0;
    if (i < size && (at(text, i) == u'E' || at(text, i) == u'e')) {
        bool ok = false;
        exponent = exponentAfter(text, i + 1, &ok);
        // An "E" with no number after it fails here. The limit also bounds the zeros padded in
        // below.
        if (!ok || std::abs(exponent) > 300) return std::nullopt;
        i = size;
    }
    // Anything left over, such as a second comma or a letter, makes the text no number.
    if (i != size) return std::nullopt;
    // Move the decimal point by the exponent.
    QString all = whole + fraction;
    // "1,5E3" has its point at 4, so "15" is padded to "1500"; "1,5E-2" has it at -1, so "15"
    // becomes the fraction "015".
    int point = int(whole.size()) + exponent;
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

}  // namespace

std::optional<Digits> parse(const QString& input) {
    // Kept in a variable because the view passed on does not own its characters.
    const QString text = input.trimmed();
    return parseTrimmed(QStringView(text));
}

std::optional<Digits> parseUtf8(std::string_view input) {
    // A byte outside ASCII sends the text through QString, whose trimmed() also takes off Unicode
    // spaces such as the no-break space.
    for (char c : input)
        if (static_cast<unsigned char>(c) >= 0x80)
            return parse(QString::fromUtf8(input.data(), qsizetype(input.size())));
    while (!input.empty() && isAsciiSpace(input.front())) input.remove_prefix(1);
    while (!input.empty() && isAsciiSpace(input.back())) input.remove_suffix(1);
    return parseTrimmed(input);
}

}  // namespace br::detail

namespace br::detail {

std::optional<std::int64_t> tenThousandths(const Digits& exact) {
    // With exactly four decimals the joined digits are the raw value: "12" and "5000" make 125000.
    const auto d = rounded(exact, 4, true);
    // Fifteen whole digits and four decimals make 19, as many as the largest 64-bit value has;
    // toLongLong still refuses those above it.
    if (d.whole.size() > 15) return std::nullopt;
    bool fits = false;
    const std::int64_t raw = (d.whole + d.fraction).toLongLong(&fits);
    if (!fits) return std::nullopt;
    return d.negative ? -raw : raw;
}

// Nearly every stored amount or quantity has this shape, and queries read one
// per row: the general reading gives the same value, only many times slower.
// A value near the limits is left to the general reading too.
std::optional<std::int64_t> plainTenThousandths(std::string_view text) {
    while (!text.empty() && isAsciiSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isAsciiSpace(text.back())) text.remove_suffix(1);
    size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    std::uint64_t whole = 0;
    int significant = 0, group = 0, groups = 1, firstGroup = 0;
    for (; i < text.size() && (text[i] == '.' || (text[i] >= '0' && text[i] <= '9')); ++i) {
        if (text[i] == '.') {
            // The first group may have one to three digits and is judged after the loop; a later
            // one must have three by the time the next point closes it.
            if (groups == 1) firstGroup = group;
            else if (group != 3) return std::nullopt;
            ++groups;
            group = 0;
            continue;
        }
        ++group;
        whole = whole * 10 + std::uint64_t(text[i] - '0');
        // Leading zeros do not count. Fifteen digits times 10000 stay below 1e19, which the
        // unsigned 64-bit product can hold.
        if (whole > 0 && ++significant > 15) return std::nullopt;
    }
    if (groups > 1 && (group != 3 || firstGroup < 1 || firstGroup > 3)) return std::nullopt;
    const bool hasWhole = groups > 1 || group > 0;
    std::uint64_t fraction = 0;
    int decimals = 0;
    if (i < text.size() && text[i] == ',') {
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            // A fifth decimal may need rounding, which is left to the general reading.
            if (++decimals > 4) return std::nullopt;
            fraction = fraction * 10 + std::uint64_t(text[i] - '0');
        }
    }
    // "12," and ",5" pass, a lone sign or comma does not; an exponent also stops here.
    if (i != text.size() || (!hasWhole && decimals == 0)) return std::nullopt;
    // Scales to four decimals: "12,5" has fraction 5, which becomes 5000, and raw is 125000.
    for (int d = decimals; d < 4; ++d) fraction *= 10;
    const std::uint64_t raw = whole * std::uint64_t(TenThousand) + fraction;
    if (raw > std::uint64_t(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return negative ? -std::int64_t(raw) : std::int64_t(raw);
}

Digits digitsOfTenThousandths(std::int64_t raw) {
    Digits d;
    d.negative = raw < 0;
    // Adding 1 before the negation keeps the lowest 64-bit value from overflowing; for -5 this is
    // 4 + 1.
    const std::uint64_t magnitude = raw < 0 ? std::uint64_t(-(raw + 1)) + 1 : std::uint64_t(raw);
    d.whole = QString::number(magnitude / TenThousand);
    // The zeros in front matter: raw 10050 is 1 and 50, and must read 1,0050. Zeros at the end
    // stay too, so the fraction always has four digits.
    d.fraction = QString::number(magnitude % TenThousand).rightJustified(4, '0');
    return d;
}

}  // namespace br::detail
