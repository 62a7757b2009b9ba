/*
 * Checks the ledger sheet of one employee, driver or supplier over a period, from the figures read
 * out of the database to the lines on screen and on paper. Some tests call LeFichaDoRazao and
 * compare its result; the others fill in the selection window, whose CmdVideo_Click opens the
 * sheet as a modal window. The scripted desktop passes that window to a handler registered under
 * its name, so the handler must be in place before the click. The fixture stores the employee and
 * the histories, and each test adds its own movements.
 */
#include "BancoDeTeste.h"
#include "DatasPorEnter.h"
#include "Impressao.h"
#include "Linhas.h"
#include "Listas.h"
#include "NoPapel.h"
#include "Typing.h"

#include "core/Session.h"
#include "parties/FichaDoRazao.h"
#include "parties/FrmFichaFFuncionario.h"
#include "parties/FrmFichaFFuncionarioV.h"
#include "parties/Janelas.h"
#include "platform/print/Document.h"
#include "platform/print/Output.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "registries/Janelas.h"
#include "shell/Janelas.h"
#include "shell/VisRelatorio.h"

#include <gtest/gtest.h>

namespace {

const QDate Inicio(2026, 5, 1);
const QDate Fim(2026, 5, 31);

class FichaDoRazao : public ::testing::Test {
protected:
    // The clock stands still on 14 July 2026, so a blank date box filled with today's date gives
    // the same text on whatever day the tests run. TearDown releases it because the setting is
    // static and would otherwise reach later tests.
    void SetUp() override {
        RegistraJanelasShell();
        RegistraJanelasCadastros();
        RegistraJanelasPessoas();
        Clock::fix(QDateTime(QDate(2026, 7, 14), QTime(10, 0)));
        grava(banco(), "Funcionarios", {{"codigo", "007"}, {"nome", "Ana Lima"}});
        grava(banco(), "Historico", {{"Codigo", "010"}, {"Descricao", "Salario"}, {"Tipo", "C"}});
        grava(banco(), "Historico", {{"Codigo", "082"}, {"Descricao", "Vale"}, {"Tipo", "D"}});
        // The lower-case type is stored on purpose: it is compared exactly with "D", so history
        // 090 counts as a credit. History 999, used further down, is left out of this table to
        // stand for a missing one.
        grava(banco(), "Historico", {{"Codigo", "090"}, {"Descricao", "Minusculo"}, {"Tipo", "d"}});
    }
    void TearDown() override { Clock::release(); }
    const db::Database& banco() { return teste.banco(); }
    // Stores one movement. The value is Brazilian text, so "1.500,00" is one thousand five
    // hundred, and it carries no sign: whether it adds or subtracts is settled by the history code
    // when the sheet is read. The history code need not exist in Historico.
    void lanca(const char* codigo, const QDate& data, const char* historico, const char* descricao, const char* valor,
               const char* observacoes = "", const char* funcionario = "007") {
        grava(banco(), "LancFuncionario",
              {{"Codigo", codigo}, {"Funcionario", funcionario}, {"Processamento", data}, {"Historico", historico},
               {"DescHistorico", descricao}, {"Valor", valor}, {"Observacoes", observacoes}});
    }
    // The employee's sheet chosen in its selection window and shown.
    void mostraFicha(const std::function<void(FrmFichaFFuncionarioV&)>& naFicha) {
        // The handler runs inside CmdVideo_Click, while the sheet is still open, so whatever a
        // test wants to keep from the window must be copied out there. The cast relies on the
        // name: the window opened under it has to be a FrmFichaFFuncionarioV.
        mesa.onModal("FrmFichaFFuncionarioV",
                     [&](ui::Form& f) { naFicha(static_cast<FrmFichaFFuncionarioV&>(f)); });
        FrmFichaFFuncionario selecao;
        selecao.showModeless();
        // A fatal assertion in a helper returns from the helper alone; the test that called it
        // carries on with its own checks.
        ASSERT_TRUE(typing::showActive(selecao));
        selecao.TxtFunc->setText("007");
        selecao.TxtDescFunc->setText("Ana Lima");
        selecao.TxtDataInicial->setText(br::formatDate(Inicio));
        selecao.TxtDataFinal->setText(br::formatDate(Fim));
        selecao.CmdVideo_Click();
        selecao.unload();
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

}  // namespace

// One employee's month: an earlier movement makes the opening balance, each
// movement of the period its line and observation, another employee's and a
// later movement stay out; the totals cover the period.
TEST_F(FichaDoRazao, TheSheetLineByLine) {
    lanca("000001", QDate(2026, 4, 20), "010", "Salario", "100,00");
    lanca("000002", QDate(2026, 5, 5), "010", "Salario", "1.500,00", "Quinzena");
    // Only this debit and the credit above belong to employee 007 in May. The balance runs 100,00
    // + 1.500,00 = 1.600,00, then 1.600,00 - 200,00 = 1.400,00; the 50,00 of employee 008 and the
    // 30,00 of June would show up in these figures if they were let in.
    lanca("000003", QDate(2026, 5, 10), "082", "Vale", "200,00");
    lanca("000004", QDate(2026, 5, 12), "082", "Vale", "50,00", "", "008");
    lanca("000005", QDate(2026, 6, 2), "082", "Vale", "30,00");
    const FichaDeLancamentos ficha = LeFichaDoRazao(banco(), RazaoDoFuncionario, "007", Inicio, Fim);
    // Eleven blanks fill the debit or credit column that a line leaves empty: ten places for the
    // figure and one for its sign, as in "    200,00-". The balance column has ten places, without
    // a trailing sign.
    const QString vazio(11, ' ');
    const QStringList esperado = {
        QString(10, ' ') + " |        - " + QString("SALDO ACUMULADO").leftJustified(31) + "| " + vazio + " | " + vazio +
            " | " + "    100,00",
        "",
        "05/05/2026 | 000002 - " + QString("Salario").leftJustified(31) + "| " + vazio + " | " + "  1.500,00+ | " +
            "  1.600,00",
        "Quinzena",
        "",
        "10/05/2026 | 000003 - " + QString("Vale").leftJustified(31) + "| " + "    200,00- | " + vazio + " | " +
            "  1.400,00",
        "",
        QString(93, '-'),
        "Total Débito...:     200,00      Total Crédito..:   1.500,00      Saldo Total....:   1.400,00",
        QString(93, '-'),
    };
    // The credit total is 1.500,00 and leaves out the opening 100,00, while the final balance
    // includes it. The movement without an observation gets no line for one, just the blank that
    // parts it from what follows.
    EXPECT_EQ(LinhasDaFicha(ficha), esperado);
    std::vector<QString> codigos;
    // The codes run parallel to the text lines, ten of each here. A movement line carries its
    // code; the opening balance, observations, blanks, rules and totals carry an empty one, which
    // is how a click on them can be told apart.
    for (const LinhaDaFicha& l : LinhasComCodigos(ficha)) codigos.push_back(l.codigo);
    EXPECT_EQ(codigos, (std::vector<QString>{"", "", "000002", "", "", "000003", "", "", "", ""}));

    // March comes before the first movement, so there is neither an opening balance nor a movement
    // line and the totals move up to index 1. Zero totals print as 0,00, but a zero balance prints
    // as blanks of the same width.
    const FichaDeLancamentos nada = LeFichaDoRazao(banco(), RazaoDoFuncionario, "007", QDate(2026, 3, 1),
                                                   QDate(2026, 3, 31));
    EXPECT_EQ(LinhasDaFicha(nada)[1],
              "Total Débito...:       0,00      Total Crédito..:       0,00      Saldo Total....:           ");
}

// Movements stored past the cent count as their lines show them: the opening
// balance, each running balance and the totals are sums of those cents.
TEST_F(FichaDoRazao, BalancesAndTotalsAddTheCentsTheLinesShow) {
    // Each 0,3350 counts as 0,34. The opening is 0,34 and the balance goes on to 0,68, 1,02 and
    // 1,36, with credits of 1,02. Adding the stored values first would give 1,3400 and 1,0050, so
    // the four decimal places asked for below tell the two ways apart.
    lanca("000001", QDate(2026, 4, 20), "010", "Salario", "0,3350");
    for (const char* codigo : {"000002", "000003", "000004"}) lanca(codigo, QDate(2026, 5, 5), "010", "Salario", "0,3350");
    const FichaDeLancamentos ficha = LeFichaDoRazao(banco(), RazaoDoFuncionario, "007", Inicio, Fim);
    QStringList saldos;
    for (const LancamentoDaFicha& l : ficha.lancamentos) saldos << l.valor.toString(4) + " " + l.saldo.toString(4);
    EXPECT_EQ(ficha.saldoAnterior.toString(4), "0,3400");
    EXPECT_EQ(saldos, (QStringList{"0,3400 0,6800", "0,3400 1,0200", "0,3400 1,3600"}));
    EXPECT_EQ(ficha.totalCredito.toString(4), "1,0200");
    EXPECT_EQ(ficha.saldo.toString(4), "1,3600");
}

// The sign comes from the movement's own history: only a type of exactly "D"
// or a missing history is a debit.
TEST_F(FichaDoRazao, TheSignComesFromTheHistoryAsTyped) {
    const std::pair<const char*, bool> casos[] = {{"010", true}, {"082", false}, {"090", true}, {"999", false}};
    // The day counter gives each case its own date, 1 to 4 May, so the movements come back in the
    // order of the table and can be matched to it by index. The text made by qPrintable lives
    // until the end of the full expression, long enough for lanca to store it.
    for (int dia = 1; auto [historico, credito] : casos) {
        lanca(qPrintable(QString::number(dia)), QDate(2026, 5, dia), historico, "", "1,00");
        ++dia;
    }
    const FichaDeLancamentos ficha = LeFichaDoRazao(banco(), RazaoDoFuncionario, "007", Inicio, Fim);
    // The sizes must agree before the loop indexes both sequences.
    ASSERT_EQ(ficha.lancamentos.size(), std::size(casos));
    for (std::size_t i = 0; i < std::size(casos); ++i)
        EXPECT_EQ(ficha.lancamentos[i].credito, casos[i].second) << casos[i].first;
}

// The sheet on screen parts its movements with a line of one blank.
TEST_F(FichaDoRazao, TheListPartsTheMovementsWithOneBlank) {
    lanca("000001", QDate(2026, 4, 20), "010", "Salario", "100,00");
    lanca("000002", QDate(2026, 5, 5), "010", "Salario", "1.500,00", "Quinzena");
    QStringList linhas;
    mostraFicha([&](FrmFichaFFuncionarioV& ficha) { linhas = listas::linhas(*ficha.LstLanc); });
    // Eight lines: opening balance, blank, movement, observation, blank, rule, totals, rule. The
    // blanks at 1 and 4 are empty strings in LinhasDaFicha but hold one space in the list box.
    ASSERT_EQ(linhas.size(), 8);
    for (int i : {1, 4}) EXPECT_EQ(linhas[i], " ") << i;
    EXPECT_EQ(linhas[3], "Quinzena");
}

// A period that ends before it starts shows no sheet: the employee's and the
// driver's selections keep both dates as typed for the end to be put right,
// the supplier's empties the end date; the focus goes to the end date.
TEST_F(FichaDoRazao, APeriodEndingBeforeItStartsIsRefused) {
    grava(banco(), "Motorista", {{"Codigo", "0007"}, {"Nome", "Beto"}});
    grava(banco(), "Fornecedores", {{"Codigo", "00007"}, {"Fantasia", "Auto Pecas"}});
    // What differs between the three parties: the width of the code, the wording of the message
    // and what remains in the end date. "__/__/____" is the date box emptied down to its mask.
    struct Caso {
        ConfiguracaoFicha ficha;
        const char* codigo;
        QString mensagem;
        QString finalDepois;
    } casos[] = {
        {ConfiguracaoFicha::doFuncionario(), "007", "A Data Final não deve ser menor que a Data Inicial.", "09/05/2026"},
        {ConfiguracaoFicha::doMotorista(), "0007", "A Data Final não deve ser menor que a Data Inicial.", "09/05/2026"},
        {ConfiguracaoFicha::doFornecedor(), "00007", "A data final não deve ser menor que a data Inicial.",
         "__/__/____"},
    };
    for (const Caso& c : casos) {
        FrmFichaFFuncionario selecao(c.ficha);
        selecao.showModeless();
        ASSERT_TRUE(typing::showActive(selecao));
        selecao.TxtFunc->setText(QString::fromLatin1(c.codigo));
        selecao.TxtDataInicial->setText("10/05/2026");
        selecao.TxtDataFinal->setText("09/05/2026");
        selecao.CmdVideo_Click();
        EXPECT_EQ(mesa.messages().back().text, c.mensagem) << c.codigo;
        EXPECT_EQ(selecao.TxtDataInicial->text(), "10/05/2026") << c.codigo;
        EXPECT_EQ(selecao.TxtDataFinal->text(), c.finalDepois) << c.codigo;
        EXPECT_TRUE(selecao.TxtDataFinal->hasFocus()) << c.codigo;
        selecao.unload();
    }
    // Checked after the loop, so it covers the three parties at once.
    EXPECT_TRUE(mesa.modalWindows().isEmpty());
}

// The employee's and the driver's selections: Enter in a blank date box
// gives today's date and moves on, Tab leaves it blank.
TEST_F(FichaDoRazao, EnterInABlankDateGivesTodayAndTabLeavesItBlank) {
    grava(banco(), "Motorista", {{"Codigo", "0007"}, {"Nome", "Beto"}});
    const std::pair<ConfiguracaoFicha, const char*> fichas[] = {{ConfiguracaoFicha::doFuncionario(), "007"},
                                                               {ConfiguracaoFicha::doMotorista(), "0007"}};
    for (const auto& [ficha, codigo] : fichas) {
        SCOPED_TRACE(codigo);
        FrmFichaFFuncionario selecao(ficha);
        selecao.showModeless();
        ASSERT_TRUE(typing::showActive(selecao));
        selecao.TxtFunc->setText(QString::fromLatin1(codigo));
        // The button is passed as the control that follows the end date, and the expected text is
        // the date of the fixed clock.
        confereEnterETabNasDatasVazias(*selecao.TxtDataInicial, *selecao.TxtDataFinal, *selecao.CmdVideo,
                                       "14/07/2026");
        selecao.unload();
    }
    EXPECT_TRUE(mesa.messages().empty());
}

// No movement in the period: the selection says so and shows no sheet.
TEST_F(FichaDoRazao, TheSelectionShowsTheSheetOnlyWithAMovementInThePeriod) {
    // A movement before the period gives an opening balance but does not count as a movement of
    // the period, so the sheet stays closed.
    lanca("000001", QDate(2026, 4, 20), "010", "Salario", "100,00");
    bool mostrada = false;
    mostraFicha([&](FrmFichaFFuncionarioV&) { mostrada = true; });
    EXPECT_FALSE(mostrada);
    EXPECT_EQ(mesa.messages().back().text, "Não existe registros para este funcionário neste período.");

    // Dated on the last day of the period, which shows that the end date is included.
    lanca("000002", Fim, "082", "Vale", "10,00");
    mostraFicha([&](FrmFichaFFuncionarioV& ficha) {
        mostrada = true;
        EXPECT_EQ(ficha.windowTitle(), "Ficha Financeira do Funcionário no período de 01/05/2026 a 31/05/2026");
        EXPECT_EQ(ficha.LblCliente->text(), "007 - Ana Lima");
    });
    EXPECT_TRUE(mostrada);
    EXPECT_EQ(Sessao().CodigoSelecionadoFuncionario, "007");
}

// A double-click previews a voucher only on a movement line, by its own code;
// an observation that looks like a code does nothing.
TEST_F(FichaDoRazao, OnlyAMovementLineOpensItsVoucher) {
    // The observation has a digit in each place where a movement line has its code. In "05/05/2026
    // | 000002 - " the code takes characters 14 to 19, and here those are "456789". A code cut
    // from the text of the row would therefore open a wrong voucher.
    lanca("000002", QDate(2026, 5, 5), "010", "Salario", "1.500,00", "1234567890123456789");
    QStringList selecoes;
    mesa.onModal("VisRelatorio", [&](ui::Form& f) {
        selecoes << static_cast<VisRelatorio&>(f).SelectionFormula.value_or(QString());
    });
    mostraFicha([](FrmFichaFFuncionarioV& ficha) {
        // Each row is tried, so the single formula expected below also proves that rules, totals
        // and blanks open nothing.
        for (int i = 0; i < ficha.LstLanc->count(); ++i) {
            ficha.LstLanc->setCurrentRow(i);
            ficha.LstLanc_DblClick();
        }
    });
    EXPECT_EQ(selecoes, QStringList{"{LancFuncionario.Codigo} = '000002'"});
}

// The printout turns the page by its count of lines, under a header with the
// page number; its balance runs over every movement of the employee.
TEST_F(FichaDoRazao, ThePrintoutTurnsThePageByItsLineCount) {
    // Thirty credits of 1,00 on one day, with codes 000100 to 000129. Together with the debit of
    // 5,00 in June, after the period, they make the printed balance 30,00 - 5,00 = 25,00; a
    // balance stopped at the end of May would read 30,00.
    for (int i = 0; i < 30; ++i) lanca(qPrintable(QString("%1").arg(100 + i, 6, 10, QChar('0'))), QDate(2026, 5, 10), "010", "Salario", "1,00");
    lanca("000200", QDate(2026, 6, 2), "082", "Vale", "5,00");
    // The diversion has to exist before the print button is clicked, as it collects the documents
    // that the click prints.
    print::PrinterDiversion impressora;
    mostraFicha([](FrmFichaFFuncionarioV& ficha) { ficha.cmdImprimir_Click(); });
    ASSERT_EQ(impressora.printed().size(), 1u);
    const print::Document& papel = impressora.printed()[0];
    ASSERT_GE(papel.pageCount(), 2);
    const QStringList primeira = papel.texts(0);
    EXPECT_TRUE(primeira.contains("Ficha Financeira do Funcionário no período de 01/05/2026 a 31/05/2026."));
    EXPECT_TRUE(primeira.contains("Funcionário.: 007 - Ana Lima"));
    EXPECT_TRUE(primeira.contains(QString("000100 - Salario").leftJustified(39)));
    // A page turned by the line count ends with the long rule as its last text. The final page is
    // left out of the search because it closes with a different text.
    bool quebrou = false;
    for (int pagina = 0; pagina + 1 < papel.pageCount(); ++pagina)
        quebrou = quebrou || papel.texts(pagina).last() == QString(170, '-');
    EXPECT_TRUE(quebrou) << "the page turns by the count of lines";
    const QStringList ultima = papel.texts(papel.pageCount() - 1);
    EXPECT_TRUE(ultima.contains(" " + QString::number(papel.pageCount())));
    EXPECT_TRUE(ultima.contains("Saldo Total....:      25,00"));
    EXPECT_EQ(ultima.last(), "BRELMAX SOFTWARES");
}

// A balance wider than its column runs on, on every party's printed sheet,
// and the paper still holds it whole: on its movement line and in the totals.
TEST_F(FichaDoRazao, ThePrintoutKeepsItsWidestFiguresOnThePaper) {
    grava(banco(), "Motorista", {{"Codigo", "0007"}, {"Nome", "Beto"}});
    grava(banco(), "Fornecedores", {{"Codigo", "00007"}, {"Fantasia", "Auto Pecas"}});
    // One debit with no opening balance makes the balance the negative of its value. The figure
    // takes 18 characters, against the ten that the balance column has on the sheet.
    const QString saldo = "-98.765.432.109,87";
    struct Caso {
        ConfiguracaoFicha ficha;
        const char* tabela;
        const char* parte;
        const char* campoDoCodigo;
        const char* codigo;
    } casos[] = {
        {ConfiguracaoFicha::doFuncionario(), "LancFuncionario", "Funcionario", "Codigo", "007"},
        {ConfiguracaoFicha::doMotorista(), "LancMotorista", "Motorista", "Codigo", "0007"},
        {ConfiguracaoFicha::doFornecedor(), "LancFornecedor", "Cliente", "Codigo2", "00007"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        // Leaves the movement stored next as the only one in the table, so the balance is exactly
        // its value. The supplier's table names its columns differently, hence the column names in
        // the cases.
        banco().execute(QStringLiteral("DELETE FROM %1").arg(c.tabela));
        grava(banco(), c.tabela,
              {{c.campoDoCodigo, "000010"}, {c.parte, c.codigo}, {"Processamento", QDate(2026, 5, 10)},
               {"Historico", "082"}, {"DescHistorico", "Vale"}, {"Valor", "98.765.432.109,87"}});
        // Created anew in each pass, so the count of one printed document belongs to that party
        // alone.
        print::PrinterDiversion impressora;
        // Each party's sheet opens under a window name of its own, taken from the configuration,
        // but the three are the same class and share the handler's cast.
        mesa.onModal(c.ficha.janelaDaFicha,
                     [](ui::Form& f) { static_cast<FrmFichaFFuncionarioV&>(f).cmdImprimir_Click(); });
        FrmFichaFFuncionario selecao(c.ficha);
        selecao.showModeless();
        ASSERT_TRUE(typing::showActive(selecao));
        selecao.TxtFunc->setText(QString::fromLatin1(c.codigo));
        selecao.TxtDataInicial->setText(br::formatDate(Inicio));
        selecao.TxtDataFinal->setText(br::formatDate(Fim));
        selecao.CmdVideo_Click();
        selecao.unload();
        ASSERT_EQ(impressora.printed().size(), 1u);
        EXPECT_TRUE(InteiraNoPapel(impressora.printed()[0], saldo));
    }
}
