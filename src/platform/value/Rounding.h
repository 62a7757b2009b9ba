#pragma once

// How a product or quotient that falls between two amounts (or quantities)
// becomes one of them: to how many decimals, and which way an exact half goes.
// Every such computation names its rounding where it is made.
struct Rounding {
    enum class Half { AwayFromZero, ToEven };

    int decimals = 2;  // 0 to 4
    Half half = Half::AwayFromZero;

    // To the cent, halves away from zero: as the office rounds amounts on paper.
    static constexpr Rounding toCent() { return {2, Half::AwayFromZero}; }
    // To the fourth decimal, halves to even: as a number converted to the
    // currency type is rounded.
    static constexpr Rounding asCurrency() { return {4, Half::ToEven}; }
    // To a whole number, halves to the even neighbour.
    static constexpr Rounding wholeToEven() { return {0, Half::ToEven}; }
    // To a whole number, halves away from zero.
    static constexpr Rounding whole() { return {0, Half::AwayFromZero}; }
};
