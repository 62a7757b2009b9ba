/*
 * Checks the writing of an amount in Portuguese words, from one cent up to 9.999.999,99. Tables of
 * amounts cover the wording and the limits; single tests cover the kinds of input accepted and the
 * form without the currency name. Whatever cannot be written gives an empty text, not an error.
 */
#include "core/Extenso.h"

#include "platform/value/Currency.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// The parsed result is an optional that is dereferenced at once, so the text must be a number,
// with points for thousands and a comma for decimals.
QVariant money(const char* text) { return QVariant::fromValue(*Currency::parse(text)); }

struct WordsCase {
    const char* valor;
    QString esperado;
};

class ValorPorExtensoTest : public ::testing::TestWithParam<WordsCase> {};

TEST_P(ValorPorExtensoTest, WritesTheAmount) {
    const WordsCase& c = GetParam();
    EXPECT_EQ(ValorPorExtenso(money(c.valor)), c.esperado) << c.valor;
}

// Exactly 100 is cem, and cento with anything after it. The word de follows the millions only when
// no thousands or units come after: 2.000.000,01 keeps it, 1.001.000 does not. Amounts are rounded
// to the cent first, so 12,345 is read as 12,35 and 0,9999 becomes one whole real.
INSTANTIATE_TEST_SUITE_P(
    Amounts, ValorPorExtensoTest,
    ::testing::Values(
        WordsCase{"1", "Um real"},
        WordsCase{"0,01", "Um centavo"},
        WordsCase{"0,50", "Cinqüenta centavos"},
        WordsCase{"0,15", "Quinze centavos"},
        WordsCase{"10", "Dez reais"},
        WordsCase{"21", "Vinte e um reais"},
        WordsCase{"100", "Cem reais"},
        WordsCase{"101", "Cento e um reais"},
        WordsCase{"115", "Cento e quinze reais"},
        WordsCase{"120", "Cento e vinte reais"},
        WordsCase{"200", "Duzentos reais"},
        WordsCase{"1.000", "Um mil reais"},
        WordsCase{"1.100", "Um mil, cem reais"},
        WordsCase{"100.000", "Cem mil reais"},
        WordsCase{"1.000.000", "Um milhão de reais"},
        WordsCase{"2.000.000", "Dois milhões de reais"},
        WordsCase{"1.001.000", "Um milhão, um mil reais"},
        WordsCase{"1.000.001", "Um milhão um reais"},
        WordsCase{"2.000.000,01", "Dois milhões de reais e um centavo"},
        WordsCase{"12,05", "Doze reais e cinco centavos"},
        WordsCase{"1,01", "Um real e um centavo"},
        WordsCase{"1.234.567,89",
                  "Um milhão, duzentos e trinta e quatro mil, quinhentos e sessenta e sete reais e oitenta e nove "
                  "centavos"},
        WordsCase{"9.999.999,99",
                  "Nove milhões, novecentos e noventa e nove mil, novecentos e noventa e nove reais e noventa e nove "
                  "centavos"},
        WordsCase{"12,345", "Doze reais e trinta e cinco centavos"},
        WordsCase{"0,9999", "Um real"}));

// The upper limit is tested on the amount before rounding: 9.999.999,991 would round down to
// 9.999.999,99 and is still refused.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, ValorPorExtensoTest,
    ::testing::Values(WordsCase{"0", ""}, WordsCase{"-5", ""}, WordsCase{"-0,01", ""},
                      WordsCase{"10.000.000", ""}, WordsCase{"9.999.999,991", ""},
                      // Less than half a cent has no words.
                      WordsCase{"0,004", ""}));

// Whole numbers, doubles and typed text all arrive as a QVariant, and text is read with the point
// as thousands mark: 1.100,10 is eleven hundred and ten cents.
TEST(ValorPorExtensoEntradaTest, TakesNumbersOfAnyKind) {
    EXPECT_EQ(ValorPorExtenso(21), "Vinte e um reais");
    EXPECT_EQ(ValorPorExtenso(1234.5), "Um mil, duzentos e trinta e quatro reais e cinqüenta centavos");
    EXPECT_EQ(ValorPorExtenso(QString("1.100,10")), "Um mil, cem reais e dez centavos");
}

// A date counts as no number here, like Null, plain words and empty text.
TEST(ValorPorExtensoEntradaTest, NoNumberGivesEmptyText) {
    EXPECT_EQ(ValorPorExtenso(QVariant()), "");
    EXPECT_EQ(ValorPorExtenso(QString("abc")), "");
    EXPECT_EQ(ValorPorExtenso(QString("")), "");
    EXPECT_EQ(ValorPorExtenso(QDate(2009, 3, 5)), "");
}

// Only real and reais are dropped. The de after a round million and the word centavos stay, so a
// caller that adds its own unit has to allow for them.
TEST(ValorPorExtensoEntradaTest, WithoutCurrencyWordsOnlyTheNumberIsWritten) {
    EXPECT_EQ(ValorPorExtenso(money("21"), false), "Vinte e um");
    EXPECT_EQ(ValorPorExtenso(money("1.000.000"), false), "Um milhão de");
    EXPECT_EQ(ValorPorExtenso(money("0,05"), false), "Cinco centavos");
    EXPECT_EQ(ValorPorExtenso(money("2,05"), false), "Dois e cinco centavos");
}

}  // namespace
