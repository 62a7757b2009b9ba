/*
 * Checks the HTML pages behind two windows, the daily summary (FrmResumoGeral) and the financial
 * programme (FrmProgFinanV), and the period window that opens the second (FrmProgFinan). A test
 * stores rows in the test database, shows a window, which writes its page to a temporary file, and
 * then reads that file back to compare lines and figures. Rows have to be stored before the window
 * is shown, since the page is built from what the database holds then. The fixture fixes the clock
 * at 25 March 2026, the today that separates released from blocked deposits and listed from
 * unlisted debits.
 */
#include "BancoDeTeste.h"
#include "Impressao.h"
#include "Linhas.h"
#include "Typing.h"

#include "core/Session.h"
#include "gestao/FrmProgFinan.h"
#include "gestao/FrmProgFinanV.h"
#include "gestao/FrmResumoGeral.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/value/Clock.h"
#include "platform/web/Browser.h"

#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The tests' dates fall in the month of the fixed clock. A day outside 1 to 31 gives an invalid
// QDate, not a day of the next month.
QDate marco(int dia) { return QDate(2026, 3, dia); }

// A file that cannot be opened gives an empty string. Checks that a text is present then fail, but
// checks that a text is absent would pass, so a test needs at least one of the first kind.
QString conteudo(const QString& arquivo) {
    QFile pagina(arquivo);
    if (!pagina.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(pagina.readAll());
}

// The page's lines from the first one that begins with the text given, as many as asked.
QStringList trecho(const QString& pagina, const QString& inicio, int linhas) {
    // The page ends its lines with CR LF, and splitting on LF alone would leave a CR on the
    // compared lines. The text searched for has to stand at the start of a line. No match gives an
    // empty list, and a page that ends early gives fewer lines than asked.
    const QStringList todas = pagina.split(QStringLiteral("\r\n"));
    for (int i = 0; i < todas.size(); ++i)
        if (todas[i].startsWith(inicio)) return todas.mid(i, linhas);
    return {};
}

// Agency 0001 and account 123 are the same as in lancamento below, so an entry belongs to the
// account with the same bank code. The three amounts are the balance, a second balance and the
// limit, shown on the summary in that order with the balance plus limit placed before the limit.
void conta(const db::Database& banco, const char* codigo, const char* descricao, const char* saldo,
           const char* saldoC, const char* limiteC) {
    grava(banco, "ContaCorrente",
          {{"codigo", codigo}, {"descbanco", descricao}, {"agencia", "0001"}, {"conta", "123"},
           {"correntista", "Firma"}, {"saldoatual", saldo}, {"saldocatual", saldoC}, {"limitec", limiteC}});
}

// The bank's description carries <, & and > so that a page that forgets to escape it fails the
// comparison. The documents differ within a test, which keeps entries with equal date and amount
// apart.
void lancamento(const db::Database& banco, const char* banco_, const char* historico, const char* documento,
                const QDate& data, const char* valor, const char* observacao = "") {
    grava(banco, "LancContaCorrente",
          {{"Banco", banco_}, {"Agencia", "0001"}, {"Conta", "123"}, {"DescBanco", "Banco <A&B>"},
           {"Historico", historico}, {"Documento", documento}, {"Data", data}, {"Valor", valor},
           {"Conciliacao", "N"}, {"Observacao", observacao}});
}

// The clock is global and has to be released after each test. A new database and desktop come with
// each fixture, so rows and messages do not pass from one test to the next.
class Paginas : public ::testing::Test {
protected:
    void SetUp() override { Clock::fix(QDateTime(marco(25), QTime(10, 0))); }
    void TearDown() override { Clock::release(); }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

}  // namespace

// The summary's rows from what the day holds, every text escaped; another
// day confirmed builds the page again; the page goes with the window.
TEST_F(Paginas, TheDailySummary) {
    const db::Database& banco = teste.banco();
    conta(banco, "001", "Banco <A&B>", "1.000,00", "900,00", "500,00");
    // Both balances are zero, so the account gets no row although it has a limit of 800,00. Its
    // deposit D3 of 70,00 stays out of the deposit totals too.
    conta(banco, "002", "Sem saldo", "0", "0", "800,00");
    // The day of the summary divides the deposits: D1, dated that day, is to be released, and D2,
    // dated the next, is blocked.
    lancamento(banco, "001", "002", "D1", marco(25), "100,00");
    lancamento(banco, "001", "002", "D2", marco(26), "50,00");
    lancamento(banco, "002", "002", "D3", marco(25), "70,00");
    grava(banco, "Estado", {{"Uf", "SP"}, {"Descricao", "São Paulo"}});
    grava(banco, "Clientes", {{"Codigo", "0001"}, {"Nome", "Cliente & Cia"}, {"Uf", "SP"}});
    grava(banco, "Clientes", {{"Codigo", "0002"}, {"Nome", "Goiano"}, {"Uf", "GO"}});
    // Interest is added to the amount: 300,00 + 12,00 = 312,00, the second figure in the São Paulo
    // row.
    grava(banco, "Nota", {{"Codigo", "000001"}, {"Cliente", "0001"}, {"Vencimento", marco(20)}, {"Baixado", "N"},
                          {"Valor", "300,00"}, {"Juros", "12,00"}});
    grava(banco, "Nota", {{"Codigo", "000002"}, {"Cliente", "0002"}, {"Vencimento", marco(20)}, {"Baixado", "N"},
                          {"Valor", "40,00"}});
    // Client 0009 is not registered. The page must still show the note, under the code and a text
    // saying that the client was not found.
    grava(banco, "Nota", {{"Codigo", "000003"}, {"Cliente", "0009"}, {"Vencimento", marco(20)}, {"Baixado", "N"},
                          {"Valor", "25,00"}});
    grava(banco, "ContaPagar", {{"Controle", "00001"}, {"Fornecedor", "00007"}, {"DescFornecedor", "Forn <1>"},
                                {"Data", marco(25)}, {"Baixado", "N"}, {"Valor", "1.500,00"}, {"ValorAtual", "1.500,00"},
                                {"Observacao", "parcela 1/2"}});

    FrmResumoGeral janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    // The path is kept in a variable because the page is read again after another day is
    // confirmed, and because the last check looks for the file after the window has closed.
    const QString arquivo = janela.ArquivoTemporario();
    QString pagina = conteudo(arquivo);
    EXPECT_EQ(janela.DataResumo(), marco(25));
    // Many rows start with this tag and trecho takes the first, which is the account's row. Its
    // third amount is the balance plus the limit: 1.000,00 + 500,00 = 1.500,00.
    EXPECT_EQ(trecho(pagina, "<tr bgcolor=silver>", 11),
              (QStringList{"<tr bgcolor=silver>", "<td>Banco &lt;A&amp;B&gt;</td>", "<td align='right'>0001</td>",
                           "<td align='right'>123</td>", "<td>Firma</td>",
                           "<td align='right' style='color:black'><b>1.000,00</b></td>",
                           "<td align='right' style='color:black'>900,00</td>",
                           "<td align='right' style='color:black'>1.500,00</td>", "<td align='right'>500,00</td>",
                           "<td align='right'>-</td>", "</tr>"}));
    // Rows alternate between silver and #EAEAEA, but both deposit rows are silver here: they take
    // the colour of the account they belong to.
    EXPECT_EQ(trecho(pagina, "<tr bgcolor=silver><td>Dep", 6),
              (QStringList{"<tr bgcolor=silver><td>Depósito</td><td colspan=2 align='center'>25/03/2026</td>"
                           "<td align='right'>100,00</td>",
                           "<td colspan=5></td>", "</tr>",
                           "<tr bgcolor=silver><td>Depósito</td><td colspan=2 align='center'>26/03/2026</td>"
                           "<td align='right'>50,00</td>",
                           "<td></td><td colspan=2>Depósitos a liberar: 100,00</td><td colspan=2>Depósitos "
                           "bloqueados: 50,00</td>",
                           "</tr>"}));
    // The account without balances is left out: the totals row takes the next colour.
    EXPECT_TRUE(pagina.contains(
        "<tr bgcolor=#EAEAEA><td align='right' colspan=4><b>Saldo Atual:</b></td>"
        "<td align='right' style='color:black'><b>1.000,00</b></td><td align='right' style='color:black'><b>900,00</b></td>"
        "<td align='right' style='color:black'><b>1.400,00</b></td><td align='right'><b>500,00</b></td>"
        "<td align='right'><b>0,00</b></td></tr>"));
    EXPECT_FALSE(pagina.contains("Sem saldo"));
    EXPECT_TRUE(pagina.contains("<b>Previsão de Pagamentos Dia: (-)</b></td>"
                                "<td align='right' colspan=2 style='color:red'>-1.500,00</td>"));
    // The notes come to 312 + 40 + 25 = 377, with the interest included, and 1.000 + 377 - 1.500 =
    // -123. Cash adds nothing, as no cash entry is stored.
    EXPECT_TRUE(pagina.contains("<b>Saldo Final: (=)</b></td><td align='right' colspan=2 style='color:red'><b>-123,00</b>"));
    EXPECT_TRUE(pagina.contains("<b>Dinheiro em Caixa: (+)</b></td><td align='right' colspan=2>0,00</td>"));
    EXPECT_TRUE(pagina.contains("<tr bgcolor=silver><td align='left'><b>&middot; Sem Estado</b></td>"));
    EXPECT_TRUE(pagina.contains("<tr bgcolor=#EAEAEA><td align='left'><b>&middot; São Paulo</b></td>"
                                "<td align='right' color=red><b>300,00</b></td><td align='right' color=red><b>312,00</b></td>"));
    EXPECT_TRUE(pagina.contains("<tr bgcolor=silver><td align='left'>0001 - Cliente &amp; Cia</td>"));
    EXPECT_FALSE(pagina.contains("Goiano"));
    // Either row colour is accepted, so the check does not depend on how many clients come before
    // this one.
    EXPECT_TRUE(pagina.contains("<tr bgcolor=silver><td align='left'>0009 - Cliente não encontrado</td>") ||
                pagina.contains("<tr bgcolor=#EAEAEA><td align='left'>0009 - Cliente não encontrado</td>"));
    EXPECT_EQ(trecho(pagina, "<td>00007 - ", 3),
              (QStringList{"<td>00007 - Forn &lt;1&gt;, <i>parcela 1/2</i></td>", "<td align='center'>25/03/2026</td>",
                           "<td align='right' color=red>1.500,00</td>"}));

    // Another day confirmed builds the page of that day.
    janela.TxtData->setFocus();
    // setText only fills the box; it is Enter that confirms the day and has the page rebuilt. Keys
    // go to the widget with the focus, which is why the box gets it first.
    janela.TxtData->setText("26/03/2026");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.DataResumo(), marco(26));
    pagina = conteudo(arquivo);
    // On the 26th, D2 is no longer in the future, so 100,00 + 50,00 are to be released. The new
    // text is found under the same path, which shows that the page is rewritten in place.
    EXPECT_TRUE(pagina.contains("Depósitos a liberar: 150,00"));
    // Enter on the empty box takes today; F2 takes only a day picked before.
    janela.TxtData->setFocus();
    janela.TxtData->setText("__/__/____");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.DataResumo(), marco(25));
    janela.TxtData->setFocus();
    // With no day in the session, F2 leaves the focus in the box and opens no window. Once a day
    // is there, the same key takes it and moves the focus to the page.
    Sessao().DataSelecionada.clear();
    typing::press(Qt::Key_F2);
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtData);
    EXPECT_TRUE(mesa.modalWindows().isEmpty());
    Sessao().DataSelecionada = QStringLiteral("20/03/2026");
    typing::press(Qt::Key_F2);
    EXPECT_EQ(QApplication::focusWidget(), janela.WebBrowser1);
    EXPECT_EQ(janela.DataResumo(), marco(20));
    EXPECT_TRUE(mesa.messageTexts().isEmpty());

    // Escape is typed with the focus on the page, not on the date box, and still closes the window
    // and removes its file.
    typing::press(Qt::Key_Escape);
    EXPECT_FALSE(QFile::exists(arquivo));
}

// Day by day: today's banks and cash on the first day, cheques falling due,
// bank debits after today, payables by supplier, and the balances.
TEST_F(Paginas, TheFinancialProgramme) {
    const db::Database& banco = teste.banco();
    // A negative balance is money to pay: the page shows it as 500,00, without a sign, in the last
    // column.
    conta(banco, "001", "Banco <A&B>", "-500,00", "0", "0");
    grava(banco, "Historico", {{"Codigo", "001"}, {"Descricao", "Cheque"}, {"Tipo", "D"}});
    grava(banco, "Historico", {{"Codigo", "005"}, {"Descricao", "Deposito"}, {"Tipo", "C"}});
    // The cash entry and the first cheque are dated before the period. They count on its first
    // day, giving 100 + 200 = 300 to receive.
    grava(banco, "LancCaixa", {{"Codigo", "000001"}, {"Processamento", marco(20)}, {"DataLancamento", marco(20)},
                               {"Historico", "013"}, {"Valor", "100,00"}});
    grava(banco, "ChequeC", {{"Cheque", "1"}, {"Vencimento", marco(20)}, {"Baixado", "N"}, {"Valor", "200,00"}});
    grava(banco, "ChequeC", {{"Cheque", "2"}, {"Vencimento", marco(26)}, {"Baixado", "N"}, {"Valor", "30,00"}});
    // Three entries test which ones are listed. CH9 is a debit after today and is. DP1 is left out
    // because history 005 is a credit, and CH8 because it is dated today.
    lancamento(banco, "001", "001", "CH9", marco(27), "80,00", "aluguel <mar>");
    lancamento(banco, "001", "005", "DP1", marco(27), "999,00");
    lancamento(banco, "001", "001", "CH8", marco(25), "777,00");
    // This payable and the next were due on the 24th, before the period, and are carried to the
    // first day. With the bank's 500 they make 500 + 10 + 10 = 520 to pay.
    grava(banco, "ContaPagar", {{"Controle", "00001"}, {"Fornecedor", "00007"}, {"DescFornecedor", "Forn A"},
                                {"Data", marco(24)}, {"Baixado", "N"}, {"Valor", "10,00"}, {"ValorAtual", "10,00"}, {"Observacao", "x"}});
    // Stored by an earlier build without its open amount: it owes its whole amount.
    grava(banco, "ContaPagar", {{"Controle", "00002"}, {"Fornecedor", "00007"}, {"DescFornecedor", "Forn A"},
                                {"Data", marco(24)}, {"Baixado", "N"}, {"Valor", "10,00"}, {"Observacao", "x"}});
    grava(banco, "ContaPagar", {{"Controle", "00003"}, {"Fornecedor", "00008"}, {"DescFornecedor", "Forn B"},
                                {"Data", marco(27)}, {"Baixado", "N"}, {"Valor", "5,00"}, {"ValorAtual", "5,00"}, {"Observacao", "única"}});

    FrmProgFinanV janela;
    // The period goes into the window's fields before it is shown, because the page is read right
    // afterwards and has to cover these days.
    janela.DataInicial = marco(25);
    janela.DataFinal = marco(28);
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    const QString pagina = conteudo(janela.ArquivoTemporario());
    EXPECT_TRUE(pagina.contains("<span style='font: bold 12pt'>, de 25.03.2026 a 28.03.2026</span>"));
    EXPECT_EQ(trecho(pagina, "<td><b>Programação Financeira de 25/03/2026", 1),
              QStringList{QStringLiteral("<td><b>Programação Financeira de 25/03/2026, Quarta.</b></td>")});
    // The bank row was the first of the day's colours.
    EXPECT_EQ(trecho(pagina, "<td align='left'>Saldo atual", 7),
              (QStringList{"<td align='left'>Saldo atual das contas bancárias</td>", "<td></td>",
                           "<td align='right'>500,00</td>", "<tr bgcolor=silver>",
                           "<td align='left'>Dinheiro em Caixa</td>", "<td align='right'>100,00</td>", "<td></td>"}));
    EXPECT_TRUE(pagina.contains("<td align='left'>Cheques predatados</td>\r\n<td align='right'>200,00</td>"));
    // Two payables of one supplier become a single line of 20,00 without their note. The lone
    // payable of supplier 00008 keeps its note in italics.
    EXPECT_TRUE(pagina.contains("<td>00007 - Forn A</td>\r\n<td></td>\r\n<td align='right'>20,00</td>"));
    // 300 to receive, 520 to pay: -220 on the first day.
    EXPECT_TRUE(pagina.contains("<td align='right'><b>Saldo do Dia:</b></td>\r\n<td></td>\r\n"
                                "<td align='right' style='color:red'><b>-220,00</b></td>"));
    // Today's debit is not listed; the next days' ones are, with their history.
    EXPECT_FALSE(pagina.contains("CH8"));
    // The history's description comes from its code, 001 being Cheque, and both the bank and the
    // note are escaped.
    EXPECT_TRUE(pagina.contains(
        "<td align='left'>Cheque - Banco &lt;A&amp;B&gt;, 0001, 123, CH9, <i>aluguel &lt;mar&gt;</i></td>"));
    EXPECT_FALSE(pagina.contains("DP1"));
    EXPECT_TRUE(pagina.contains("<td>00008 - Forn B, <i>única</i></td>"));
    // The 26th: only the cheque; running balance -220 + 30.
    EXPECT_TRUE(pagina.contains("<td align='right'><b>Saldo Acumulado:</b></td>\r\n<td></td>\r\n"
                                "<td align='right' style='color:red'><b>-190,00</b></td>"));
    // The 27th: 85 to pay; the 28th has nothing and writes no table.
    EXPECT_TRUE(pagina.contains("<td align='right' style='color:red'><b>-275,00</b></td>"));
    // The page's title also names the 28th, but with dots, 28.03.2026. The form with slashes is
    // the one used in a day's heading, so this check tells the two apart.
    EXPECT_FALSE(pagina.contains("28/03/2026"));
    janela.unload();
}

// Entries stored past the cent are listed to the cent and the day's balances
// add those lines: two debits of 0,3350 show 0,34 each and take 0,68 off.
TEST_F(Paginas, TheProgrammesBalancesAddTheCentsItsLinesShow) {
    const db::Database& banco = teste.banco();
    grava(banco, "Historico", {{"Codigo", "001"}, {"Descricao", "Cheque"}, {"Tipo", "D"}});
    // Both debits are dated after today, since a debit of the 25th would not be listed. No
    // account, cash or cheque is stored, so the balance comes from these two lines alone.
    lancamento(banco, "001", "001", "CH1", marco(26), "0,3350");
    lancamento(banco, "001", "001", "CH2", marco(26), "0,3350");
    FrmProgFinanV janela;
    janela.DataInicial = marco(26);
    janela.DataFinal = marco(26);
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    const QString pagina = conteudo(janela.ArquivoTemporario());
    EXPECT_EQ(pagina.count("<td align='right'>0,34</td>"), 2) << pagina.toStdString();
    // Adding first would give 0,3350 + 0,3350 = 0,67, the figure refused by the next check.
    // Rounding each line first gives 0,34 + 0,34 = 0,68.
    EXPECT_TRUE(pagina.contains("<td align='right' style='color:red'><b>-0,68</b></td>"));
    EXPECT_FALSE(pagina.contains("-0,67"));
    janela.unload();
}

// Deposits stored past the cent are listed and summed to the cent.
TEST_F(Paginas, TheSummarysDepositsAddTheCentsTheirLinesShow) {
    const db::Database& banco = teste.banco();
    // The account needs a balance, because one with both balances at zero is dropped from the
    // summary and its deposits with it.
    conta(banco, "001", "Banco", "1.000,00", "900,00", "500,00");
    // All three are dated on the summary's day, so they fall into a single total, the one to be
    // released.
    for (const char* documento : {"D1", "D2", "D3"}) lancamento(banco, "001", "002", documento, marco(25), "0,3350");
    FrmResumoGeral janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    const QString pagina = conteudo(janela.ArquivoTemporario());
    EXPECT_EQ(pagina.count("<td align='right'>0,34</td>"), 3);
    // 3 x 0,34 = 1,02, whereas adding the stored amounts gives 1,005, which does not round to
    // 1,02.
    EXPECT_TRUE(pagina.contains("Depósitos a liberar: 1,02</td>")) << pagina.toStdString();
    janela.unload();
}

// The period's boxes: Enter takes today, Ctrl+Enter the month; the period is
// handed to the programme, and the boxes are emptied when it closes.
TEST_F(Paginas, TheProgrammeSelection) {
    FrmProgFinan janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    janela.TxtDataInicial->setFocus();
    // The same key means a different day in each box: the first of the month in the start box and
    // the last in the end box.
    typing::press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(janela.TxtDataInicial->text(), "01/03/2026");
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtDataFinal);
    typing::press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(janela.TxtDataFinal->text(), "31/03/2026");
    janela.TxtDataFinal->setFocus();
    // The box is emptied first, so that Enter has no date to keep and fills in today.
    janela.TxtDataFinal->setText("__/__/____");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtDataFinal->text(), "25/03/2026");

    // The end now lies before the start, 01/03/2026. The click brings the message and empties the
    // end box, while the start is kept and used again below.
    janela.TxtDataFinal->setText("28/02/2026");
    janela.CmdVideo_Click();
    EXPECT_EQ(mesa.messageTexts().value(0), QStringLiteral("A data final não deve ser menor que a data inicial."));
    EXPECT_EQ(janela.TxtDataFinal->text(), "__/__/____");

    // Start and end on the same day are accepted, so a period may be a single day; it is only an
    // earlier end that is refused.
    janela.TxtDataFinal->setText("01/03/2026");
    QDate inicio, fim;
    // The dates are copied while the programme is open. The script has to be registered before the
    // click that opens it.
    mesa.onModal("FrmProgFinanV", [&](ui::Form& form) {
        auto& programa = dynamic_cast<FrmProgFinanV&>(form);
        inicio = programa.DataInicial;
        fim = programa.DataFinal;
    });
    janela.CmdVideo_Click();
    EXPECT_EQ(inicio, marco(1));
    EXPECT_EQ(fim, marco(1));
    // The boxes are checked after the click has returned, when the programme has already closed.
    EXPECT_EQ(janela.TxtDataInicial->text(), "__/__/____");
    EXPECT_EQ(janela.TxtDataFinal->text(), "__/__/____");
    janela.unload();
}
