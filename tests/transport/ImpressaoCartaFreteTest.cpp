/*
 * Prints one stored freight letter and checks which texts reach the paper, where, and in what
 * form. SetUp() stores the letter and the records it refers to, a test may then alter those rows,
 * and imprime() runs ImprimeCartaFrete into a recorded document whose boxes caixa() finds by their
 * text. Two tests leave the recording aside: one prints from the FrmCartaFrete window to see an
 * error message, the other writes a real PDF file.
 */
#include "BancoDeTeste.h"
#include "Impressao.h"
#include "Linhas.h"

#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "transport/FrmCartaFrete.h"
#include "transport/ImpressaoCartaFrete.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The records are linked by code: letter 000012 names clients 0001 and 0002, driver 0001 and
// vehicle ABC1234, so a test that removes one of them breaks the letter.
class ImpressaoCartaFrete : public ::testing::Test {
protected:
    void SetUp() override {
        const db::Database& banco = teste.banco();
        // A person, printed with name and CPF. The client below is a company, printed with its
        // corporate name, its usual name under it, and its CNPJ.
        grava(banco, "Clientes",
              {{"Codigo", "0001"}, {"Nome", "Ana Souza"}, {"Cpf", "123.456.789-09"}, {"fazenda", "Sítio Boa Vista"},
               {"Juridica", false}});
        grava(banco, "Clientes",
              {{"Codigo", "0002"}, {"Nome", "Bom Grão"}, {"Razao", "Cerealista Bom Grão Ltda"}, {"Juridica", true},
               {"Inscricao", "123.456"}, {"Cgc", "11.222.333/0001-81"}});
        grava(banco, "Motorista", {{"Codigo", "0001"}, {"Nome", "João Lima"}, {"Rg", "55.666"}});
        // With optcpf false the owner's number on the letter is the one in cgc.
        grava(banco, "Veiculo",
              {{"placa", "ABC1234"}, {"caminhao", "Scania"}, {"proprietario", "Transportes Lima"}, {"optcpf", false},
               {"cgc", "99.888.777/0001-00"}});
        // The amounts are stored as plain text and formatted when printed: "150" becomes 150,00
        // and "27000" becomes 27.000. The freight value is worked out from them: 150 for each
        // 1.000 of weight, times 27, gives 4.050,00.
        grava(banco, "CartaFrete",
              {{"CartaFrete", "000012"}, {"Data", QDate(2026, 3, 5)}, {"Origem", "0001"}, {"Destino", "0002"},
               {"Motorista", "0001"}, {"Veiculo", "ABC1234"}, {"DescProduto", "Soja"}, {"Frete", "150"},
               {"PesoSaida", "27000"}, {"Adiantamento", "1500"}, {"saldofrete", "0"}, {"Valor", "0"},
               {"outros", "80"}, {"Observacao", "Carga & descarga"}, {"Baixado", "N"}});
    }


    // The job is ended before the document is returned, so the tests look at a finished recording.
    print::Document imprime() {
        print::Document documento;
        print::Printer impressora(print::toRecording(documento));
        ImprimeCartaFrete(teste.banco(), impressora, "000012", "maria");
        impressora.endDoc();
        return documento;
    }

    // Looks on the first page for a box with exactly this text, capitals included, and gives null
    // when there is none, so it also serves to prove that something was not printed. The pointer
    // leads into d, which has to outlive it.
    static const print::Item* caixa(const print::Document& d, const QString& texto) {
        for (const print::Item& item : d.pages.at(0).items)
            if (item.text == texto) return &item;
        return nullptr;
    }
    static double mm(double twips) { return twips / print::TwipsPerMm; }

    BancoDeTeste teste;
};

}  // namespace

TEST_F(ImpressaoCartaFrete, EachFieldFallsAtItsPlaceInCapitals) {
    const print::Document d = imprime();
    ASSERT_EQ(d.pageCount(), 1);
    // Recorded sizes are in twips; the tolerance of one twip leaves room for rounding from
    // millimetres.
    EXPECT_NEAR(d.pages[0].setup.paper.width(), 225 * print::TwipsPerMm, 1);
    EXPECT_NEAR(d.pages[0].setup.paper.height(), 160 * print::TwipsPerMm, 1);
    struct Esperado {
        const char* texto;
        double x;
        double y;
        bool negrito;
    };
    // Places are in millimetres on the form, before the printer's offsets. The date is split over
    // three boxes, so 5 March 2026 gives 05, 03 and 26.
    const Esperado esperados[] = {
        {"05", 156, 19, true},
        {"03", 172, 19, true},
        {"26", 187, 19, true},
        {"ANA SOUZA", 12, 32, false},
        {"123.456.789-09", 12, 44, false},
        {"CEREALISTA BOM GRÃO LTDA", 124, 32, false},
        {"BOM GRÃO", 124, 38, false},
        {"11.222.333/0001-81", 114, 50, false},
        {"JOÃO LIMA", 12, 68, false},
        {"99.888.777/0001-00", 20, 104, false},
        {"CARGA & DESCARGA", 33, 123, false},
        {"150,00", 120, 68, false},
        {"27.000", 160, 68, false},
        {"4.050,00", 185, 68, false},
        {"1.500,00", 185, 74, false},
        {"UM MIL, QUINHENTOS REAIS", 117, 74, false},
        {"80,00", 185, 86, false},
        {"MARIA", 120, 135, false},
    };
    for (const Esperado& e : esperados) {
        const print::Item* item = caixa(d, QString::fromUtf8(e.texto));
        // Stops the test here because the lines below use the pointer; the message lists every
        // text on the page, which shows what was printed instead.
        ASSERT_TRUE(item) << e.texto << " in " << d.texts(0).join('|').toStdString();
        // The printer's offsets move each box 5 mm left and 4 mm down, so the day at 156, 19 is
        // recorded at 151, 23.
        EXPECT_NEAR(mm(item->rect.left()), e.x - 5, 0.01) << e.texto;
        EXPECT_NEAR(mm(item->rect.top()), e.y + 4, 0.01) << e.texto;
        EXPECT_EQ(item->font.bold, e.negrito) << e.texto;
        EXPECT_EQ(item->font.name, "Courier New") << e.texto;
    }
    // A zero balance and goods value print nothing, nor NÃO HOUVE with an advance.
    EXPECT_FALSE(caixa(d, "0,00"));
    EXPECT_FALSE(caixa(d, QStringLiteral("NÃO HOUVE")));
}

TEST_F(ImpressaoCartaFrete, NoAdvancePrintsNaoHouveAndTheFiller) {
    // The table holds a single letter, so the row it opens on is the one to edit and no seek is
    // needed.
    db::Recordset rs = teste.banco().openTable("CartaFrete");
    rs.edit();
    // An advance written as "0,00" counts as none, just as an empty one would be read as no
    // amount; the balance shows that text with separators is accepted too.
    rs["Adiantamento"] = "0,00";
    rs["saldofrete"] = "2.550,00";
    rs.update();
    const print::Document d = imprime();
    const print::Item* naoHouve = caixa(d, QStringLiteral("NÃO HOUVE"));
    ASSERT_TRUE(naoHouve);
    EXPECT_EQ(naoHouve->align, print::Align::Right);
    // Forty X's stand where the advance would be written in words, in a box that wraps, so that
    // nothing can be added there by hand.
    const print::Item* enchimento = caixa(d, QString(40, u'X'));
    ASSERT_TRUE(enchimento);
    EXPECT_TRUE(enchimento->wrap);
    EXPECT_TRUE(caixa(d, "2.550,00"));
    // Both spellings of fifty, with and without the diaeresis, are accepted.
    EXPECT_TRUE(caixa(d, QStringLiteral("DOIS MIL, QUINHENTOS E CINQÜENTA REAIS")) ||
                caixa(d, QStringLiteral("DOIS MIL, QUINHENTOS E CINQUENTA REAIS")))
        << d.texts(0).join('|').toStdString();
}

// A phone, CPF or CNPJ box saved empty stores its mask; the form shows
// nothing there, as for a field that has no value.
TEST_F(ImpressaoCartaFrete, AFieldThatHoldsOnlyItsEmptyMaskPrintsNothing) {
    const db::Database& banco = teste.banco();
    // The masks go to both clients at once, so the person's and the company's boxes are both
    // covered.
    banco.execute("UPDATE Clientes SET Cpf = '___.___.___-__', Cgc = '__.___.___/____-__', Telefone = '(__)____-____'");
    banco.execute("UPDATE Motorista SET Cpf = '___.___.___-__', Telefone = '(__)____-____'");
    banco.execute("UPDATE Veiculo SET Cgc = '__.___.___/____-__'");
    const print::Document d = imprime();
    for (const QString& texto : d.texts(0)) EXPECT_FALSE(texto.contains(u'_')) << texto.toStdString();
    // The boxes around the empty ones still print, here the client's name and the driver's RG.
    EXPECT_TRUE(caixa(d, "ANA SOUZA"));
    EXPECT_TRUE(caixa(d, "55.666"));
}

TEST_F(ImpressaoCartaFrete, AMissingDriverStopsThePrintNamingIt) {
    teste.banco().execute("DELETE FROM Motorista");
    // The scripted desktop collects the messages that would otherwise wait for an answer, and the
    // diversion keeps the job from a real printer. Both are in place before the window opens.
    ui::ScriptedDesktop mesa;
    print::PrinterDiversion impressora;
    FrmCartaFrete janela;
    janela.showModeless();
    janela.TxtCartaFrete->setText("000012");
    janela.cmdImprimir_Click();
    EXPECT_EQ(mesa.messageTexts(),
              QStringList{QStringLiteral("ERRO: O sistema não conseguiu encontrar o motorista selecionado..")});
    EXPECT_EQ(mesa.messages()[0].style, 48);
    // The missing driver is noticed before anything goes out, so no partly filled form is printed.
    EXPECT_TRUE(impressora.printed().empty());
    janela.unload();
}

TEST_F(ImpressaoCartaFrete, ALetterPrintsToARealPdf) {
    const QString pdf = teste.pasta() + "/cartafrete.pdf";
    {
        // The block destroys the printer before the file is opened for reading.
        print::Printer impressora(print::toPdf(pdf));
        ImprimeCartaFrete(teste.banco(), impressora, "000012", "maria");
        ASSERT_TRUE(impressora.endDoc());
    }
    QFile arquivo(pdf);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // A PDF file begins with "%PDF"; the size below is only a rough sign that the page has
    // content.
    EXPECT_TRUE(arquivo.read(5).startsWith("%PDF"));
    EXPECT_GT(arquivo.size(), 1000);
}
