#pragma once

#include "platform/value/Currency.h"
#include "platform/value/Rounding.h"

#include <QString>
#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

// A count or measure that is no money: kilograms, litres, pieces,
// kilometres, a percentage. A whole number of ten-thousandths, like an
// amount, so that a quantity kept in a currency column moves across unchanged,
// and never a double.
class Quantity {
public:
    static constexpr std::int64_t Scale = Currency::Scale;

    constexpr Quantity() = default;
    static constexpr Quantity fromRaw(std::int64_t tenThousandths) { Quantity q; q.raw_ = tenThousandths; return q; }
    static constexpr Quantity fromUnits(std::int64_t units) { return fromRaw(units * Scale); }
    // A quantity the file keeps in a currency column, and back.
    static constexpr Quantity fromCurrencyColumn(Currency stored) { return fromRaw(stored.raw()); }
    constexpr Currency toCurrencyColumn() const { return Currency::fromRaw(raw_); }
    // A quantity the file keeps in a double column: at most 15 significant
    // digits, halves to even at the fourth decimal. Empty when it is not
    // finite or does not fit.
    static std::optional<Quantity> fromDouble(double value);
    double toDouble() const { return double(raw_) / Scale; }
    // Brazilian number text: "49.950", "2,5", "-1". Empty when it is no number.
    static std::optional<Quantity> parse(const QString& text);
    static std::optional<Quantity> parseUtf8(std::string_view text);

    constexpr std::int64_t raw() const { return raw_; }
    constexpr bool isZero() const { return raw_ == 0; }
    constexpr bool isWhole() const { return raw_ % Scale == 0; }

    Quantity rounded(Rounding rounding) const;
    // "49.950,5": thousands point, decimal comma, halves away from zero.
    QString toString(int decimals, bool grouping = true) const;

    constexpr Quantity operator-() const { return fromRaw(-raw_); }
    constexpr Quantity operator+(Quantity o) const { return fromRaw(raw_ + o.raw_); }
    constexpr Quantity operator-(Quantity o) const { return fromRaw(raw_ - o.raw_); }
    constexpr Quantity& operator+=(Quantity o) { raw_ += o.raw_; return *this; }
    constexpr Quantity& operator-=(Quantity o) { raw_ -= o.raw_; return *this; }

    constexpr auto operator<=>(const Quantity&) const = default;

private:
    std::int64_t raw_ = 0;
};

