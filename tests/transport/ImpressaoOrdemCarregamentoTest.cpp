/*
 * Prints one loading order and checks where each text lands on the page, what happens to texts too
 * long for their box, and how the print ends when it cannot be done. SetUp stores an order
 * together with the customers, driver and vehicle it points to by code. The layout tests call the
 * print function directly through imprime(), which records into a document in memory. The failure
 * tests press the window's print button instead, with a scripted desktop collecting the messages
 * and a diversion collecting whatever reaches the printer. One last test writes a real PDF.
 */
#include "ArquivoPresoAposGravar.h"
#include "ArquivoPresoAteEncontrar.h"
#include "BancoDeTeste.h"
#include "Impressao.h"
#include "Linhas.h"

#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "transport/FrmOrdemCarregamento.h"
#include "transport/ImpressaoOrdemCarregamento.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// teste holds the database for one test, so a test may delete or change rows without touching the
// next one.
class ImpressaoOrdem : public ::testing::Test {
protected:
    // The order row refers to the others by key: Origem 0001 and Destino 0002 in Clientes,
    // Motorista 0001, Veiculo ABC1234. Changing a key on one side only makes the print stop with a
    // message about a missing row.
    void SetUp() override {
        db::Database& banco = teste.banco();
        // With Juridica false the print takes Nome, so "ANA SOUZA" is expected and Razao holds a
        // text that no test looks for.
        grava(banco, "Clientes", {{"Codigo", "0001"}, {"Nome", "Ana Souza"}, {"Razao", "Não Usada"}, {"Juridica", false}});
        // With Juridica true the print takes Razao, hence "CEREALISTA BOM GRÃO & CIA" in the
        // destination box.
        grava(banco, "Clientes", {{"Codigo", "0002"}, {"Nome", "Bom Grão"}, {"Razao", "Cerealista Bom Grão & Cia"},
                                   {"Juridica", true}});
        grava(banco, "Motorista", {{"Codigo", "0001"}, {"Nome", "João Lima"}, {"Cpf", "123.456.789-09"},
                                    {"Rg", "12.345.678-9"}, {"Cnh", "0123456789"}});
        // uf1 is in lower case on purpose: the page has to show it as "SP".
        grava(banco, "Veiculo", {{"placa", "ABC1234"}, {"caminhao", "Scania R440"}, {"cidade", "Valinhos"},
                                  {"uf1", "sp"}, {"placa2", "DEF5678"}, {"local1", "Sumaré"}});
        // Weights and freight are stored as typed and formatted by the print: "12500" comes out as
        // "12.500" and "45,5" as "45,50". The second product has a long name and a ten-digit
        // weight, to overflow both boxes.
        grava(banco, "OrdemCarregamento",
               {{"CartaFrete", "000012"}, {"Data", QDate(2024, 3, 5)}, {"Origem", "0001"}, {"Destino", "0002"},
                {"Motorista", "0001"}, {"Veiculo", "ABC1234"}, {"DescLocalColeta", "Fazenda Boa Vista"},
                {"DescProduto", "soja em grãos"}, {"PesoSaida", "12500"}, {"Descespecie", "Granel"},
                {"Pedido", "NF 123"}, {"Frete", "45,5"}, {"local", "Campinas"},
                {"DescProduto2", "um produto de nome longo demais para a caixa dele"}, {"PesoSaida2", "1234567890"}});
        // imprime() passes this name on, and it is expected in upper case in the box at 130, 114.
        Sessao().UsuarioAtual = "maria";
    }


    // Records the print in memory. documento is declared before the printer that writes to it, so
    // it is destroyed after it, and endDoc() closes the job before the document is returned.
    print::Document imprime(const QString& numero = "000012") {
        print::Document documento;
        print::Printer impressora(print::toRecording(documento));
        ImprimeOrdemCarregamento(teste.banco(), impressora, numero, Sessao().UsuarioAtual);
        impressora.endDoc();
        return documento;
    }

    // Finds the items of the first page whose whole text equals texto, in the order in which they
    // were recorded. The pointers lead into d, so the document must outlive them; at(0) throws if
    // nothing was printed.
    static std::vector<const print::Item*> caixas(const print::Document& d, const QString& texto) {
        std::vector<const print::Item*> achadas;
        for (const print::Item& item : d.pages.at(0).items)
            if (item.text == texto) achadas.push_back(&item);
        return achadas;
    }
    static double mm(double twips) { return twips / print::TwipsPerMm; }

    BancoDeTeste teste;
};

}  // namespace

// Every item in upper case at its place, moved 5 mm left and 4 mm down.
TEST_F(ImpressaoOrdem, EachItemFallsInItsBoxWithTheOffsets) {
    const print::Document d = imprime();
    ASSERT_EQ(d.pageCount(), 1);
    // The paper is 225 by 160 mm. Sizes are kept in twips, and the tolerance here is one twip, not
    // one millimetre.
    EXPECT_NEAR(d.pages[0].setup.paper.width(), 225 * print::TwipsPerMm, 1);
    EXPECT_NEAR(d.pages[0].setup.paper.height(), 160 * print::TwipsPerMm, 1);
    // x and y are the box's place before the offsets, in millimetres; the loop below applies them.
    struct Esperado {
        const char* texto;
        double x, y, largura;
        print::Align alinhamento;
    };
    using print::Align;
    // The date 5 March 2024 fills three boxes of its own: "05", "03" and "24". VALINHOS comes from
    // the vehicle's row and CAMPINAS from the order's.
    const Esperado esperados[] = {
        {"ANA SOUZA", 18, 27, 82, Align::Left},
        {"CEREALISTA BOM GRÃO & CIA", 20, 34, 80, Align::Left},
        {"FAZENDA BOA VISTA", 130, 27, 50, Align::Left},
        {"JOÃO LIMA", 18, 42, 130, Align::Left},
        {"SCANIA R440", 127, 42, 100, Align::Left},
        {"DEF5678", 20, 56, 70, Align::Left},
        {"SUMARÉ", 125, 56, 75, Align::Left},
        {"123.456.789-09", 10, 65, 40, Align::Left},
        {"SOJA EM GRÃOS", 65, 80, 90, Align::Left},
        {"12.500", 6, 80, 22, Align::Centre},
        {"NF 123", 165, 80, 25, Align::Left},
        {"45,50", 10, 110, 26, Align::Centre},
        {"CAMPINAS", 55, 103, 60, Align::Left},
        {"VALINHOS", 70, 50, 30, Align::Left},
        {"05", 85, 103, 10, Align::Centre},
        {"03", 100, 103, 10, Align::Centre},
        {"24", 120, 103, 10, Align::Centre},
        {"MARIA", 130, 114, 60, Align::Left},
    };
    for (const Esperado& e : esperados) {
        const auto achadas = caixas(d, QString::fromUtf8(e.texto));
        // Each text in the table must occur once on the page. Stopping here on any other count
        // also keeps achadas[0] valid.
        ASSERT_EQ(achadas.size(), 1u) << e.texto;
        const print::Item& item = *achadas[0];
        // For ANA SOUZA, x 18 and y 27 become a left edge of 13 mm and a top of 31 mm.
        EXPECT_NEAR(mm(item.rect.left()), e.x - 5, 0.01) << e.texto;
        EXPECT_NEAR(mm(item.rect.top()), e.y + 4, 0.01) << e.texto;
        EXPECT_NEAR(mm(item.rect.width()), e.largura, 0.01) << e.texto;
        EXPECT_EQ(item.align, e.alinhamento) << e.texto;
        EXPECT_EQ(item.font.name, "Courier New");
        EXPECT_EQ(item.font.size, 10);
        EXPECT_FALSE(item.font.bold);
    }
    // The registration state prints twice, at the ends of two lines.
    const auto uf = caixas(d, "SP");
    ASSERT_EQ(uf.size(), 2u);
    // Both tops include the 4 mm: 50 + 4 is the line of VALINHOS, 56 + 4 the line of DEF5678 and
    // SUMARÉ.
    EXPECT_NEAR(mm(uf[0]->rect.top()), 54, 0.01);
    EXPECT_NEAR(mm(uf[1]->rect.top()), 60, 0.01);
    // The third line is empty and prints nothing of its own.
    for (const print::Item& item : d.pages[0].items) {
        // A top of 100 mm is 96 mm before the offset. Items may exist at that height as long as
        // their text is empty.
        if (qAbs(mm(item.rect.top()) - 100) < 0.01) {
            EXPECT_TRUE(item.text.isEmpty()) << item.text.toStdString();
        }
    }
}

// A name longer than its box is cut at the box's edge; a weight never is.
TEST_F(ImpressaoOrdem, LongTextIsClippedButAWeightGrowsItsBox) {
    const print::Document d = imprime();
    const auto nome = caixas(d, "UM PRODUTO DE NOME LONGO DEMAIS PARA A CAIXA DELE");
    ASSERT_EQ(nome.size(), 1u);
    // The item keeps the full text and the box its 90 mm; the cut happens at the box's edge, not
    // in the string.
    EXPECT_NEAR(mm(nome[0]->rect.width()), 90, 0.01);
    const auto peso = caixas(d, "1.234.567.890");
    ASSERT_EQ(peso.size(), 1u);
    // 22 mm is the width that the shorter weight "12.500" keeps in the test above.
    EXPECT_GT(mm(peso[0]->rect.width()), 22);
    // Grown around its centre, but never past the paper's left edge.
    EXPECT_NEAR(mm(peso[0]->rect.left()), 0, 0.01);
    const auto frete = caixas(d, "45,50");
    ASSERT_EQ(frete.size(), 1u);
    // A text that fits leaves its box alone: left edge 10 - 5 = 5 mm, plus half of the 26 mm
    // width, gives a centre at 18 mm.
    EXPECT_NEAR(mm(frete[0]->rect.center().x()), 10 - 5 + 13, 0.01);
}

// The damage adds up, as no case restores the rows removed by the one before. Each message must
// therefore win over all the earlier ones, which fixes the order of the checks: order, origin,
// destination, driver, vehicle. Reordering the cases would break the test.
TEST_F(ImpressaoOrdem, AMissingRowStopsThePrintNamingIt) {
    struct Caso {
        const char* sql;
        const char* texto;
    };
    const Caso casos[] = {
        {"UPDATE OrdemCarregamento SET Veiculo = ''", "O sistema não conseguiu encontrar o veículo selecionado."},
        {"DELETE FROM Motorista", "O sistema não conseguiu encontrar o motorista selecionado."},
        {"DELETE FROM Clientes WHERE Codigo = '0002'", "O sistema não conseguiu encontrar o cliente de destino selecionado."},
        {"DELETE FROM Clientes", "O sistema não conseguiu encontrar o cliente de origem selecionado."},
        {"DELETE FROM OrdemCarregamento", "O sistema não conseguiu encontrar a ordem de carregamento selecionado."},
    };
    ui::ScriptedDesktop mesa;
    print::PrinterDiversion impressora;
    FrmOrdemCarregamento janela;
    janela.showModeless();
    for (const Caso& caso : casos) {
        teste.banco().execute(QString::fromUtf8(caso.sql));
        // The number is typed again for each case, so a click does not depend on what the previous
        // one left in the box.
        janela.TxtCartaFrete->setText("000012");
        janela.cmdImprimir_Click();
        // texto already ends in a full stop and one more is appended, so the expected message ends
        // in two.
        EXPECT_EQ(mesa.messageTexts().last(), QStringLiteral("ERRO: ") + QString::fromUtf8(caso.texto) + u'.');
        EXPECT_EQ(mesa.messages().back().style, 48);
    }
    // Looked at once after all five cases: none of them may have sent even a partial document.
    EXPECT_TRUE(impressora.printed().empty());
    janela.unload();
}

// The order printed while another desk holds the file: the busy message
// once, never "ERRO: " with the engine's words, and nothing printed.
TEST_F(ImpressaoOrdem, APrintOnAHeldFileIsToldBusyOnce) {
    ui::ScriptedDesktop mesa;
    print::PrinterDiversion impressora;
    FrmOrdemCarregamento janela;
    janela.showModeless();
    janela.TxtCartaFrete->setText("000012");
    {
        // The file is held just for this block: preso is destroyed at the closing brace, before
        // the messages are examined.
        const ArquivoPreso preso(teste);
        janela.cmdImprimir_Click();
    }
    // Stopping on any other count also makes the front() calls below valid.
    ASSERT_EQ(mesa.messageTexts().size(), 1) << mesa.messageTexts().join('\n').toStdString();
    EXPECT_TRUE(DizArquivoPreso(mesa.messageTexts().front())) << mesa.messageTexts().front().toStdString();
    EXPECT_TRUE(impressora.printed().empty());
    janela.unload();
}

TEST_F(ImpressaoOrdem, AnOrderPrintsToARealPdf) {
    const QString pdf = teste.pasta() + "/ordem.pdf";
    {
        // The inner block destroys the printer before the file is opened for reading.
        print::Printer impressora(print::toPdf(pdf));
        ImprimeOrdemCarregamento(teste.banco(), impressora, "000012", "maria");
        ASSERT_TRUE(impressora.endDoc());
    }
    QFile arquivo(pdf);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // A PDF file begins with the signature "%PDF"; the size check then rules out a file with
    // little more than a header.
    EXPECT_TRUE(arquivo.read(5).startsWith("%PDF"));
    EXPECT_GT(arquivo.size(), 1000);
}
