#include "transport/CalculoBaixa.h"

#include <gtest/gtest.h>

using baixa::Documento;
using baixa::Regra;

namespace {

Currency c(const char* texto) { return *Currency::parse(QString::fromUtf8(texto)); }

}  // namespace

TEST(CalculoBaixa, ShortageAgainstTheToleranceDecidesWhetherADiscountMayBeChosen) {
    struct Caso {
        const char* nome;
        double tolerancia, saida, chegada;
        double pesoTolerancia, diferenca;
        bool desconto;
    } casos[] = {
        {"shortage beyond the tolerance", 1, 300, 280, 3, -20, true},
        {"shortage equal to the tolerance", 5, 400, 380, 20, -20, false},
        {"shortage within the tolerance", 10, 400, 380, 40, -20, false},
        {"fractional tolerance", 0.5, 300, 298, 1.5, -2, true},
        {"exact arrival", 1, 300, 300, 3, 0, false},
        {"excess", 1, 300, 315, 3, 15, false},
        {"no tolerance at all", 0, 300, 299, 0, -1, true},
    };
    for (const auto& k : casos) {
        const auto f = baixa::calculaFalta(k.tolerancia, k.saida, k.chegada);
        EXPECT_DOUBLE_EQ(f.pesoTolerancia, k.pesoTolerancia) << k.nome;
        EXPECT_DOUBLE_EQ(f.diferenca, k.diferenca) << k.nome;
        EXPECT_EQ(f.permiteDesconto(), k.desconto) << k.nome;
    }
}

TEST(CalculoBaixa, ShortageMessageOfEachDocument) {
    struct Caso {
        Documento documento;
        double tolerancia, saida, chegada;
        const char* esperado;
    } casos[] = {
        {Documento::Conhecimento, 1, 300, 280, "Tolerância de Quebra: 3 Kgs\r\rFalta de Peso: -20 Kgs"},
        {Documento::CartaFrete, 1, 300, 280, "Tolerância de Quebra: 3 Kgs\r\rFalta de Peso: 20 Kgs"},
        {Documento::Conhecimento, 1, 300, 300, "Tolerância de Quebra: 3 Kgs\r\rExcesso de Peso: 0 Kgs"},
        {Documento::CartaFrete, 1, 300, 300, "Tolerância de Quebra: 3 Kgs\r\rFalta de Peso: 0 Kgs"},
        {Documento::Conhecimento, 0.5, 300, 315, "Tolerância de Quebra: 1,5 Kgs\r\rExcesso de Peso: 15 Kgs"},
        {Documento::CartaFrete, 0.5, 300, 315, "Tolerância de Quebra: 1,5 Kgs\r\rExcesso de Peso: 15 Kgs"},
        {Documento::Conhecimento, 0.25, 27350, 25000,
         "Tolerância de Quebra: 68,375 Kgs\r\rFalta de Peso: -2.350 Kgs"},
        {Documento::CartaFrete, 0.25, 27350, 25000, "Tolerância de Quebra: 68,375 Kgs\r\rFalta de Peso: 2350 Kgs"},
    };
    for (const auto& k : casos)
        EXPECT_EQ(baixa::mensagemFalta(k.documento, baixa::calculaFalta(k.tolerancia, k.saida, k.chegada)),
                  QString::fromUtf8(k.esperado));
}

// The value of a kilo is rounded to the cent before it is multiplied, so the
// discount of 20 kg at 700 / 300 is 46,60 and not 46,67.
TEST(CalculoBaixa, DiscountByEachRuleUsesTheRoundedValueOfAKilo) {
    const auto kilo = baixa::valorDoKilo(c("700"), 300);
    ASSERT_TRUE(kilo);
    EXPECT_EQ(baixa::mensagemValorDoKilo(*kilo), QStringLiteral("Valor do Kilo da Mercadoria..: 2,33"));
    struct Caso {
        Regra regra;
        double falta, tolerancia;
        const char* peso;
        const char* mensagem;
        const char* desconto;
    } casos[] = {
        {Regra::Integral, 20, 3, "20", "Peso a descontar..: 20 Kgs", "46,60"},
        {Regra::Excesso, 20, 3, "17", "Peso a Descontar..: 17 Kgs", "39,61"},
        {Regra::Excesso, 2, 1.5, "0,5", "Peso a Descontar..: 0,5 Kgs", "1,17"},
        {Regra::Nenhuma, 20, 3, "0", "", "0,00"},
    };
    for (const auto& k : casos) {
        const double peso = baixa::pesoADescontar(k.regra, k.falta, k.tolerancia);
        EXPECT_EQ(baixa::numeroSimples(peso), QString::fromUtf8(k.peso));
        if (k.regra != Regra::Nenhuma) {
            EXPECT_EQ(baixa::mensagemPesoADescontar(k.regra, peso), QString::fromUtf8(k.mensagem));
        }
        EXPECT_EQ(baixa::descontoQuebra(*kilo, peso)->toString(2), QString::fromUtf8(k.desconto));
    }
    EXPECT_FALSE(baixa::valorDoKilo(c("700"), 0)) << "no weight that left, no value of a kilo";
}

TEST(CalculoBaixa, BalanceInBothArithmetics) {
    struct Caso {
        const char* nome;
        Documento documento;
        const char* frete;
        double chegada;
        const char* adiantamento;
        const char* desconto;
        const char* ajuste;
        bool credito;
        const char* outros;
        const char* bruto;
        const char* saldo;
    } casos[] = {
        {"waybill, credit", Documento::Conhecimento, "150", 280, "10", "46,6", "5", true, "0", "42,00", "-9,60"},
        {"waybill, debit", Documento::Conhecimento, "150", 280, "10", "46,6", "5", false, "0", "42,00", "-19,60"},
        {"waybill, other deductions", Documento::Conhecimento, "150", 280, "10", "46,6", "5", true, "2,5", "42,00",
         "-12,10"},
        {"letter, credit", Documento::CartaFrete, "150", 280, "10", "46,6", "5", true, "0", "42,00", "-9,60"},
        {"letter, debit", Documento::CartaFrete, "150", 280, "10", "46,6", "5", false, "0", "42,00", "-19,60"},
        // 33,335 x 1000 kg / 1000: the waybill keeps the half cent, the
        // letter rounds the gross value up first.
        {"waybill keeps four decimals", Documento::Conhecimento, "33,335", 1000, "0", "0", "0,005", true, "0",
         "33,34", "33,34"},
        {"letter rounds the gross value first", Documento::CartaFrete, "33,335", 1000, "0", "0", "0,005", true, "0",
         "33,34", "33,35"},
    };
    for (const auto& k : casos) {
        const auto bruto = baixa::valorBruto(k.documento, c(k.frete), k.chegada);
        ASSERT_TRUE(bruto) << k.nome;
        EXPECT_EQ(bruto->toString(2), QString::fromUtf8(k.bruto)) << k.nome;
        baixa::Saldo s{*bruto, c(k.adiantamento), c(k.desconto), c(k.ajuste), k.credito, c(k.outros)};
        EXPECT_EQ(baixa::calculaSaldo(k.documento, s)->toString(2), QString::fromUtf8(k.saldo)) << k.nome;
    }
    EXPECT_EQ(baixa::mensagemValorBruto(Documento::Conhecimento, c("1234,5")),
              QStringLiteral("Valor Bruto do Motorista..: 1.234,50"));
}

TEST(CalculoBaixa, AdvancePercentageAtAndAboveTheFreight) {
    // 27.000 kg at 50,00 a tonne: a freight of 1.350,00.
    const auto cem = baixa::percentualAdiantamento(c("1350"), c("27000"), c("50"));
    ASSERT_TRUE(cem);
    EXPECT_EQ(baixa::textoPercentual(*cem), QStringLiteral("100,00"));
    EXPECT_FALSE(baixa::acimaDoFrete(*cem));
    const auto acima = baixa::percentualAdiantamento(c("1350,1"), c("27000"), c("50"));
    EXPECT_EQ(baixa::textoPercentual(*acima), QStringLiteral("100,01"));
    EXPECT_TRUE(baixa::acimaDoFrete(*acima));
    // A quantity of half a kilo goes to the even kilogram.
    EXPECT_DOUBLE_EQ(*baixa::percentualAdiantamento(c("10"), c("2,5"), c("1000")), 500.0);
    EXPECT_FALSE(baixa::percentualAdiantamento(c("10"), c("0"), c("50"))) << "no freight, no percentage";
}
