#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

// Exact decimal digits of a number, used to round as people do on paper
// rather than as binary fractions happen to fall.
namespace br::detail {

struct Digits {
    bool negative = false;
    QString whole = "0";   // no leading zeros but "0"
    QString fraction;      // any length
};

// A double as at most 15 significant digits, the precision the regional
// conversions show.
Digits digitsOf(double value);
// Brazilian number text, exactly as typed ("1.234,5", "-0,05", "2,5E3").
std::optional<Digits> parse(const QString& text);
// The same, from UTF-8 bytes as the database file holds text; plain ASCII
// text is read without converting it first.
std::optional<Digits> parseUtf8(std::string_view text);
// Cut to `decimals`; halves go away from zero, or to even when asked.
Digits rounded(Digits d, int decimals, bool halfToEven);
// "1.234,50": the digits with a decimal comma and, when asked, thousands points.
QString format(const Digits& d, int decimals, bool grouping);

// Fixed-point values kept as whole ten-thousandths (amounts and quantities).
constexpr std::int64_t TenThousand = 10000;
// The digits rounded to four decimals, halves to even, as ten-thousandths;
// empty when they do not fit 64 bits.
std::optional<std::int64_t> tenThousandths(const Digits& exact);
// "-1.234,56" in ASCII with at most four decimals, read straight into
// ten-thousandths; empty for any other shape, which `parseUtf8` then takes.
std::optional<std::int64_t> plainTenThousandths(std::string_view text);
Digits digitsOfTenThousandths(std::int64_t raw);

}  // namespace br::detail
