#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "platform/value/Exact.h"
#include "platform/value/Quantity.h"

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
    EXPECT_FALSE(Currency::fromUnits(10).dividedBy(Quantity(), Rounding::toCent()).has_value());
}

namespace {

Currency money(const char* text) { return *Currency::parse(text); }
Quantity quantity(const char* text) { return *Quantity::parse(text); }
QString shown(const std::optional<Currency>& c) { return c ? c->toString(4, false) : QStringLiteral("vazio"); }
QString shown(const std::optional<Quantity>& q) { return q ? q->toString(4, false) : QStringLiteral("vazio"); }

}  // namespace

// Each row is a case where a double product, or a double rounded at the
// cent, lands on the other side of a half from the exact figure.
TEST(ExactMoney, ProductsRoundOnceAsTheCallNames) {
    struct Case { const char* amount; const char* factor; const char* toCent; const char* asCurrency; };
    const Case cases[] = {
        {"0,29", "3", "0,8700", "0,8700"},
        {"1.234,565", "1", "1234,5700", "1234,5650"},
        {"-1.234,565", "1", "-1234,5700", "-1234,5650"},
        {"0,0001", "0,5", "0,0000", "0,0000"},      // 0,00005: even stays down
        {"0,0003", "0,5", "0,0000", "0,0002"},      // 0,00015: even goes up
        {"-0,0003", "0,5", "0,0000", "-0,0002"},
        {"0,05", "12,345", "0,6200", "0,6172"},     // 0,61725 to the cent and to even
        {"98.765.432.109,8765", "3", "296296296329,6300", "296296296329,6295"},  // beyond 15 digits
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shown(money(c.amount).times(quantity(c.factor), Rounding::toCent())), c.toCent) << c.amount;
        EXPECT_EQ(shown(money(c.amount).times(quantity(c.factor), Rounding::asCurrency())), c.asCurrency) << c.amount;
    }
}

TEST(ExactMoney, PercentagesRatesPerTonneAndQuotients) {
    // A 33,33 % discount of 0,03 is 0,009999.
    EXPECT_EQ(shown(money("0,03").percent(quantity("33,33"), Rounding::toCent())), "0,0100");
    EXPECT_EQ(shown(money("0,03").percent(quantity("33,33"), Rounding::asCurrency())), "0,0100");
    EXPECT_EQ(shown(money("-10,05").percent(quantity("50"), Rounding::toCent())), "-5,0300");
    EXPECT_EQ(shown(money("-10,05").percent(quantity("50"), Rounding::asCurrency())), "-5,0250");
    // 49.950 kg at 87,35 a tonne, and a freight whose fifth decimal would be
    // rounded twice by way of the fourth: 50,71 a tonne on 12.345 kg is 626,01495.
    EXPECT_EQ(shown((Exact(money("87,35")) * quantity("49.950") / 1000).toCurrency(Rounding::toCent())), "4363,1300");
    EXPECT_EQ(shown((Exact(money("87,35")) * quantity("49.950") / 1000).toCurrency(Rounding::asCurrency())), "4363,1325");
    EXPECT_EQ(shown((Exact(money("50,71")) * quantity("12.345") / 1000).toCurrency(Rounding::toCent())), "626,0100");
    // A percentage of a freight, and what an amount is of it, rounded once.
    const Exact frete = Exact(money("87,35")) * quantity("49.950") / 1000;
    EXPECT_EQ(shown((frete * quantity("12,5") / 100).toCurrency(Rounding::toCent())), "545,3900");
    EXPECT_EQ(shown((Exact(money("1.000")) * 100 / frete).toQuantity(Rounding::toCent())), "22,9200");
    EXPECT_EQ(shown(money("100").dividedBy(quantity("3"), Rounding::toCent())), "33,3300");
    EXPECT_EQ(shown(money("-2").dividedBy(quantity("3"), Rounding::asCurrency())), "-0,6667");
    EXPECT_EQ(shown(money("1").percentOf(money("3"), Rounding::toCent())), "33,3300");
    EXPECT_EQ(shown(money("1").dividedBy(Quantity(), Rounding::toCent())), "vazio");
    EXPECT_EQ(shown(money("1").percentOf(Currency(), Rounding::toCent())), "vazio");
    // A result, or a step on the way, beyond what fits is no amount, never a wrapped one.
    EXPECT_EQ(shown(money("900.000.000.000").times(quantity("900.000.000"), Rounding::toCent())), "vazio");
    EXPECT_EQ(shown((Exact(money("900.000.000.000")) * money("900.000.000.000") * money("900.000.000.000") *
                     money("900.000.000.000") / money("900.000.000.000") / money("900.000.000.000") /
                     money("900.000.000.000"))
                        .toCurrency(Rounding::toCent())),
              "vazio");
}

TEST(Quantity, ReadsShowsAndRoundsWithoutAFloat) {
    struct Case { const char* text; std::optional<qint64> raw; };
    const Case cases[] = {
        {"49.950", 499500000}, {"2,5", 25000}, {"-1", -10000}, {"0,00015", 2}, {"4.9", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto q = Quantity::parse(c.text);
        ASSERT_EQ(q.has_value(), c.raw.has_value()) << c.text;
        if (c.raw) { EXPECT_EQ(q->raw(), *c.raw) << c.text; }
        EXPECT_EQ(Quantity::parseUtf8(c.text).has_value(), c.raw.has_value()) << c.text;
    }
    EXPECT_EQ(quantity("49.950,5").toString(0), "49.951");
    EXPECT_EQ(quantity("-2,5").toString(0), "-3");
    EXPECT_EQ(quantity("2,5").rounded(Rounding::wholeToEven()), quantity("2"));
    EXPECT_EQ(quantity("3,5").rounded(Rounding::wholeToEven()), quantity("4"));
    EXPECT_EQ(quantity("-2,5").rounded(Rounding::whole()), quantity("-3"));
    EXPECT_EQ(Quantity::fromDouble(0.1 + 0.2)->raw(), 3000);
    EXPECT_EQ(Quantity::fromCurrencyColumn(money("12,345")).toCurrencyColumn(), money("12,345"));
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
