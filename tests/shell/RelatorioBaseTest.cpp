#include "Impressao.h"

#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/value/Currency.h"
#include "shell/LinhaDeRelatorio.h"
#include "shell/PaginaDeRelatorio.h"

#include <gtest/gtest.h>

using namespace relatorio;

TEST(LinhaDeRelatorio, CellsAreFilledToTheirWidthAndNumbersNeverCut) {
    struct Caso {
        QString celula;
        QString esperada;
    };
    const Caso casos[] = {
        {CelulaTexto("Soja", 6), "Soja  "},
        {CelulaTexto("Fazenda Boa Vista", 7), "Fazenda"},
        {CelulaTexto(QString(), 3), "   "},
        {CelulaNumero(28500.4, "##,###0", 7), " 28.500"},
        {CelulaNumero(45.5, "##,###,##0.00", 10), "     45,50"},
        {CelulaNumero(QVariant(), "##,###,##0.00", 6), "  0,00"},
        {CelulaNumero(1234567.891, "##,###,##0.00", 6), "1.234.567,89"},
        {CelulaNumero(QStringLiteral("123456"), QString(), 4), "123456"},
        {CelulaValor(*Currency::fromDouble(-1234.5), 10), " -1.234,50"},
        {CelulaValor(*Currency::fromDouble(98765432.1), 6), "98.765.432,10"},
        {Linha({"12/01", CelulaTexto("ABC1234", 7), CelulaNumero(3, "#,###0", 5)}), "12/01 | ABC1234 |     3"},
    };
    for (const Caso& caso : casos) EXPECT_EQ(caso.celula, caso.esperada);
}

TEST(LinhaDeRelatorio, TotalsAddTheFiguresAsShown) {
    EXPECT_DOUBLE_EQ(ComoMostrado(28500.4, 0), 28500);
    EXPECT_DOUBLE_EQ(ComoMostrado(28500.5, 0), 28501);
    EXPECT_DOUBLE_EQ(ComoMostrado(-0.125, 2), -0.13);
    EXPECT_DOUBLE_EQ(ComoMostrado(2.675, 2), 2.68);
}

// A freight total is whole kilograms times rates per ton, shown in reais: the
// cent comes from the exact thousandth, never from a figure rounded first.
TEST(LinhaDeRelatorio, FreightTotalsComeToTheCentOfTheExactThousandth) {
    struct Caso {
        double quilos;
        const char* taxa;
        const char* reais;
    };
    const Caso casos[] = {
        {2675, "1,00", "2,68"},           // half a cent: away from zero
        {-2675, "1,00", "-2,68"},
        {3, "1,65", "0,00"},              // 0,00495: rounded at four decimals first it would show 0,01
        {1, "5,00", "0,01"},
        {1, "4,99", "0,00"},
        {28500, "45,50", "1.296,75"},
        {27499.6, "10,00", "275,00"},     // the kilograms count whole, as the weight's cell shows them
        {0, "45,50", "0,00"},
    };
    for (const Caso& c : casos) {
        const Currency total = QuilosVezesTaxa(ComoMostrado(c.quilos, 0), *Currency::parse(c.taxa));
        EXPECT_EQ(PorTonelada(total).toString(), c.reais) << c.quilos << " x " << c.taxa;
    }
    // The sum of many documents loses nothing on the way.
    Currency soma;
    for (int i = 0; i < 1000; ++i) soma += QuilosVezesTaxa(1, *Currency::parse("0,10"));
    EXPECT_EQ(soma, Currency::fromUnits(100));
    EXPECT_EQ(PorTonelada(soma).toString(), "0,10");
}

namespace {

struct Pagina : ::testing::Test {
    print::Document papel;
    print::Printer impressora{print::toRecording(papel)};

    std::function<void()> cabecalho() {
        return [this] { impressora.print(QStringLiteral("Página ") + QString::number(impressora.page())); };
    }
    double limite() { return impressora.pageHeight() - 2 * impressora.textHeight(QStringLiteral("0")); }
    int paginas() {
        impressora.endDoc();
        return papel.pageCount();
    }
};

}  // namespace

// The position test: a line at the limit stays, one past it opens the next
// page with the foot line before it and the header after.
TEST_F(Pagina, ThePositionTestBreaksBeforeALinePastTheLimit) {
    PaginaDeRelatorio pagina(impressora, {QString(5, '-') + ">>>"}, cabecalho());
    pagina.inicia();
    impressora.setCurrentY(limite());
    pagina.linhaTestadaAntes("no limite");
    impressora.setCurrentY(limite() + 1);
    pagina.linhaTestadaAntes("depois");
    ASSERT_EQ(paginas(), 2);
    EXPECT_EQ(papel.texts(0), QStringList({"Página 1", "no limite", "----->>>"}));
    EXPECT_EQ(papel.texts(1), QStringList({"Página 2", "depois"}));
}

// Tested after each line, a page that fills on its last line is followed by
// one that holds the header alone.
TEST_F(Pagina, ThePositionTestAfterALineLeavesAHeaderOnlyPage) {
    PaginaDeRelatorio pagina(impressora, {QString(5, '-') + ">>>"}, cabecalho());
    pagina.inicia();
    impressora.setCurrentY(limite());
    pagina.linhaTestadaDepois("última");
    ASSERT_EQ(paginas(), 2);
    EXPECT_EQ(papel.texts(0).last(), "----->>>");
    EXPECT_EQ(papel.texts(1), QStringList({"Página 2"}));
}

TEST_F(Pagina, TheCountedLinesTestRepeatsTheHeader) {
    PaginaDeRelatorio pagina(impressora, {"---", 3}, cabecalho());
    pagina.inicia();
    for (int i = 1; i <= 7; ++i) pagina.linhaTestadaAntes(QString::number(i));
    ASSERT_EQ(paginas(), 3);
    EXPECT_EQ(papel.texts(0), QStringList({"Página 1", "1", "2", "3", "---"}));
    EXPECT_EQ(papel.texts(1), QStringList({"Página 2", "4", "5", "6", "---"}));
    EXPECT_EQ(papel.texts(2), QStringList({"Página 3", "7"}));
}

// A closing line printed without a test, with no room left below it, starts
// the next page with its header rather than falling off the page.
TEST_F(Pagina, ATrailingLineWithNoRoomStartsANewPage) {
    PaginaDeRelatorio pagina(impressora, {"---"}, cabecalho());
    pagina.inicia();
    impressora.setCurrentY(impressora.pageHeight() - impressora.textHeight() / 2);
    pagina.linha("total");
    ASSERT_EQ(paginas(), 2);
    EXPECT_EQ(papel.texts(0), QStringList({"Página 1"}));
    EXPECT_EQ(papel.texts(1), QStringList({"Página 2", "total"}));
    for (const print::Item& item : papel.pages[1].items)
        EXPECT_LE(item.rect.bottom(), impressora.pageHeight()) << item.text.toStdString();
}

TEST_F(Pagina, ATitleIsCentredOnThePaper) {
    PaginaDeRelatorio pagina(impressora, {}, [] {});
    impressora.setFontSize(16);
    pagina.centrado("TRANSPORTES");
    pagina.colunas({{1, "Data"}, {9, "Placa"}});
    impressora.endDoc();
    const auto& itens = papel.pages[0].items;
    ASSERT_EQ(itens.size(), 3u);
    EXPECT_NEAR(itens[0].rect.center().x(), impressora.paperSize().width() / 2, 1);
    EXPECT_EQ(itens[2].text, "Placa");
    EXPECT_GT(itens[2].rect.left(), itens[1].rect.right());
}

// A sheet drawn smaller to fit the paper keeps its title in the middle of
// the page, not in the middle of a page as wide as the paper unscaled.
TEST_F(Pagina, ATitleStaysCentredOnASheetDrawnSmaller) {
    impressora.fitToWidth(2 * impressora.pageWidth());
    PaginaDeRelatorio pagina(impressora, {}, [] {});
    impressora.setFontSize(16);
    pagina.centrado("TRANSPORTES");
    const double largura = impressora.pageWidth();
    impressora.endDoc();
    const auto& itens = papel.pages[0].items;
    ASSERT_EQ(itens.size(), 1u);
    EXPECT_NEAR(itens[0].rect.center().x(), largura / 2, 1);
    EXPECT_GT(largura, impressora.paperSize().width() * 1.5);
}
