/*
 * Checks the current-account report on screen, on paper and through its selection window. The
 * fixture stores entries in a test database, then compares the lines LinhasDoRelatorioCC returns,
 * or the document ImprimeRelatorioCC draws, with text rebuilt by small padding helpers, so column
 * widths, blanks and order are part of what is checked. A second fixture puts the RelContaCorrente
 * window over the same entries and drives it by key presses, clicks and direct calls, reading
 * messages, beeps and modal windows from the scripted desktop. Entries have to be stored before
 * the report is asked for, and a handler for a modal window set before the click that opens it.
 */
#include "BancoDeTeste.h"
#include "Contas.h"
#include "Listas.h"
#include "TextoDoPdf.h"
#include "Typing.h"

#include "banking/RelContaCorrente.h"
#include "banking/RelContaCorrenteVideo.h"
#include "banking/RelatorioContaCorrente.h"
#include "core/Session.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "registries/Janelas.h"

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <utility>

namespace {

// Both ends belong to the period. Entries just outside it, on 28/02/2026 and 01/04/2026, are
// seeded on purpose so that a comparison off by one day changes the totals.
const QDate Inicio(2026, 3, 1);
const QDate Fim(2026, 3, 31);

// The bank and agency are written "1" and "12A" while lanca stores "001" and "12a", so any test
// that finds its entries also proves that the report fills in the zeros and ignores case. An empty
// codigo asks for all groups or all histories.
SelecaoContaCorrente selecao(const QString& codigo = {}, const QString& descricao = {}) {
    return {"1", "12A", "500-1", codigo, descricao, Inicio, Fim};
}

// An entry of account 001/12a/500-1 unless the case says otherwise.
struct Entrada {
    // The cases fill these fields by position, so moving one silently shifts the values of the
    // cases, and just the trailing ones can be left out: {"28/02/2026", "020", "Tarifa", "T0",
    // "9,00"} takes group 0001, subgroup 0011 and account 500-1.
    const char* data;
    const char* historico;
    const char* descricao;
    const char* documento;
    const char* valor;
    const char* grupo = "0001";
    const char* descGrupo = "Despesas";
    const char* subGrupo = "0011";
    const char* descSubGrupo = "Combustivel";
    // Null means not reconciled: lanca then stores "N" and leaves the date out of the row. A date
    // given here also sets the flag to "S".
    const char* conciliadaEm = nullptr;
    const char* observacao = "";
    const char* conta = "500-1";
};

// Pads but does not cut, so a text longer than largura comes back whole. Reading the literal as
// UTF-8 makes an accented letter count as one place.
QString texto(const char* t, int largura) { return QString::fromUtf8(t).leftJustified(largura, u' '); }
// The right-aligned counterpart, used for amounts and document numbers: direita("100,00", 13) is
// seven blanks and the six characters.
QString direita(const char* t, int largura) { return QString::fromUtf8(t).rightJustified(largura, u' '); }
QString tracos(int n) { return QString(n, u'-'); }

class RelatorioCC : public ::testing::Test {
public:
    void SetUp() override {
        Sessao().MsgTitulo = "Transportes";
        contas::cadastros(teste.banco());
        grava(teste.banco(), "GrupoF", {{"Codigo", "0001"}, {"Descricao", "Despesas"}, {"Tipo", "D"}});
        grava(teste.banco(), "GrupoF", {{"Codigo", "0002"}, {"Descricao", "Receitas"}, {"Tipo", "C"}});
    }

    // Stores no debit or credit mark, since an entry has none. Bank and agency are fixed, so the
    // account is what a case changes to put an entry outside the selection.
    void lanca(const Entrada& e) {
        QVariantMap campos{{"Banco", "001"},          {"Agencia", "12a"},
                           {"Conta", e.conta},        {"Data", e.data},
                           {"Historico", e.historico}, {"DescHistorico", e.descricao},
                           {"Documento", e.documento}, {"Valor", e.valor},
                           {"Grupo", e.grupo},        {"DescGrupo", e.descGrupo},
                           {"SubGrupo", e.subGrupo},  {"DescSubGrupo", e.descSubGrupo},
                           {"Conciliacao", e.conciliadaEm ? "S" : "N"}, {"Observacao", e.observacao}};
        if (e.conciliadaEm) campos.insert("DataConciliacao", e.conciliadaEm);
        grava(teste.banco(), "LancContaCorrente", campos);
    }

    // Two subgroups of the expenses, then the revenues under a subgroup
    // code the expenses used last; between them an entry before the period
    // and one of another account.
    void semeiaGrupos() {
        // What the tests expect from these rows: subgroup 0011 has 100,00 of debit and 30,00 of
        // credit, 0012 of group 0001 has 5,00 of debit, which makes 105,00 and 30,00 for the
        // group. With the 200,00 of group 0002 the whole is 105,00 and 230,00. Counting the row
        // before the period would give 114,00 of debit, counting the one of account 600 would give
        // 113,00.
        lanca({"05/03/2026", "020", "Tarifa", "T1", "100,00", "0001", "Despesas", "0011", "Combustivel", nullptr, "Posto"});
        lanca({"28/02/2026", "020", "Tarifa", "T0", "9,00"});
        // A credit inside a group of type "D": the side of an amount follows its history, 010
        // here, and not the type of its group.
        lanca({"10/03/2026", "010", "Deposito", "D1", "30,00", "0001", "Despesas", "0011", "Combustivel", "12/03/2026"});
        lanca({"11/03/2026", "020", "Tarifa", "T2", "5,00", "0001", "Despesas", "0012", "Pedagio"});
        lanca({"12/03/2026", "020", "Tarifa", "T3", "8,00", "0001", "Despesas", "0012", "Pedagio", nullptr, "", "600"});
        // Follows Pedagio with the same subgroup code 0012 in another group. A break decided on
        // the subgroup code alone would run the 5,00 and the 200,00 together under one heading.
        lanca({"15/03/2026", "010", "Deposito", "D2", "200,00", "0002", "Receitas", "0012", "Fretes"});
    }

    print::Document imprime(TipoRelatorioCC tipo, const SelecaoContaCorrente& s) {
        print::Document papel;
        {
            // The printer records into papel, and the inner block ends its life before papel is
            // returned.
            print::Printer impressora(print::toRecording(papel));
            ImprimeRelatorioCC(impressora, teste.banco(), tipo, s);
            impressora.endDoc();
        }
        return papel;
    }

    // Declared ahead of mesa and of the window in the derived fixture. Members are destroyed in
    // reverse order, so the database outlives both.
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

// ---- by group -------------------------------------------------------------------

QString itemDoGrupo(const char* data, const char* historico, const char* valor, bool credito, const char* extrato = "") {
    // Fourteen blanks match the sign plus the thirteen places of an amount, so the bars stay
    // aligned whichever column is empty. A debit of 100,00 fills the first column with "-", seven
    // blanks and "100,00"; a credit leaves that one blank and fills the second with "+".
    const QString vazio(14, u' ');
    const QString quantia = QString(credito ? "+" : "-") + direita(valor, 13);
    return QString(data) + " | " + texto(historico, 30) + " | " + (credito ? vazio : quantia) + " | " +
           (credito ? quantia : vazio) + " | " + extrato;
}

// One form serves the subgroup, the group and the whole; the label brings its own trailing blank,
// so the debit starts right after it.
QString totalNaTela(const char* rotulo, const char* debito, const char* credito) {
    return "*" + QString(7, u' ') + QString::fromUtf8(rotulo) + direita(debito, 13) + QString(10, u' ') + "CRÉDITO..: " +
           direita(credito, 13);
}

// The whole list is compared, so blank lines count as well. An entry takes three lines: the
// amounts, then the document with its note, then an empty one. When group 0001 ends, its last
// subgroup closes first (5,00), then the group (105,00 and 30,00), and the sums start again from
// zero for group 0002, whose debit is 0,00.
TEST_F(RelatorioCC, AllGroupsOnScreenCloseEachSubgroupAndGroupAndNeverMixTwoGroups) {
    semeiaGrupos();
    const QStringList esperado = {
        "", "     ########## Grupo > 0001 - Despesas", "", "            Sub-Grupo >  0011 - Combustivel", "",
        itemDoGrupo("05/03/2026", "Tarifa", "100,00", false), direita("T1", 10) + " | Posto", "",
        itemDoGrupo("10/03/2026", "Deposito", "30,00", true, "12/03/2026"), direita("D1", 10) + " | ", "",
        "", totalNaTela("TOTAL SUBGRUPO.: DÉBITO...: ", "100,00", "30,00"), tracos(91),
        "", "            Sub-Grupo >  0012 - Pedagio", "",
        itemDoGrupo("11/03/2026", "Tarifa", "5,00", false), direita("T2", 10) + " | ", "",
        "", totalNaTela("TOTAL SUBGRUPO.: DÉBITO...: ", "5,00", "0,00"), tracos(91),
        totalNaTela("TOTAL GRUPO....: DÉBITO...: ", "105,00", "30,00"), tracos(91),
        "", "     ########## Grupo > 0002 - Receitas", "", "            Sub-Grupo >  0012 - Fretes", "",
        itemDoGrupo("15/03/2026", "Deposito", "200,00", true), direita("D2", 10) + " | ", "",
        "", totalNaTela("TOTAL SUBGRUPO.: DÉBITO...: ", "0,00", "200,00"), tracos(91),
        totalNaTela("TOTAL GRUPO....: DÉBITO...: ", "0,00", "200,00"), tracos(91),
        totalNaTela("TOTAL GERAL....: DÉBITO...: ", "105,00", "230,00"), ""};
    EXPECT_EQ(LinhasDoRelatorioCC(teste.banco(), TipoRelatorioCC::Grupo, selecao()), esperado);
}

// An entry whose reconciliation was undone holds the date of the number 0,
// which the report shows as no date.
TEST_F(RelatorioCC, AnUndoneReconciliationShowsNoDate) {
    lanca({"10/03/2026", "010", "Deposito", "D1", "30,00", "0001", "Despesas", "0011", "Combustivel", "30/12/1899"});
    // lanca sets the flag to "S" whenever it is given a date, so the flag is turned back
    // afterwards and the date stays in the row. That leaves the state under test: not reconciled,
    // yet with a date stored.
    teste.banco().execute("UPDATE LancContaCorrente SET Conciliacao = 'N'");
    // contains wants a whole line to be equal, and the expected one ends right after the last bar,
    // so a printed 30/12/1899 would fail the check.
    EXPECT_TRUE(LinhasDoRelatorioCC(teste.banco(), TipoRelatorioCC::Grupo, selecao())
                    .contains(itemDoGrupo("10/03/2026", "Deposito", "30,00", true)));
}

// Entries stored past the cent are totalled as they are shown: three debits
// of 0,3350 show 0,34 each and total 1,02 in the subgroup, the group and the whole.
TEST_F(RelatorioCC, TotalsAddTheCentsTheEntriesShow) {
    for (const char* documento : {"T1", "T2", "T3"}) lanca({"05/03/2026", "020", "Tarifa", documento, "0,3350"});
    const QStringList linhas = LinhasDoRelatorioCC(teste.banco(), TipoRelatorioCC::Grupo, selecao());
    for (const char* rotulo : {"TOTAL SUBGRUPO.: DÉBITO...: ", "TOTAL GRUPO....: DÉBITO...: ", "TOTAL GERAL....: DÉBITO...: "})
        EXPECT_TRUE(linhas.contains(totalNaTela(rotulo, "1,02", "0,00"))) << rotulo;
    EXPECT_TRUE(imprime(TipoRelatorioCC::Grupo, selecao()).texts(0).join(u'|').contains("1,02"));
    // Summed as stored, the three entries make 1,0050, which rounds to 1,01. Rounding each one
    // first gives 3 x 0,34 = 1,02, so this text on the page would mean that the sum was taken
    // before the rounding.
    EXPECT_FALSE(imprime(TipoRelatorioCC::Grupo, selecao()).texts(0).join(u'|').contains("1,01"));
}

TEST_F(RelatorioCC, OneGroupOnScreenNamesTheGroupOnceAndClosesWithoutAGroupTotal) {
    semeiaGrupos();
    const QStringList esperado = {
        "", "     ########## Grupo > 1 - Despesas", "", "     ###### Sub-Grupo >  0011 - Combustivel", "",
        itemDoGrupo("05/03/2026", "Tarifa", "100,00", false), direita("T1", 10) + " | Posto", "",
        itemDoGrupo("10/03/2026", "Deposito", "30,00", true, "12/03/2026"), direita("D1", 10) + " | ", "",
        "", totalNaTela("TOTAL SUBGRUPO.: DÉBITO...: ", "100,00", "30,00"), tracos(91),
        "", "     ###### Sub-Grupo >  0012 - Pedagio", "",
        itemDoGrupo("11/03/2026", "Tarifa", "5,00", false), direita("T2", 10) + " | ", "",
        "", totalNaTela("TOTAL SUBGRUPO.: DÉBITO...: ", "5,00", "0,00"), tracos(91),
        totalNaTela("TOTAL GERAL....: DÉBITO...: ", "105,00", "30,00"), ""};
    // The code goes in as "1" and the heading repeats it that way, though the rows found are
    // stored under 0001. With a single group its total would equal the general one, 105,00 and
    // 30,00, so no group total is expected.
    EXPECT_EQ(LinhasDoRelatorioCC(teste.banco(), TipoRelatorioCC::Grupo, selecao("1", "Despesas")), esperado);
}

// Looks at the first page and answers for the first item with exactly this text. A text that is
// absent also gives false, so a true result proves both that it was printed and that it is bold.
// The parameter hides the padding function texto within this body.
bool negrito(const print::Document& papel, const QString& texto) {
    for (const print::Item& item : papel.pages.at(0).items)
        if (item.text == texto) return item.font.bold;
    return false;
}

TEST_F(RelatorioCC, AllGroupsOnPaperHaveBoldHeadingsAndTheirTotalsInOneForm) {
    semeiaGrupos();
    const print::Document papel = imprime(TipoRelatorioCC::Grupo, selecao());
    ASSERT_EQ(papel.pageCount(), 1);
    const QStringList textos = papel.texts(0);
    EXPECT_EQ(textos.filter("Relatório de Conta Corrente por Grupo. ").size(), 1);
    EXPECT_TRUE(negrito(papel, "Grupo > 0002 - Receitas"));
    // One blank after the sign where the subgroup opens a group, two in the next check, where it
    // follows another subgroup of the same group. The match is exact, so both spacings are held.
    EXPECT_TRUE(negrito(papel, "Sub-Grupo > 0012 - Fretes"));
    EXPECT_TRUE(negrito(papel, "Sub-Grupo >  0012 - Pedagio"));
    // On paper an entry is a single text with the sign after the amount, where the screen puts it
    // before. Without a reconciliation date the text still ends in the three blanks that precede
    // it.
    EXPECT_TRUE(textos.contains("05/03/2026   " + texto("Tarifa", 30) + "   " + direita("T1", 10) + "  " +
                                direita("100,00", 13) + "-   "));
    EXPECT_TRUE(textos.contains("10/03/2026   " + texto("Deposito", 30) + "   " + direita("D1", 10) + "  " +
                                direita("30,00", 13) + "+   12/03/2026"));
    const QString b = QString(8, u' ');
    for (const auto& [rotulo, debito, credito] :
         {std::tuple{"TOTAL SUBGRUPO.: DÉBITO...: ", "100,00", "30,00"}, {"TOTAL GRUPO....: DÉBITO...: ", "105,00", "30,00"},
          {"TOTAL GERAL....: DÉBITO...: ", "105,00", "230,00"}}) {
        // Items come back in the order they were printed, so the credit and the rule are looked
        // for in the two places after the debit. The amount is part of the text sought, which
        // picks out the right one of several subgroup totals, and the assertion below keeps a
        // missing total, index -1, from being used as a position.
        const int linha = int(textos.indexOf(b + QString::fromUtf8(rotulo) + direita(debito, 13)));
        ASSERT_GE(linha, 0) << rotulo;
        EXPECT_EQ(textos.at(linha + 1), "CRÉDITO..: " + direita(credito, 13)) << rotulo;
        EXPECT_EQ(textos.at(linha + 2), tracos(86)) << rotulo;
    }
    // T3 belongs to account 600, so it must not reach the paper of account 500-1.
    EXPECT_EQ(textos.filter(direita("T3", 10)).size(), 0);
}

// With one group the subgroups close in the first form, the last one in
// its own, and the general total in the first form.
TEST_F(RelatorioCC, OneGroupOnPaperNamesItInTheHeaderAndClosesItsLastSubgroupApart) {
    semeiaGrupos();
    const print::Document papel = imprime(TipoRelatorioCC::Grupo, selecao("0001", "Despesas"));
    const QStringList textos = papel.texts(0);
    EXPECT_TRUE(textos.contains("Grupo.: "));
    EXPECT_TRUE(negrito(papel, "0001  Despesas"));
    EXPECT_FALSE(textos.contains("Grupo > 0001 - Despesas"));
    // Combustivel closes because another subgroup follows. In this form the label has one blank
    // ahead of it, and debit and credit are two separate texts.
    const int mudanca = int(textos.indexOf(" TOTAL SUBGRUPO.: DÉBITO...: " + direita("100,00", 13)));
    ASSERT_GE(mudanca, 0);
    EXPECT_EQ(textos.at(mudanca + 1), "CRÉDITO..: " + direita("30,00", 13));
    // Pedagio closes because the rows ran out. Here eight blanks come first and debit and credit
    // share one text, 25 blanks apart, so searching for the form used at a change would not find
    // it.
    EXPECT_TRUE(textos.contains("        TOTAL SUBGRUPO.: DÉBITO...: " + direita("5,00", 13) + QString(25, u' ') +
                                "CRÉDITO..: " + direita("0,00", 13)));
    EXPECT_TRUE(textos.contains(" TOTAL GERAL....: DÉBITO...: " + direita("105,00", 13)));
    EXPECT_EQ(textos.filter("TOTAL GRUPO").size(), 0);
    EXPECT_EQ(textos.filter("Receitas").size(), 0);
}

// One group's page: a header of nine lines, the subgroup's two, three a
// line per entry. The page ends before the next row read once it counts
// more than 60, even a row of another group; the closing totals never test.
TEST_F(RelatorioCC, APageEndsBeforeTheNextRowReadOnceItCountsMoreThanSixty) {
    // Traced with nine header lines, two for the subgroup and three per entry: 16 entries count 9
    // + 2 + 48 = 59, so one more row stays on the page. 17 entries count 62, but with no further
    // row to read nothing ends the page. 17 entries and another row give the second page.
    struct Caso {
        int entradas;
        bool outroGrupoDepois;
        int paginas;
    } casos[] = {{16, true, 1}, {17, false, 1}, {17, true, 2}};
    for (const Caso& caso : casos) {
        // The cases share one database, so entries left from the previous case would add to the
        // count.
        teste.banco().execute("DELETE FROM LancContaCorrente");
        // The text behind qPrintable lives until the end of the statement, which is long enough
        // because lanca stores the row before it returns.
        for (int i = 1; i <= caso.entradas; ++i)
            lanca({"15/03/2026", "020", "Tarifa", qPrintable(QString::number(1000 + i)), "1,00"});
        if (caso.outroGrupoDepois) lanca({"15/03/2026", "010", "Deposito", "9", "1,00", "0002", "Receitas"});
        const print::Document papel = imprime(TipoRelatorioCC::Grupo, selecao("0001", "Despesas"));
        ASSERT_EQ(papel.pageCount(), caso.paginas) << caso.entradas;
        if (caso.paginas == 1) continue;
        // 83 dashes and the three signs fill the same 86 places as a full rule and mark a page
        // that goes on.
        EXPECT_TRUE(papel.texts(0).contains(tracos(83) + ">>>"));
        const QStringList segunda = papel.texts(1);
        EXPECT_TRUE(segunda.contains("Folha:  2"));
        // 17 entries of 1,00. The row of group 0002 ended the page when it was read, but it is
        // neither listed nor added, or this would be 18,00.
        EXPECT_TRUE(segunda.contains(" TOTAL GERAL....: DÉBITO...: " + direita("17,00", 13)));
        EXPECT_EQ(segunda.filter("15/03/2026").size(), 0);
    }
}

// ---- by history ---------------------------------------------------------------

void semeiaHistoricos(RelatorioCC& t) {
    // Stored out of date and history order, so the order of the report comes from the report. In
    // the period, 010 has 230,00 of credit, 020 has 100,00 of debit and 099 has 7,00 of debit,
    // which makes 107,00 and 230,00 for the whole; T9 lies one day past the end.
    t.lanca({"10/03/2026", "010", "Deposito", "D1", "30,00", "0001", "Despesas", "0011", "Combustivel", "12/03/2026", "Frete"});
    t.lanca({"15/03/2026", "010", "Deposito", "D2", "200,00"});
    t.lanca({"05/03/2026", "020", "Tarifa", "T1", "100,00"});
    t.lanca({"01/04/2026", "020", "Tarifa", "T9", "9,00"});
    t.lanca({"03/03/2026", "099", "Sumido", "X1", "7,00"});
}

QString itemDoHistorico(const char* data, const char* valor, bool credito, const char* extrato = "") {
    // An empty column takes 21 places, while a filled one takes 20: a blank, the sign, 17 for the
    // amount and a blank. The middle bar therefore stands one place further right for a credit
    // than for a debit, while the line as a whole keeps the same width.
    const QString vazio(21, u' ');
    const QString quantia = QString(credito ? "+" : "-") + direita(valor, 17);
    const QString meio = credito ? " |" + vazio + "| " + quantia + " |" : " | " + quantia + " |" + vazio + "|";
    return QString(data) + meio + "     " + extrato;
}

// Serves one history and the whole alike, with no label to tell them apart; the position in the
// list does that.
QString totalDoHistorico(const char* debito, const char* credito) {
    return "   TOTAL DÉBITO...: " + direita(debito, 13) + QString(10, u' ') + "TOTAL CRÉDITO..: " + direita(credito, 13);
}

// A history not stored counts as a debit of its own.
TEST_F(RelatorioCC, AllHistoriesOnScreenTotalEachHistoryAndTheWhole) {
    // Each history closes with its total and a rule, while the general total ends the list with no
    // rule after it, unlike the rule and empty line that follow it in the report by group.
    semeiaHistoricos(*this);
    const QStringList esperado = {
        "********* 010 - Deposito", " ",
        itemDoHistorico("10/03/2026", "30,00", true, "12/03/2026"), direita("D1", 10) + " | Frete", "",
        itemDoHistorico("15/03/2026", "200,00", true), direita("D2", 10) + " | ", "",
        totalDoHistorico("0,00", "230,00"), tracos(73),
        "********* 020 - Tarifa", " ",
        itemDoHistorico("05/03/2026", "100,00", false), direita("T1", 10) + " | ", "",
        totalDoHistorico("100,00", "0,00"), tracos(73),
        "********* 099 - Sumido", " ",
        itemDoHistorico("03/03/2026", "7,00", false), direita("X1", 10) + " | ", "",
        totalDoHistorico("7,00", "0,00"), tracos(73),
        totalDoHistorico("107,00", "230,00")};
    EXPECT_EQ(LinhasDoRelatorioCC(teste.banco(), TipoRelatorioCC::Historico, selecao()), esperado);
}

TEST_F(RelatorioCC, OneHistoryOnScreenHasItsHeadingAndOneTotal) {
    semeiaHistoricos(*this);
    // Code "20" finds the rows stored as 020 and is repeated in the heading as given. The single
    // total stands for both the history and the whole, with no rule after it.
    EXPECT_EQ(LinhasDoRelatorioCC(teste.banco(), TipoRelatorioCC::Historico, selecao("20", "Tarifa")),
              QStringList({"********* 20 - Tarifa", " ", itemDoHistorico("05/03/2026", "100,00", false),
                           direita("T1", 10) + " | ", "", totalDoHistorico("100,00", "0,00")}));
}

TEST_F(RelatorioCC, HistoriesOnPaperTotalAtTheChangeAndAgainAtTheEnd) {
    semeiaHistoricos(*this);
    const print::Document papel = imprime(TipoRelatorioCC::Historico, selecao());
    ASSERT_EQ(papel.pageCount(), 1);
    const QStringList textos = papel.texts(0);
    EXPECT_TRUE(negrito(papel, "010 - Deposito"));
    EXPECT_TRUE(negrito(papel, "099 - Sumido"));
    EXPECT_TRUE(textos.contains("10/03/2026" + QString(13, u' ') + direita("D1", 10) + QString(14, u' ') +
                                direita("30,00", 13) + "+" + QString(14, u' ') + "12/03/2026"));
    EXPECT_TRUE(textos.contains("03/03/2026" + QString(13, u' ') + direita("X1", 10) + QString(14, u' ') +
                                direita("7,00", 13) + "-" + QString(14, u' ')));
    // The four debits differ from one another, so the debit alone finds the right total: 0,00
    // belongs to 010, 100,00 to 020, 7,00 to 099 and 107,00 to the whole. The credit and the rule
    // come in the next two texts.
    for (const auto& [debito, credito] : {std::pair{"0,00", "230,00"}, {"100,00", "0,00"}, {"7,00", "0,00"}, {"107,00", "230,00"}}) {
        const int linha = int(textos.indexOf("TOTAL DÉBITO...: " + direita(debito, 13)));
        ASSERT_GE(linha, 0) << debito;
        EXPECT_EQ(textos.at(linha + 1), "TOTAL CRÉDITO..: " + direita(credito, 13));
        EXPECT_EQ(textos.at(linha + 2), tracos(86));
    }
    // The general total is the last thing printed, and its rule closes the page.
    EXPECT_EQ(textos.last(), tracos(86));
    EXPECT_EQ(textos.filter("T9").size(), 0);
}

TEST_F(RelatorioCC, OneHistoryOnPaperNamesItInTheHeaderWithoutHeadings) {
    semeiaHistoricos(*this);
    const QStringList textos = imprime(TipoRelatorioCC::Historico, selecao("010", "Deposito")).texts(0);
    EXPECT_TRUE(textos.contains("Histórico.: "));
    EXPECT_TRUE(textos.contains("010 - Deposito"));
    // One, and not one for the history plus one for the whole: with a single history the total at
    // a change has no place.
    EXPECT_EQ(textos.filter("TOTAL DÉBITO").size(), 1);
    EXPECT_EQ(textos.filter("Tarifa").size(), 0);
    EXPECT_TRUE(textos.contains("TOTAL CRÉDITO..: " + direita("230,00", 13)));
}

TEST_F(RelatorioCC, TheReportRendersARealPdf) {
    semeiaGrupos();
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("grupo.pdf");
    {
        // The printer is destroyed at the end of the block, before the file is read back.
        // Asserting endDoc stops the test there if the file could not be written.
        print::Printer impressora(print::toPdf(arquivo));
        ImprimeRelatorioCC(impressora, teste.banco(), TipoRelatorioCC::Grupo, selecao());
        ASSERT_TRUE(impressora.endDoc());
    }
    const QStringList paginas = TextoDoPdf(arquivo);
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(paginas.first().contains("TOTAL GERAL"));
    EXPECT_TRUE(paginas.first().contains("Receitas"));
}

// ---- the selection window -------------------------------------------------------

class JanelaDoRelatorioCC : public RelatorioCC {
public:
    void SetUp() override {
        RelatorioCC::SetUp();
        RegistraJanelasCadastros();
        semeiaGrupos();
        // A bank with no agency, and on the next line an agency of bank 001 with no account. The
        // refusals of the lookup chain depend on both being that way, so giving either one a child
        // row would make those lookups list something.
        grava(teste.banco(), "Banco", {{"codigo", "002"}, {"nome", "Itau"}, {"abreviacao", "ITAU"}});
        grava(teste.banco(), "Agencia", {{"codigo", "001"}, {"agencia", "99"}, {"nome", "Norte"}});
    }
    void TearDown() override {
        // A test may end, or fail halfway, with the window still on show; it is closed here,
        // before the fixture and its database are destroyed.
        if (janela.isVisible()) janela.unload();
    }
    void abre() {
        janela.showModeless();
        // A failed assertion leaves this helper and not the test that called it, which would go on
        // with an inactive window.
        ASSERT_TRUE(typing::showActive(janela));
    }
    // Writes a complete, valid account and period straight into the boxes. The choice between all
    // and one group is left as it was, so a caller that changes it has to put it back.
    void preenche() {
        janela.TxtBanco->setText("001");
        janela.TxtAgencia->setText("12a");
        janela.TxtConta->setText("500-1");
        janela.TxtDataInicial->setText("01/03/2026");
        janela.TxtDataFinal->setText("31/03/2026");
    }
    // An empty name when nothing has the focus, so a comparison fails with a readable message
    // instead of following a null pointer.
    QString focado() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

    RelContaCorrente janela{TipoRelatorioCC::Grupo};
};

// Each case starts from criteria that would be accepted and spoils one point, so the single
// message that follows can be laid to that point, and the focus has to land on the box to correct.
TEST_F(JanelaDoRelatorioCC, TheChecksRefuseInOrder) {
    struct Caso {
        std::function<void(RelContaCorrente&)> muda;
        QString mensagem;
        QString foco;
    };
    // Empties a masked box with the text the box itself gives for empty, which depends on its
    // mask.
    const auto vazia = [](ui::MaskEdBox* caixa) { caixa->setText(caixa->emptyText()); };
    const Caso casos[] = {
        {[](RelContaCorrente& j) { j.TxtBanco->clear(); }, "Atenção!!! Você deve selecionar um banco.", "TxtBanco"},
        {[](RelContaCorrente& j) { j.TxtAgencia->clear(); }, "Atenção!!! Você deve selecionar uma agência.", "TxtAgencia"},
        {[](RelContaCorrente& j) { j.TxtConta->clear(); }, "Atenção!!! Você deve selecionar uma conta corrente.",
         "TxtConta"},
        {[](RelContaCorrente& j) { j.OptSelecionar->setChecked(true); }, "Atenção!!! Você deve selecionar um grupo.",
         "TxTGrupo"},
        {[&](RelContaCorrente& j) { vazia(j.TxtDataInicial); },
         "Atenção!!! Você deve preencher a Data Inicial de vencimento.", "TxtDataInicial"},
        {[&](RelContaCorrente& j) { vazia(j.TxtDataFinal); }, "Atenção!!! Você deve preencher a Data Final de vencimento.",
         "TxtDataFinal"},
        {[](RelContaCorrente& j) { j.TxtDataFinal->setText("28/02/2026"); },
         "A Data Final não deve ser menor que a Data Inicial.", "TxtDataFinal"},
        {[](RelContaCorrente& j) {
             // Group 0002 has one entry, on 15/03/2026, so a period that ends the day before
             // passes the checks on the boxes and finds nothing.
             j.OptSelecionar->setChecked(true);
             j.TxtEscolha->setText("0002");
             j.TxtDataFinal->setText("14/03/2026");
         },
         "Não existe registros para este intervalo de datas.", "TxtDataInicial"},
    };
    abre();
    for (const Caso& caso : casos) {
        // preenche does not touch the option or the group code, and earlier cases change both.
        janela.OptTudo->setChecked(true);
        janela.TxtEscolha->clear();
        preenche();
        caso.muda(janela);
        const int antes = int(mesa.messages().size());
        janela.CmdVideo_Click();
        ASSERT_EQ(int(mesa.messages().size()), antes + 1) << caso.mensagem.toStdString();
        EXPECT_EQ(mesa.messages().back().text, caso.mensagem);
        EXPECT_EQ(mesa.messages().back().style, 16);
        EXPECT_EQ(focado(), caso.foco) << caso.mensagem.toStdString();
    }
    // These refusals are silent, unlike those of the lookup chain below, where each one beeps
    // once.
    EXPECT_EQ(mesa.beeps(), 0);
    EXPECT_TRUE(mesa.modalWindows().isEmpty());
}

// A lookup that would list nothing says so and sends the user back a box,
// an empty table of agencies or accounts included.
TEST_F(JanelaDoRelatorioCC, TheChainRefusesALookupThatWouldListNothing) {
    struct Caso {
        const char* banco;
        const char* agencia;
        std::function<void(RelContaCorrente&)> pede;
        QString mensagem;
        QString foco;
        const char* esvazia = nullptr;  // a table emptied first
    };
    const Caso casos[] = {
        {"002", "", [](RelContaCorrente& j) { j.CmdPesquisa2->click(); }, "Não existe agência cadastrada para este banco.",
         "TxtBanco"},
        {"002", "",
         [](RelContaCorrente& j) {
             j.TxtAgencia->setFocus();
             typing::press(Qt::Key_Return);
         },
         "Não existe agência cadastrada para este banco.", "TxtBanco"},
        {"001", "99",
         [](RelContaCorrente& j) {
             // Enter in the empty account box asks for the lookup as the button does, but its
             // message has "conta corrente" in small letters where the button's has capitals. The
             // texts are compared exactly, so the two stay separate cases.
             j.TxtConta->setFocus();
             typing::press(Qt::Key_Return);
         },
         "Não existe conta corrente cadastrada para esta agência.", "TxtAgencia"},
        {"001", "99", [](RelContaCorrente& j) { j.CmdPesquisa3->click(); },
         "Não existe Conta Corrente cadastrada para esta agência.", "TxtAgencia"},
        {"001", "12a", [](RelContaCorrente& j) { j.CmdPesquisa3->click(); },
         "Não existe Conta Corrente cadastrada para esta agência.", "TxtAgencia", "ContaCorrente"},
        {"001", "", [](RelContaCorrente& j) { j.CmdPesquisa2->click(); }, "Não existe agência cadastrada para este banco.",
         "TxtBanco", "Agencia"},
    };
    abre();
    for (const Caso& caso : casos) {
        // Nothing puts the rows back, so the cases that empty a table stand last. Agency 12a has
        // an account until ContaCorrente is emptied, and bank 001 has agencies until Agencia is.
        if (caso.esvazia) teste.banco().execute(QStringLiteral("DELETE FROM ") + caso.esvazia);
        janela.TxtBanco->setText(caso.banco);
        janela.TxtAgencia->setText(caso.agencia);
        const int antes = int(mesa.messages().size());
        const int bipes = mesa.beeps();
        caso.pede(janela);
        ASSERT_EQ(int(mesa.messages().size()), antes + 1) << caso.mensagem.toStdString();
        EXPECT_EQ(mesa.messages().back().text, caso.mensagem);
        EXPECT_EQ(mesa.messages().back().style, 64);
        EXPECT_EQ(mesa.beeps(), bipes + 1);
        EXPECT_EQ(focado(), caso.foco) << caso.mensagem.toStdString();
        EXPECT_TRUE(mesa.modalWindows().isEmpty());
    }
}

// While another desk holds the file a code cannot be sought, nor a table
// asked whether it holds any agency or account: the user is told the file is
// busy, nothing is refused, no lookup opens and every code stays.
TEST_F(JanelaDoRelatorioCC, ACodeSoughtWhileAnotherDeskHoldsTheFileStaysAndIsNeverRefused) {
    const QString ocupada = "Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.";
    // Enter followed by leaving the box gives two notices for a typed code, where Enter alone in
    // an empty box gives one. That is the difference in avisos between the cases.
    const auto confirmaESai = [](RelContaCorrente& j) {
        typing::press(Qt::Key_Return);
        j.OptTudo->setFocus();
    };
    const auto confirma = [](RelContaCorrente&) { typing::press(Qt::Key_Return); };
    struct Caso {
        const char* nome;
        const char* banco;    // in the boxes above the one the user is in
        const char* agencia;
        // A pointer to member lets the table name a box without a window at hand;
        // janela.*caso.caixa turns it into the real box further down.
        ui::TextBox* RelContaCorrente::*caixa;
        const char* digitado;
        const char* fica;
        std::function<void(RelContaCorrente&)> pede;
        int avisos;
    };
    const Caso casos[] = {
        // Unread, the bank stays as typed: its zeros are laid out once it is read.
        {"a bank typed", "", "", &RelContaCorrente::TxtBanco, "1", "1", confirmaESai, 2},
        {"an agency typed", "001", "", &RelContaCorrente::TxtAgencia, "12a", "12a", confirmaESai, 2},
        {"an account typed", "001", "12a", &RelContaCorrente::TxtConta, "500-1", "500-1", confirmaESai, 2},
        {"the agency button", "001", "", &RelContaCorrente::TxtAgencia, "", "",
         [](RelContaCorrente& j) { j.CmdPesquisa2->click(); }, 1},
        {"Enter in the empty agency box", "001", "", &RelContaCorrente::TxtAgencia, "", "", confirma, 1},
        {"Enter in the empty account box", "001", "12a", &RelContaCorrente::TxtConta, "", "", confirma, 1},
        {"the account button", "001", "12a", &RelContaCorrente::TxtConta, "", "",
         [](RelContaCorrente& j) { j.CmdPesquisa3->click(); }, 1},
    };
    abre();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The focus leaves the boxes before they are refilled and while the file is still free, so
        // a lookup set off by leaving one cannot meet the lock or count as a notice.
        janela.OptTudo->setFocus();
        janela.TxtBanco->setText(caso.banco);
        janela.TxtAgencia->setText(caso.agencia);
        janela.TxtConta->clear();
        ui::TextBox* caixa = janela.*caso.caixa;
        caixa->setFocus();
        ASSERT_EQ(focado(), caixa->objectName());
        typing::type(QString::fromLatin1(caso.digitado));
        // Counted after the typing, so the comparison covers what happens under the lock and
        // nothing earlier.
        const qsizetype antes = mesa.messageTexts().size();
        {
            db::Database outra = teste.outraEstacao();
            // The exclusive transaction of a second connection keeps the window from reading for
            // as long as pede runs. The rollback changes nothing and frees the file for the next
            // case.
            outra.execute("BEGIN EXCLUSIVE");
            caso.pede(janela);
            outra.execute("ROLLBACK");
        }
        EXPECT_EQ(mesa.messageTexts().mid(antes), QStringList(caso.avisos, ocupada));
        // The box under test must hold fica and the other two what they were given, so a refusal
        // that emptied a box higher up the chain would fail here as well.
        for (auto [chave, posto] : {std::pair{janela.TxtBanco, caso.banco}, std::pair{janela.TxtAgencia, caso.agencia},
                                    std::pair{janela.TxtConta, ""}})
            EXPECT_EQ(chave->text(), chave == caixa ? caso.fica : posto) << chave->objectName().toStdString();
        EXPECT_TRUE(mesa.modalWindows().isEmpty());
    }
}

// An account confirmed with Enter goes on to the choice made; one group
// is typed with its zeros, and entering it empties the period.
TEST_F(JanelaDoRelatorioCC, TheAccountLeadsToTheChoiceAndTheGroupIsSoughtWithItsZeros) {
    abre();
    janela.TxtBanco->setFocus();
    typing::type("1");
    // From here on no box is given the focus by hand: if Enter failed to move on, the next code
    // would be typed into the wrong box and the checks below would fail.
    typing::press(Qt::Key_Return);
    typing::type("12a");
    typing::press(Qt::Key_Return);
    typing::type("500-1");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.LblDescConta->text(), "Transportes Silva");
    EXPECT_EQ(focado(), "OptTudo");
    EXPECT_FALSE(janela.TxtEscolha->isVisible());
    // Receiving the focus is enough to check the option and bring up the group box, which stays
    // hidden while the whole is chosen.
    janela.OptSelecionar->setFocus();
    EXPECT_TRUE(janela.OptSelecionar->isChecked());
    EXPECT_TRUE(janela.TxtEscolha->isVisible());
    typing::press(Qt::Key_Return);
    EXPECT_EQ(focado(), "TxTGrupo");
    typing::type("9");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messageTexts().value(0), "Atenção!!! Este grupo não está cadastrado no sistema. VERIFIQUE.");
    EXPECT_TRUE(janela.TxtEscolha->text().isEmpty());
    // Typed without moving the focus, which proves that the refusal of 9 emptied the box and kept
    // the user in it. The code is then completed from "2" to "0002".
    typing::type("2");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtEscolha->text(), "0002");
    EXPECT_EQ(janela.LblDescEscolha->text(), "Receitas");
    EXPECT_EQ(focado(), "TxtDataInicial");
    // The one message is the refusal of group 9, so bank, agency, account and group 0002 passed
    // without any.
    EXPECT_EQ(mesa.messages().size(), 1u);
}

// The screen button shows the report from the window's criteria; closing
// it leaves the account for another period.
TEST_F(JanelaDoRelatorioCC, TheScreenButtonShowsTheReportAndKeepsTheAccount) {
    QStringList listadas;
    mesa.onModal("RelGrupoCCVideo", [&](ui::Form& saida) {
        auto& video = static_cast<RelContaCorrenteVideo&>(saida);
        // Copied while the window is open, because the reference to it is good only inside this
        // handler.
        listadas = listas::linhas(*video.LstDescricao);
        EXPECT_EQ(video.windowTitle(), "Relatório de Conta Corrente por Grupo. Período 01/03/2026 à 31/03/2026.");
        EXPECT_EQ(video.LblConta->text(), "500-1");
    });
    abre();
    preenche();
    janela.OptSelecionar->setChecked(true);
    janela.TxtEscolha->setText("0002");
    // setText runs no lookup, so the description is written by hand; the heading expected below
    // carries it.
    janela.LblDescEscolha->setText("Receitas");
    janela.CmdVideo_Click();
    EXPECT_EQ(listadas, LinhasDoRelatorioCC(teste.banco(), TipoRelatorioCC::Grupo,
                                            {"001", "12a", "500-1", "0002", "Receitas", Inicio, Fim}));
    // Two empty lists would also be equal, so this line makes sure that the report listed
    // something.
    EXPECT_TRUE(listadas.contains("     ########## Grupo > 0002 - Receitas"));
    EXPECT_TRUE(mesa.messages().empty());
    EXPECT_EQ(janela.TxtBanco->text(), "001");
    EXPECT_EQ(focado(), "TxtDataInicial");
}

}  // namespace
