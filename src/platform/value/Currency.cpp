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

bool isAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The shape nearly every stored amount has, "-1.234,56" in ASCII with at most
// four decimals, read straight into ten-thousandths: the general reading gives
// the same value, only many times slower, and queries read one per row. Empty
// for any other shape (or a value near the limits), which the general reading
// then takes.
std::optional<Currency> plainAmount(std::string_view text) {
    while (!text.empty() && isAsciiSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isAsciiSpace(text.back())) text.remove_suffix(1);
    size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    std::uint64_t whole = 0;
    int significant = 0, group = 0, groups = 1, firstGroup = 0;
    for (; i < text.size() && (text[i] == '.' || (text[i] >= '0' && text[i] <= '9')); ++i) {
        if (text[i] == '.') {
            if (groups == 1) firstGroup = group;
            else if (group != 3) return std::nullopt;
            ++groups;
            group = 0;
            continue;
        }
        ++group;
        whole = whole * 10 + std::uint64_t(text[i] - '0');
        if (whole > 0 && ++significant > 15) return std::nullopt;
    }
    if (groups > 1 && (group != 3 || firstGroup < 1 || firstGroup > 3)) return std::nullopt;
    const bool hasWhole = groups > 1 || group > 0;
    std::uint64_t fraction = 0;
    int decimals = 0;
    if (i < text.size() && text[i] == ',') {
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            if (++decimals > 4) return std::nullopt;
            fraction = fraction * 10 + std::uint64_t(text[i] - '0');
        }
    }
    if (i != text.size() || (!hasWhole && decimals == 0)) return std::nullopt;
    for (int d = decimals; d < 4; ++d) fraction *= 10;
    const std::uint64_t raw = whole * std::uint64_t(Currency::Scale) + fraction;
    if (raw > std::uint64_t(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return Currency::fromRaw(negative ? -std::int64_t(raw) : std::int64_t(raw));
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

std::optional<Currency> Currency::parseUtf8(std::string_view text) {
    if (const auto plain = plainAmount(text)) return plain;
    return fromParsed(br::detail::parseUtf8(text));
}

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
