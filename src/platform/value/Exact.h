#pragma once

#include "platform/value/Currency.h"
#include "platform/value/Quantity.h"
#include "platform/value/Rounding.h"

#include <cstdint>
#include <optional>

// A product or quotient of amounts, quantities and whole numbers kept exact,
// as a fraction of two 128-bit whole numbers, until it is rounded once into
// an amount or a quantity: a freight of kilograms at a rate per tonne, a
// percentage of it, what one amount is of another. A step that would not fit,
// or a division by zero, leaves it undefined, and its rounding gives nothing.
class Exact {
public:
    Exact(Currency amount);
    Exact(Quantity quantity);
    Exact(std::int64_t whole);

    friend Exact operator*(Exact a, Exact b);
    friend Exact operator/(Exact a, Exact b);
    friend Exact operator+(Exact a, Exact b);
    friend Exact operator-(Exact a, Exact b);

    bool isDefined() const { return denominator_ != 0; }
    std::optional<Currency> toCurrency(Rounding rounding) const;
    std::optional<Quantity> toQuantity(Rounding rounding) const;

private:
    Exact(__int128 numerator, __int128 denominator);
    // The value in ten-thousandths at the rounding's decimals.
    std::optional<std::int64_t> tenThousandths(Rounding rounding) const;

    __int128 numerator_ = 0;
    __int128 denominator_ = 1;  // above zero; zero when undefined
};
