/*
 * Drives the two vehicle balance reports, one over a chosen period and one over six months,
 * through their windows and a test database. A test fills the selection window and calls its
 * button handler; when the report opens modally, a callback registered on the scripted desktop
 * acts as the user, copies the list rows out and calls the print handler. What is printed lands in
 * a diverted printer, so callback and diversion must both exist before CmdVideo_Click runs.
 * Expected dates and amounts follow from the clock fixed in SetUp and the three entries stored
 * there, plus the rows a test adds.
 */
#include "BancoDeTeste.h"
#include "DatasPorEnter.h"
#include "Lancamentos.h"
#include "Typing.h"

#include "fleet/RelBalancoVeicP.h"
#include "fleet/RelBalancoVeicPV.h"
#include "fleet/RelBalancoVeicS.h"
#include "fleet/RelBalancoVeicSV.h"
#include "platform/print/Output.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/Clock.h"

#include <QFile>
#include <QFontMetricsF>
#include <QListWidget>
#include <cmath>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Copies the row texts out in display order, so they can still be compared after the report window
// has closed.
QStringList itens(const ui::ListBox& lista) {
    QStringList linhas;
    for (int i = 0; i < lista.count(); ++i) linhas << lista.item(i)->text();
    return linhas;
}

class Balanco : public ::testing::Test {
protected:
    // The clock is fixed first because printed times, the default date and the six-month range are
    // all checked against 10 February 2026, 09:30:15. ABC1234 gets one credit of 1.000,00 and two
    // debits, 100 in January and 50,00 in December, so its balance is 850,00. XYZ9999 is
    // registered without entries and serves the cases that must find nothing.
    void SetUp() override {
        Clock::fix(QDateTime(QDate(2026, 2, 10), QTime(9, 30, 15)));
        db::Database& banco = teste.banco();
        lancamentos::veiculo(banco, "ABC1234", "Scania 113");
        lancamentos::veiculo(banco, "XYZ9999", "Volvo");
        lancamentos::historico(banco, "051", "Frete", "C");
        lancamentos::historico(banco, "052", "Comissao Frete", "D");
        lancamentos::doVeiculo(banco, "00001", "ABC1234", "051", "1.000,00", QDate(2026, 1, 5));
        lancamentos::doVeiculo(banco, "00002", "ABC1234", "052", "100", QDate(2026, 1, 6));
        lancamentos::doVeiculo(banco, "", "ABC1234", "052", "50,00", QDate(2025, 12, 6), "500001");
    }
    // The fixed time outlives the fixture object unless it is released, and would carry over into
    // later tests of the same run.
    void TearDown() override { Clock::release(); }

    // Declared before the desktop, so the database is built first and destroyed last.
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

}  // namespace

// "&Vídeo" refuses in its order and empties only what each step names.
TEST_F(Balanco, ThePeriodSelectionRefusesInItsOrder) {
    RelBalancoVeicP janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    // One attempt at the report: the three typed values, the message expected, and whether the end
    // and start boxes must be blank afterwards. A box counts as blank both when the refusal
    // emptied it and when the case left it so.
    struct Caso {
        const char *placa, *inicio, *fim, *mensagem;
        bool fimVazio, inicioVazio;
    };
    // The cases follow the order of the checks. A missing vehicle leaves both dates alone; a
    // missing start date also costs the end date, 31/01/2026; reversed dates (1 February to 31
    // January) cost only the end date. When the search finds nothing, both dates go, whether the
    // vehicle has entries outside the period (ABC1234 in March) or none at all (XYZ9999).
    const Caso casos[] = {
        {"", "01/01/2026", "31/01/2026", "ATENÇÃO!!! Você deve selecionar um veículo.", false, false},
        {"ABC1234", "__/__/____", "31/01/2026", "ATENÇÃO!!! Você deve preencher a data inicial de processamento.", true, true},
        {"ABC1234", "01/01/2026", "__/__/____", "ATENÇÃO!!! Você deve preencher a data final de processamento.", true, false},
        {"ABC1234", "01/02/2026", "31/01/2026", "A Data Final não deve ser menor que a Data Inicial.", true, false},
        {"ABC1234", "01/03/2026", "31/03/2026", "Não existe registros para este intervalo de datas.", true, true},
        {"XYZ9999", "01/01/2026", "31/01/2026", "Não existe registros para este intervalo de datas.", true, true},
    };
    // Entering the start date empties the end date.
    for (const Caso& c : casos) {
        // The boxes are refilled on each pass, start before end, so nothing left by the previous
        // refusal decides the next one. An end date set first would be lost when the start date is
        // entered.
        janela.TxtVeiculo->setText(QString::fromLatin1(c.placa));
        janela.TxtDataInicial->setText(QString::fromLatin1(c.inicio));
        janela.TxtDataFinal->setText(QString::fromLatin1(c.fim));
        janela.CmdVideo_Click();
        ASSERT_FALSE(mesa.messages().empty());
        // Only the newest message is compared, since the desktop keeps those of the earlier passes
        // too. The accented text needs UTF-8 decoding, while plates and dates are plain ASCII.
        EXPECT_EQ(mesa.messages().back().text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(mesa.messages().back().style, 16);
        // The plate survives each refusal, even the ones that empty both dates.
        EXPECT_EQ(janela.TxtVeiculo->text(), QString::fromLatin1(c.placa));
        EXPECT_EQ(janela.TxtDataFinal->text() == "__/__/____", c.fimVazio) << c.mensagem;
        EXPECT_EQ(janela.TxtDataInicial->text() == "__/__/____", c.inicioVazio) << c.mensagem;
    }
    // Checked once after the loop: no case got as far as opening the report window.
    EXPECT_TRUE(mesa.modalWindows().isEmpty());
    EXPECT_EQ(mesa.beeps(), 0);
    janela.unload();
}

// Enter in a blank date box gives today's date and moves on, Tab leaves it blank.
TEST_F(Balanco, EnterInABlankDateGivesTodayAndTabLeavesItBlank) {
    RelBalancoVeicP janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    janela.TxtVeiculo->setText("ABC1234");
    // The expected date is the fixture clock's day written day first, so this fails if the box
    // reads the real date instead.
    confereEnterETabNasDatasVazias(*janela.TxtDataInicial, *janela.TxtDataFinal, *janela.CmdVideo, "10/02/2026");
    EXPECT_TRUE(mesa.messages().empty());
    janela.unload();
}

// The balance on screen and on paper, then the selection cleared.
TEST_F(Balanco, ThePeriodBalanceOnScreenAndOnPaper) {
    RelBalancoVeicP janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    janela.TxtVeiculo->setText("ABC1234");
    // The vehicle name is put in its label by hand, because both the report window's heading and
    // the printed header are expected to show it next to the plate.
    janela.LblDescVeiculo->setText("Scania 113");
    // Starting in December brings in the debit of 6 December 2025, which a January period would
    // leave out.
    janela.TxtDataInicial->setText("01/12/2025");
    janela.TxtDataFinal->setText("31/01/2026");
    print::PrinterDiversion impressora;
    QStringList tela;
    QString titulo;
    // The callback runs inside CmdVideo_Click, while the report is open. Rows and title are copied
    // to locals because a failed ASSERT in here would leave only the lambda, not the test.
    mesa.onModal("RelBalancoVeicPV", [&](ui::Form& form) {
        auto& relatorio = dynamic_cast<RelBalancoVeicPV&>(form);
        tela = itens(*relatorio.LstDescricao);
        titulo = relatorio.windowTitle();
        EXPECT_EQ(relatorio.LblVeiculo->text(), " ABC1234 - Scania 113");
        relatorio.CmdImpressora_Click();
    });
    janela.CmdVideo_Click();
    EXPECT_EQ(titulo, QStringLiteral("Balancete de Veículo por período. Período 01/12/2025 à 31/01/2026."));
    ASSERT_EQ(tela.size(), 14);
    // The row is 6 + 40 + 2 + 13 = 61 characters, and the balance row below is 48 + 13 = 61, which
    // lines the amounts up in one column.
    EXPECT_EQ(tela[1], "051 - " + QString("Frete").leftJustified(40) + "  " + QString("1.000,00").rightJustified(13));
    // Entries of one history are added into a single row: 100 from January and 50,00 from December
    // give 150,00.
    EXPECT_EQ(tela[6], "052 - " + QString("Comissao Frete").leftJustified(40) + "  " + QString("150,00").rightJustified(13));
    // Credits less debits: 1.000,00 - 150,00 = 850,00.
    EXPECT_EQ(tela[12], QString("Saldo...........:").leftJustified(48) + QString("850,00").rightJustified(13));

    ASSERT_EQ(impressora.printed().size(), 1u);
    const print::Document& papel = impressora.printed()[0];
    ASSERT_EQ(papel.pageCount(), 1);
    const QStringList textos = papel.texts(0);
    // The paper rows are wider than those on screen: 6 + 75 + 2 + 13 = 96 characters, the length
    // of this rule.
    const QString tracos(96, '-');
    const QStringList cabecalho = {
        QStringLiteral("Balanço de Veículo por Período. 09:30:15"), QStringLiteral("Período de 01/12/2025 à 31/01/2026"),
        "Data - 10/02/2026", "Folha: 1", QStringLiteral("Veículo.: "), "ABC1234  Scania 113", tracos, "Historico",
        "Valor", tracos};
    // Label and value of a header field can be separate texts, as with the vehicle, so the
    // comparison depends on the order in which they were printed.
    EXPECT_EQ(textos.mid(0, 10), cabecalho);
    EXPECT_EQ(textos[11], "051 - " + QString("Frete").leftJustified(75) + "  " + QString("1.000,00").rightJustified(13));
    EXPECT_EQ(textos.last(), tracos);
    // Checks both directions at once: the vehicle must be bold and everything else on the page
    // must not be.
    for (const print::Item& item : papel.pages[0].items)
        EXPECT_EQ(item.font.bold, item.text == "ABC1234  Scania 113") << item.text.toStdString();
    // Holds only after the modal report has returned; the window then waits for a fresh selection.
    EXPECT_TRUE(janela.TxtVeiculo->text().isEmpty());
    EXPECT_EQ(janela.TxtDataInicial->text(), "__/__/____");
    janela.unload();
}

// A printout longer than a page ends it with the continuation line and
// repeats the header with the next page number.
TEST_F(Balanco, ALongPeriodBalanceBreaksItsPages) {
    // Eighty debit histories, 100 to 179, with one entry each inside the period. As the report
    // gives each history its own row, this is enough to overflow a page, where many entries of one
    // history would not be.
    for (int i = 100; i < 180; ++i) {
        const QByteArray codigo = QByteArray::number(i);
        lancamentos::historico(teste.banco(), codigo.constData(), "Despesa " + codigo, "D");
        lancamentos::doVeiculo(teste.banco(), "0" + codigo, "ABC1234", codigo.constData(), "1", QDate(2026, 1, 7));
    }
    RelBalancoVeicP janela;
    janela.showModeless();
    janela.TxtVeiculo->setText("ABC1234");
    janela.TxtDataInicial->setText("01/01/2026");
    janela.TxtDataFinal->setText("31/01/2026");
    print::PrinterDiversion impressora;
    // The report is printed from within its own modal window, with no need to look at the screen
    // rows here.
    mesa.onModal("RelBalancoVeicPV", [](ui::Form& form) { dynamic_cast<RelBalancoVeicPV&>(form).CmdImpressora_Click(); });
    janela.CmdVideo_Click();
    ASSERT_EQ(impressora.printed().size(), 1u);
    const print::Document& papel = impressora.printed()[0];
    ASSERT_GE(papel.pageCount(), 2);
    // The continuation line closes a page that has a successor, so the first page must end with it
    // and, below, the last page must not.
    EXPECT_EQ(papel.texts(0).last(), QString(58, '-') + ">>>");
    EXPECT_TRUE(papel.texts(1).contains("Folha: 2"));
    EXPECT_EQ(papel.texts(1).first(), QStringLiteral("Balanço de Veículo por Período. 09:30:15"));
    EXPECT_NE(papel.texts(papel.pageCount() - 1).last(), QString(58, '-') + ">>>");
    janela.unload();
}

// The six-month balance: no row, the grid, scrolling and the landscape
// printout with its totals in bold, rendered once as a real PDF.
TEST_F(Balanco, TheSixMonthBalance) {
    RelBalancoVeicS janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    // XYZ9999 has no entries in the fixture, so the first request must end in the message and an
    // emptied plate box, and the plate has to be typed again for the second one.
    janela.TxtVeiculo->setText("XYZ9999");
    janela.CmdVideo_Click();
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("Não existe registros para este veículo."));
    EXPECT_TRUE(janela.TxtVeiculo->text().isEmpty());

    janela.TxtVeiculo->setText("ABC1234");
    janela.LblDescVeiculo->setText("Scania 113");
    print::PrinterDiversion impressora;
    QStringList grade;
    // These checks must run inside the callback, while the window is laid out and can take keys.
    mesa.onModal("RelBalancoVeicSV", [&](ui::Form& form) {
        auto& relatorio = dynamic_cast<RelBalancoVeicSV&>(form);
        EXPECT_EQ(relatorio.windowTitle(),
                  QStringLiteral("Balancete Semestral de Veículo. Período de Setembro/2025 a Fevereiro/2026."));
        // With the clock in February 2026 the range is that month and the five before it, so
        // January is its second newest month.
        EXPECT_EQ(relatorio.lblMes2->text(), "Janeiro/2026");
        grade = itens(*relatorio.LstDescricao);
        // The last month's column shows whole before any scrolling, inside the window.
        const QListWidget& lista = *relatorio.LstDescricao;
        // Measures the row's text in the list's own font, rounded up to whole pixels, and requires
        // it to end within the viewport. Row 1 is a totals row that carries all the month columns.
        const QRect linha = lista.visualItemRect(lista.item(1));
        const int texto = int(std::ceil(QFontMetricsF(lista.font()).horizontalAdvance(grade[1])));
        EXPECT_LE(linha.left() + texto, lista.viewport()->width());
        EXPECT_LE(lista.geometry().right(), relatorio.width());
        // Scrolling slides the grid left; its right end stays at the window's edge.
        const int direita = lista.geometry().right();
        // The key goes to the list, yet the scroll bar's value and the month labels must follow
        // it. A difference of one pixel is allowed at the right edge.
        QTest::keyClick(relatorio.LstDescricao, Qt::Key_Right);
        EXPECT_NEAR(lista.geometry().right(), direita, 1);
        QTest::keyClick(relatorio.LstDescricao, Qt::Key_Right);
        EXPECT_NEAR(lista.geometry().right(), direita, 1);
        EXPECT_EQ(relatorio.Barra->value(), 2);
        // Each step moves the headings 168 twips, so two steps put this label at 4050 - 336 = 3714
        // twips. The subtraction is done before the conversion, so pixels are rounded only once.
        EXPECT_EQ(relatorio.LblMes6->x(), ui::twipsToPixels(4050 - 2 * 168));
        QTest::keyClick(relatorio.LstDescricao, Qt::Key_Left);
        EXPECT_EQ(relatorio.Barra->value(), 1);
        relatorio.CmdImpressora_Click();
    });
    janela.CmdVideo_Click();
    ASSERT_EQ(grade.size(), 9);
    EXPECT_TRUE(grade[1].startsWith(">>>   RECEITAS"));
    EXPECT_TRUE(grade[2].startsWith("051 - FRETE"));
    EXPECT_TRUE(grade[5].startsWith("052 - COMISSAO FRETE"));
    // The balance row's last three months: December has only the 50,00 debit, January has 1.000,00
    // - 100,00 = 900,00, and February has nothing and shows 0,00 rather than a blank.
    EXPECT_TRUE(grade[7].endsWith(QString("-50,00").rightJustified(13) + "   " + QString("900,00").rightJustified(13) + "   " +
                                  QString("0,00").rightJustified(13)));

    ASSERT_EQ(impressora.printed().size(), 1u);
    const print::Document& papel = impressora.printed()[0];
    ASSERT_EQ(papel.pageCount(), 1);
    EXPECT_EQ(papel.pages[0].setup.orientation, print::Orientation::Landscape);
    const QStringList textos = papel.texts(0);
    EXPECT_EQ(textos[0], QStringLiteral("Balancete Semestral de Veículo. 09:30:15"));
    EXPECT_EQ(textos[1], QStringLiteral("Período de Setembro/2025 à Fevereiro/2026"));
    EXPECT_EQ(textos[4], QStringLiteral("Veículo.: ABC1234  Scania 113"));
    // The month title has 13 characters, so a width of 14 leaves one blank in front of it.
    EXPECT_TRUE(textos.contains(QString("Setembro/2025").rightJustified(14)));
    for (const print::Item& item : papel.pages[0].items)
        EXPECT_EQ(item.font.bold, item.text.startsWith(">>>   ")) << item.text.toStdString();

    // The document already captured is delivered again, this time to a file in a folder that
    // disappears with the test. The signature at its start shows that a PDF was really written.
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("balancete.pdf");
    ASSERT_TRUE(print::toPdf(pdf)->deliver(papel));
    QFile arquivo(pdf);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(arquivo.read(5).startsWith("%PDF"));
    EXPECT_TRUE(janela.TxtVeiculo->text().isEmpty());
    janela.unload();
}

// Only a credit history is revenue and only a debit history an expense: a
// history of another type and one not registered add to no total, on screen
// and on paper alike.
TEST_F(Balanco, TheSixMonthTotalsCountOnlyCreditAndDebitHistories) {
    db::Database& banco = teste.banco();
    // A registered history whose type is neither credit nor debit, to go with the unregistered 099
    // used below.
    lancamentos::historico(banco, "060", "Outros", "X");
    // Taking the date from the fixed clock puts all four entries in the last of the six months.
    const QDate hoje = Clock::today();
    lancamentos::doVeiculo(banco, "00011", "XYZ9999", "051", "100,00", hoje);
    lancamentos::doVeiculo(banco, "00012", "XYZ9999", "052", "30,00", hoje);
    lancamentos::doVeiculo(banco, "00013", "XYZ9999", "099", "7,00", hoje);  // history not registered
    lancamentos::doVeiculo(banco, "00014", "XYZ9999", "060", "5,00", hoje);

    RelBalancoVeicS janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    janela.TxtVeiculo->setText("XYZ9999");
    janela.LblDescVeiculo->setText("Volvo");
    print::PrinterDiversion impressora;
    QStringList grade;
    mesa.onModal("RelBalancoVeicSV", [&](ui::Form& form) {
        auto& relatorio = dynamic_cast<RelBalancoVeicSV&>(form);
        grade = itens(*relatorio.LstDescricao);
        relatorio.CmdImpressora_Click();
    });
    janela.CmdVideo_Click();

    // Builds a whole totals row: five empty months at 0,00, then the current month without
    // trailing blanks. The rows are compared in full, so a changed width or an amount in another
    // month fails.
    const auto total = [](const char* rotulo, const char* esteMes) {
        QString linha = QStringLiteral(">>>   ") + QString::fromLatin1(rotulo).leftJustified(30) + "   ";
        for (int i = 0; i < 5; ++i) linha += QStringLiteral("0,00").rightJustified(13) + "   ";
        return linha + QString::fromLatin1(esteMes).rightJustified(13);
    };
    // Revenue is 100,00 and expense 30,00, leaving 70,00. Counting the 7,00 of history 099 as an
    // expense would give 37,00 and 63,00 instead.
    for (const QString& linha : {total("RECEITAS", "100,00"), total("DESPESAS", "30,00"), total("SALDO", "70,00")})
        EXPECT_TRUE(grade.contains(linha)) << linha.toStdString() << "\n" << grade.join('\n').toStdString();
    ASSERT_EQ(impressora.printed().size(), 1u);
    // On paper a totals row is a single text, so the same strings can be looked up there
    // unchanged.
    const QStringList papel = impressora.printed()[0].texts(0);
    for (const QString& linha : {total("RECEITAS", "100,00"), total("DESPESAS", "30,00"), total("SALDO", "70,00")})
        EXPECT_TRUE(papel.contains(linha)) << linha.toStdString();
    janela.unload();
}
