#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"

#include <gtest/gtest.h>

TEST(Currency, ParsesOfficeTextAndRoundsHalvesToEvenAtFourDecimals) {
    struct Case { const char* text; std::optional<qint64> raw; };
    const Case cases[] = {
        {"1.234,56", 12345600}, {"-12,5", -125000}, {"0,00005", 0}, {"0,00015", 2}, {"0,00025", 2},
        {" 7 ", 70000}, {"1,5E3", 15000000}, {"", std::nullopt}, {"abc", std::nullopt}, {"1,2,3", std::nullopt},
        {"99999999999999999", std::nullopt}, {"999.999.999.999.999", std::nullopt},
        {"922.337.203.685.477,5807", 9223372036854775807}, {"955.86", std::nullopt}, {"4.9", std::nullopt},
        {".5", std::nullopt}, {"1.2345", std::nullopt}, {"12.345,6", 123456000}, {"٣٤", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto money = Currency::parse(c.text);
        ASSERT_EQ(money.has_value(), c.raw.has_value()) << c.text;
        if (c.raw) { EXPECT_EQ(money->raw(), *c.raw) << c.text; }
    }
}

TEST(Currency, ShowsWithHalvesAwayFromZero) {
    struct Case { qint64 raw; int decimals; const char* shown; };
    const Case cases[] = {
        {12345600, 2, "1.234,56"}, {50, 2, "0,01"}, {-50, 2, "-0,01"}, {49, 2, "0,00"},
        {-49, 2, "0,00"}, {10000000000000, 2, "1.000.000.000,00"}, {25000, 0, "3"},
    };
    for (const auto& c : cases) EXPECT_EQ(Currency::fromRaw(c.raw).toString(c.decimals), c.shown) << c.raw;
    EXPECT_EQ(Currency::fromDouble(0.1 + 0.2)->raw(), 3000);
    EXPECT_FALSE(Currency::fromDouble(1e300).has_value());
    EXPECT_FALSE(Currency::fromUnits(10).dividedBy(0).has_value());
}

TEST(BrazilianText, NumbersAndDates) {
    EXPECT_EQ(br::parseNumber("1.234,5"), 1234.5);
    EXPECT_FALSE(br::parseNumber("12a").has_value());
    EXPECT_EQ(br::formatNumber(2.675, 2), "2,68");
    EXPECT_EQ(br::formatNumber(-1234567.5, 0), "-1.234.568");
    EXPECT_EQ(br::formatGeneral(1234.5), "1234,5");

    Clock::fix(QDateTime(QDate(2026, 12, 16), QTime(10, 0)));
    struct Case { const char* text; QDate date; };
    const Case cases[] = {
        {"05/03/09", QDate(2009, 3, 5)}, {"5/3/1999", QDate(1999, 3, 5)}, {"05/03/30", QDate(1930, 3, 5)},
        {"05/03/29", QDate(2029, 3, 5)}, {"05/03", QDate(2026, 3, 5)}, {"31/02/2009", QDate()}, {"abc", QDate()},
        {"17/11/202", QDate()}, {"17/11/2020", QDate(2020, 11, 17)},
        {" 5.3.9 ", QDate(2009, 3, 5)}, {"\t05-03-2009\n", QDate(2009, 3, 5)}, {"5/3-1999", QDate(1999, 3, 5)},
        {"05/03/", QDate()}, {"05/03/20201", QDate()}, {"123/4/2009", QDate()}, {"5/3/2009x", QDate()},
        {"5 /3/2009", QDate()}, {"/3/2009", QDate()}, {"05/03/0050", QDate()}, {"", QDate()},
        {"\u0665/3/2009", QDate()},
    };
    for (const auto& c : cases) EXPECT_EQ(br::parseDate(c.text).value_or(QDate()), c.date) << c.text;
    Clock::release();
}
