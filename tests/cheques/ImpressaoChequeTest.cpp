/*
 * Checks how a cheque's amount in words is broken into lines, how its texts are finished and where
 * they land on the paper. dados builds the input, PosicoesCheque turns it into finished texts, and
 * ImprimeCheque puts those on a printer; the copy and the back of the cheque have print calls of
 * their own. Most print tests record into a print::Document in memory, whose items textos converts
 * to millimetres and procura searches by prefix. The last test writes a real PDF and reads its
 * text back. The tests share no state: each builds its own input, printer and document.
 */
#include "Impressao.h"
#include "TextoDoPdf.h"

#include "banking/ImpressaoCheque.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Recorded positions are in twips, 1440 to the inch, so a millimetre is about 56.7 of them. Half a
// twip is about 0.009 mm, so the 0.01 tolerance used below admits rounding to a whole twip but not
// an error of one.
constexpr double TwipsPorMm = 56.7;

// Widths count characters. cortada1 and cortada2 are the widths expected back: the length kept,
// closing blank included, where a line was cut, or the width passed in where the text fitted.
// sobra is what neither line could take.
struct CasoQuebra {
    const char* texto;
    int largura1, largura2;
    const char* linha1;
    const char* linha2;
    const char* sobra;
    int cortada1, cortada2;
};

// Line 1 ends at its last blank within the width, a text shorter than the
// width stays whole, and what follows line 2 is dropped.
TEST(QuebraExtenso, CutsAtTheLastBlankWithinEachWidth) {
    const CasoQuebra casos[] = {
        {"DEZ REAIS", 57, 66, "DEZ REAIS", "", "", 57, 66},
        {"CENTO E VINTE E TRES MIL QUATROCENTOS E CINQUENTA E SEIS REAIS E SETENTA E OITO CENTAVOS", 57, 66,
         "CENTO E VINTE E TRES MIL QUATROCENTOS E CINQUENTA E SEIS ", "REAIS E SETENTA E OITO CENTAVOS", "", 57, 66},
        {"CENTO E VINTE E TRES MIL QUATROCENTOS E CINQUENTA E SEIS REAIS E SETENTA E OITO CENTAVOS", 63, 71,
         "CENTO E VINTE E TRES MIL QUATROCENTOS E CINQUENTA E SEIS REAIS ", "E SETENTA E OITO CENTAVOS", "", 63, 71},
        // Exactly the width, ending in a letter: cut back to the blank before it.
        {"AAAA BBBB", 9, 66, "AAAA ", "BBBB", "", 5, 66},
        // A blank exactly at the width ends line 1 there.
        {"AAAA BBBB", 5, 66, "AAAA ", "BBBB", "", 5, 66},
        {"AAAA BBBB CCCC DDDD", 5, 7, "AAAA ", "BBBB ", "CCCC DDDD", 5, 5},
        {"", 57, 66, "", "", "", 57, 66},
    };
    for (const CasoQuebra& c : casos) {
        const ExtensoQuebrado q = QuebraExtenso(QString::fromUtf8(c.texto), c.largura1, c.largura2);
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(q.ParteExtenso1, QString::fromUtf8(c.linha1));
        EXPECT_EQ(q.ParteExtenso2, QString::fromUtf8(c.linha2));
        EXPECT_EQ(q.SobraExtenso, QString::fromUtf8(c.sobra));
        EXPECT_EQ(q.largura1, c.cortada1);
        EXPECT_EQ(q.largura2, c.cortada2);
    }
}

// The defaults are chosen to need work: an amount with one decimal, names in mixed case, a city of
// 26 characters, and a one-digit day. The last field, bomPara, stays empty unless a test sets it.
DadosDoCheque dados(const QString& banco, const QString& valor = QStringLiteral("1234,5")) {
    return {banco, valor, QStringLiteral("Pneus Sul Ltda"), QStringLiteral("Porto Alegre Do Sul Grande"), QDate(2009, 3, 5),
            QString()};
}

// The last line holding words is filled with "X" to one character past the
// form's width; a first line cut gets none, and short words leave line 2 all "X".
TEST(PosicoesCheque, FillsTheLinesOfWordsPerLayout) {
    const ImpressaoCheque curto = PosicoesCheque(dados("001", "10,00"));
    EXPECT_EQ(curto.LinhaExtenso1.Texto, "DEZ REAIS " + QString(48, u'X'));
    EXPECT_EQ(curto.LinhaExtenso2.Texto, " " + QString(66, u'X'));

    const ImpressaoCheque longo = PosicoesCheque(dados("001", "123.456,78"));
    EXPECT_TRUE(longo.LinhaExtenso1.Texto.endsWith(u' ')) << longo.LinhaExtenso1.Texto.toStdString();
    EXPECT_FALSE(longo.LinhaExtenso1.Texto.contains(u'X'));
    EXPECT_EQ(longo.LinhaExtenso2.Texto.size(), 67);
    EXPECT_TRUE(longo.LinhaExtenso2.Texto.endsWith(u'X'));

    // Bank 237 has wider lines, 63 and 71, hence 64 and 72 with the extra character.
    const ImpressaoCheque bradesco = PosicoesCheque(dados("237", "10,00"));
    EXPECT_EQ(bradesco.LinhaExtenso1.Texto.size(), 64);
    EXPECT_EQ(bradesco.LinhaExtenso2.Texto.size(), 72);

    const ImpressaoCheque semValor = PosicoesCheque(dados("001", "0,00"));
    EXPECT_EQ(semValor.LinhaExtenso1.Texto, " " + QString(57, u'X'));
}

// The amount gains its thousands point, second decimal and parentheses, day and year take two
// digits, and the city is cut to 17 characters, here in the middle of a word.
TEST(PosicoesCheque, FinishesTheTextsOfTheFace) {
    const ImpressaoCheque c = PosicoesCheque(dados("001"));
    EXPECT_EQ(c.Valor.Texto, "(1.234,50)");
    EXPECT_EQ(c.Nominal.Texto, "PNEUS SUL LTDA");
    EXPECT_EQ(c.Cidade.Texto, "PORTO ALEGRE DO S");
    EXPECT_EQ(c.Dia.Texto, "05");
    EXPECT_EQ(c.Mes.Texto, "MARÇO");
    EXPECT_EQ(c.Ano.Texto, "09");
    EXPECT_FALSE(TemLayoutDeCheque("999"));
    EXPECT_TRUE(TemLayoutDeCheque("756"));
}

// A recorded text with the top left corner of its rectangle in millimetres and its font size in
// points.
struct Posicionado {
    QString texto;
    double xMm, yMm, pontos;
    bool negrito;
};

std::vector<Posicionado> textos(const print::Document& d, int pagina = 0) {
    std::vector<Posicionado> lidos;
    for (const print::Item& item : d.pages.at(size_t(pagina)).items)
        lidos.push_back({item.text, item.rect.left() / TwipsPorMm, item.rect.top() / TwipsPorMm, item.font.size, item.font.bold});
    return lidos;
}

// Matches by prefix and gives the first hit in recorded order, as a pointer into lidos rather than
// a copy, or null if nothing matches. Callers assert the pointer before reading through it.
const Posicionado* procura(const std::vector<Posicionado>& lidos, const QString& inicio) {
    for (const Posicionado& p : lidos)
        if (p.texto.startsWith(inicio)) return &p;
    return nullptr;
}

// Expected left and top edges, in whole millimetres, of the value, the day and the "Bom P/" note.
struct CasoFace {
    const char* banco;
    int valorX, valorY, diaX, diaY, bomX, bomY;
};

TEST(ImprimeCheque, PlacesTheFieldsWhereEachBanksFormTakesThem) {
    const CasoFace casos[] = {
        {"001", 128, 140, 107, 167, 107, 191},
        {"341", 123, 138, 108, 168, 107, 191},
        {"748", 130, 138, 110, 165, 107, 186},
        {"756", 130, 138, 110, 165, 107, 191},
    };
    for (const CasoFace& caso : casos) {
        SCOPED_TRACE(caso.banco);
        DadosDoCheque d = dados(caso.banco);
        // dados leaves this note empty, so it is set here to have a text whose position can be
        // checked.
        d.bomPara = QStringLiteral("Bom P/ 20/03/09");
        print::Document gravado;
        print::Printer impressora(print::toRecording(gravado));
        ASSERT_TRUE(ImprimeCheque(impressora, PosicoesCheque(d)));
        // The document is read while the printer still exists, so the page must be complete by the
        // time ImprimeCheque returns.
        ASSERT_EQ(gravado.pageCount(), 1);
        const auto lidos = textos(gravado);
        const Posicionado* valor = procura(lidos, "(1.234,50)");
        ASSERT_TRUE(valor);
        EXPECT_NEAR(valor->xMm, caso.valorX, 0.01);
        EXPECT_NEAR(valor->yMm, caso.valorY, 0.01);
        EXPECT_EQ(valor->pontos, 13);
        EXPECT_TRUE(valor->negrito);
        const Posicionado* dia = procura(lidos, "05");
        ASSERT_TRUE(dia);
        EXPECT_NEAR(dia->xMm, caso.diaX, 0.01);
        EXPECT_NEAR(dia->yMm, caso.diaY, 0.01);
        const Posicionado* bom = procura(lidos, "Bom P/ ");
        ASSERT_TRUE(bom);
        EXPECT_NEAR(bom->xMm, caso.bomX, 0.01);
        EXPECT_NEAR(bom->yMm, caso.bomY, 0.01);
        EXPECT_EQ(bom->pontos, 14);
        EXPECT_EQ(impressora.orientation(), print::Orientation::Landscape);
    }
}

// A city of full length ends a blank before the day on every form: cut
// shorter where the form leaves it less room.
TEST(ImprimeCheque, KeepsALongCityClearOfTheDay) {
    // The finished text holds up to 17 characters, and printing may shorten it again. The second
    // city shows this: bank 341 prints all 17, while bank 001 has room for 16.
    const struct {
        const char* banco;
        const char* cidade;
        const char* impressa;
    } casos[] = {{"001", "Santo Antonio Da Patrulha", "SANTO ANTONIO DA"},
                 {"001", "São José Dos Pinhais", "SÃO JOSÉ DOS PIN"},
                 {"237", "Santo Antonio Da Patrulha", "SANTO ANTONIO DA"},
                 {"341", "São José Dos Pinhais", "SÃO JOSÉ DOS PINH"},
                 {"748", "Santo Antonio Da Patrulha", "SANTO ANTONIO D"},
                 {"756", "Santo Antonio Da Patrulha", "SANTO ANTONIO D"},
                 {"003", "Santo Antonio Da Patrulha", "SANTO ANTONIO DA"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.banco) + " " + caso.cidade);
        DadosDoCheque d = dados(caso.banco);
        d.cidade = QString::fromUtf8(caso.cidade);
        print::Document gravado;
        print::Printer impressora(print::toRecording(gravado));
        ASSERT_TRUE(ImprimeCheque(impressora, PosicoesCheque(d)));
        const print::Item* cidade = nullptr;
        // Looks for the first three letters only, so a city cut at the wrong place is still found
        // and the comparison below shows the text actually printed.
        for (const print::Item& item : gravado.pages.at(0).items)
            if (item.text.startsWith(QString::fromUtf8(caso.impressa).left(3))) cidade = &item;
        ASSERT_TRUE(cidade);
        EXPECT_EQ(cidade->text, QString::fromUtf8(caso.impressa));
        const Posicionado* dia = procura(textos(gravado), "05");
        ASSERT_TRUE(dia);
        // The font is set before textWidth so that the city is measured in it. The blank added to
        // the text keeps a gap of one character even when the two sides are equal.
        impressora.setFontName("Courier New");
        impressora.setFontSize(11);
        impressora.setFontBold(true);
        EXPECT_LE(cidade->rect.left() + impressora.textWidth(cidade->text + u' '), dia->xMm * TwipsPorMm);
    }
}

TEST(ImprimeCopiaCheque, RightAlignsTheValueAndTheDateAndShowsTheOfficesData) {
    print::Document gravado;
    print::Printer impressora(print::toRecording(gravado));
    const ImpressaoCheque c = PosicoesCheque(dados("001"));
    // The observation has 73 characters. Its first printed line takes 60, so the next begins with
    // the remaining ten letters and "FIM", which is the prefix searched for below.
    ASSERT_TRUE(ImprimeCopiaCheque(impressora, c,
                                   {"000123", "Banco Do Brasil", "500-1", QString(70, u'o') + "fim",
                                    "Carlos Alberto Da Silva Junior"}));
    const auto lidos = textos(gravado);
    const Posicionado* valor = procura(lidos, "(1.234,50)");
    ASSERT_TRUE(valor);
    EXPECT_NEAR(valor->yMm, 21, 0.01);
    const Posicionado* data = procura(lidos, "PORTO ALEGRE DO S, 05 DE MARÇO DE 09");
    ASSERT_TRUE(data);
    EXPECT_NEAR(data->yMm, 54, 0.01);
    EXPECT_TRUE(procura(lidos, "BANCO DO BRASIL"));
    EXPECT_TRUE(procura(lidos, "OOOOOOOOOOFIM"));
    // These two searches together pin the cut at 19 characters: the name is found up to its 19th
    // and not with the 20th.
    EXPECT_TRUE(procura(lidos, "CARLOS ALBERTO DA S"));
    EXPECT_FALSE(procura(lidos, "CARLOS ALBERTO DA SI"));
    // 10773 twips is 190 mm at 56.7 to the millimetre.
    EXPECT_NEAR(gravado.pages[0].setup.size().width(), 10773, 1);
}

TEST(ImprimeVersoCheque, PutsTheObservationOnFiveLinesOfSixty) {
    print::Document gravado;
    print::Printer impressora(print::toRecording(gravado));
    ASSERT_TRUE(ImprimeVersoCheque(impressora, QString(60, u'a') + QString(60, u'b') + "fim"));
    const auto lidos = textos(gravado);
    // 123 characters fill two lines of 60 and leave three for a third. Exactly three items means
    // that unused lines record nothing.
    ASSERT_EQ(lidos.size(), 3u);
    EXPECT_EQ(lidos[1].texto, QString(60, u'B'));
    EXPECT_NEAR(lidos[2].yMm, 150, 0.01);
    EXPECT_NEAR(lidos[2].xMm, 30, 0.01);
}

TEST(ImprimeCheque, WritesAReadablePdf) {
    // Declared before the printer, so the folder is removed only after the printer is destroyed.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("cheque.pdf");
    print::Printer impressora(print::toPdf(arquivo));
    ASSERT_TRUE(ImprimeCheque(impressora, PosicoesCheque(dados("001"))));
    // The printer is still alive here, so this also needs the PDF to be finished on disk when
    // ImprimeCheque returns.
    const QString texto = TextoDoPdf(arquivo).join(u'\n');
    EXPECT_TRUE(texto.contains("(1.234,50)")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("PNEUS SUL LTDA"));
}

}  // namespace
