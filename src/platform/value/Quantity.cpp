/*
 * Brings doubles and typed text to whole ten-thousandths through the decimal digits, and rounds
 * and prints quantities from them. Input that is no number or does not fit gives an empty
 * optional.
 */
#include "platform/value/Quantity.h"

#include "platform/value/Decimal.h"
#include "platform/value/Exact.h"

#include <cmath>

namespace {

std::optional<Quantity> fromRawIfAny(std::optional<std::int64_t> raw) {
    return raw ? std::optional<Quantity>(Quantity::fromRaw(*raw)) : std::nullopt;
}

std::optional<Quantity> fromParsed(const std::optional<br::detail::Digits>& d) {
    return d ? fromRawIfAny(br::detail::tenThousandths(*d)) : std::nullopt;
}

}  // namespace

std::optional<Quantity> Quantity::fromDouble(double value) {
    // 9.2e14 times 10000 is 9.2e18, just under the 64-bit limit.
    if (!std::isfinite(value) || std::abs(value) >= 9.2e14) return std::nullopt;
    return fromRawIfAny(br::detail::tenThousandths(br::detail::digitsOf(value)));
}

std::optional<Quantity> Quantity::parse(const QString& text) { return fromParsed(br::detail::parse(text)); }

std::optional<Quantity> Quantity::parseUtf8(std::string_view text) {
    if (const auto plain = br::detail::plainTenThousandths(text)) return fromRaw(*plain);
    return fromParsed(br::detail::parseUtf8(text));
}

// When the rounded value no longer fits 64 bits, the quantity is returned unchanged.
Quantity Quantity::rounded(Rounding rounding) const { return Exact(*this).toQuantity(rounding).value_or(*this); }

QString Quantity::toString(int decimals, bool grouping) const {
    // `false` sends halves away from zero: raw 12345 at three decimals shows 1,235.
    return br::detail::format(br::detail::rounded(br::detail::digitsOfTenThousandths(raw_), decimals, false), decimals,
                              grouping);
}
