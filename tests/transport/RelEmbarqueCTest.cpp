/*
 * Checks the report of transports between an origin and a destination customer in its two forms,
 * one with places and one with the freight balance. The tests type the pair and the period, then
 * either open the modal window, whose handler copies the list, or print directly to a diverted
 * printer. A finished report empties the selection, so the criteria are typed again before the
 * next run. Further tests hold the database file to see that a refused print loses nothing, and
 * print customer cards alone with blank masked fields.
 */
#include "ArquivoPresoContado.h"
#include "BancoDeTeste.h"
#include "Clique.h"
#include "Impressao.h"
#include "Linhas.h"
#include "Typing.h"

#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/print/Document.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"
#include "transport/FichaDoCliente.h"
#include "transport/RelEmbarqueC.h"
#include "transport/RelEmbarqueCV.h"

#include <QFile>
#include <algorithm>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Holds a pair of customers and four documents chosen so that exactly two count for 0012 to 0013
// in March 2009: letter 000123 and waybill 00050.
class RelatorioPorCliente : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::fix(QDateTime(QDate(2009, 4, 2), QTime(8, 0, 0)));
        Sessao().UsuarioAtual = QStringLiteral("ANA");
        grava(teste.banco(), "Clientes",
              {{"Codigo", "0012"}, {"Nome", "Fazenda Sol"}, {"Fisica", false}, {"Razao", "Sol Agro Ltda"},
               {"Cgc", "11222333000181"}, {"Inscricao", "123"}, {"Endereco", "Rod. BR 163"}, {"Cidade", "Sorriso"},
               {"Uf", "MT"}, {"Cep", "78890000"}});
        // A person: no "Fisica" stored, an address longer than its place on paper.
        grava(teste.banco(), "Clientes",
              {{"Codigo", "0013"}, {"Nome", "Cerealista Lua"}, {"Cpf", "52998224725"}, {"Rg", "77"},
               {"Fazenda", "Santa Rita"}, {"Endereco", "Avenida das Industrias Reunidas, 1234 fundos"},
               {"Cidade", "Santos"}, {"Uf", "SP"}, {"Cep", "11000000"}});
        // The letter's origin stored without its zeros still counts.
        grava(teste.banco(), "CartaFrete",
              {{"CartaFrete", "000123"}, {"Data", QDate(2009, 3, 5)}, {"Cancelada", false}, {"Origem", "12"},
               {"Destino", "0013"}, {"Veiculo", "MXP8214"}, {"NotaFiscal", "4567"}, {"PesoSaida", 28500.4},
               {"FreteC", 45.5}, {"Frete", 40}, {"Icms", 100}, {"DescLocalColeta", "Fazenda Boa Vista"},
               {"DescLocalEntrega", "Porto"}});
        // Runs from 0013 to 0012, so it must not appear when 0012 is the origin.
        grava(teste.banco(), "CartaFrete",
              {{"CartaFrete", "000124"}, {"Data", QDate(2009, 3, 6)}, {"Cancelada", false}, {"Origem", "0013"},
               {"Destino", "0012"}, {"PesoSaida", 10}});
        // Right pair and right month, but cancelled; if it were counted, the weight would be
        // 29.510 instead of 29.500.
        grava(teste.banco(), "CartaFrete",
              {{"CartaFrete", "000125"}, {"Data", QDate(2009, 3, 7)}, {"Cancelada", true}, {"Origem", "0012"},
               {"Destino", "0013"}, {"PesoSaida", 10}});
        // Older than the letter, yet listed after it; no rate, no pickup place.
        grava(teste.banco(), "Conhecimento",
              {{"Conhecimento", "00050"}, {"Data", QDate(2009, 3, 1)}, {"Cancelada", false}, {"Remetente", "0012"},
               {"Destinatario", "0013"}, {"Veiculo", "ABC1234"}, {"NotaFiscal", "9"}, {"Quantidade", 1000},
               {"LocalEntrega", "Moinho"}});
    }
    // Gives the real time back, since the fixed clock would otherwise outlive this fixture.
    void TearDown() override { Clock::release(); }

    static void enter(ui::TextBox& caixa) {
        int tecla = ui::vbKeyReturn;
        emit caixa.keyPress(tecla);
    }
    // Types the codes with Enter, so they are padded and looked up as they would be for a user.
    // The dates go in last: the focus that moves on Enter can empty a period typed earlier.
    void criterios(RelEmbarqueC& janela, const char* origem, const char* destino) {
        janela.TxtOrigem->setText(QString::fromLatin1(origem));
        enter(*janela.TxtOrigem);
        janela.TxtDestino->setText(QString::fromLatin1(destino));
        enter(*janela.TxtDestino);
        janela.TxtDataInicial->setText("01/03/2009");
        janela.TxtDataFinal->setText("31/03/2009");
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

}  // namespace

TEST_F(RelatorioPorCliente, RefusesMissingOrUnknownCustomersAndPairsWithoutDocuments) {
    RelEmbarqueC janela;
    janela.showModeless();
    // Nothing is typed yet, and the origin is the first field refused; the destination is reported
    // only once the origin is filled.
    janela.CmdVideo_Click();
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("O campo referente a origem não deve ficar vazio."));
    janela.TxtOrigem->setText("99");
    enter(*janela.TxtOrigem);
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("Código de cliente inexistente."));
    // An unknown code is wiped, so it cannot stay behind and be taken for a valid origin.
    EXPECT_TRUE(janela.TxtOrigem->text().isEmpty());
    janela.TxtOrigem->setText("12");
    enter(*janela.TxtOrigem);
    EXPECT_EQ(janela.TxtOrigem->text(), "0012");
    EXPECT_EQ(janela.LblDescOrigem->text(), "Fazenda Sol");
    janela.CmdVideo_Click();
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("O campo referente ao destino não deve ficar vazio."));

    // The pair the other way round has only the letter going back.
    criterios(janela, "0013", "0012");
    // The letter from 0013 to 0012 is dated 06/03. Starting one day later leaves the pair with no
    // document, while both customers remain valid.
    janela.TxtDataInicial->setText("07/03/2009");
    janela.CmdVideo_Click();
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("Nenhum registro foi encontrado."));
    EXPECT_EQ(mesa.messages().back().style, 16);
    // With no record found, the customers and the start date are all emptied, so the next attempt
    // begins from a blank selection.
    EXPECT_TRUE(janela.TxtOrigem->text().isEmpty());
    EXPECT_TRUE(janela.TxtDestino->text().isEmpty());
    EXPECT_EQ(janela.TxtDataInicial->text(), "__/__/____");
    janela.unload();
}

// The window is the active one, as on a desk: the focus that Enter moves on
// takes effect at once, and does not arrive late to empty the period typed.
TEST_F(RelatorioPorCliente, ListsOnScreenAndPrintsUnderBothCustomersCards) {
    RelEmbarqueC janela;
    ASSERT_TRUE(janela.load());
    // The window must be shown active before the criteria are typed; the order of these two lines
    // matters.
    ASSERT_TRUE(typing::showActive(janela));
    criterios(janela, "12", "13");
    QStringList tela;
    QString titulo, origem, destino;
    // Runs while CmdVideo_Click is still waiting on the modal window. The labels and the list are
    // copied out here because the report window is not used after the click returns.
    mesa.onModal("RelEmbarqueCV", [&](ui::Form& form) {
        auto& relatorio = dynamic_cast<RelEmbarqueCV&>(form);
        for (int i = 0; i < relatorio.LstDados->count(); ++i) tela << relatorio.LstDados->item(i)->text();
        titulo = relatorio.windowTitle();
        origem = relatorio.lblOrigem->text();
        destino = relatorio.lblDestino->text();
    });
    janela.CmdVideo_Click();
    EXPECT_EQ(titulo, QStringLiteral("Relatório de Embarque por Cliente. Período de 01/03/2009 a 31/03/2009."));
    EXPECT_EQ(origem, " Fazenda Sol");
    EXPECT_EQ(destino, " Cerealista Lua");
    // Weights are rounded before they are multiplied: 28500,4 shows as 28.500, and 28.500 x 45,50
    // / 1000 = 1.296,75. The waybill has no rate and adds 0,00 to the value but 1.000 kg to the
    // weight, giving 29.500. Its missing pickup place is shown as 0.
    const QStringList esperadas = {
        "05/03 | MXP8214 |       4567 | CF-000123 | 28.500 |      45,50 | Fazenda Boa Vista    | Porto               ",
        "01/03 | ABC1234 |          9 | CON-00050 |  1.000 |       0,00 | 0                    | Moinho              ",
        "",
        " Total Registro.: " + QString("2").rightJustified(10) + QString(10, ' ') + "Total Peso..: " +
            QString("29.500").rightJustified(12) + " Kgs" + QString(10, ' ') + "Valor Total.: " +
            QString("1.296,75").rightJustified(15),
        QString(108, '-'),
    };
    EXPECT_EQ(tela.join('\n'), esperadas.join('\n'));
    // The origin is already empty here, so the criteria have to be typed once more before
    // printing.
    EXPECT_TRUE(janela.TxtOrigem->text().isEmpty());

    // Printed without the window.
    criterios(janela, "12", "13");
    // The diversion must exist before the button handler runs, so that the page is captured and
    // can be read back as texts.
    print::PrinterDiversion impressora;
    janela.cmdImprimir_Click();
    ASSERT_EQ(impressora.printed().size(), 1u);
    const auto& papel = impressora.printed()[0];
    EXPECT_EQ(papel.pages[0].setup.orientation, print::Orientation::Landscape);
    const QStringList textos = papel.texts(0);
    // Covers both kinds of card. Customer 0013 has no Fisica field and is printed as a person,
    // with CPF, Rg and Fazenda; 0012 has it false and is printed as a company, with CNPJ and
    // Razão.
    for (const char* item : {"Destino.: 0013 - Cerealista Lua", "CPF......: 52998224725", "Rg........: 77",
                             "Fazenda.: Santa Rita", "Origem..: 0012 - Fazenda Sol", "CNPJ.....: 11222333000181",
                             "Razão...: Sol Agro Ltda", "Cep.......: 78890000", "Usuario: ANA"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(item))) << item;
    // The stored address is longer than its field and is cut after 35 characters, in the middle of
    // the number 1234.
    EXPECT_TRUE(textos.contains(QStringLiteral("Endereço.: Avenida das Industrias Reunidas, 12")));
    // On paper each place has 29 characters, against 20 on screen, so the two layouts need
    // separate expected lines.
    const auto locais = [](const char* coleta, const char* entrega) {
        return QString(coleta).leftJustified(29) + " | " + QString(entrega).leftJustified(29);
    };
    // The paper adds an ICMS column that the screen lacks. The waybill has no ICMS stored and
    // leaves the column blank instead of showing 0,00, so the total is the letter's 100,00 alone.
    const QStringList fim = {
        "05/03 | MXP8214 |       4567 | CF-000123 | 28.500 |      45,50 | 100,00 | " + locais("Fazenda Boa Vista", "Porto"),
        "01/03 | ABC1234 |          9 | CON-00050 |  1.000 |       0,00 |        | " + locais("0", "Moinho"),
        ("Total de Peso.: " + QString("29.500").rightJustified(12)).leftJustified(39) +
            ("Valor Total.: " + QString("1.296,75").rightJustified(15)).leftJustified(40) + "Total de ICMS.: " +
            QString("100,00").rightJustified(12),
        QString(135, '-'),
    };
    // Compares just the last four texts, because the cards and headings before them are checked
    // one by one above.
    EXPECT_EQ(textos.mid(textos.size() - fim.size()).join('\n'), fim.join('\n'));

    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("cliente.pdf");
    // Sends the captured page through the PDF output as well; the test asks no more than that the
    // file can be opened and starts with the PDF signature.
    ASSERT_TRUE(print::toPdf(pdf)->deliver(papel));
    QFile arquivo(pdf);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(arquivo.read(5).startsWith("%PDF"));
    janela.unload();
}

// The balance report: the same documents with the driver's and the
// company's freight, every page naming both customers in one line each.
TEST_F(RelatorioPorCliente, TheBalanceReportListsBothFreightsAndTheirBalance) {
    // The same window class serves both reports; the constructor argument alone changes its object
    // name, its heading and the report it opens.
    RelEmbarqueC janela(RelEmbarqueC::Relatorio::Saldo);
    ASSERT_TRUE(janela.load());
    ASSERT_TRUE(typing::showActive(janela));
    EXPECT_EQ(janela.objectName(), "RelEmbarqueS");
    EXPECT_EQ(janela.Label2->text(), QStringLiteral("Transportes por Cliente - Origem/Destino - Saldo"));
    criterios(janela, "12", "13");
    QStringList tela;
    QString origem;
    // The modal window has its own name for the balance, yet its type is still RelEmbarqueCV, so
    // the cast is the same as in the other report.
    mesa.onModal("RelEmbarqueSV", [&](ui::Form& form) {
        auto& relatorio = dynamic_cast<RelEmbarqueCV&>(form);
        for (int i = 0; i < relatorio.LstDados->count(); ++i) tela << relatorio.LstDados->item(i)->text();
        origem = relatorio.lblOrigem->text();
    });
    janela.CmdVideo_Click();
    EXPECT_EQ(origem, " Fazenda Sol");
    // Nine extra blanks before a rate of ten characters: the two freight columns take the room
    // that the places have in the other report.
    const QString afastado = " |" + QString(9, ' ');
    // 28.500 x 40,00 for the driver, 28.500 x 45,50 for the company.
    const QStringList esperadas = {
        "05/03 | MXP8214 |       4567 | CF-000123 | 28.500" + afastado + "     40,00" + afastado + "     45,50",
        "01/03 | ABC1234 |          9 | CON-00050 |  1.000" + afastado + "      0,00" + afastado + "      0,00",
        "",
        "Frete Mot.: " + QString("1.140,00").rightJustified(15) + QString(5, ' ') + "Frete Emp.: " +
            QString("1.296,75").rightJustified(15) + QString(8, ' ') + "Saldo: " + QString("156,75").rightJustified(15),
        QString(108, '-'),
    };
    // The balance is company minus driver: 1.296,75 - 1.140,00 = 156,75. The waybill stores
    // neither rate, so it shows 0,00 twice and changes no total.
    EXPECT_EQ(tela.join('\n'), esperadas.join('\n'));
    EXPECT_TRUE(janela.TxtOrigem->text().isEmpty());

    // The run on screen emptied the selection, so it is typed again for the paper.
    criterios(janela, "12", "13");
    print::PrinterDiversion impressora;
    janela.cmdImprimir_Click();
    ASSERT_EQ(impressora.printed().size(), 1u);
    const QStringList textos = impressora.printed()[0].texts(0);
    for (const char* item : {"Destino.: 0013 - Cerealista Lua", "Origem..: 0012 - Fazenda Sol", "Frete Mot.", "Frete Emp."})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(item))) << item;
    // The balance report does not name the user, whereas the report with places does.
    EXPECT_FALSE(textos.contains("Usuario: ANA"));
    // Unlike the screen, the paper keeps the ICMS of each document, but its closing line totals
    // weight, freights and balance without an ICMS sum.
    const QStringList fim = {
        "05/03 | MXP8214 |       4567 | CF-000123 | 28.500 |      40,00 |      45,50 | 100,00",
        "01/03 | ABC1234 |          9 | CON-00050 |  1.000 |       0,00 |       0,00 |       ",
        ("Total de Peso.: " + QString("29.500").rightJustified(12)).leftJustified(34) +
            ("Frete Mot.: " + QString("1.140,00").rightJustified(15)).leftJustified(30) +
            ("Frete Emp.: " + QString("1.296,75").rightJustified(15)).leftJustified(30) + "Saldo.: " +
            QString("156,75").rightJustified(15),
        QString(135, '-'),
    };
    EXPECT_EQ(textos.mid(textos.size() - fim.size()).join('\n'), fim.join('\n'));
    janela.unload();
}

// Imprime told that another desk holds the file prints nothing and keeps
// the origin, the destination and the period typed, in both reports; once
// free, the same press prints and starts the next run from an empty origin.
TEST_F(RelatorioPorCliente, APrintToldBusyKeepsWhatWasTyped) {
    // Each report gets its own window and its own diversion inside the loop, so the counts of
    // printed documents start from zero for both.
    for (const RelEmbarqueC::Relatorio relatorio : {RelEmbarqueC::Relatorio::Locais, RelEmbarqueC::Relatorio::Saldo}) {
        RelEmbarqueC janela(relatorio);
        SCOPED_TRACE(janela.objectName().toStdString());
        ASSERT_TRUE(janela.load());
        ASSERT_TRUE(typing::showActive(janela));
        criterios(janela, "12", "13");
        // Reads the fields anew at each call, so one lambda gives the state before and after the
        // refused print. The names looked up are included along with the codes, since losing them
        // would also lose part of the selection.
        const auto digitado = [&janela] {
            return QStringList{janela.TxtOrigem->text(), janela.LblDescOrigem->text(), janela.TxtDestino->text(),
                               janela.LblDescDestino->text(), janela.TxtDataInicial->text(),
                               janela.TxtDataFinal->text()};
        };
        const QStringList antes = digitado();
        // Makes sure the criteria were really accepted; otherwise the later comparison could pass
        // with two sets of empty fields.
        ASSERT_EQ(antes.first(), "0012");
        print::PrinterDiversion impressora;
        // Remembers how many messages came before, so the check below sees the ones of this press
        // and nothing earlier.
        const qsizetype vistas = mesa.messageTexts().size();
        {
            // The file is held for as long as this object lives. The inner block ends the hold
            // before the second press, which has to succeed.
            const ArquivoPresoContado preso(teste);
            clica(*janela.cmdImprimir);
            // Proves that the press did run into the held file; without this, a print that never
            // touched it would say nothing about the busy case.
            ASSERT_GE(preso.encontros(), 1);
        }
        // Comparing with a list of one item also checks that the message is shown once and that no
        // second message follows it.
        EXPECT_EQ(mesa.messageTexts().mid(vistas), QStringList{QStringLiteral(
                                           "Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.")});
        EXPECT_TRUE(impressora.printed().empty());
        EXPECT_EQ(digitado(), antes);

        clica(*janela.cmdImprimir);
        // The count covers both presses, so one document means that the refused press left nothing
        // behind in the printer.
        EXPECT_EQ(impressora.printed().size(), 1u);
        EXPECT_TRUE(janela.TxtOrigem->text().isEmpty());
        janela.unload();
    }
}

namespace {

// A customer's card prints a masked field left blank as nothing: no "_"
// prompts and literals of an empty CPF, CNPJ or postal code reach the paper.
TEST(FichaDoClienteImpressa, AMaskLeftBlankPrintsNothing) {
    // Uses no fixture: the card is printed by itself, and the database needs nothing but the two
    // customers written below.
    BancoDeTeste teste;
    db::Database& banco = teste.banco();
    // One person and one company, so that both the CPF and the CNPJ form of the card are printed.
    // Each record carries all three masks unfilled, and the postal code has a lone 0 before its
    // prompts.
    for (const auto& [codigo, fisica] : {std::pair{"0021", true}, std::pair{"0022", false}}) {
        ::grava(banco, "Clientes",
                {{"Codigo", codigo}, {"Nome", "Sem Documentos"}, {"Fisica", fisica}, {"Cpf", "___.___.___-__"},
                 {"Cgc", "__.___.___/____-__"}, {"Cep", "0__.___-___"}});
    }
    // Prints each customer in both line layouts, four cards in all, because the blank fields have
    // to hold in either one.
    for (bool linhaPropria : {false, true}) {
        for (const char* codigo : {"0021", "0022"}) {
            // The document is declared before the printer that records into it, so it is destroyed
            // after the printer.
            print::Document papel;
            print::Printer impressora(print::toRecording(papel));
            db::Recordset clientes = banco.openTable("Clientes");
            ImprimeFichaDoCliente(impressora, clientes, QString::fromLatin1(codigo),
                                  {QStringLiteral("Destino.: "), QString(), linhaPropria});
            // The page is closed before its texts are read; a failure here stops the test instead
            // of checking an incomplete card.
            ASSERT_TRUE(impressora.endDoc());
            const QStringList textos = papel.texts(0);
            // Looks at every text of the card, so a prompt left in any field fails, not just in
            // the three masked ones.
            for (const QString& texto : textos) EXPECT_FALSE(texto.contains(u'_')) << texto.toStdString();
            // The label for the postal code must still be there: a blank field loses its value,
            // not its place on the card. This also keeps an empty page from passing the check
            // above.
            const bool temCep = std::any_of(textos.begin(), textos.end(),
                                            [](const QString& t) { return t.startsWith(QStringLiteral("Cep.")); });
            EXPECT_TRUE(temCep) << codigo;
        }
    }
}

}  // namespace
