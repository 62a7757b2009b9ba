/*
 * Runs one check over two tables of numbers, one for CPF and one for CNPJ. Text of up to 11
 * characters is checked as a CPF and the longer texts here as a CNPJ, with missing places on the
 * left counted as 0.
 */
#include "core/CpfCnpj.h"

#include <gtest/gtest.h>

namespace {

struct NumberCase {
    const char* numero;
    bool valido;
    // Printed when a case fails, to say which rule it stands for.
    const char* why;
};

class ValidaCpfCnpjTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ValidaCpfCnpjTest, ChecksTheCheckDigits) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(ValidaCpfCnpj(c.numero), c.valido) << c.numero << ": " << c.why;
}

// Worked for 52998224725: weights 10 down to 2 over nine digits give 295, which leaves 9 modulo
// 11, so the first digit is 11 - 9 = 2; weights 11 down to 2, with that digit included, give 347,
// which leaves 6, so the second is 5. For 100000001 the first sum is 12, which leaves 1; 11 - 1 =
// 10 is written as 0.
INSTANTIATE_TEST_SUITE_P(
    Cpf, ValidaCpfCnpjTest,
    ::testing::Values(
        NumberCase{"52998224725", true, "real CPF"},
        NumberCase{"11144477735", true, "real CPF"},
        NumberCase{"12345678909", true, "real CPF"},
        NumberCase{"10000000108", true, "first sum leaves 10: first digit 0, second computed with it"},
        NumberCase{"10000000118", false, "first digit 1 where the remainder 10 gives 0"},
        NumberCase{"10000000100", false, "second digit computed with 10 instead of 0"},
        NumberCase{"52998224715", false, "wrong first check digit"},
        NumberCase{"52998224726", false, "wrong second check digit"},
        NumberCase{"", true, "empty: all sums are 0"},
        NumberCase{"00000000000", true, "zeros: all sums are 0"},
        NumberCase{"8224725", false, "short text aligned right, missing places 0"},
        NumberCase{"5299822472A", false, "a letter in a CPF counts 0"},
        NumberCase{"529.982.247-25", false, "typed with points and dash: checked as CNPJ"}));

// Worked for 11222333000181: the first sum is 102, which leaves 3 modulo 11, so the digit is 8;
// the second is 120, which leaves 10, so the digit is 1. Letters enter the sums by their code, A
// being 65 - 48 = 17.
INSTANTIATE_TEST_SUITE_P(
    Cnpj, ValidaCpfCnpjTest,
    ::testing::Values(
        NumberCase{"11222333000181", true, "real CNPJ whose base has no modulus-10 digit"},
        NumberCase{"33000167000101", true, "real CNPJ"},
        NumberCase{"60701190000104", true, "real CNPJ"},
        NumberCase{"00000000000191", true, "real CNPJ with a zero base"},
        NumberCase{"11222333000182", false, "wrong second check digit"},
        NumberCase{"11222333000191", false, "wrong first check digit"},
        NumberCase{"1222333000128", true, "13 characters: checked as CNPJ, first place 0"},
        NumberCase{"222333000165", true, "12 characters: checked as CNPJ, first places 0"},
        NumberCase{"222333000166", false, "12 characters with a wrong digit"},
        NumberCase{" 1222333000128", true, "blank on the left counts 0"},
        NumberCase{"11222333A00181", false, "a letter counts by its code, not 0"},
        NumberCase{"12ABC34501DE35", true, "alphanumeric CNPJ: letters valued at their code minus 48"},
        NumberCase{"11222333A00103", true, "alphanumeric CNPJ with one letter"},
        NumberCase{"12ABC34501DE36", false, "alphanumeric CNPJ with a wrong check digit"},
        NumberCase{"12ABC34501DEA5", false, "a letter among the check digits"},
        NumberCase{"12abc34501de35", false, "small letters are not CNPJ characters"},
        NumberCase{"11.222.333/0001-81", false, "typed with its separators"}));

}  // namespace
