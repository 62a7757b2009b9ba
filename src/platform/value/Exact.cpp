/*
 * Does arithmetic on fractions of two 128-bit whole numbers and rounds once, at the end. Amounts
 * and quantities enter as their raw value over their scale, and the operators build their results
 * through the private constructor, which reduces them and keeps the denominator above zero. A step
 * that overflows or divides by zero yields a zero denominator, which later steps carry along, so a
 * caller need only look at the final optional.
 */
#include "platform/value/Exact.h"

#include <cassert>
#include <limits>

namespace {

using Wide = __int128;

constexpr Wide Undefined = 0;

Wide magnitude(Wide v) { return v < 0 ? -v : v; }

// Euclid's algorithm on magnitudes, so the result is never negative. With one argument zero it
// returns the other, and it is zero only when both are.
Wide greatestCommonDivisor(Wide a, Wide b) {
    a = magnitude(a);
    b = magnitude(b);
    while (b != 0) {
        const Wide r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// The builtins return true on overflow; the negation makes true mean that `out` holds the exact
// result.
bool multiply(Wide a, Wide b, Wide* out) { return !__builtin_mul_overflow(a, b, out); }
bool add(Wide a, Wide b, Wide* out) { return !__builtin_add_overflow(a, b, out); }

Wide powerOfTen(int exponent) {
    Wide p = 1;
    for (int i = 0; i < exponent; ++i) p *= 10;
    return p;
}

// numerator / denominator (denominator above zero) to the nearest whole number.
Wide roundedQuotient(Wide numerator, Wide denominator, Rounding::Half half) {
    Wide quotient = numerator / denominator;
    // Division truncates toward zero, so the rest is compared by magnitude, doubled to avoid a
    // fraction. For 5/2 the quotient is 2 and the doubled rest equals the denominator: away from
    // zero gives 3, to even stays at 2.
    const Wide twiceRest = magnitude(numerator % denominator) * 2;
    const bool up = twiceRest > denominator ||
                    (twiceRest == denominator && (half == Rounding::Half::AwayFromZero || quotient % 2 != 0));
    // The sign comes from the numerator because the quotient may be 0, as for -1/2, which becomes
    // -1 away from zero.
    if (up) quotient += numerator < 0 ? -1 : 1;
    return quotient;
}

}  // namespace

Exact::Exact(Currency amount) : Exact(amount.raw(), Currency::Scale) {}

Exact::Exact(Quantity quantity) : Exact(quantity.raw(), Quantity::Scale) {}

Exact::Exact(std::int64_t whole) : numerator_(whole), denominator_(1) {}

// Kept in lowest terms, so that a chain of products and quotients stays as
// small as its value allows.
Exact::Exact(Wide numerator, Wide denominator) {
    if (denominator == Undefined) {
        denominator_ = Undefined;
        return;
    }
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // A zero numerator gives the denominator as divisor, so zero is stored as 0/1.
    const Wide divisor = greatestCommonDivisor(numerator, denominator);
    numerator_ = numerator / divisor;
    denominator_ = denominator / divisor;
}

Exact operator*(Exact a, Exact b) {
    if (!a.isDefined() || !b.isDefined()) return Exact(0, Undefined);
    // Crosswise first, (a/b)(c/d) = (a/d)(c/b): the denominators are above
    // zero, so neither divisor is zero.
    const Wide g1 = greatestCommonDivisor(a.numerator_, b.denominator_);
    const Wide g2 = greatestCommonDivisor(b.numerator_, a.denominator_);
    Wide numerator = 0, denominator = 0;
    // For 3/2 times 2/3 the divisors are 3 and 2, leaving 1/1, so overflow is tested on factors
    // already reduced.
    if (!multiply(a.numerator_ / g1, b.numerator_ / g2, &numerator) ||
        !multiply(a.denominator_ / g2, b.denominator_ / g1, &denominator))
        return Exact(0, Undefined);
    return Exact(numerator, denominator);
}

Exact operator/(Exact a, Exact b) {
    // A zero divisor is caught here; an undefined `a` is caught by the product.
    if (!b.isDefined() || b.numerator_ == 0) return Exact(0, Undefined);
    return a * Exact(b.denominator_, b.numerator_);
}

Exact operator+(Exact a, Exact b) {
    if (!a.isDefined() || !b.isDefined()) return Exact(0, Undefined);
    Wide left = 0, right = 0, numerator = 0, denominator = 0;
    if (!multiply(a.numerator_, b.denominator_, &left) || !multiply(b.numerator_, a.denominator_, &right) ||
        !add(left, right, &numerator) || !multiply(a.denominator_, b.denominator_, &denominator))
        return Exact(0, Undefined);
    return Exact(numerator, denominator);
}

Exact operator-(Exact a, Exact b) { return a + Exact(-b.numerator_, b.denominator_); }

std::optional<std::int64_t> Exact::tenThousandths(Rounding rounding) const {
    assert(rounding.decimals >= 0 && rounding.decimals <= 4);
    if (!isDefined()) return std::nullopt;
    Wide scaled = 0;
    if (!multiply(numerator_, powerOfTen(rounding.decimals), &scaled)) return std::nullopt;
    Wide raw = 0;
    // Rounded at the asked decimals, then scaled up to ten-thousandths: 1/3 at two decimals is
    // 100/3, rounded to 33, then 3300.
    if (!multiply(roundedQuotient(scaled, denominator_, rounding.half), powerOfTen(4 - rounding.decimals), &raw))
        return std::nullopt;
    // The range is checked while still 128 bits wide, before the narrowing cast.
    if (raw > std::numeric_limits<std::int64_t>::max() || raw < std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return std::int64_t(raw);
}

std::optional<Currency> Exact::toCurrency(Rounding rounding) const {
    const auto raw = tenThousandths(rounding);
    return raw ? std::optional<Currency>(Currency::fromRaw(*raw)) : std::nullopt;
}

std::optional<Quantity> Exact::toQuantity(Rounding rounding) const {
    const auto raw = tenThousandths(rounding);
    return raw ? std::optional<Quantity>(Quantity::fromRaw(*raw)) : std::nullopt;
}
