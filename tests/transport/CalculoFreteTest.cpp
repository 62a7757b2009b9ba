/*
 * Exercises the freight arithmetic through plain functions, with no window or database. Amounts
 * and quantities are written as text with a decimal comma, parsed by small helpers and handed to
 * the frete functions; the result is turned back into text, so each expectation reads like a
 * figure on screen. A computation that gives no result reads "vazio", which lets it share a table
 * with ordinary amounts.
 */
#include "Impressao.h"

#include "platform/value/Quantity.h"
#include "transport/CalculoFrete.h"

#include <gtest/gtest.h>

namespace {

// The parse result is dereferenced unchecked, so the literal must be a valid amount; the same
// holds for quantities below.
Currency c(const char* texto) { return *Currency::parse(QString::fromUtf8(texto)); }

Quantity q(const char* texto) { return *Quantity::parse(QString::fromUtf8(texto)); }

QString t(const std::optional<Currency>& valor) { return valor ? frete::texto(*valor) : QStringLiteral("vazio"); }
QString t(const std::optional<Quantity>& numero) { return numero ? frete::texto(*numero) : QStringLiteral("vazio"); }

// One row of the table: the computation is kept as a function, so it runs inside the loop and a
// failure is reported under the row's name.
struct Caso {
    const char* nome;
    std::function<QString()> conta;
    const char* esperado;
};

}  // namespace

// Every computation rounds once, to the cent, halves away from zero, from the
// exact product: 25.000 x 40,126 / 1000 is 1.003,15 and not a cent less.
TEST(CalculoFrete, EachComputationRoundsItsExactResultToTheCent) {
    // Rates are per 1000 units of quantity. An advance of 50 % on 30000 at 80 is 30000 x 80 / 1000
    // = 2.400,00, halved to 1.200,00. The insurance comes off before the commission: 10 % of 1000
    // - 200 is 80,00. A zero freight or base gives no percentage, as does a result too large for
    // an amount.
    const Caso casos[] = {
        {"freight of the trip", [] { return t(frete::freteDoMotorista(q("25000"), c("40"))); }, "1.000,00"},
        {"freight with a rate of three decimals", [] { return t(frete::freteDoMotorista(q("25000"), c("40,126"))); },
         "1.003,15"},
        {"a half cent goes up", [] { return t(frete::freteDoMotorista(q("1000"), c("0,005"))); }, "0,01"},
        {"a half cent below zero goes down", [] { return t(frete::freteDoMotorista(q("-1000"), c("0,005"))); }, "-0,01"},
        {"advance from its percentage", [] { return t(frete::parteDoFrete(q("50"), q("30000"), c("80"))); }, "1.200,00"},
        {"insurance of half a percent", [] { return t(frete::parteDoFrete(q("0,5"), q("25000"), c("40"))); }, "5,00"},
        {"percentage of an advance", [] { return t(frete::percentualDoFrete(c("600"), q("25000"), c("40"))); }, "60,00"},
        {"percentage just above the freight",
         [] { return t(frete::percentualDoFrete(c("1000,1"), q("25000"), c("40"))); }, "100,01"},
        {"percentage of a trip without freight", [] { return t(frete::percentualDoFrete(c("600"), q("0"), c("40"))); },
         "vazio"},
        {"freight by tariff", [] { return t(frete::freteDaTarifa(q("12500"), c("45"))); }, "562,50"},
        {"freight by a tariff of two decimals", [] { return t(frete::freteDaTarifa(q("1000"), c("12,35"))); }, "12,35"},
        {"ICMS of a base", [] { return t(frete::parteDe(c("1000"), q("12"))); }, "120,00"},
        {"rate of an ICMS", [] { return t(frete::percentualDe(c("150"), c("1000"))); }, "15,00"},
        {"rate on a zero base", [] { return t(frete::percentualDe(c("150"), c("0"))); }, "vazio"},
        {"commission without insurance", [] { return t(frete::comissao(q("10"), c("1000"), c("0"))); }, "100,00"},
        {"commission less the insurance", [] { return t(frete::comissao(q("10"), c("1000"), c("200"))); }, "80,00"},
        {"a quantity beyond 32 bits", [] { return t(frete::freteDoMotorista(q("9999999999"), c("1"))); },
         "10.000.000,00"},
        {"a result beyond any amount",
         [] { return t(frete::parteDoFrete(q("99999"), q("9999999999"), c("999999999999"))); }, "vazio"},
    };
    for (const Caso& caso : casos) EXPECT_EQ(caso.conta(), QString::fromUtf8(caso.esperado)) << caso.nome;
}

TEST(CalculoFrete, APercentageAboveOneHundredCountsAsShownWithTwoDecimals) {
    // The percentage is rounded to two decimals before it is compared: 100,004 becomes 100,00 and
    // passes, 100,005 becomes 100,01 and is above.
    EXPECT_FALSE(frete::acimaDeCem(q("100")));
    EXPECT_FALSE(frete::acimaDeCem(q("100,004")));
    EXPECT_TRUE(frete::acimaDeCem(q("100,005")));
    EXPECT_TRUE(frete::acimaDeCem(q("150")));
}

TEST(CalculoFrete, AQuantityIsAWholeNumberOfKilograms) {
    // The point separates thousands and the comma decimals, so "25.000" is twenty-five thousand,
    // while 12,5 rounds up to 13.
    EXPECT_EQ(t(frete::quantidade("25.000")), "25.000,00");
    EXPECT_EQ(t(frete::quantidade("12,5")), "13,00");
    EXPECT_EQ(t(frete::quantidade("")), "vazio");
    EXPECT_EQ(t(Currency::parse("1.234,5")), "1.234,50");
}
