/*
 * Checks the formatting of values for screens and reports, mostly through tables of input, format
 * and expected text. FormataCampo follows a format string, AplicaMascara lays digits into a mask
 * chosen by number, and QuebraTexto splits a line in two; the rest covers typed dates, the ends of
 * a month and typed amounts. Output is Brazilian throughout: point for thousands, comma for
 * decimals, day before month.
 */
#include "core/Formatacao.h"

#include "platform/value/Clock.h"
#include "platform/value/Currency.h"

#include <QDateTime>
#include <QTime>
#include <gtest/gtest.h>

namespace {

// The text has to parse, since the optional is dereferenced directly. Currency keeps four
// decimals, which the 12,3456 case relies on.
QVariant money(const char* text) { return QVariant::fromValue(*Currency::parse(text)); }

// The value stays a QVariant because its type counts: the same call has to handle Null, text,
// numbers and dates.
struct FormatCase {
    const char* name;
    QVariant valor;
    QString formato;
    QString esperado;
};

class FormataCampoTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormataCampoTest, FormatsAsShown) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormataCampo(c.valor, c.formato), c.esperado) << c.name;
}

// Null and blank text count as zero once there is a format, even the text format &, and give an
// empty text only without one.
INSTANTIATE_TEST_SUITE_P(
    Empty, FormataCampoTest,
    ::testing::Values(FormatCase{"null without format", QVariant(), {}, ""},
                      FormatCase{"null amount", QVariant(), "##,##0.00", "0,00"},
                      FormatCase{"blank amount", QString("   "), "##,##0.00", "0,00"},
                      FormatCase{"blank weight", QString(""), "##,###0", "0"},
                      FormatCase{"null through #0", QVariant(), "#0", "0"},
                      FormatCase{"null as text", QVariant(), "&", "0"}));

// Halves go away from zero, as in -0.125 to -0,13. The double 2.675 lies slightly below its
// decimal reading and must still give 2,68. A comma among the places turns on grouping by
// thousands wherever it stands, so ##,###0 gives 27.000. Extra digits are never cut, an empty zero
// section falls back to the first one, and an optional decimal that is absent leaves its comma
// behind: 1.234,
INSTANTIATE_TEST_SUITE_P(
    Numbers, FormataCampoTest,
    ::testing::Values(
        FormatCase{"thousands and cents", money("1234,56"), "##,###,##0.00", "1.234,56"},
        FormatCase{"millions", 1234567.891, "###,###,##0.00", "1.234.567,89"},
        FormatCase{"grouping without decimals", 27000, "##,###0", "27.000"},
        FormatCase{"more digits than places", 123456789, "##0", "123456789"},
        FormatCase{"more digits than grouped places", 123456789, "##,##0", "123.456.789"},
        FormatCase{"half cent up", money("2,345"), "##0.00", "2,35"},
        FormatCase{"half of a double up", 2.675, "0.00", "2,68"},
        FormatCase{"negative half away from zero", -0.125, "0.00", "-0,13"},
        FormatCase{"whole half up", 2.5, "0", "3"},
        FormatCase{"zero code places", 7, "0000", "0007"},
        FormatCase{"code typed as text", QString("42"), "000", "042"},
        FormatCase{"typed amount text", QString("1.234,5"), "##,##0.00", "1.234,50"},
        FormatCase{"four decimals", money("12,3456"), "#,##0.0000", "12,3456"},
        FormatCase{"no integer zero place", 0.5, "#.00", ",50"},
        FormatCase{"optional decimals", 1.5, "##,###,###.##", "1,5"},
        FormatCase{"optional decimals of a whole", 1234, "##,###,###.##", "1.234,"},
        FormatCase{"negative thousands", -1234.5, "##,##0.00", "-1.234,50"},
        FormatCase{"tiny negative shows no sign", -0.001, "0.00", "0,00"},
        FormatCase{"zero section", 0, "##,##0.00;;;0", "0,00"},
        FormatCase{"negative section", -5, "0;(0)", "(5)"},
        FormatCase{"literal text kept", 12, "0\" Kgs\"", "12 Kgs"},
        FormatCase{"text that is no number", QString("Rua A"), "0000", "Rua A"},
        FormatCase{"yes", true, "0", "-1"}));

// mm means the month except after the hours, where it means minutes. Weeks start on Sunday and 1
// January lies in week 1, so Saturday 3 January 2009 is still in week 1 and Sunday the 4th opens
// week 2. Text placeholders fill from the right and the surplus goes in front: abcde in &&-&& puts
// de after the dash, bc before it and the a ahead of them.
INSTANTIATE_TEST_SUITE_P(
    DatesAndText, FormataCampoTest,
    ::testing::Values(
        FormatCase{"date", QDate(2009, 3, 5), "dd/mm/yyyy", "05/03/2009"},
        FormatCase{"upper-case date format", QDate(2009, 3, 5), "DD/MM/YYYY", "05/03/2009"},
        FormatCase{"short year", QDate(2009, 3, 5), "dd/mm/yy", "05/03/09"},
        FormatCase{"report formula date", QDate(2009, 3, 5), "yyyy, mm, dd", "2009, 03, 05"},
        FormatCase{"month name", QDate(2009, 3, 5), "mmmm/yyyy", "março/2009"},
        FormatCase{"weekday name", QDate(2009, 3, 5), "dd/mm/yyyy, dddd", "05/03/2009, quinta-feira"},
        FormatCase{"short names", QDate(2009, 3, 5), "ddd d mmm", "qui 5 mar"},
        FormatCase{"date typed as text", QString("5/3/09"), "dd/mm/yyyy", "05/03/2009"},
        FormatCase{"minutes after hours", QDateTime(QDate(2009, 3, 5), QTime(8, 7, 6)), "hh:mm:ss", "08:07:06"},
        FormatCase{"minutes with n", QDateTime(QDate(2009, 3, 5), QTime(14, 30)), "dd/mm hh:nn", "05/03 14:30"},
        FormatCase{"weekday number, Sunday first", QDate(2009, 3, 8), "w", "1"},
        FormatCase{"week of 1 January is the first", QDate(2009, 1, 3), "ww", "1"},
        FormatCase{"week starts on Sunday", QDate(2009, 1, 4), "ww", "2"},
        FormatCase{"text that is no date", QString("abc"), "dd/mm/yyyy", "abc"},
        FormatCase{"amount as text", money("1234,50"), "&", "1234,5"},
        FormatCase{"date as text", QDate(2009, 3, 5), {}, "05/03/2009"},
        FormatCase{"double as text", 0.1, {}, "0,1"},
        FormatCase{"text placeholders fill from the right", QString("ab"), "@@@@", "  ab"},
        FormatCase{"text longer than placeholders", QString("abcde"), "&&-&&", "abc-de"}));

struct MaskCase {
    QVariant valor;
    int tipo;
    QString esperado;
};

class AplicaMascaraTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(AplicaMascaraTest, LaysDigitsIntoTheMask) {
    const MaskCase& c = GetParam();
    EXPECT_EQ(AplicaMascara(c.valor, c.tipo), c.esperado) << c.valor.toString().toStdString() << " kind " << c.tipo;
}

// Text that already carries its mask comes back unchanged, and places without a digit show an
// underscore. In kind 4 a character that is no digit still uses up a place, so 12a4 gives
// 12_4-____. Kind 6 takes a date, a short typed date or eight bare digits, kind 7 passes the text
// through, and kinds 3 and 9 give an empty text.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AplicaMascaraTest,
    ::testing::Values(MaskCase{QString("52998224725"), 1, "529.982.247-25"},
                      MaskCase{QString("529.982.247-25"), 1, "529.982.247-25"},
                      MaskCase{QString("123"), 1, "123.___.___-__"},
                      MaskCase{QString("11222333000181"), 0, "11.222.333/0001-81"},
                      MaskCase{QString("11.222.333/0001-81"), 0, "11.222.333/0001-81"},
                      MaskCase{QString(""), 0, "__.___.___/____-__"},
                      MaskCase{QString("   "), 2, "(__)____-____"},
                      MaskCase{QString("1433221100"), 2, "(14)3322-1100"},
                      MaskCase{QString("(14)3322-1100"), 2, "(14)3322-1100"},
                      MaskCase{QString("12 34"), 4, "12_3-4___"},
                      MaskCase{QString("12a4"), 4, "12_4-____"},
                      MaskCase{QString("017400000"), 5, "017.400-000"},
                      MaskCase{QDate(2009, 3, 5), 6, "05/03/2009"},
                      MaskCase{QString("5/3/09"), 6, "05/03/2009"},
                      MaskCase{QString("05032009"), 6, "05/03/2009"},
                      MaskCase{QString("1234"), 8, "12:34"},
                      MaskCase{QString("12:34"), 8, "12:34"},
                      MaskCase{QString("12:34"), 4, "12_3-4___"},
                      MaskCase{QString("Entregar cedo"), 7, "Entregar cedo"},
                      MaskCase{QVariant(), 7, ""},
                      MaskCase{QString("52998224725"), 3, ""},
                      MaskCase{QString("52998224725"), 9, ""},
                      MaskCase{QVariant(), 1, "___.___.___-__"},
                      MaskCase{QVariant(), 6, "__/__/____"}));

struct SplitCase {
    QString texto;
    int posicao;
    QString parte1;
    QString parte2;
};

class QuebraTextoTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(QuebraTextoTest, SplitsAtTheLastBlank) {
    const SplitCase& c = GetParam();
    // Both parts start with old text, so a part that the split leaves unset shows up as a failure.
    QString parte1 = "old";
    QString parte2 = "old";
    QuebraTexto(c.texto, parte1, parte2, c.posicao);
    EXPECT_EQ(parte1, c.parte1) << c.texto.toStdString() << " at " << c.posicao;
    EXPECT_EQ(parte2, c.parte2) << c.texto.toStdString() << " at " << c.posicao;
}

// posicao is the greatest length of the first part, and the blank stays at its end. For "Cento e
// vinte reais" at 12, the first 12 characters are "Cento e vint", whose last blank is the 8th, so
// the cut falls after it. A text that would fit whole is still split at its last blank, as at 7.
// Joined again, the two parts give the original text.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuebraTextoTest,
    ::testing::Values(SplitCase{"abc def", 5, "abc ", "def"},
                      SplitCase{"abc def", 7, "abc ", "def"},
                      SplitCase{"abc def", 4, "abc ", "def"},
                      SplitCase{"abc def", 3, "abc", " def"},
                      SplitCase{"abc", 10, "abc", ""},
                      SplitCase{"", 5, "", ""},
                      SplitCase{"Cento e vinte reais", 12, "Cento e ", "vinte reais"},
                      // A word longer than the line is cut at the line's end.
                      SplitCase{"abcdefgh ij", 5, "abcde", "fgh ij"},
                      SplitCase{"abc", 0, "", "abc"}));

// A day that does not exist, such as 31/02, gives Null and does not roll over into March; so does
// the blank date mask.
TEST(DataOuNuloTest, GivesTheDateOrNull) {
    EXPECT_EQ(DataOuNulo("05/03/2009"), QVariant(QDate(2009, 3, 5)));
    EXPECT_EQ(DataOuNulo("5/3/09"), QVariant(QDate(2009, 3, 5)));
    EXPECT_TRUE(DataOuNulo("31/02/2009").isNull());
    EXPECT_TRUE(DataOuNulo("").isNull());
    EXPECT_TRUE(DataOuNulo("__/__/____").isNull());
    EXPECT_TRUE(DataOuNulo("abc").isNull());
}

TEST(DataOuNuloTest, DayAndMonthTakeTheCurrentYear) {
    // The clock is fixed so that the missing year is 2011 whenever the test runs, and released
    // afterwards because later tests share it. The EXPECT in between does not leave the test on
    // failure, so the release is still reached.
    Clock::fix(QDateTime(QDate(2011, 6, 20), QTime(10, 0)));
    EXPECT_EQ(DataOuNulo("05/03"), QVariant(QDate(2011, 3, 5)));
    Clock::release();
}

TEST(DiasDoMesTest, FirstAndLastDayOfTheMonth) {
    // 2008 is a leap year, and from whichever day of February the answer is the 29th, the 29th
    // itself included.
    for (int day = 1; day <= 29; ++day) EXPECT_EQ(UltimoDiaMes(QDate(2008, 2, day)), QDate(2008, 2, 29));
    EXPECT_EQ(UltimoDiaMes(QDate(2009, 2, 10)), QDate(2009, 2, 28));
    EXPECT_EQ(UltimoDiaMes(QDate(2009, 4, 30)), QDate(2009, 4, 30));
    EXPECT_EQ(UltimoDiaMes(QDate(2009, 12, 1)), QDate(2009, 12, 31));
    EXPECT_EQ(PrimeiroDiaMes(QDate(2009, 3, 17)), QDate(2009, 3, 1));
    EXPECT_EQ(PrimeiroDiaMes(QDate(2009, 3, 1)), QDate(2009, 3, 1));
}

// A typed amount laid out digit by digit: a figure beyond what a double holds
// keeps its cents, and text that is no amount is told apart.
TEST(ValorNoFormatoTest, LaysOutTheAmountTypedOrTellsItIsNone) {
    struct Caso {
        const char* digitado;
        const char* formato;
        // An empty optional means that the text is no amount, which an empty string could not say
        // as clearly.
        std::optional<QString> esperado;
    };
    // The 922 trillion figure has 17 digits, more than a double keeps reliably, so its cents
    // survive only if the amount never passes through one. Halves go away from zero here too:
    // 1.234,565 gives 1.234,57.
    const Caso casos[] = {
        {"1234,5", "##,##0.00", "1.234,50"},
        {"1234,5", "#######0.00", "1234,50"},
        {"-0,125", "##,##0.00", "-0,13"},
        {"1.234,565", "###,##0.00", "1.234,57"},
        {"922.337.203.685.477,58", "##,##0.00", "922.337.203.685.477,58"},
        {"", "##,##0.00", std::nullopt},
        {"12a", "##,##0.00", std::nullopt},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(ValorNoFormato(c.digitado, c.formato), c.esperado) << c.digitado << " " << c.formato;
        // Same layout, but text that is no amount comes back as it was typed, so 12a stays 12a and
        // empty stays empty.
        EXPECT_EQ(EmFormaDeValor(c.digitado, c.formato), c.esperado.value_or(c.digitado)) << c.digitado;
    }
}

}  // namespace
