/*
 * Checks the balance of a period from the selection window to the listed lines, the printout and a
 * PDF. The window tests share a fixture that fixes the clock, stores entries for two companies
 * and, through mostra, fills in the selection, reads the modal output window and prints from it.
 * Other tests call the line builder LinhasDoBalanco directly with entries made in memory, or with
 * rows read back from a database. The remaining ones work the selection window itself: its
 * refusals, its keyboard handling and a database file held by another user.
 */
#include "ArquivoPresoContado.h"
#include "BancoDeTeste.h"
#include "Impressao.h"
#include "Impresso.h"
#include "LancamentosDaEmpresa.h"
#include "Linhas.h"
#include "TextoDoPdf.h"
#include "Typing.h"

#include "gestao/BalancoPeriodo.h"
#include "gestao/BalancoSemestre.h"
#include "gestao/RelBalanco.h"
#include "gestao/RelBalancoV.h"
#include "platform/print/Output.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList itens(const ui::ListBox& lista) {
    QStringList linhas;
    for (int i = 0; i < lista.count(); ++i) linhas << lista.item(i)->text();
    return linhas;
}

// Each of these three builders makes a line of 58 characters, the width of the rulers: here 5 + 33
// + 7 + 13. leftJustified and rightJustified pad but do not cut, so a text longer than its cell
// would widen the line; the case with long texts therefore spells its lines out.
QString subgrupo(const QString& texto, const QString& valor) {
    return QString(5, u' ') + texto.leftJustified(33) + QString(7, u' ') + valor.rightJustified(13);
}
QString grupo(const QString& texto, const QString& valor) { return texto.leftJustified(33) + QString(12, u' ') + valor.rightJustified(13); }
// The labels passed in are 17 characters long, which with 28 spaces and the 13 of the amount gives
// 58 again.
QString total(const QString& rotulo, const QString& valor) { return rotulo + QString(28, u' ') + valor.rightJustified(13); }

const QString Traco(58, u'-');
const QString Igual(58, u'=');
const QString Receita = QStringLiteral(">>>>>>>>>>>>>>>>>>>>>>>> RECEITA <<<<<<<<<<<<<<<<<<<<<<<<<");
const QString Despesas = QStringLiteral(">>>>>>>>>>>>>>>>>>>>>>>> DESPESAS <<<<<<<<<<<<<<<<<<<<<<<<");

class Balanco : public ::testing::Test {
protected:
    void SetUp() override {
        // The printout carries this time and day in its header, so the expected lines hold
        // 08:05:09 and 20/03/2026.
        Clock::fix(QDateTime(QDate(2026, 3, 20), QTime(8, 5, 9)));
        db::Database& banco = teste.banco();
        grava(banco, "Empresa", {{"Codigo", "001"}, {"Abreviacao", "ACME"}});
        grava(banco, "Empresa", {{"Codigo", "002"}, {"Abreviacao", "OUTRA"}});
        const QDate dia(2026, 3, 10);
        // Codes run against the alphabet here: ALUGUEIS is 0002 and VENDAS 0001, ARMAZENAGEM 0002
        // and FRETES 0001. The expected lists put the descriptions in alphabetical order, so a
        // listing sorted by code would fail.
        lancamento(banco, "001", "C", "0002", "Alugueis", "0001", "Salas", "50,00", dia);
        lancamento(banco, "001", "C", "0001", "Vendas", "0002", "Armazenagem", "200,00", dia);
        // Dated on the first day of the period, as the diesel entry is on the last: both ends
        // count. The entry of 1 April must stay out.
        lancamento(banco, "001", "C", "0001", "Vendas", "0001", "Fretes", "1.000,00", QDate(2026, 3, 1));
        // Stored without its zeros: the company typed as 001 still takes it.
        lancamento(banco, "1", "D", "0010", "Combustível", "0001", "Diesel", "300,00", QDate(2026, 3, 31));
        // Belongs to the other company but falls inside the period, so it shows whether the
        // balance keeps to the company chosen.
        lancamento(banco, "002", "C", "0003", "Aaa", "0001", "Outra", "9.999,00", dia);
        lancamento(banco, "001", "C", "0001", "Vendas", "0001", "Fretes", "7.777,00", QDate(2026, 4, 1));
    }
    void TearDown() override { Clock::release(); }

    // The balance as its output window lists it, and printed once from it.
    QStringList mostra(bool analitico, QString* titulo = nullptr) {
        RelBalanco janela;
        janela.showModeless();
        // An ASSERT cannot be used here, because it returns without a value and this method
        // returns a list.
        EXPECT_TRUE(typing::showActive(janela));
        janela.TxtEmpresa->setText("001");
        janela.LblDescEmpresa->setText("ACME");
        janela.TxtDataInicial->setText("01/03/2026");
        janela.TxtDataFinal->setText("31/03/2026");
        (analitico ? janela.OptAnalitico : janela.OptSintetico)->setChecked(true);
        QStringList tela;
        // Registered before the click that opens the window. The handler runs while RelBalancoV is
        // open, takes its lines and title, and presses the print button once, which is why the
        // tests find a single document in impressora.
        mesa.onModal("RelBalancoV", [&](ui::Form& form) {
            auto& relatorio = dynamic_cast<RelBalancoV&>(form);
            tela = itens(*relatorio.LstDescricao);
            if (titulo) *titulo = relatorio.windowTitle();
            EXPECT_EQ(relatorio.LblEmpresa->text(), " 001 - ACME");
            relatorio.CmdImpressora_Click();
        });
        janela.CmdVideo_Click();
        // Closed, the selection is ready for the next balance.
        EXPECT_TRUE(janela.TxtEmpresa->text().isEmpty());
        // An empty date box reads as its mask, not as an empty string.
        EXPECT_EQ(janela.TxtDataInicial->text(), "__/__/____");
        // Holds after a synthetic balance too: the choice goes back to analytic when the output
        // window closes.
        EXPECT_TRUE(janela.OptAnalitico->isChecked());
        janela.unload();
        return tela;
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    print::PrinterDiversion impressora;
};

}  // namespace

TEST_F(Balanco, TheAnalyticBalanceOnScreenAndOnPaper) {
    QString titulo;
    const QStringList tela = mostra(true, &titulo);
    EXPECT_EQ(titulo, QStringLiteral("Balancete Analítico de Empresa. Período 01/03/2026 à 31/03/2026."));
    // Each group lists its subgroups, then its total and a ruler. Receipts are 50,00 + 1.200,00 =
    // 1.250,00, and less the 300,00 of expenses the balance is 950,00.
    const QStringList esperada = {
        Igual, Receita, "0002 - ALUGUEIS", subgrupo("0001 - SALAS", "50,00"), total("TOTAL GRUPO >>>>>", "50,00"),
        Traco, "0001 - VENDAS", subgrupo("0002 - ARMAZENAGEM", "200,00"), subgrupo("0001 - FRETES", "1.000,00"),
        total("TOTAL GRUPO >>>>>", "1.200,00"), Traco, total("TOTAL RECEITA >>>", "1.250,00"), Igual, Despesas,
        QStringLiteral("0010 - COMBUSTÍVEL"), subgrupo("0001 - DIESEL", "300,00"), total("TOTAL GRUPO >>>>>", "300,00"),
        Traco, total("TOTAL DESPESAS >>", "300,00"), Igual, total("RECEITA.........:", "1.250,00"),
        total("DESPESAS........:", "300,00"), total("SALDO...........:", "950,00"), Igual};
    EXPECT_EQ(tela, esperada);

    ASSERT_EQ(impressora.printed().size(), 1u);
    const print::Document& papel = impressora.printed()[0];
    ASSERT_EQ(papel.pageCount(), 1);
    const QString tracos(86, u'-'), iguais(86, u'=');
    // On paper the amount ends at column 61 + 13 = 74 of a page ruled at 86, so the helpers for
    // the screen's 58 columns do not serve here.
    auto valor = [](const QString& texto, const QString& v) { return texto.leftJustified(61) + v.rightJustified(13); };
    // The wording differs from the screen: the printout says RECEITAS in its total and its summary
    // where the window says RECEITA.
    const QStringList esperado = {
        QStringLiteral("Balanço Analítico de Empresa. 08:05:09"),
        QStringLiteral("Período de 01/03/2026 à 31/03/2026").leftJustified(47) + "Data - 20/03/2026" +
            QString(10, u' ') + "Folha:  1",
        "Empresa.: 001  ACME", tracos, QString(12, u' ') + QStringLiteral("Descrição") + QString(45, u' ') + "Valor",
        tracos, QString(35, u' ') + "*** RECEITAS ***", "0002 - ALUGUEIS", valor("     0001 - SALAS", "50,00"),
        valor("TOTAL GRUPO >>>>>", "50,00"), tracos, "0001 - VENDAS", valor("     0002 - ARMAZENAGEM", "200,00"),
        valor("     0001 - FRETES", "1.000,00"), valor("TOTAL GRUPO >>>>>", "1.200,00"), tracos,
        valor("TOTAL RECEITAS >>", "1.250,00"), iguais, QString(35, u' ') + "*** DESPESAS ***",
        QStringLiteral("0010 - COMBUSTÍVEL"), valor("     0001 - DIESEL", "300,00"), valor("TOTAL GRUPO >>>>>", "300,00"),
        tracos, valor("TOTAL DESPESAS >>", "300,00"), iguais, valor("RECEITAS........:", "1.250,00"),
        valor("DESPESAS........:", "300,00"), valor("SALDO...........:", "950,00"), iguais};
    EXPECT_EQ(LinhasImpressas(papel, 0), esperado);
    // Checks both ways at once: the company and the section headings must be bold, and whatever
    // else is on the page must not be. The company is compared without its label, so it has to be
    // printed as an item of its own.
    for (const print::Item& item : papel.pages[0].items)
        EXPECT_EQ(item.font.bold, item.text == "001  ACME" || item.text.startsWith("***")) << item.text.toStdString();
}

TEST_F(Balanco, TheSyntheticBalanceOnScreenAndOnPaper) {
    const QStringList tela = mostra(false);
    // Only the group sums are listed, so FRETES and ARMAZENAGEM appear as the 1.200,00 of VENDAS.
    // An empty line stands before each section's total, and single rulers take the place of the
    // double ones.
    const QStringList esperada = {Traco,
                                  Receita,
                                  grupo("0002 - ALUGUEIS", "50,00"),
                                  grupo("0001 - VENDAS", "1.200,00"),
                                  QString(),
                                  total("TOTAL RECEITA >>>", "1.250,00"),
                                  Traco,
                                  Despesas,
                                  grupo(QStringLiteral("0010 - COMBUSTÍVEL"), "300,00"),
                                  QString(),
                                  total("TOTAL DESPESAS >>", "300,00"),
                                  Traco,
                                  total("RECEITA.........:", "1.250,00"),
                                  total("DESPESAS........:", "300,00"),
                                  total("SALDO...........:", "950,00"),
                                  Traco};
    EXPECT_EQ(tela, esperada);
    const QStringList papel = LinhasImpressas(impressora.printed().at(0), 0);
    EXPECT_TRUE(papel.first().startsWith(QStringLiteral("Balanço Sintético de Empresa. ")));
    EXPECT_TRUE(papel.contains(QStringLiteral("TOTAL RECEITA >>>").leftJustified(61) + QStringLiteral("1.250,00").rightJustified(13)));
    EXPECT_TRUE(papel.contains(QStringLiteral("RECEITAS........:").leftJustified(61) + QStringLiteral("1.250,00").rightJustified(13)));
}

// Sections that do not happen, a type of neither kind, a long text, a wide amount.
TEST(BalancoDoPeriodo, ListsWhatTheEntriesHold) {
    // Makes an entry of company "001" in memory, so these cases need no database. The amount is
    // dereferenced straight from the parser and must be a valid number.
    auto l = [](const char* tipo, const char* grupo, const char* desc, const char* sub, const char* descSub,
                const char* valor) {
        return LancamentoDoBalanco{"001", tipo, grupo, desc, sub, descSub, *Currency::parse(QString::fromLatin1(valor))};
    };
    struct Caso {
        const char* nome;
        std::vector<LancamentoDoBalanco> lancamentos;
        QStringList esperada;
    };
    // The lines depend on which types follow each other. Expenses alone, or a type "A" at the
    // start, open without a ruler or heading, and the total of receipts is expected only where
    // expenses come after them. Type "A" is listed with its 5,00 but enters neither total: the
    // third case still ends with 10,00 of receipts. In the last one the subgroup text is cut at 33
    // characters while the group text runs on, and an amount of 14 characters pushes past its cell
    // of 13 instead of being cut.
    const Caso casos[] = {
        {"expenses only",
         {l("D", "0010", "Frota", "0001", "Pneus", "100,00")},
         {"0010 - FROTA", subgrupo("0001 - PNEUS", "100,00"), total("TOTAL GRUPO >>>>>", "100,00"), Traco,
          total("TOTAL DESPESAS >>", "100,00"), Igual, total("RECEITA.........:", "0,00"),
          total("DESPESAS........:", "100,00"), total("SALDO...........:", "-100,00"), Igual}},
        {"receipts only",
         {l("C", "0001", "Vendas", "0001", "Fretes", "10,00")},
         {Igual, Receita, "0001 - VENDAS", subgrupo("0001 - FRETES", "10,00"), total("TOTAL GRUPO >>>>>", "10,00"),
          Traco, total("TOTAL DESPESAS >>", "0,00"), Igual, total("RECEITA.........:", "10,00"),
          total("DESPESAS........:", "0,00"), total("SALDO...........:", "10,00"), Igual}},
        {"a type of neither kind before the receipts",
         {l("A", "0005", "Ajustes", "0001", "Acerto", "5,00"), l("C", "0001", "Vendas", "0001", "Fretes", "10,00")},
         {"0005 - AJUSTES", subgrupo("0001 - ACERTO", "5,00"), total("TOTAL GRUPO >>>>>", "5,00"), Traco,
          "0001 - VENDAS", subgrupo("0001 - FRETES", "10,00"), total("TOTAL GRUPO >>>>>", "10,00"), Traco,
          total("TOTAL DESPESAS >>", "0,00"), Igual, total("RECEITA.........:", "10,00"),
          total("DESPESAS........:", "0,00"), total("SALDO...........:", "10,00"), Igual}},
        {"a long description and an amount wider than its cell",
         {l("D", "0010", "Uma descricao bem mais longa que a coluna", "0001", "Outra descricao mais longa que tudo",
            "123.456.789,00")},
         {"0010 - UMA DESCRICAO BEM MAIS LONGA QUE A COLUNA",
          QString(5, u' ') + "0001 - OUTRA DESCRICAO MAIS LONGA" + QString(7, u' ') + "123.456.789,00",
          "TOTAL GRUPO >>>>>" + QString(28, u' ') + "123.456.789,00", Traco,
          "TOTAL DESPESAS >>" + QString(28, u' ') + "123.456.789,00", Igual, total("RECEITA.........:", "0,00"),
          "DESPESAS........:" + QString(28, u' ') + "123.456.789,00",
          "SALDO...........:" + QString(28, u' ') + "-123.456.789,00", Igual}},
    };
    // The company is passed as "1" while the entries carry "001"; the two must match as the same
    // company.
    for (const Caso& c : casos)
        EXPECT_EQ(LinhasDoBalanco(c.lancamentos, "1", FormaDoBalanco::Analitica), c.esperada) << c.nome;
}

// Bank entries stored past the cent count as the statement shows them: the
// balance of the period and the six-month grid total those cents.
TEST(BalancoDoPeriodo, EntriesCountToTheCentTheStatementShows) {
    BancoDeTeste teste;
    const QDate dia(2009, 3, 10);
    // Each 0,3350 has to be rounded to 0,34 before adding: 3 x 0,34 = 1,02. Rounding only the sum,
    // 1,005, could not give that.
    for (int i = 0; i < 3; ++i) lancamento(teste.banco(), "001", "C", "0001", "Vendas", "0001", "Fretes", "0,3350", dia);
    // The same day as start and end still takes in that day's entries.
    const std::vector<LancamentoDoBalanco> periodo = LancamentosDoPeriodo(teste.banco(), dia, dia);
    EXPECT_TRUE(LinhasDoBalanco(periodo, "1", FormaDoBalanco::Analitica).contains(total("RECEITA.........:", "1,02")));
    const BalancoDoSemestre semestre =
        ApuraBalancete(LancamentosDoSemestre(teste.banco(), dia), "1", FormaDoBalanco::Analitica, dia, 13);
    // Index 0 is the month of the reference day, the one the three entries fall in.
    EXPECT_EQ(semestre.receitas[0].toString(2), "1,02");
}

// A page holds 62 counted lines; the next entry starts a new page with its header.
TEST_F(Balanco, ALongBalanceBreaksItsPagesBetweenEntries) {
    // Forty more groups of four lines each, namely group, subgroup, total and ruler, make 160
    // lines, well past the 62 of a page. The codes run from 0100 to 0139, so each entry forms a
    // group of its own.
    for (int i = 100; i < 140; ++i) {
        const QByteArray codigo = QByteArray::number(i).rightJustified(4, '0');
        lancamento(teste.banco(), "001", "D", codigo.constData(), ("Grupo " + codigo).constData(), "0001", "Unico", "1,00",
                   QDate(2026, 3, 5));
    }
    mostra(true);
    const print::Document& papel = impressora.printed().at(0);
    ASSERT_GE(papel.pageCount(), 2);
    const QStringList primeira = LinhasImpressas(papel, 0);
    const QStringList segunda = LinhasImpressas(papel, 1);
    // The ruler closes a group, so ending on it shows that the page was not broken inside an
    // entry.
    EXPECT_EQ(primeira.last(), QString(86, u'-'));
    EXPECT_TRUE(segunda[1].endsWith("Folha:  2"));
    // The header's six printed lines, then the body from the entry that did not fit.
    EXPECT_EQ(segunda[2], "Empresa.: 001  ACME");
    // An entry begun within the counted lines is finished on the same page. The bound is therefore
    // 71: six lines of header, 62 counted, and the four of one entry less one.
    EXPECT_LE(primeira.size() - 1, 6 + 62 + 4 - 1);
}

// "&Vídeo" refuses in its order; a company without entries in the period keeps the company.
TEST_F(Balanco, TheSelectionRefusesInItsOrder) {
    RelBalanco janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    // The two flags say which date boxes must be empty after the refusal; the company must stay as
    // typed in each case.
    struct Caso {
        const char *empresa, *inicio, *fim, *mensagem;
        bool inicioVazio, fimVazio;
    };
    // The cases follow the order of the checks: company, initial date, final date, their order,
    // then the entries. A final date before the initial one clears only itself. In the last case
    // company 002 has an entry in March but none in April, while 001 does have one on 1 April, so
    // the search must go by company as well as by date.
    const Caso casos[] = {
        {"", "01/03/2026", "31/03/2026", "Atenção!!! Você deve selecionar uma empresa.", false, false},
        // Entering the initial date asks for the final one again.
        {"001", "__/__/____", "31/03/2026", "Atenção!!! Você deve preencher a Data Inicial de vencimento.", true, true},
        {"001", "01/03/2026", "__/__/____", "Atenção!!! Você deve preencher a Data Final de vencimento.", false, true},
        {"001", "10/01/2009", "09/01/2009", "A Data Final não deve ser menor que a Data Inicial.", false, true},
        {"002", "01/04/2026", "30/04/2026", "Não existe registros para este intervalo de datas.", true, true},
    };
    // One window serves all the cases. Each sets all three boxes again, so what an earlier refusal
    // cleared does not carry over.
    for (const Caso& c : casos) {
        janela.TxtEmpresa->setText(QString::fromLatin1(c.empresa));
        janela.TxtDataInicial->setText(QString::fromLatin1(c.inicio));
        janela.TxtDataFinal->setText(QString::fromLatin1(c.fim));
        janela.CmdVideo_Click();
        // Stops the test before back() is called on an empty list. Messages pile up over the
        // cases, and the last one belongs to the current click.
        ASSERT_FALSE(mesa.messages().empty());
        // The messages hold accented letters, so they are read as UTF-8; the codes and dates are
        // plain ASCII, for which Latin-1 is enough.
        EXPECT_EQ(mesa.messages().back().text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(mesa.messages().back().style, 16);
        EXPECT_EQ(janela.TxtEmpresa->text(), QString::fromLatin1(c.empresa));
        EXPECT_EQ(janela.TxtDataInicial->text() == "__/__/____", c.inicioVazio) << c.mensagem;
        EXPECT_EQ(janela.TxtDataFinal->text() == "__/__/____", c.fimVazio) << c.mensagem;
    }
    // None of the refusals may have opened the output window.
    EXPECT_TRUE(mesa.modalWindows().isEmpty());
    janela.unload();
}

// The company box from the keyboard: digits only, completed to three, sought on Enter.
TEST_F(Balanco, TheCompanyBoxTakesACodeFromTheKeyboard) {
    RelBalanco janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    janela.TxtEmpresa->setFocus();
    typing::type("a");
    EXPECT_TRUE(janela.TxtEmpresa->text().isEmpty());
    typing::type("1");
    // Enter completes the code to "001", looks up the name and moves on to the initial date.
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtEmpresa->text(), "001");
    EXPECT_EQ(janela.LblDescEmpresa->text(), "ACME");
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtDataInicial);
    // The emptied date takes what is typed from its first position.
    typing::type("01032026");
    EXPECT_EQ(janela.TxtDataInicial->text(), "01/03/2026");
    janela.TxtEmpresa->setFocus();
    // Selecting the old code lets the typed 9 replace it instead of being added to it.
    janela.TxtEmpresa->selectAll();
    typing::type("9");
    typing::press(Qt::Key_Return);
    // value(0) gives an empty string when no message came, so the comparison fails without reading
    // past the list.
    EXPECT_EQ(mesa.messageTexts().value(0),
              QStringLiteral("Atenção!!! Esta empresa não está cadastrada no sistema. VERIFIQUE."));
    EXPECT_TRUE(janela.TxtEmpresa->text().isEmpty());
    EXPECT_TRUE(janela.LblDescEmpresa->text().isEmpty());
    janela.unload();
}

// The printout on a desk without a printer becomes a PDF file.
TEST_F(Balanco, PrintsARealPdf) {
    // Declared first, so the folder and the PDF in it last until the test has read the file; the
    // destructor removes them.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("balanco.pdf"));
    // Set up over the fixture's own diversion, this one offers no printer, so printing has to go
    // to a file.
    print::PrinterDiversion semImpressora(print::PrinterDiversion::Printers::None);
    // The file name must be queued before mostra, because the question for it comes while the
    // print button is being handled inside that call.
    mesa.queueFileName(arquivo);
    mostra(true);
    const QStringList paginas = TextoDoPdf(arquivo);
    // Stops here if there is not exactly one page, since the checks below read the first.
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Balanço Analítico de Empresa.")));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("TOTAL RECEITAS >>")));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("SALDO...........:")));
}

// The company typed as "1" and left while another desk holds the file stays
// "1" with no name; once free, "&Vídeo" shows the balance of company 001.
TEST_F(Balanco, ACompanyLeftOnAHeldFileIsTheBalancesCompanyOnceFree) {
    RelBalanco janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    janela.TxtEmpresa->setFocus();
    typing::type("1");
    {
        // The file is held for as long as this object lives. The braces limit that to the Tab key,
        // so the search on leaving the box meets the held file and the later click on CmdVideo
        // finds it free.
        const ArquivoPresoContado preso(teste);
        typing::press(Qt::Key_Tab);
    }
    EXPECT_EQ(mesa.messageTexts(),
              QStringList{"Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente."});
    // The failed search must leave the code as typed, neither completed to "001" nor cleared as an
    // unknown company would be.
    EXPECT_EQ(janela.TxtEmpresa->text(), "1");
    EXPECT_TRUE(janela.LblDescEmpresa->text().isEmpty());
    janela.TxtDataInicial->setText("01/03/2026");
    janela.TxtDataFinal->setText("31/03/2026");
    QString empresa;
    // Reads only the company line and does not print. It shows that code and name were completed
    // by the click, for the selection window still had "1" and no name.
    mesa.onModal("RelBalancoV", [&](ui::Form& form) { empresa = dynamic_cast<RelBalancoV&>(form).LblEmpresa->text(); });
    janela.CmdVideo_Click();
    // Skips the message about the held file; no other may follow it. On failure the texts are
    // printed.
    EXPECT_EQ(mesa.messageTexts().mid(1), QStringList()) << mesa.messageTexts().join('\n').toStdString();
    EXPECT_EQ(empresa, " 001 - ACME");
    janela.unload();
}
