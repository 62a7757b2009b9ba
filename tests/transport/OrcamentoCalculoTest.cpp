/*
 * Checks the arithmetic and text layout behind a freight quotation and the splitting of a total
 * into instalments. The functions take and return values written with a decimal comma, so the
 * tests compare formatted text and catch rounding as well as arithmetic errors. Item lines are
 * built by LinhaDoItem and read back by the other functions at fixed columns, so the writer and
 * the readers must change together. No database or window is involved.
 */
#include "core/DivisaoParcelas.h"
#include "transport/CalculoOrcamento.h"

#include <gtest/gtest.h>

namespace {

// One row of inputs and the expected value of each step. mensagemMargem is the result without
// padded decimals ("752,4"), while sugestao is the same result with two ("752,40").
struct CasoSugestao {
    const char* frete;
    const char* pedagio;
    const char* icms;
    const char* margem;
    const char* base;
    const char* saldo;
    const char* mensagemMargem;
    const char* sugestao;
};

TEST(CalculoOrcamento, SugestaoPassoAPasso) {
    // First row traced: 1.000,00 less the toll of 50,00 is 950,00; less 12 % is 836,00; less 10 %
    // of that is 752,40. The margin is taken from the balance after tax, not from the freight. An
    // empty field counts as zero.
    const CasoSugestao casos[] = {
        {"1.000,00", "50,00", "12", "10", "950,00", "836,00", "752,4", "752,40"},
        {"", "", "", "", "0,00", "0,00", "0", "0,00"},
        {"1.000,00", "0,00", "0,00", "12,35", "1.000,00", "1.000,00", "876,5", "876,50"},
        // Rates above 100 are taken as typed and turn the result negative.
        {"1.000,00", "0,00", "150", "0", "1.000,00", "-500,00", "-500", "-500,00"},
        {"1.000,00", "0,00", "0", "120", "1.000,00", "1.000,00", "-200", "-200,00"},
        {"1.234,56", "234,56", "", "", "1.000,00", "1.000,00", "1000", "1.000,00"},
    };
    for (const CasoSugestao& c : casos) {
        // Names the failing row, as all rows share the same assertions.
        SCOPED_TRACE(std::string(c.frete) + " " + c.icms + " " + c.margem);
        const ValoresDaSugestao v = CalculaSugestao(c.frete, c.pedagio, c.icms, c.margem);
        EXPECT_EQ(v.BaseCalculo, QString::fromUtf8(c.base));
        EXPECT_EQ(v.SaldoLiquido, QString::fromUtf8(c.saldo));
        EXPECT_EQ(TextoDaSugestao(v.SugestaoCalculada), QString::fromUtf8(c.mensagemMargem));
        EXPECT_EQ(v.Sugestao, QString::fromUtf8(c.sugestao));
    }
}

TEST(CalculoOrcamento, MargemDaSugestaoEDeVolta) {
    const ValoresDaSugestao v = CalculaSugestao("1.000,00", "0,00", "0,00", "");
    // 333,33 is 33,333 % of 1.000,00, which leaves a margin of 66,667 %, rounded to 66,67. Going
    // back, 33,33 % of 1.000,00 is 333,30.
    const auto margem = CalculaMargem(v.SaldoLiquido, "333,33");
    ASSERT_TRUE(margem);
    EXPECT_EQ(*margem, "66,67");
    // The derived margin gives the suggestion back a few cents off, through the roundings.
    EXPECT_EQ(CalculaSugestao("1.000,00", "0,00", "0,00", *margem).Sugestao, "333,30");
    // An empty suggestion counts as zero, so the whole balance is margin.
    EXPECT_EQ(CalculaMargem(v.SaldoLiquido, ""), "100,00");
}

// The margin is a share of the net balance, so an empty or zero balance has no answer. The result
// is then an empty optional instead of a number, and callers must test it before use.
TEST(CalculoOrcamento, MargemSemSaldoLiquidoFicaComoEstava) {
    EXPECT_FALSE(CalculaMargem("", "100,00"));
    EXPECT_FALSE(CalculaMargem("0,00", "100,00"));
}

TEST(CalculoOrcamento, LinhaDoItemEmColunasFixas) {
    const QString linha = LinhaDoItem("5", "Soja em grãos", "1.234,50");
    // The columns are 4 for the code, 61 for the description and 14 for the quantity, which is
    // aligned to the right: 4 + 61 + 14 = 79.
    EXPECT_EQ(linha.size(), 79);
    EXPECT_EQ(linha.left(4), "5   ");
    EXPECT_EQ(linha.mid(4, 13), "Soja em grãos");
    EXPECT_EQ(linha.mid(65), "      1.234,50");
    EXPECT_EQ(CodigoDaLinha(linha), "5");
    EXPECT_EQ(QuantidadeDaLinha(linha), "1.234,50");

    const QString longa = LinhaDoItem("007", QString(75, QLatin1Char('x')), "1,00");
    // The description is cut to 60 characters, so one blank always parts it from the quantity.
    EXPECT_EQ(longa.mid(4, 61), QString(60, QLatin1Char('x')) + ' ');
    EXPECT_EQ(QuantidadeDaLinha(longa), "1,00");
    // A quantity wider than its column runs on whole.
    EXPECT_EQ(QuantidadeDaLinha(LinhaDoItem("001", "a", "1.234.567.890.123,00")), "1.234.567.890.123,00");
}

TEST(CalculoOrcamento, ProcuraItemPeloCodigo) {
    const QStringList linhas{LinhaDoItem("001", "A", "1,00"), LinhaDoItem("007", "B", "2,00")};
    // The result is the index in the list, counted from zero, and -1 when no line has the code.
    EXPECT_EQ(ProcuraItem(linhas, "007"), 1);
    EXPECT_EQ(ProcuraItem(linhas, "001"), 0);
    EXPECT_EQ(ProcuraItem(linhas, "070"), -1);
}

TEST(CalculoOrcamento, SubTotalEContagem) {
    // No items gives an empty optional, which differs from the 0,00 of items without a price
    // below.
    EXPECT_FALSE(SubTotalDosItens({}, "10,00"));
    const QStringList linhas{LinhaDoItem("001", "A", "1.234,50"), LinhaDoItem("002", "B", "0,25")};
    // The quantities are added first and then multiplied by the price: 1.234,75 x 10,00 =
    // 12.347,50. With 3,33 the product is 4.111,7175, and toString(4) shows that all four decimals
    // are kept.
    EXPECT_EQ(SubTotalDosItens(linhas, "10,00")->toString(), "12.347,50");
    EXPECT_EQ(SubTotalDosItens(linhas, "")->toString(), "0,00");
    EXPECT_EQ(SubTotalDosItens(linhas, "3,33")->toString(4), "4.111,7175");
    // Beyond fifteen digits a double product loses the last decimals (it gave 520,0430).
    EXPECT_EQ(SubTotalDosItens({LinhaDoItem("003", "C", "1.234.567,89")}, "98.765,43")->toString(4),
              "121.932.628.520,0427");

    // Zero has a sentence of its own, and only 1 takes the singular.
    const std::pair<int, const char*> contagens[] = {
        {0, "Nenhum item incluído."}, {1, "1 item incluído."}, {3, "3 itens incluídos."}, {12, "12 itens incluídos."}};
    for (const auto& [n, texto] : contagens) EXPECT_EQ(TextoDosItens(n), QString::fromUtf8(texto));
}

TEST(DivisaoParcelas, EspalhaEmCentavosInteiros) {
    // editada is how many instalments at the front stay as they are; the rest of the total is
    // spread over those after them. antes may be shorter than n, which leaves the others empty.
    struct Caso {
        const char* total;
        int n;
        int editada;
        std::vector<const char*> antes;
        Distribuicao resultado;
        std::vector<const char*> depois;
    };
    // In the first case 10000 cents over 6 is 1666 with 4 left over, so the last four instalments
    // get one cent more and the sum stays exact. In the fourth, 500,00 and 100,00 are kept and the
    // old 250,00 is replaced by the remaining 400,00. The two refusals, nothing left to spread and
    // one cent for two instalments, leave the values untouched.
    const Caso casos[] = {
        {"100,00", 6, 0, {}, Distribuicao::Feita, {"16,66", "16,66", "16,67", "16,67", "16,67", "16,67"}},
        {"1.000,00", 3, 0, {}, Distribuicao::Feita, {"333,33", "333,33", "333,34"}},
        {"1.000,00", 3, 1, {"500,00", "", ""}, Distribuicao::Feita, {"500,00", "250,00", "250,00"}},
        {"1.000,00", 3, 2, {"500,00", "100,00", "250,00"}, Distribuicao::Feita, {"500,00", "100,00", "400,00"}},
        {"1.000,00", 3, 1, {"1.000,00", "", ""}, Distribuicao::TotalAtingido, {"1.000,00", "", ""}},
        {"1,00", 3, 1, {"0,99", "", ""}, Distribuicao::ParcelaInvalida, {"0,99", "", ""}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.total) + " " + std::to_string(c.editada));
        std::vector<ValorParcela> valores(c.n);
        for (size_t i = 0; i < c.antes.size(); ++i) valores[i] = Currency::parse(c.antes[i]);
        EXPECT_EQ(DistribuiValores(*Currency::parse(c.total), valores, c.editada), c.resultado);
        // An instalment without a value is compared as empty text.
        for (int i = 0; i < c.n; ++i) EXPECT_EQ(valores[i] ? valores[i]->toString() : QString(), c.depois[i]);
    }
}

TEST(DivisaoParcelas, VencimentosEmDiasCorridos) {
    // The first date is used as given and each next one is 30 days later, not one month: 14
    // February, 16 March, 15 April.
    const auto datas = CalculaVencimentos(QDate(2009, 1, 15).addDays(30), 30, 3);
    EXPECT_EQ(datas, (std::vector<QDate>{QDate(2009, 2, 14), QDate(2009, 3, 16), QDate(2009, 4, 15)}));
    // Each instalment needs at least one cent: 0,03 is enough for three, 0,02 is not, and zero is
    // refused even for one.
    EXPECT_TRUE(TotalDivisivel(*Currency::parse("0,03"), 3));
    EXPECT_FALSE(TotalDivisivel(*Currency::parse("0,02"), 3));
    EXPECT_FALSE(TotalDivisivel(Currency(), 1));
}

}  // namespace
