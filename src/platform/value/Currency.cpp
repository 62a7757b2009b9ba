#include "platform/value/Currency.h"

#include "platform/value/BrazilianText.h"
#include "platform/value/Decimal.h"

#include <cmath>
#include <limits>

namespace {

// Whole and four decimals as ten-thousandths; empty when it does not fit 64 bits.
std::optional<Currency> fromDigits(const br::detail::Digits& exact) {
    const auto d = br::detail::rounded(exact, 4, true);
    if (d.whole.size() > 15) return std::nullopt;
    bool fits = false;
    const std::int64_t raw = (d.whole + d.fraction).toLongLong(&fits);
    if (!fits) return std::nullopt;
    return Currency::fromRaw(d.negative ? -raw : raw);
}

std::optional<Currency> fromParsed(const std::optional<br::detail::Digits>& d) {
    return d ? fromDigits(*d) : std::nullopt;
}

br::detail::Digits digitsOf(Currency c) {
    br::detail::Digits d;
    const std::int64_t raw = c.raw();
    d.negative = raw < 0;
    const std::uint64_t magnitude = raw < 0 ? std::uint64_t(-(raw + 1)) + 1 : std::uint64_t(raw);
    d.whole = QString::number(magnitude / Currency::Scale);
    d.fraction = QString::number(magnitude % Currency::Scale).rightJustified(4, '0');
    return d;
}

}  // namespace

std::optional<Currency> Currency::fromDouble(double value) {
    if (!std::isfinite(value) || std::abs(value) >= 9.2e14) return std::nullopt;
    return fromDigits(br::detail::digitsOf(value));
}

std::optional<Currency> Currency::parse(const QString& text) { return fromParsed(br::detail::parse(text)); }

std::optional<Currency> Currency::parseUtf8(std::string_view text) { return fromParsed(br::detail::parseUtf8(text)); }

Currency Currency::rounded(int decimals) const {
    const auto d = br::detail::rounded(digitsOf(*this), decimals, false);
    return *fromDigits(d);
}

QString Currency::toString(int decimals, bool grouping) const {
    return br::detail::format(br::detail::rounded(digitsOf(*this), decimals, false), decimals, grouping);
}

std::optional<Currency> Currency::multipliedBy(double factor) const {
    return fromDouble(toDouble() * factor);
}

std::optional<Currency> Currency::dividedBy(double divisor) const {
    if (divisor == 0) return std::nullopt;
    return fromDouble(toDouble() / divisor);
}
