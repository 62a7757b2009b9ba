#include "BancoDeTeste.h"
#include "Impressao.h"
#include "Linhas.h"
#include "TextoDoPdf.h"

#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "transport/FrmConhecimento.h"
#include "transport/ImpressaoConhecimento.h"


#include <gtest/gtest.h>

namespace {

// Each test gets its own database with one complete waybill, which it may alter before printing.
class ImpressaoConhecimento : public ::testing::Test {
protected:
    void SetUp() override {
        db::Database& banco = teste.banco();
        grava(banco, "Clientes",
              {{"Codigo", "0001"}, {"Nome", "Ana Souza"}, {"Rg", "12.345.678-9"}, {"Cpf", "123.456.789-09"},
               {"Juridica", false}});
        grava(banco, "Clientes",
              {{"Codigo", "0002"}, {"Nome", "Bom Grão"}, {"Razao", "Cerealista Bom Grão Ltda"}, {"Juridica", true},
               {"Inscricao", "123.456"}, {"Cgc", "11.222.333/0001-81"}});
        grava(banco, "Motorista", {{"Codigo", "0001"}, {"Nome", "João Lima"}, {"data", QDate(2020, 7, 9)}});
        grava(banco, "Veiculo",
              {{"placa", "ABC1234"}, {"proprietario", "Transportes Lima"}, {"optcpf", false},
               {"cgc", "99.888.777/0001-00"}});
        // The freight of 1234,56 is long enough in words to need two lines, while the advance of
        // 1500 fits on one.
        grava(banco, "Conhecimento",
              {{"Conhecimento", "00012"}, {"Data", QDate(2026, 3, 5)}, {"Remetente", "0001"}, {"Destinatario", "0002"},
               {"Motorista", "0001"}, {"Veiculo", "ABC1234"}, {"DescProduto", "Soja"}, {"Aliquota", "12"},
               {"ValorFrete", "1234,56"}, {"Adiantamento", "1500"}, {"Observacao", "Carga & descarga"}});
        // The session is not part of the fixture and outlives it, so the user is set anew for each
        // test.
        Sessao().UsuarioAtual = "maria";
    }


    print::Document imprime(const QString& numero = "00012") {
        print::Document documento;
        print::Printer impressora(print::toRecording(documento));
        ImprimeConhecimento(teste.banco(), impressora, numero, Sessao().UsuarioAtual);
        impressora.endDoc();
        return documento;
    }

    // The box whose text is this, in millimetres on the form (before the printer's offsets).
    static const print::Item* caixa(const print::Document& d, const QString& texto) {
        // Returns the first match in printing order. A text printed twice, such as the operator's
        // name, has to be reached another way the second time.
        for (const print::Item& item : d.pages.at(0).items)
            if (item.text == texto) return &item;
        return nullptr;
    }
    static double mm(double twips) { return twips / print::TwipsPerMm; }

    BancoDeTeste teste;
};

}  // namespace

TEST_F(ImpressaoConhecimento, EachFieldFallsAtItsPlaceOnTheForm) {
    const print::Document d = imprime();
    ASSERT_EQ(d.pageCount(), 1);
    EXPECT_NEAR(d.pages[0].setup.paper.width(), 225 * print::TwipsPerMm, 1);
    EXPECT_NEAR(d.pages[0].setup.paper.height(), 325 * print::TwipsPerMm, 1);

    struct Esperado {
        const char* texto;
        double x;
        double y;
    };
    // The month is written out and keeps its small letters, while names are printed in capitals.
    // The year box of the waybill's date holds two digits, but the driver's date prints the full
    // 2020.
    const Esperado esperados[] = {
        {"Março", 157, 47.2},  {"05", 142, 47.2},     {"26", 197, 47.2},
        {"ANA SOUZA", 20, 54}, {"12.345.678-9", 19, 73.5},
        {"12%", 163, 128},     {"1.500,00", 25, 176}, {"MARIA", 120, 174},
        {"JOÃO LIMA", 19, 148}, {"2020", 198, 294.5}, {"99.888.777/0001-00", 123.5, 164.5},
    };
    for (const Esperado& e : esperados) {
        const print::Item* item = caixa(d, QString::fromUtf8(e.texto));
        ASSERT_TRUE(item) << e.texto;
        // On this form the offsets are 8 mm to the left and 14 mm up, so the day at 142, 47.2 is
        // recorded at 134, 33.2.
        EXPECT_NEAR(mm(item->rect.left()), e.x - 8, 0.01) << e.texto;
        EXPECT_NEAR(mm(item->rect.top()), e.y - 14, 0.01) << e.texto;
    }
    // The operator's name closes the form beyond the page's right edge, clear
    // of the driver's date below the name.
    const print::Item& ultima = d.pages[0].items.back();
    // The name is on the form twice and caixa() finds the one at 120, 174, so the closing one is
    // taken as the last item recorded. It starts at 280 mm on a page 225 mm wide.
    EXPECT_EQ(ultima.text, "MARIA");
    EXPECT_NEAR(mm(ultima.rect.left()), 288 - 8, 0.01);
    EXPECT_GT(mm(ultima.rect.left()), 225);
    // A company prints its corporate name, registration and CNPJ.
    EXPECT_TRUE(caixa(d, QStringLiteral("CEREALISTA BOM GRÃO LTDA")));
    EXPECT_TRUE(caixa(d, "123.456"));
    EXPECT_TRUE(caixa(d, "11.222.333/0001-81"));
    EXPECT_TRUE(caixa(d, "CARGA & DESCARGA"));
    EXPECT_TRUE(caixa(d, QStringLiteral("(UM MIL, QUINHENTOS REAIS)"))) << d.texts(0).join('|').toStdString();
}

// The freight in words breaks at the last blank within 28 characters; the
// parentheses close around both lines.
TEST_F(ImpressaoConhecimento, TheFreightInWordsSplitsOnTwoLines) {
    const print::Document d = imprime();
    const print::Item* primeira = nullptr;
    const print::Item* segunda = nullptr;
    for (const print::Item& item : d.pages[0].items) {
        // The two boxes are found by position because their text is what is being tested: the
        // first line at 148, 260 and the second at 8, 264.5 on the form, each less the offsets.
        if (qAbs(mm(item.rect.top()) - (260 - 14)) < 0.01 && qAbs(mm(item.rect.left()) - (148 - 8)) < 0.01) primeira = &item;
        if (qAbs(mm(item.rect.top()) - (264.5 - 14)) < 0.01 && qAbs(mm(item.rect.left()) - (8 - 8)) < 0.01) segunda = &item;
    }
    ASSERT_TRUE(primeira && segunda);
    EXPECT_TRUE(primeira->text.startsWith(u'('));
    // The limit of 28 characters does not count the opening parenthesis, hence 29. Here "UM MIL,
    // DUZENTOS E TRINTA E " takes exactly 28 with its last blank, and QUATRO starts the second
    // line.
    EXPECT_LE(primeira->text.size(), 29);
    EXPECT_TRUE(primeira->text.endsWith(u' '));
    EXPECT_TRUE(segunda->text.endsWith(u')'));
    // The blank kept at the end of the first line lets the two parts join without a lost or
    // doubled space once the outer parentheses are cut off.
    EXPECT_EQ((primeira->text + segunda->text).mid(1).chopped(1),
              QStringLiteral("UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQÜENTA E SEIS CENTAVOS"));
}

TEST_F(ImpressaoConhecimento, NoAdvancePrintsNaoHouveAndNoWords) {
    // Both columns are emptied together: the advance has to give way to a phrase, and the rate has
    // to vanish from in front of its percent sign.
    teste.banco().execute("UPDATE Conhecimento SET Adiantamento = NULL, Aliquota = NULL");
    const print::Document d = imprime();
    int naoHouve = 0;
    for (const print::Item& item : d.pages[0].items) {
        if (item.text == QStringLiteral("Não Houve")) ++naoHouve;
        // Without a rate the box may hold a blank and the sign, but no box may end in a percent
        // sign with anything else before it.
        EXPECT_FALSE(item.text.endsWith(u'%') && item.text != " %") << item.text.toStdString();
    }
    // The phrase fills two boxes, so they are counted in the loop; caixa() would stop at the
    // first.
    EXPECT_EQ(naoHouve, 2);
}

TEST_F(ImpressaoConhecimento, AMissingPartyStopsThePrintNamingIt) {
    teste.banco().execute("DELETE FROM Motorista");
    ui::ScriptedDesktop mesa;
    print::PrinterDiversion impressora;
    FrmConhecimento janela;
    janela.showModeless();
    janela.TxtConhecimento->setText("00012");
    janela.cmdImprimir_Click();
    EXPECT_EQ(mesa.messageTexts(),
              QStringList{QStringLiteral("ERRO: O sistema não conseguiu encontrar o motorista selecionado..")});
    EXPECT_EQ(mesa.messages()[0].style, 48);
    // The message takes the place of the print: no job is left behind for the incomplete waybill.
    EXPECT_TRUE(impressora.printed().empty());
    janela.unload();
}

// With no printer the print becomes a PDF file named after the waybill,
// which reads back; a printer that fails still says so in the waybill's words.
TEST_F(ImpressaoConhecimento, WithNoPrinterTheWaybillBecomesAPdfThatReadsBack) {
    ui::ScriptedDesktop mesa;
    FrmConhecimento janela;
    janela.showModeless();
    janela.TxtConhecimento->setText("00012");
    const QString pdf = teste.pasta() + "/conhecimento.pdf";
    {
        // The absence of printers lasts only for this block, so the second half of the test can
        // put another diversion in its place.
        print::PrinterDiversion semImpressora(print::PrinterDiversion::Printers::None);
        // The answer to the file dialog is queued before the click, because the dialog is asked
        // for while the click is being handled.
        mesa.queueFileName(pdf);
        janela.cmdImprimir_Click();
    }
    EXPECT_TRUE(mesa.messages().empty());
    // One name was proposed, and its ending carries the waybill number typed in the window.
    ASSERT_EQ(mesa.proposedFileNames().size(), 1u);
    EXPECT_TRUE(mesa.proposedFileNames()[0].endsWith("/Conhecimento 00012.pdf"));
    // Gives one text for each page, so the count proves that the form stayed on a single page
    // although one box lies beyond its edge.
    const QStringList paginas = TextoDoPdf(pdf);
    ASSERT_EQ(paginas.size(), 1);
    for (const char* texto : {"ANA SOUZA", "CEREALISTA BOM GRÃO LTDA", "11.222.333/0001-81", "JOÃO LIMA", "1.500,00"})
        EXPECT_TRUE(paginas[0].contains(QString::fromUtf8(texto))) << texto << "\n" << paginas[0].toStdString();

    print::PrinterDiversion impressora;
    // The window is still open with the same number, so this click repeats the print with a
    // printer that refuses it. No message had been shown until now, which is why the list holds
    // just this one.
    impressora.failPrinting(true);
    janela.cmdImprimir_Click();
    EXPECT_EQ(mesa.messageTexts(), QStringList{QStringLiteral("ERRO: A impressora não pôde receber o conhecimento..")});
    janela.unload();
}
