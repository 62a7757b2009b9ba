/*
 * Turns doubles and text into ten-thousandths by way of decimal digits, and amounts into text the
 * same way. Arithmetic with quantities is handed to Exact, which gets the rounding only when its
 * result is converted. A reading that fails on the way comes out as an empty result.
 */
#include "platform/value/Currency.h"

#include "platform/value/Decimal.h"
#include "platform/value/Exact.h"
#include "platform/value/Quantity.h"

#include <cmath>

namespace {

std::optional<Currency> fromRawIfAny(std::optional<std::int64_t> raw) {
    return raw ? std::optional<Currency>(Currency::fromRaw(*raw)) : std::nullopt;
}

std::optional<Currency> fromParsed(const std::optional<br::detail::Digits>& d) {
    return d ? fromRawIfAny(br::detail::tenThousandths(*d)) : std::nullopt;
}

}  // namespace

std::optional<Currency> Currency::fromDouble(double value) {
    // NaN and the infinities have no digits to take. The bound stays just below the largest raw
    // value, about 9.22e18 ten-thousandths or 9.22e14 units.
    if (!std::isfinite(value) || std::abs(value) >= 9.2e14) return std::nullopt;
    return fromRawIfAny(br::detail::tenThousandths(br::detail::digitsOf(value)));
}

std::optional<Currency> Currency::parse(const QString& text) { return fromParsed(br::detail::parse(text)); }

std::optional<Currency> Currency::parseUtf8(std::string_view text) {
    // The quick reading is also empty for valid text it does not handle, such as an exponent or a
    // fifth decimal, so only the general reading decides that a text is no number.
    if (const auto plain = br::detail::plainTenThousandths(text)) return Currency::fromRaw(*plain);
    return fromParsed(br::detail::parseUtf8(text));
}

Currency Currency::rounded(int decimals) const {
    const auto d = br::detail::rounded(br::detail::digitsOfTenThousandths(raw_), decimals, false);
    return fromRaw(*br::detail::tenThousandths(d));
}

QString Currency::toString(int decimals, bool grouping) const {
    return br::detail::format(br::detail::rounded(br::detail::digitsOfTenThousandths(raw_), decimals, false), decimals, grouping);
}

std::optional<Currency> Currency::times(Quantity quantity, Rounding rounding) const {
    return (Exact(*this) * quantity).toCurrency(rounding);
}

std::optional<Currency> Currency::percent(Quantity percent, Rounding rounding) const {
    return (Exact(*this) * percent / 100).toCurrency(rounding);
}

std::optional<Currency> Currency::dividedBy(Quantity quantity, Rounding rounding) const {
    return (Exact(*this) / quantity).toCurrency(rounding);
}

std::optional<Quantity> Currency::percentOf(Currency whole, Rounding rounding) const {
    // 50 of a whole of 200 gives 50 * 100 / 200 = 25 percent.
    return (Exact(*this) * 100 / whole).toQuantity(rounding);
}
