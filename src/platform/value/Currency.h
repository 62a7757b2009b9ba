#pragma once

#include "platform/value/Rounding.h"

#include <QMetaType>
#include <QString>
#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

class Quantity;

// Money as the office counts it: a whole number of ten-thousandths of a real,
// never a double, so sums of thousands of entries come out to the cent.
class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromRaw(std::int64_t tenThousandths) { Currency c; c.raw_ = tenThousandths; return c; }
    static constexpr Currency fromUnits(std::int64_t reais) { return fromRaw(reais * Scale); }
    // Converting to currency rounds halves to even at the fourth decimal.
    // Empty when the value is not finite or does not fit.
    static std::optional<Currency> fromDouble(double value);
    // Brazilian amount text: "1.234,56", "-12,5", "1234". Empty when it is no number.
    static std::optional<Currency> parse(const QString& text);
    // The same from UTF-8 bytes, as the database file holds text.
    static std::optional<Currency> parseUtf8(std::string_view text);

    constexpr std::int64_t raw() const { return raw_; }
    double toDouble() const { return double(raw_) / Scale; }
    constexpr bool isZero() const { return raw_ == 0; }

    // Rounded to the given decimals, halves away from zero (as amounts are shown).
    Currency rounded(int decimals) const;
    // "1.234,56": thousands point, decimal comma, halves away from zero.
    QString toString(int decimals = 2, bool grouping = true) const;

    constexpr Currency operator-() const { return fromRaw(-raw_); }
    constexpr Currency operator+(Currency o) const { return fromRaw(raw_ + o.raw_); }
    constexpr Currency operator-(Currency o) const { return fromRaw(raw_ - o.raw_); }
    constexpr Currency& operator+=(Currency o) { raw_ += o.raw_; return *this; }
    constexpr Currency& operator-=(Currency o) { raw_ -= o.raw_; return *this; }
    constexpr Currency operator*(std::int64_t n) const { return fromRaw(raw_ * n); }
    // Exact products and quotients, rounded once as the call names: empty when
    // the result does not fit or the divisor is zero. Longer chains (a rate
    // per tonne, a percentage of a product) go through `Exact`.
    // The amount times a quantity: a unit price times the pieces.
    std::optional<Currency> times(Quantity quantity, Rounding rounding) const;
    // `percent` percent of the amount: a discount, a tax at its rate.
    std::optional<Currency> percent(Quantity percent, Rounding rounding) const;
    // The amount per unit of a quantity: the value of a kilo of goods.
    std::optional<Currency> dividedBy(Quantity quantity, Rounding rounding) const;
    // What the amount is of `whole`, in percent.
    std::optional<Quantity> percentOf(Currency whole, Rounding rounding) const;

    constexpr auto operator<=>(const Currency&) const = default;

private:
    std::int64_t raw_ = 0;
};

Q_DECLARE_METATYPE(Currency)
