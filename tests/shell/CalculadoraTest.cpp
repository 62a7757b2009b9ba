/*
 * Plays key sequences on a fresh Calculadora and compares the final display and the reported
 * failure with tables of expected values. A string such as "2 + 3 =" is split at the spaces, each
 * key becomes one call on the calculator, and failures arrive through a callback that stores them
 * for the checks afterwards. Two further tests skip the keys and call the static conversions
 * between double and text directly.
 */
#include "shell/Calculadora.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <cfloat>
#include <limits>
#include <vector>

namespace {

// Title expected for the division, overflow and underflow failures; the negative root has its own.
const QString NaoSuportado = "Resultado não suportado";
const QString DivisaoPorZero = "O resultado deste cálculo é \u00D8 (vazio). Você deve ter dividido um valor por zero.";
// The bounds here and in Subfluxo are the largest double and the smallest denormal, rounded to
// fifteen digits.
const QString Estouro =
    "O resultado deste cálculo é menor que -1,79769313486232e+308 ou maior que 1,79769313486232e+308.";
const QString Subfluxo = "O resultado deste cálculo é menor que 4,94065645841247e-324 ou -4,94065645841247e-324.";
const QString RaizNegativa = "O resultado deste calculo é nulo, pois não existe raiz de numero negativo.";

const QString Noves = "9999999999999999";  // sixteen digits, read as 10^16

// A calculator played key by key. Keys are separated by spaces; a run of
// digits types each digit; "+/-" is the sign change, "Sqr" the root, "Back"
// the backspace, "CE" and "C" the clearing keys.
struct Teclado {
    std::vector<Calculadora::Falha> falhas;
    // Display as it stood when each failure was reported, in the same order as falhas.
    QStringList visorNaFalha;
    // The callback captures this, so a copied or moved Teclado would go on reporting to the
    // original object. The two lists are declared before calc so that they exist before it and
    // outlive it. The callback also reads calc, which is valid only once its constructor has
    // finished.
    Calculadora calc{[this](const Calculadora::Falha& f) {
        falhas.push_back(f);
        visorNaFalha << calc.Visor();
    }};

    // State carries over between calls, so a test can play a second sequence on top of the first.
    QString tecla(const QString& teclas) {
        for (const QString& t : teclas.split(' ', Qt::SkipEmptyParts)) aperta(t);
        return calc.Visor();
    }

    // Returns void because ASSERT_TRUE needs that. A failed assertion leaves only this function,
    // and tecla goes on with the next key.
    void aperta(const QString& t) {
        // The position in this string is the code handed to Operador: 0 divides, 1 multiplies, 2
        // subtracts and 3 adds. Reordering the characters would press the wrong operator.
        const QString operadores = "/*-+";
        if (t == "+/-") calc.MaisMenos();
        else if (t.size() == 1 && operadores.contains(t)) calc.Operador(int(operadores.indexOf(t)));
        else if (t == "=") calc.Igual();
        else if (t == "%") calc.Percento();
        else if (t == ",") calc.Virgula();
        else if (t == "Sqr") calc.Raiz();
        else if (t == "Back") calc.Apaga();
        else if (t == "CE") calc.LimpaEntrada();
        else if (t == "C") calc.Limpa();
        else
            for (QChar c : t) {
                ASSERT_TRUE(c.isDigit()) << qPrintable(t);
                calc.DigitaNumero(c.digitValue());
            }
    }
};

struct Caso {
    QString teclas;
    // Without an exponent the display always holds a comma, even after a whole number, as in
    // "125,"; a form such as "1e+32" has none.
    QString visor;
    QString falha;  // the message text, empty when none
};

// GoogleTest finds this by its name and prints the key sequence for a failing case instead of the
// raw bytes of the struct.
void PrintTo(const Caso& c, std::ostream* os) { *os << '"' << c.teclas.toStdString() << '"'; }

class Teclas : public ::testing::TestWithParam<Caso> {};

TEST_P(Teclas, ShowTheDisplayAndTheMessage) {
    const Caso& caso = GetParam();
    Teclado s;
    EXPECT_EQ(s.tecla(caso.teclas), caso.visor);
    if (caso.falha.isEmpty()) {
        // The streamed message is evaluated only when the check fails, so front() is never called
        // on an empty vector.
        EXPECT_TRUE(s.falhas.empty()) << qPrintable(s.falhas.front().texto);
    } else {
        // Must stop the test on a mismatch, since the next lines index the first element.
        ASSERT_EQ(s.falhas.size(), 1u);
        EXPECT_EQ(s.falhas[0].texto, caso.falha);
        EXPECT_EQ(s.falhas[0].titulo, caso.falha == RaizNegativa ? "Resultado Nulo" : NaoSuportado);
    }
}

// Operators run from left to right without precedence: 2 + 3 * 4 gives 5 * 4 = 20. A second
// operator in a row replaces the first.
INSTANTIATE_TEST_SUITE_P(Operacoes, Teclas, ::testing::Values(
    Caso{"", "0,", ""},
    Caso{"125", "125,", ""},
    Caso{"2 + 3 =", "5,", ""},
    Caso{"6 / 4 =", "1,5", ""},
    Caso{"1 / 3 =", "0,333333333333333", ""},
    Caso{"2 / 3 =", "0,666666666666667", ""},
    Caso{"2 + 3 * 4 =", "20,", ""},
    Caso{"2 + 3 + 4 =", "9,", ""},
    Caso{"2 + 3 +", "5,", ""},
    Caso{"2 + + 3 =", "5,", ""},
    Caso{"2 + 3 + * 4 =", "20,", ""},
    Caso{"- 5 + 2 =", "-3,", ""},
    Caso{"5 - 5 = - 5", "-5,", ""},
    Caso{"5 +", "5,", ""},
    Caso{"2 + 3 C 4 =", "4,", ""},
    Caso{"2 + 3 CE 4 =", "6,", ""},
    Caso{"12 , CE 5", "5,", ""}));

// A repeated "=" applies the last operator and right operand again: 2 + 3 gives 5, then 5 + 3
// gives 8. With no right operand typed, the displayed value serves, so "5 + =" gives 10.
INSTANTIATE_TEST_SUITE_P(IgualRepetido, Teclas, ::testing::Values(
    Caso{"2 + 3 = =", "8,", ""},
    Caso{"2 + 3 = = =", "11,", ""},
    Caso{"10 - 3 = =", "4,", ""},
    Caso{"2 * 3 = =", "18,", ""},
    Caso{"12 / 2 = =", "3,", ""},
    Caso{"2 + 3 = 7 =", "10,", ""},
    Caso{"5 + =", "10,", ""},
    Caso{"5 + = =", "15,", ""},
    Caso{"=", "0,", ""},
    Caso{"7 = =", "7,", ""}));

// The percentage is taken of the left operand: 200 + 10 % shows 20. The result stays open to more
// digits, so 5 + 3 % shows 0,15, a 7 makes it 0,157, and the sum is 5,157.
INSTANTIATE_TEST_SUITE_P(Percento, Teclas, ::testing::Values(
    Caso{"200 + 10 %", "20,", ""},
    Caso{"200 + 10 % =", "220,", ""},
    Caso{"200 + 10 % 5", "205,", ""},
    Caso{"200 - 10 % =", "180,", ""},
    Caso{"50 * 10 %", "5,", ""},
    Caso{"5 %", "0,", ""},
    Caso{"5 + 3 % 7 =", "5,157", ""}));

// Typed zeros after the comma are kept, and a second comma is ignored.
INSTANTIATE_TEST_SUITE_P(Virgula, Teclas, ::testing::Values(
    Caso{", 5", "0,5", ""},
    Caso{"5 , 0 0 3", "5,003", ""},
    Caso{"1 , 0 5 0", "1,050", ""},
    Caso{"12 , 5 , 3", "12,53", ""},
    Caso{"12 , 5 Back", "12,", ""},
    Caso{"1 , 5 + 1 , 5 =", "3,", ""},
    Caso{", 0 0 0 0 1", "0,00001", ""},
    Caso{", 0 0 0 0 1 2", "0,000012", ""},
    Caso{"2 + , 5 =", "2,5", ""}));

// Deleting the last digit of a negative number gives 0, not a lone minus sign. A root can be
// extended by digits, so "9 Sqr 5" turns 3 into 35.
INSTANTIATE_TEST_SUITE_P(ApagaESinal, Teclas, ::testing::Values(
    Caso{"5 Back", "0,", ""},
    Caso{"123 Back", "12,", ""},
    Caso{"9 +/- Back", "0,", ""},
    Caso{"2 + 3 Back =", "0,", ""},
    Caso{"9 +/-", "-9,", ""},
    Caso{"9 +/- +/-", "9,", ""},
    Caso{"+/-", "0,", ""},
    Caso{"9 Sqr", "3,", ""},
    Caso{"9 Sqr 5", "35,", ""},
    Caso{"2 Sqr", "1,4142135623731", ""},
    Caso{"16 + 9 Sqr =", "19,", ""}));

// After a failure the calculator starts again from zero, so "1 / 0 - 2 =" ends at -2. The long
// sequences build 10^165 by typing a 5 after the exponent of -1e+16.
INSTANTIATE_TEST_SUITE_P(Falhas, Teclas, ::testing::Values(
    Caso{"1 / 0 =", "0,", DivisaoPorZero},
    Caso{"0 / 0 =", "0,", DivisaoPorZero},
    Caso{"1 / 0 + 2 =", "2,", DivisaoPorZero},
    Caso{"1 / 0 - 2 =", "-2,", DivisaoPorZero},
    Caso{"9 +/- Sqr", "0,", RaizNegativa},
    Caso{"9 +/- Sqr 4 + 1 =", "5,", RaizNegativa},
    // 10^165 squared
    Caso{Noves + " +/- 5 +/- * =", "0,", Estouro},
    // 10^-165 divided by 10^165
    Caso{"1 / " + Noves + " +/- 5 +/- = =", "0,", Subfluxo}));

// A minus sign takes one of the sixteen places, while the comma does not. Typed digits stay in
// full after an operator, but calculated results have at most fifteen: 999999999999999 + 1 becomes
// 1e+15.
INSTANTIATE_TEST_SUITE_P(DezesseisDigitos, Teclas, ::testing::Values(
    Caso{"123456789012345678", "1234567890123456,", ""},
    Caso{"- 123456789012345678", "-123456789012345,", ""},
    Caso{", 12345678901234567", "0,123456789012345", ""},
    Caso{Noves + " * =", "1e+32", ""},
    Caso{Noves + " +", "9999999999999999,", ""},
    Caso{Noves + " + 1 =", "1e+16", ""},
    Caso{"999999999999999 + 1 =", "1e+15", ""},
    Caso{"99999999999999 + 1 =", "100000000000000,", ""},
    Caso{"1 / 100000 =", "1e-05", ""},
    Caso{"1 / 10000 =", "0,0001", ""}));

// A large number whose sign changed shows an exponent form that the next
// digits extend; past the range of a double they end as unsupported results.
INSTANTIATE_TEST_SUITE_P(Expoente, Teclas, ::testing::Values(
    Caso{Noves + " +/-", "-1e+16", ""},
    Caso{Noves + " +/- 5", "-1e+165", ""},
    Caso{Noves + " +/- , 5", "-1e+165", ""},
    Caso{Noves + " +/- Back", "-1e+1", ""},
    Caso{Noves + " +/- Back Back", "0,", ""},
    Caso{Noves + " +/- 5 5", "0,", Estouro},
    Caso{"1 + 0 , 0 0 0 1 % 5", "1e-065", ""},
    Caso{"1 + 0 , 0 0 0 1 % 5 5", "0,", Subfluxo},
    Caso{Noves + " +/- 5 +/- + " + Noves + " +/- 5 %", "0,", Estouro},
    Caso{Noves + " +/- 5 +/- + " + Noves + " +/- 5 % 3 =", "3,", Estouro}));

// The callback sees -9 for the root because it runs before the display is cleared; for the
// division it already sees 0.
TEST(Calculadora, ANegativeRootStaysInViewWhileCalculationFailuresClearFirst) {
    Teclado s;
    s.tecla("9 +/- Sqr");
    s.tecla("1 / 0 =");
    EXPECT_EQ(s.visorNaFalha, (QStringList{"-9,", "0,"}));
}

// Unlike the display, this text has a capital E and no trailing comma. Rounding comes before the
// choice of form, so 999999999999999.9 becomes 1E+15, and negative zero loses its sign.
TEST(Calculadora, TheTextOfANumberHasFifteenDigitsAndAnExponentOutsideItsRange) {
    const std::pair<double, QString> casos[] = {
        {0, "0"},
        {-0.0, "0"},
        {125, "125"},
        {-3.25, "-3,25"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
        {1e32, "1E+32"},
        {-1e32, "-1E+32"},
        {999999999999999, "999999999999999"},
        {999999999999999.9, "1E+15"},
        {1234567890123456, "1,23456789012346E+15"},
        {0.0001, "0,0001"},
        {0.00001, "1E-05"},
        {-1.5e-7, "-1,5E-07"},
        {DBL_MAX, "1,79769313486232E+308"},
        {std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
    };
    for (const auto& [valor, texto] : casos) EXPECT_EQ(Calculadora::TextoDoNumero(valor), texto) << valor;
}

// Either case of the exponent letter is accepted. Incomplete numbers, a period, a second comma and
// values outside the range of a double give no value.
TEST(Calculadora, TheDisplayReadsWithCommaTrailingCommaAndExponent) {
    const std::pair<QString, double> lidos[] = {
        {"0,", 0}, {"125,", 125}, {"-3,25", -3.25}, {"0,5", 0.5}, {"1e+32", 1e32}, {"-1e+16", -1e16},
        {"12,5e-3", 0.0125}, {"1E+3", 1000},
    };
    for (const auto& [texto, valor] : lidos) {
        const auto lido = Calculadora::ValorDoTexto(texto);
        // Ends the test before an empty optional could be dereferenced below.
        ASSERT_TRUE(lido.has_value()) << qPrintable(texto);
        EXPECT_DOUBLE_EQ(*lido, valor) << qPrintable(texto);
    }
    // The rounded text of the largest double lies beyond it.
    for (const char* texto : {"", "-", "1e+", "e5", "1.234,5", "1,2,3", "1,79769313486232e+308", "1e-400", "inf"})
        EXPECT_FALSE(Calculadora::ValorDoTexto(texto).has_value()) << texto;
}

}  // namespace
