/*
 * Checks the arithmetic and the message texts of settling a waybill or a freight letter, with no
 * window or database. The tests follow the order of a settlement: the shortage against the
 * tolerance, the weight to discount and its value, then the balance, and last the advance as a
 * percentage of the freight. Most run a table of cases whose figures are Brazilian decimal text.
 * Several cases sit on a rounding tie, so changing where or how often a figure is rounded makes
 * them fail.
 */
#include "platform/value/Quantity.h"
#include "transport/CalculoBaixa.h"

#include <gtest/gtest.h>

using baixa::Documento;
using baixa::Regra;

namespace {

// Both helpers dereference the parse result unchecked, so a figure in the tables must be text that
// parse accepts, with a decimal comma.
Currency c(const char* texto) { return *Currency::parse(QString::fromUtf8(texto)); }
Quantity q(const char* texto) { return *Quantity::parse(QString::fromUtf8(texto)); }

}  // namespace

// The tolerance is a percentage of the weight that left, and the difference is arrival minus
// departure, negative for a shortage. 1% of 300 allows 3, and 280 arriving gives -20, so a
// discount may be chosen. The shortage must be strictly greater: 5% of 400 allows 20, and losing
// exactly 20 gives no discount.
TEST(CalculoBaixa, ShortageAgainstTheToleranceDecidesWhetherADiscountMayBeChosen) {
    struct Caso {
        const char* nome;
        const char *tolerancia, *saida, *chegada;
        const char *pesoTolerancia, *diferenca;
        bool desconto;
    } casos[] = {
        {"shortage beyond the tolerance", "1", "300", "280", "3", "-20", true},
        {"shortage equal to the tolerance", "5", "400", "380", "20", "-20", false},
        // 0,58 x 25.000 / 100 in double precision is 144,99999999999997.
        {"shortage equal to a tolerance no double holds", "0,58", "25000", "24855", "145", "-145", false},
        {"shortage within the tolerance", "10", "400", "380", "40", "-20", false},
        {"fractional tolerance", "0,5", "300", "298", "1,5", "-2", true},
        {"exact arrival", "1", "300", "300", "3", "0", false},
        {"excess", "1", "300", "315", "3", "15", false},
        {"no tolerance at all", "0", "300", "299", "0", "-1", true},
    };
    for (const auto& k : casos) {
        const auto f = baixa::calculaFalta(q(k.tolerancia), q(k.saida), q(k.chegada));
        EXPECT_EQ(f.pesoTolerancia, q(k.pesoTolerancia)) << k.nome;
        EXPECT_EQ(f.diferenca, q(k.diferenca)) << k.nome;
        EXPECT_EQ(f.permiteDesconto(), k.desconto) << k.nome;
    }
}

// The two documents word the same figures differently. The waybill keeps the sign and groups
// thousands (-2.350), while the letter drops both (2350). An exact arrival is an excess of 0 on
// the waybill but a shortage of 0 on the letter.
TEST(CalculoBaixa, ShortageMessageOfEachDocument) {
    struct Caso {
        Documento documento;
        const char *tolerancia, *saida, *chegada;
        const char* esperado;
    } casos[] = {
        {Documento::Conhecimento, "1", "300", "280", "Tolerância de Quebra: 3 Kgs\r\rFalta de Peso: -20 Kgs"},
        {Documento::CartaFrete, "1", "300", "280", "Tolerância de Quebra: 3 Kgs\r\rFalta de Peso: 20 Kgs"},
        {Documento::Conhecimento, "1", "300", "300", "Tolerância de Quebra: 3 Kgs\r\rExcesso de Peso: 0 Kgs"},
        {Documento::CartaFrete, "1", "300", "300", "Tolerância de Quebra: 3 Kgs\r\rFalta de Peso: 0 Kgs"},
        {Documento::Conhecimento, "0,5", "300", "315", "Tolerância de Quebra: 1,5 Kgs\r\rExcesso de Peso: 15 Kgs"},
        {Documento::CartaFrete, "0,5", "300", "315", "Tolerância de Quebra: 1,5 Kgs\r\rExcesso de Peso: 15 Kgs"},
        {Documento::Conhecimento, "0,25", "27350", "25000",
         "Tolerância de Quebra: 68,375 Kgs\r\rFalta de Peso: -2.350 Kgs"},
        {Documento::CartaFrete, "0,25", "27350", "25000",
         "Tolerância de Quebra: 68,375 Kgs\r\rFalta de Peso: 2350 Kgs"},
    };
    for (const auto& k : casos)
        EXPECT_EQ(baixa::mensagemFalta(k.documento, baixa::calculaFalta(q(k.tolerancia), q(k.saida), q(k.chegada))),
                  QString::fromUtf8(k.esperado));
}

// The value of a kilo is rounded to the cent before it is multiplied, so the
// discount of 20 kg at 700 / 300 is 46,60 and not 46,67.
TEST(CalculoBaixa, DiscountByEachRuleUsesTheRoundedValueOfAKilo) {
    // 700 / 300 is 2,333..., kept as 2,33; every discount in the table below starts from it.
    const auto kilo = baixa::valorDoKilo(c("700"), q("300"));
    ASSERT_TRUE(kilo);
    EXPECT_EQ(baixa::mensagemValorDoKilo(*kilo), QStringLiteral("Valor do Kilo da Mercadoria..: 2,33"));
    struct Caso {
        Regra regra;
        // The shortage goes in as a positive weight here, unlike the negative difference that
        // calculaFalta returns.
        const char *falta, *tolerancia;
        const char* peso;
        const char* mensagem;
        const char* desconto;
    } casos[] = {
        {Regra::Integral, "20", "3", "20", "Peso a descontar..: 20 Kgs", "46,60"},
        {Regra::Excesso, "20", "3", "17", "Peso a Descontar..: 17 Kgs", "39,61"},
        {Regra::Excesso, "2", "1,5", "0,5", "Peso a Descontar..: 0,5 Kgs", "1,17"},
        {Regra::Nenhuma, "20", "3", "0", "", "0,00"},
    };
    for (const auto& k : casos) {
        // Integral charges the whole shortage, Excesso only what passes the tolerance: 20 - 3 = 17
        // kg, and 17 x 2,33 = 39,61. For 0,5 kg the product is 1,165, a tie that must go up to
        // 1,17; halves to even would give 1,16. Nenhuma charges no weight and still yields a
        // discount, 0,00.
        const Quantity peso = baixa::pesoADescontar(k.regra, q(k.falta), q(k.tolerancia));
        EXPECT_EQ(baixa::numeroSimples(peso), QString::fromUtf8(k.peso));
        if (k.regra != Regra::Nenhuma) {
            EXPECT_EQ(baixa::mensagemPesoADescontar(k.regra, peso), QString::fromUtf8(k.mensagem));
        }
        EXPECT_EQ(baixa::descontoQuebra(*kilo, peso)->toString(2), QString::fromUtf8(k.desconto));
    }
    // A departure weight of zero gives an empty result instead of a division by zero, so callers
    // must test the value before using it.
    EXPECT_FALSE(baixa::valorDoKilo(c("700"), Quantity())) << "no weight that left, no value of a kilo";
}

// The discount and the value of a kilo are rounded once, to the cent, from
// the exact figure: by way of the fourth decimal, halves to even, 3,30495
// would become 3,3050 and then 3,31.
TEST(CalculoBaixa, TheDiscountAndTheValueOfAKiloRoundOnceToTheCent) {
    // 0,33 x 10,015 is 3,30495, below the half cent, so it goes down to 3,30. The negative value
    // must mirror it.
    EXPECT_EQ(baixa::descontoQuebra(c("0,33"), q("10,015"))->toString(2), QStringLiteral("3,30"));
    EXPECT_EQ(baixa::descontoQuebra(c("-0,33"), q("10,015"))->toString(2), QStringLiteral("-3,30"));
    // The same 3,30495 reached by division, 330,495 / 100.
    EXPECT_EQ(baixa::valorDoKilo(c("330,495"), q("100"))->toString(2), QStringLiteral("3,30"));
}

// The gross value is the freight per tonne times the arrival weight in kilos over 1000; the
// balance takes off the advance, the discount and the other deductions, and adds or subtracts the
// adjustment. For the first case, 150 x 280 / 1000 = 42,00, and 42,00 - 10 - 46,60 + 5 = -9,60.
TEST(CalculoBaixa, BalanceInBothArithmetics) {
    struct Caso {
        const char* nome;
        Documento documento;
        const char* frete;
        const char* chegada;
        const char* adiantamento;
        const char* desconto;
        const char* ajuste;
        // True adds the adjustment to the balance, false subtracts it, so the same 5,00 moves the
        // result by 10,00 between the credit and debit cases.
        bool credito;
        const char* outros;
        const char* bruto;
        const char* saldo;
    } casos[] = {
        {"waybill, credit", Documento::Conhecimento, "150", "280", "10", "46,6", "5", true, "0", "42,00", "-9,60"},
        {"waybill, debit", Documento::Conhecimento, "150", "280", "10", "46,6", "5", false, "0", "42,00", "-19,60"},
        {"waybill, other deductions", Documento::Conhecimento, "150", "280", "10", "46,6", "5", true, "2,5", "42,00",
         "-12,10"},
        {"letter, credit", Documento::CartaFrete, "150", "280", "10", "46,6", "5", true, "0", "42,00", "-9,60"},
        {"letter, debit", Documento::CartaFrete, "150", "280", "10", "46,6", "5", false, "0", "42,00", "-19,60"},
        // 33,335 x 1000 kg / 1000: both balance the gross value their
        // message shows, 33,34.
        {"waybill balances the gross value as shown", Documento::Conhecimento, "33,335", "1000", "0", "0", "0,005",
         true, "0", "33,34", "33,35"},
        {"letter rounds the gross value first", Documento::CartaFrete, "33,335", "1000", "0", "0", "0,005", true, "0",
         "33,34", "33,35"},
        // 50,71 a tonne on 12.345 kg is 626,01495: the letter's message shows
        // 626,01, where rounding to the fourth decimal first gave 626,02.
        {"letter rounds the exact gross value once", Documento::CartaFrete, "50,71", "12345", "0", "0", "0", true,
         "0", "626,01", "626,01"},
        // The waybill keeps 626,0150 as an amount and shows that.
        {"waybill keeps the gross value to four decimals", Documento::Conhecimento, "50,71", "12345", "0", "0", "0",
         true, "0", "626,02", "626,02"},
        // 1 kg at 5,00 a tonne is 0,0050, shown 0,01: the balance is what the
        // message and the boxes show, 0,01 - 1,00, not -0,995 shown -1,00.
        {"waybill balances the gross value its message shows", Documento::Conhecimento, "5", "1", "1", "0", "0", true,
         "0", "0,01", "-0,99"},
    };
    for (const auto& k : casos) {
        // With 33,335 the order of rounding shows: 33,34 + 0,005 is 33,345, which gives 33,35,
        // while adding to the unrounded 33,335 would give 33,34.
        const auto bruto = baixa::valorBruto(k.documento, c(k.frete), q(k.chegada));
        ASSERT_TRUE(bruto) << k.nome;
        EXPECT_EQ(bruto->toString(2), QString::fromUtf8(k.bruto)) << k.nome;
        // The gross value goes in as valorBruto returned it, not as the text compared above. On
        // the waybill it can still carry four decimals, so calculaSaldo has to bring it to the
        // cent itself. The fields are filled by position, so reordering them in Saldo would
        // silently swap amounts of the same type.
        baixa::Saldo s{*bruto, c(k.adiantamento), c(k.desconto), c(k.ajuste), k.credito, c(k.outros)};
        EXPECT_EQ(baixa::calculaSaldo(k.documento, s)->toString(2), QString::fromUtf8(k.saldo)) << k.nome;
    }
    // The message groups thousands and fills the cents, whatever decimals the amount was written
    // with.
    EXPECT_EQ(baixa::mensagemValorBruto(Documento::Conhecimento, c("1234,5")),
              QStringLiteral("Valor Bruto do Motorista..: 1.234,50"));
}

// The percentage is the advance over the freight, itself the weight in tonnes times the price. In
// the half-kilo case 2,5 kg counts as 2 kg, so at 1.000,00 a tonne the freight is 2,00 and an
// advance of 10,00 is 500%; rounding up to 3 kg would give about 333%.
TEST(CalculoBaixa, AdvancePercentageAtAndAboveTheFreight) {
    // 27.000 kg at 50,00 a tonne: a freight of 1.350,00.
    const auto cem = baixa::percentualAdiantamento(c("1350"), q("27000"), c("50"));
    ASSERT_TRUE(cem);
    EXPECT_EQ(baixa::textoPercentual(*cem), QStringLiteral("100,00"));
    // An advance equal to the freight is not above it; the limit itself is allowed.
    EXPECT_FALSE(baixa::acimaDoFrete(*cem));
    // Ten cents more give 100,0074...%, shown as 100,01.
    const auto acima = baixa::percentualAdiantamento(c("1350,1"), q("27000"), c("50"));
    EXPECT_EQ(baixa::textoPercentual(*acima), QStringLiteral("100,01"));
    EXPECT_TRUE(baixa::acimaDoFrete(*acima));
    // A quantity of half a kilo goes to the even kilogram.
    EXPECT_EQ(*baixa::percentualAdiantamento(c("10"), q("2,5"), c("1000")), q("500"));
    // No weight makes a freight of zero, so the result is empty rather than a division by zero.
    EXPECT_FALSE(baixa::percentualAdiantamento(c("10"), q("0"), c("50"))) << "no freight, no percentage";
}
