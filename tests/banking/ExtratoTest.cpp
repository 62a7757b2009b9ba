/*
 * Checks the statement of one bank account in its three kinds, general, reconciled and still to
 * reconcile, as lines for the screen and as texts printed on pages. Each test stores entries
 * through the fixture's lanca over the registers that SetUp writes, then renders them with tela or
 * imprime, which share one account and period, so both outputs are judged on the same rows.
 * Expected lines are built from padded columns, which makes the spacing part of what is tested.
 * The later tests derive a second fixture that drives the selection window by keys and clicks,
 * with a scripted desktop collecting the messages, the beeps and the modal windows.
 */
#include "BancoDeTeste.h"
#include "Contas.h"
#include "Listas.h"
#include "TextoDoPdf.h"
#include "Typing.h"

#include "banking/ExtratoBancario.h"
#include "banking/RelExtrato.h"
#include "banking/RelExtratoVideo.h"
#include "core/Session.h"
#include "core/TeclaAtalho.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "registries/Janelas.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

const QDate Inicio(2026, 3, 1);
const QDate Fim(2026, 3, 31);
// Copies the two dates above, so it has to stay below them: constants of one source file are
// initialised in the order they are written.
const SelecaoExtrato Selecao{"001", "12a", "500-1", Inicio, Fim};

// An entry of account 001/12a/500-1 unless the case says otherwise.
struct Entrada {
    // Dates are written day/month/year and amounts with a decimal comma, and both reach the table
    // as this text.
    const char* data;
    const char* historico;
    const char* descricao;
    const char* documento;
    const char* valor;
    // The members from here on have defaults, so a case may stop at the last one it changes. They
    // are filled by position, though: to change the agency a case must also spell out the flag,
    // the date and the observation before it.
    const char* conciliacao = "N";
    // Null means that the row is stored without a reconciliation date at all, which is not the
    // same as a date of zero.
    const char* conciliadaEm = nullptr;
    const char* observacao = "";
    const char* agencia = "12a";
    const char* conta = "500-1";
};

class Extrato : public ::testing::Test {
public:
    // The registers give the account a reconciled balance of 20,00, the figure that the statement
    // to reconcile starts from, and the histories 010, 020 and 030 that decide the sign of an
    // entry.
    void SetUp() override {
        Sessao().MsgTitulo = "Transportes";
        contas::cadastros(teste.banco());
    }

    // Writes the row straight into the table, with no check against the registers. That lets a
    // test store a history that does not exist, or another account, and the description is the one
    // given here, not the one the history has.
    void lanca(const Entrada& e) {
        QVariantMap campos{{"Banco", "001"},
                           {"Agencia", e.agencia},
                           {"Conta", e.conta},
                           {"Data", e.data},
                           {"Historico", e.historico},
                           {"DescHistorico", e.descricao},
                           {"Documento", e.documento},
                           {"Valor", e.valor},
                           {"Conciliacao", e.conciliacao},
                           {"Observacao", e.observacao}};
        if (e.conciliadaEm) campos.insert("DataConciliacao", e.conciliadaEm);
        grava(teste.banco(), "LancContaCorrente", campos);
    }

    // Prints into memory and returns the pages, so that a test can look for the texts without a
    // printer. The origin matters to the page break of the statement to reconcile.
    print::Document imprime(TipoExtrato tipo, OrigemDoExtrato origem = OrigemDoExtrato::Selecao) {
        print::Document papel;
        {
            // The printer records into papel, so papel is declared outside this block and the
            // printer is gone before the document is returned.
            print::Printer impressora(print::toRecording(papel));
            ImprimeExtrato(impressora, teste.banco(), tipo, Selecao, origem);
            impressora.endDoc();
        }
        return papel;
    }

    // The screen lines come without any window, for the same account and period that imprime uses.
    QStringList tela(TipoExtrato tipo) { return LinhasDoExtrato(teste.banco(), tipo, Selecao); }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

// Padding counts characters, not bytes, so the literal is decoded first and an accented letter
// takes one column. Text longer than the width is not cut, hence a width of 0 gives it back
// unchanged.
QString texto(const char* t, int largura) { return QString::fromUtf8(t).leftJustified(largura, u' '); }
// Amounts and document numbers end at the right edge of their column: "100,00" in 13 places gets
// seven spaces before it.
QString direita(const char* t, int largura) { return QString::fromUtf8(t).rightJustified(largura, u' '); }

// ---- the general statement ----------------------------------------------------

// A debit with its observation, a credit reconciled, one day outside the
// period, and an entry whose agency differs only in case: printed, not listed.
void semeiaGeral(Extrato& t) {
    t.lanca({"05/03/2026", "020", "Tarifa", "T1", "100,00", "N", nullptr, "Tarifa de marco"});
    t.lanca({"10/03/2026", "010", "Deposito", "D1", "1500,00", "S", "12/03/2026"});
    t.lanca({"28/02/2026", "010", "Deposito", "D0", "9,00"});
    t.lanca({"01/04/2026", "020", "Tarifa", "T9", "9,00"});
    // This row sets the two outputs apart: the credits add up to 1.500,00 on screen and to
    // 1.550,00 on paper. The last four values are spelled out just to reach the agency.
    t.lanca({"31/03/2026", "010", "Deposito", "D2", "50,00", "N", nullptr, "", "12A"});
}

TEST_F(Extrato, TheGeneralStatementOnScreenSplitsDebitsAndCreditsAndTotalsThem) {
    semeiaGeral(*this);
    // An entry takes three lines: its data, its document with the observation, and a blank one.
    // The side that does not apply keeps its column as spaces, so that debits and credits stay
    // aligned.
    EXPECT_EQ(tela(TipoExtrato::Geral),
              QStringList({"05/03/2026 | " + texto("Tarifa", 30) + " | -" + direita("100,00", 13) +
                               " |               | ",
                           direita("T1", 10) + " | Tarifa de marco", "",
                           "10/03/2026 | " + texto("Deposito", 30) + " |                | " + direita("1.500,00", 13) +
                               " | 12/03/2026",
                           direita("D1", 10) + " | ", "",
                           "       TOTAL DÉBITO...: " + direita("100,00", 13) + QString(15, u' ') +
                               "TOTAL CRÉDITO..: " + direita("1.500,00", 13)}));
}

TEST_F(Extrato, TheGeneralStatementOnPaperHasItsColumnsTotalsAndTheAgencyInAnyCase) {
    semeiaGeral(*this);
    const print::Document papel = imprime(TipoExtrato::Geral);
    ASSERT_EQ(papel.pageCount(), 1);
    // The list holds one string for each text printed, and contains compares whole strings, so a
    // row must match to its last space.
    const QStringList textos = papel.texts(0);
    const QString debito = "05/03/2026   " + texto("Tarifa", 30) + "  " + direita("T1", 10) + "  " +
                           direita("100,00", 13) + "-  ";
    EXPECT_TRUE(textos.contains(debito)) << textos.join("\n").toStdString();
    EXPECT_TRUE(textos.contains("10/03/2026   " + texto("Deposito", 30) + "  " + direita("D1", 10) + "  " +
                                direita("1.500,00", 13) + "+  12/03/2026"));
    EXPECT_TRUE(textos.contains("31/03/2026   " + texto("Deposito", 30) + "  " + direita("D2", 10) + "  " +
                                direita("50,00", 13) + "+  "));
    // The observation is printed right after the row it belongs to, which is why that row is kept
    // in a variable and looked up by position.
    EXPECT_EQ(textos.at(textos.indexOf(debito) + 1), "Tarifa de marco");
    // 1.500,00 and the 50,00 of agency 12A make 1.550,00.
    EXPECT_TRUE(textos.contains(texto("TOTAL DÉBITO...: ", 0) + direita("100,00", 13) + QString(25, u' ') +
                                "TOTAL CRÉDITO..: " + direita("1.550,00", 13)));
    EXPECT_EQ(textos.last(), QString(86, u'-'));
    EXPECT_TRUE(textos.contains("Folha:  1"));
    EXPECT_TRUE(textos.contains("Período de 01/03/2026 à 31/03/2026."));
    // A label and its value are separate texts on the page, so each is looked for by itself.
    for (const char* peca : {"Banco.: ", "001", "Agencia.: ", "12a", "Conta.: ", "500-1"})
        EXPECT_TRUE(textos.contains(peca)) << peca;
}

// A history that is missing, or of a type other than "C", counts as a debit
// of its own, whatever the entry before it was.
TEST_F(Extrato, EachEntryTakesItsSignFromItsOwnHistory) {
    lanca({"02/03/2026", "010", "Deposito", "D1", "10,00"});
    lanca({"03/03/2026", "099", "Sumido", "X1", "7,00"});
    lanca({"04/03/2026", "030", "Ajuste", "A1", "3,00"});
    // With three lines to an entry, the second one starts at index 3 and the third at index 6.
    const QStringList linhas = tela(TipoExtrato::Geral);
    EXPECT_TRUE(linhas.at(3).contains(" | -" + direita("7,00", 13))) << linhas.at(3).toStdString();
    EXPECT_TRUE(linhas.at(6).contains(" | -" + direita("3,00", 13))) << linhas.at(6).toStdString();
    // The 7,00 of the missing history and the 3,00 of the lower-case type make the 10,00 of
    // debits; the first entry alone makes the credits.
    EXPECT_TRUE(linhas.last().contains("TOTAL DÉBITO...: " + direita("10,00", 13)));
    EXPECT_TRUE(linhas.last().endsWith("TOTAL CRÉDITO..: " + direita("10,00", 13)));
}

// Eighteen entries fill a page; the page breaks at the next row of the
// table, even one of another account, and never for the totals.
TEST_F(Extrato, APageHoldsEighteenEntriesAndBreaksAtTheNextRowRead) {
    struct Caso {
        int entradas;
        bool outraContaDepois;
        // Eighteen entries alone stay on one page although the totals still follow. A nineteenth
        // row, of this account or of account 600, brings the second page.
        int paginas;
    } casos[] = {{18, false, 1}, {18, true, 2}, {19, false, 2}};
    for (const Caso& caso : casos) {
        // The cases share one database, so the rows of the case before must go or they would add
        // to the count.
        teste.banco().execute("DELETE FROM LancContaCorrente");
        // Numbers from 1001 up keep the documents distinct and of equal length, as the entries are
        // otherwise identical.
        for (int i = 1; i <= caso.entradas; ++i)
            lanca({"15/03/2026", "020", "Tarifa", qPrintable(QString::number(1000 + i)), "1,00"});
        if (caso.outraContaDepois) lanca({"15/03/2026", "020", "Tarifa", "9", "1,00", "N", nullptr, "", "12a", "600"});
        const print::Document papel = imprime(TipoExtrato::Geral);
        ASSERT_EQ(papel.pageCount(), caso.paginas) << caso.entradas;
        // The checks below read a second page, which this case does not have.
        if (caso.paginas == 1) continue;
        // A page that continues ends in 83 dashes and three arrows, the same 86 columns as the
        // plain rule that closes the last page.
        EXPECT_TRUE(papel.texts(0).contains(QString(83, u'-') + ">>>"));
        EXPECT_TRUE(papel.texts(1).contains("Folha:  2"));
        EXPECT_EQ(papel.texts(1).last(), QString(86, u'-'));
    }
}

// ---- the reconciled statement ------------------------------------------------

TEST_F(Extrato, TheReconciledStatementTakesOnlyAnExactSByItsReconciliationDate) {
    // The four entries part the two dates and the flag. The first is dated in February but
    // reconciled on 02/03, so it is in; the last is dated in March but reconciled on 01/04, so it
    // is out. The two between have a date inside the period and fail on their flag, "s" or "N".
    lanca({"20/02/2026", "010", "Deposito", "D1", "10,00", "S", "02/03/2026"});
    lanca({"05/03/2026", "010", "Deposito", "D2", "20,00", "s", "06/03/2026"});
    lanca({"05/03/2026", "010", "Deposito", "D3", "30,00", "N", "06/03/2026"});
    lanca({"25/03/2026", "020", "Tarifa", "T1", "5,00", "S", "01/04/2026"});
    EXPECT_EQ(tela(TipoExtrato::Conciliado),
              QStringList({"20/02/2026 | " + texto("Deposito", 30) + " |                | " + direita("10,00", 13) +
                               " | 02/03/2026",
                           direita("D1", 10) + " | ", "",
                           "       TOTAL DÉBITO...: " + direita("0,00", 13) + QString(15, u' ') +
                               "TOTAL CRÉDITO..: " + direita("10,00", 13)}));
    const QStringList textos = imprime(TipoExtrato::Conciliado).texts(0);
    // The spacing differs from the general statement: three spaces, not two, before the document
    // and after the sign.
    EXPECT_TRUE(textos.contains("20/02/2026   " + texto("Deposito", 30) + "   " + direita("D1", 10) + "  " +
                                direita("10,00", 13) + "+   02/03/2026"));
    EXPECT_TRUE(textos.contains("Folha:  1"));
    EXPECT_TRUE(ExisteNoExtrato(teste.banco(), TipoExtrato::Conciliado, Selecao));
    // From 05/04 to 09/04 no entry was reconciled, not even the one of 01/04, so there is nothing
    // to show.
    EXPECT_FALSE(ExisteNoExtrato(teste.banco(), TipoExtrato::Conciliado, {"001", "12a", "500-1", Fim.addDays(5), Fim.addDays(9)}));
}

// An entry whose reconciliation was undone holds the date of the number 0:
// the general statement shows it with no reconciliation date, on screen and
// on paper, and the reconciled statement leaves it out.
TEST_F(Extrato, AnUndoneReconciliationShowsNoDate) {
    lanca({"05/03/2026", "010", "Deposito", "D1", "10,00", "N", "30/12/1899"});
    // Taking the line with value gives an empty string if the list is empty, so the comparison
    // fails instead of reading past the end.
    EXPECT_EQ(tela(TipoExtrato::Geral).value(0),
              "05/03/2026 | " + texto("Deposito", 30) + " |                | " + direita("10,00", 13) + " | ");
    EXPECT_TRUE(imprime(TipoExtrato::Geral).texts(0).contains("05/03/2026   " + texto("Deposito", 30) + "  " +
                                                              direita("D1", 10) + "  " + direita("10,00", 13) + "+  "));
    // The period starts in January 1899 on purpose: the stored date falls inside it, so the entry
    // is not left out merely for being too early.
    EXPECT_FALSE(ExisteNoExtrato(teste.banco(), TipoExtrato::Conciliado, {"001", "12a", "500-1", QDate(1899, 1, 1), Fim}));
}

// ---- the statement to reconcile ----------------------------------------------

QString saldoNaTela(const char* rotulo, const char* valor) {
    // The amount stands in the same column for the opening and the closing line, as both labels
    // are of one length and bring their own trailing spaces.
    return QString(5, u' ') + QString::fromUtf8(rotulo) + QString(39, u' ') + direita(valor, 13);
}

// The account's reconciled balance is 20,00. Each opening and closing state
// is explicit, never read from a balance of zero.
TEST_F(Extrato, TheStatementToReconcileOpensAndClosesByItsState) {
    const char* const Acumulado = "S A L D O   A C U M U L A D O:     ";
    const char* const Atual = "S A L D O   A T U A L .......:     ";
    struct Caso {
        const char* nome;
        std::vector<Entrada> entradas;
        QStringList telaEsperada;
        // The closing label on paper depends on whether entries were listed in the period, not on
        // the amount beside it.
        QString rotuloNoPapel;
        QString saldoNoPapel;
    };
    const QString cheio = "S A L D O   A T U A L > > > > > > > > > > > >";
    const QString vazio = "S A L D O   A T U A L .......: ";
    // Worked from 20,00. A reconciled entry changes nothing: 20,00. A February debit of 5,00 is
    // carried, leaving 15,00 with no opening line, since March has no entry. A carried debit of
    // 20,00 opens at 0,00 and a credit of 10,00 closes at 10,00. A March debit of 20,00 closes at
    // 0,00, and the 3,00 of 01/04 is past the period, or the balance would be below zero.
    const std::vector<Caso> casos = {
        {"nothing to reconcile", {{"10/03/2026", "020", "Tarifa", "T1", "5,00", "S", "11/03/2026"}},
         {saldoNaTela(Atual, "20,00")}, vazio, "20,00"},
        {"carried entries alone", {{"10/02/2026", "020", "Tarifa", "T1", "5,00"}}, {saldoNaTela(Atual, "15,00")}, vazio,
         "15,00"},
        {"a carried balance of zero still opens",
         {{"10/02/2026", "020", "Tarifa", "T1", "20,00"}, {"10/03/2026", "010", "Deposito", "D1", "10,00"}},
         {saldoNaTela(Acumulado, "0,00"), "",
          "10/03/2026 | " + texto("Deposito", 30) + " |                | " + direita("10,00", 13) + " | " +
              direita("10,00", 13),
          direita("D1", 10) + " | ", "", saldoNaTela(Atual, "10,00")},
         cheio, "10,00"},
        {"a running balance ending at zero",
         {{"10/03/2026", "020", "Tarifa", "T1", "20,00"}, {"01/04/2026", "020", "Tarifa", "T2", "3,00"}},
         {saldoNaTela(Acumulado, "20,00"), "",
          "10/03/2026 | " + texto("Tarifa", 30) + " | -" + direita("20,00", 13) + " |               | " +
              direita("0,00", 13),
          direita("T1", 10) + " | ", "", saldoNaTela(Atual, "0,00")},
         cheio, "0,00"},
    };
    for (const Caso& caso : casos) {
        // Entries left from the case before would be carried into this one's balance.
        teste.banco().execute("DELETE FROM LancContaCorrente");
        for (const Entrada& e : caso.entradas) lanca(e);
        EXPECT_EQ(tela(TipoExtrato::AConciliar), caso.telaEsperada) << caso.nome;
        const QStringList textos = imprime(TipoExtrato::AConciliar).texts(0);
        const int rotulo = int(textos.lastIndexOf(caso.rotuloNoPapel));
        // A label not found gives -1, and the lines below read the texts on both sides of it, so
        // the test has to stop here.
        ASSERT_GE(rotulo, 1) << caso.nome;
        EXPECT_EQ(textos.at(rotulo - 1), QString(86, u'-')) << caso.nome;
        // The balance is the text printed right after its label.
        EXPECT_EQ(textos.at(rotulo + 1), direita(qPrintable(caso.saldoNoPapel), 13)) << caso.nome;
    }
}

TEST_F(Extrato, TheStatementToReconcilePrintsTheRunningBalanceAfterEachEntry) {
    // Dated before the period, this credit is not listed but carried: 20,00 and 980,00 open the
    // statement at 1.000,00, and the debit of 100,00 leaves 900,00 beside its row.
    lanca({"10/02/2026", "010", "Deposito", "D0", "980,00"});
    lanca({"10/03/2026", "020", "Tarifa", "T1", "100,00"});
    const QStringList textos = imprime(TipoExtrato::AConciliar).texts(0);
    EXPECT_TRUE(textos.contains(QString(20, u' ') + "S A L D O   A C U M U L A D O > > > > > > > >"));
    EXPECT_TRUE(textos.contains(direita("1.000,00", 13)));
    EXPECT_TRUE(textos.contains("10/03/2026  " + texto("Tarifa", 30) + "  " + direita("T1", 10) + "  " +
                                direita("100,00", 13) + "-  " + direita("900,00", 13)));
}

// An entry stored past the cent is shown to the cent, and the totals and
// balances go by what the entries show: three debits of 0,3350 show 0,34
// each and take 1,02 off, on screen and on paper.
TEST_F(Extrato, TotalsAndBalancesAddTheCentsTheEntriesShow) {
    // The amounts are chosen so that the order of rounding shows: 0,34 three times is 1,02, while
    // the stored values add up to 1,0050, which no rounding to the cent turns into 1,02.
    for (const char* documento : {"T1", "T2", "T3"}) lanca({"10/03/2026", "020", "Tarifa", documento, "0,3350"});
    const QStringList geral = tela(TipoExtrato::Geral);
    EXPECT_EQ(geral.last(), "       TOTAL DÉBITO...: " + direita("1,02", 13) + QString(15, u' ') +
                                "TOTAL CRÉDITO..: " + direita("0,00", 13));
    EXPECT_TRUE(imprime(TipoExtrato::Geral).texts(0).contains(
        QStringLiteral("TOTAL DÉBITO...: ") + direita("1,02", 13) + QString(25, u' ') + "TOTAL CRÉDITO..: " +
        direita("0,00", 13)));
    const QStringList aConciliar = tela(TipoExtrato::AConciliar);
    QStringList saldos;
    // The rows that start with the date are the ones that carry a running balance, in their last
    // 13 columns.
    for (const QString& linha : aConciliar)
        if (linha.startsWith("10/03/2026")) saldos << linha.right(13).trimmed();
    // Each step takes 0,34 off: 20,00 to 19,66, to 19,32, to 18,98.
    EXPECT_EQ(saldos, (QStringList{"19,66", "19,32", "18,98"}));  // from the account's 20,00
    EXPECT_EQ(aConciliar.last(), saldoNaTela("S A L D O   A T U A L .......:     ", "18,98"));
    const QStringList papel = imprime(TipoExtrato::AConciliar).texts(0);
    EXPECT_EQ(papel.at(papel.lastIndexOf("S A L D O   A T U A L > > > > > > > > > > > >") + 1), direita("18,98", 13));
}

// From its output window the statement to reconcile breaks its page earlier.
TEST_F(Extrato, TheOutputWindowsPrintOfTheStatementToReconcileBreaksAfterFiftyFiveLines) {
    // The opening takes two lines: sixteen entries bring the page to 58.
    for (int i = 1; i <= 17; ++i)
        lanca({"15/03/2026", "020", "Tarifa", qPrintable(QString::number(1000 + i)), "1,00"});
    // The same seventeen entries fit on one page when the print is asked for from the selection,
    // so the second page below comes from the origin alone.
    EXPECT_EQ(imprime(TipoExtrato::AConciliar, OrigemDoExtrato::Selecao).pageCount(), 1);
    const print::Document papel = imprime(TipoExtrato::AConciliar, OrigemDoExtrato::Saida);
    ASSERT_EQ(papel.pageCount(), 2);
    // Here the arrows follow a full rule of 86 dashes, not the 83 of the general statement.
    EXPECT_TRUE(papel.texts(0).contains(QString(86, u'-') + ">>>"));
}

TEST_F(Extrato, TheStatementRendersARealPdf) {
    semeiaGeral(*this);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("extrato.pdf");
    {
        // The document must be ended and the printer gone before the file is read back, hence the
        // block.
        print::Printer impressora(print::toPdf(arquivo));
        ImprimeExtrato(impressora, teste.banco(), TipoExtrato::Geral, Selecao, OrigemDoExtrato::Selecao);
        ASSERT_TRUE(impressora.endDoc());
    }
    QFile pdf(arquivo);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // These five characters open every PDF file; the text is then read back to see that the
    // statement itself is in it.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    const QStringList paginas = TextoDoPdf(arquivo);
    ASSERT_FALSE(paginas.isEmpty());
    EXPECT_TRUE(paginas.first().contains("TOTAL DÉBITO"));
}

// ---- the selection window ------------------------------------------------------

class JanelaDoExtrato : public Extrato {
public:
    // The base step comes first, as it writes the registers that the seeded entries refer to.
    void SetUp() override {
        Extrato::SetUp();
        RegistraJanelasCadastros();
        semeiaGeral(*this);
    }
    void TearDown() override {
        // A test that ends early may leave the window open; it is unloaded here, while the
        // database and the desktop still exist.
        if (janela.isVisible()) janela.unload();
    }
    void abre() {
        // Shown modeless, so that the call returns and the test can go on typing. The window must
        // also be active, or the focus checks would have nothing to read.
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
    }
    // Sets a complete and valid selection without passing through the keys, so that a test can
    // then spoil one part of it.
    void preenche() {
        janela.TxtBanco->setText("001");
        janela.TxtAgencia->setText("12a");
        janela.TxtConta->setText("500-1");
        janela.TxtDataInicial->setText("01/03/2026");
        janela.TxtDataFinal->setText("31/03/2026");
    }
    // Gives an empty name when nothing has the focus, so that a failed check is reported instead
    // of crashing.
    QString focado() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

    // Declared in the derived fixture, so it is built after the database and the desktop and
    // destroyed before them.
    RelExtrato janela{TipoExtrato::Geral};
};

TEST_F(JanelaDoExtrato, TheChecksRefuseInOrder) {
    struct Caso {
        std::function<void(RelExtrato&)> muda;
        QString mensagem;
        QString foco;
    };
    // A date box counts as not filled when it holds its bare mask, so those cases put emptyText in
    // it. In the last case both dates are 02/03/2026, a valid period in which no seeded entry
    // falls.
    const Caso casos[] = {
        {[](RelExtrato& j) { j.TxtBanco->clear(); }, "Atenção!!! Você deve selecionar um banco.", "TxtBanco"},
        {[](RelExtrato& j) { j.TxtAgencia->clear(); }, "Atenção!!! Você deve selecionar uma agência.", "TxtAgencia"},
        {[](RelExtrato& j) { j.TxtConta->clear(); }, "Atenção!!! Você deve selecionar uma conta corrente.", "TxtConta"},
        {[](RelExtrato& j) { j.TxtDataInicial->setText(j.TxtDataInicial->emptyText()); },
         "Atenção!!! Você deve preencher a Data Inicial de vencimento.", "TxtDataInicial"},
        {[](RelExtrato& j) { j.TxtDataFinal->setText(j.TxtDataFinal->emptyText()); },
         "Atenção!!! Você deve preencher a Data Final de vencimento.", "TxtDataFinal"},
        {[](RelExtrato& j) { j.TxtDataFinal->setText("28/02/2026"); },
         "A Data Final não deve ser menor que a Data Inicial.", "TxtDataFinal"},
        {[](RelExtrato& j) { j.TxtDataFinal->setText("02/03/2026"); j.TxtDataInicial->setText("02/03/2026"); },
         "Não existe registros para este intervalo de datas.", "TxtDataInicial"},
    };
    abre();
    for (const Caso& caso : casos) {
        // Puts every field right again, so that each case has one fault and the message can be
        // laid to it.
        preenche();
        caso.muda(janela);
        // Messages pile up over the cases. Comparing with the count before shows that the click
        // said exactly one thing and stopped at the first refusal.
        const int antes = int(mesa.messages().size());
        janela.CmdVideo_Click();
        ASSERT_EQ(int(mesa.messages().size()), antes + 1) << caso.mensagem.toStdString();
        EXPECT_EQ(mesa.messages().back().text, caso.mensagem);
        EXPECT_EQ(mesa.messages().back().style, 16);
        EXPECT_EQ(focado(), caso.foco) << caso.mensagem.toStdString();
    }
    // No refusal went on to open the output window.
    EXPECT_TRUE(mesa.modalWindows().isEmpty());
}

// Enter settles each code and moves down the chain; a code not stored is
// refused with its message (the agency's and the account's with a beep).
TEST_F(JanelaDoExtrato, TheBoxesSeekTheirCodesAndRefuseUnknownOnes) {
    abre();
    janela.TxtBanco->setFocus();
    // The box is left by Tab here and by Enter below, so the check is seen to run on both keys.
    typing::type("999");
    typing::press(Qt::Key_Tab);
    EXPECT_EQ(mesa.messageTexts().value(0), "Atenção!!! Este banco não está cadastrado no sistema. VERIFIQUE.");
    EXPECT_EQ(mesa.beeps(), 0);
    EXPECT_EQ(focado(), "TxtBanco");
    EXPECT_TRUE(janela.TxtBanco->text().isEmpty());

    // Typed with no new setFocus, since the refusal kept the focus in the box. The code is
    // completed with zeros: "1" becomes "001".
    typing::type("1");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtBanco->text(), "001");
    EXPECT_EQ(janela.LblDescBanco->text(), "BB");
    EXPECT_EQ(focado(), "TxtAgencia");
    typing::type("zz");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messageTexts().value(1),
              "Atenção!!! Esta agência não está cadastrada ou não se encontra relacionada a este banco.");
    EXPECT_EQ(mesa.beeps(), 1);
    // Goes into the same box right after the refusal, and is found only if nothing of the "zz" was
    // left in front of it.
    typing::type("12a");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.LblDescAgencia->text(), "Centro");
    typing::type("x");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messageTexts().value(2),
              "Atenção!!! Esta conta corrente não está cadastrada ou não se encontra relacionada a esta agência.");
    typing::type("500-1");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.LblDescConta->text(), "Transportes Silva");
    EXPECT_EQ(focado(), "TxtDataInicial");
    // The three unknown codes gave one message each; the accepted ones gave none.
    EXPECT_EQ(mesa.messages().size(), 3u);
}

// Each date box entered starts empty unless the calendar has just written a
// day into it; F2 in the start date writes the day picked and moves on to the
// end date, which starts empty, and typing fills a box from its first place.
TEST_F(JanelaDoExtrato, EachDateBoxEnteredStartsEmptyUnlessTheCalendarFilledIt) {
    // The day is picked by this handler, which runs when the calendar is shown and leaves its
    // answer in the session. The form registered below is an empty one carrying the same name.
    mesa.onModal("FrmCalen", [](ui::Form&) { Sessao().DataSelecionada = "05/03/2026"; });
    ui::registerForm("FrmCalen", [] {
        auto calendario = std::make_unique<ui::Form>();
        calendario->setObjectName("FrmCalen");
        return calendario;
    });
    InstalaTeclaAtalho();
    abre();
    preenche();
    // Both dates were filled by preenche, so the empty mask read next shows that entering the box
    // cleared it.
    janela.TxtDataFinal->setFocus();
    EXPECT_EQ(janela.TxtDataFinal->text(), "__/__/____");
    janela.TxtDataInicial->setFocus();
    EXPECT_EQ(janela.TxtDataInicial->text(), "__/__/____");
    typing::press(Qt::Key_F2);
    EXPECT_EQ(janela.TxtDataInicial->text(), "05/03/2026");
    EXPECT_EQ(focado(), "TxtDataFinal");
    EXPECT_EQ(janela.TxtDataFinal->text(), "__/__/____");
    // The picked day has been used up, so it cannot pass for a new pick in the next date box.
    EXPECT_TRUE(Sessao().DataSelecionada.isEmpty());
    // Eight digits without slashes are enough, as the mask supplies them.
    typing::type("31032026");
    EXPECT_EQ(janela.TxtDataFinal->text(), "31/03/2026");
}

// The screen button shows the statement, then stands ready for the next one.
TEST_F(JanelaDoExtrato, TheScreenButtonShowsTheStatementAndClearsTheSelection) {
    // The lines are copied out while the output window is up, inside the handler, because that
    // window is modal and is over when the click returns. Should it not open, the list stays empty
    // and the comparison below fails.
    QStringList listadas;
    mesa.onModal("RelExtratoGeralVideo", [&](ui::Form& saida) {
        auto& video = static_cast<RelExtratoVideo&>(saida);
        listadas = listas::linhas(*video.LstDescricao);
        EXPECT_EQ(video.windowTitle(), "Extrato Geral. Período de 01/03/2026 à 31/03/2026.");
        EXPECT_EQ(video.LblConta->text(), "500-1");
    });
    abre();
    preenche();
    janela.CmdVideo_Click();
    // The window must show the same lines that LinhasDoExtrato gives for this selection; they are
    // built anew from the database, so the boxes being cleared does not matter.
    EXPECT_EQ(listadas, tela(TipoExtrato::Geral));
    EXPECT_TRUE(mesa.messages().empty());
    EXPECT_TRUE(janela.TxtBanco->text().isEmpty());
    EXPECT_EQ(focado(), "TxtBanco");
}

}  // namespace
