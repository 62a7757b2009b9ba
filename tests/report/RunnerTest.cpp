/*
 * Runs whole reports against a small database and checks the texts, boxes, pages and error numbers
 * that come out. The fixture builds a fresh database and definition file for each test in a
 * temporary folder; job names both, roda prints through a recording printer into impresso and
 * returns its texts, and erroDe turns a thrown error into its number. Tests change rows,
 * definition, selection or formulas first and then run the report. Two of them drive a printer
 * directly, one to write a PDF file and one to take pages while they are laid out.
 */
#include "TextoDoPdf.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Schema.h"
#include "platform/print/Document.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/report/Error.h"
#include "platform/report/Formula.h"
#include "platform/report/Runner.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Invoices of two customers, listed by customer with sums per customer.
const char* const FaturasPorCliente = R"(
# Faturas por cliente
[Relatorio]
Papel = 210 x 297 mm
Margem = 10 mm
Fonte = Courier New, 9

[Dados]
Tabela = Fatura
Junta = Clientes.Codigo = Fatura.Cliente
Filtro = {Fatura.Emissao} >= DataInicial And {Fatura.Emissao} <= DataFinal
Selecao = {Fatura.Numero} <> '000004'
Ordem = {Fatura.Numero}

[Formulas]
Titulo = ''
DataInicial = Date(2009, 01, 01)
DataFinal = Date(2009, 12, 31)

[CabecalhoPagina]
Campo = 0, 0, 9000, centro, negrito, tamanho 12, Titulo
Linha = 0, 330, 9000

[CabecalhoGrupo {Fatura.Cliente}]
Campo = 0, 0, 6000, {Clientes.Nome}

[Detalhe]
Campo = 300, 0, 1000, {Fatura.Numero}
Campo = 1500, 0, 1300, data, {Fatura.Emissao}
Campo = 3000, 0, 1500, direita, {Fatura.Valor}

[RodapeGrupo {Fatura.Cliente}]
Soma = 3000, 0, 1500, direita, {Fatura.Valor}
Conta = 4700, 0, 500, direita

[RodapeRelatorio]
Soma = 3000, 0, 300, direita, {Fatura.Valor}

[RodapePagina]
Pagina = 7000, 0, 2000, direita, 'Página '
)";

class Relatorio : public ::testing::Test {
protected:
    // Two invoices are there to be left out of the stored report: 000004 by its selection and
    // 000005 by its period, being dated 2010. The other three give 100,10 + 1.234.567,89 + 0,20 =
    // 1.234.668,19, a total that several tests build on, so a changed amount here changes those
    // too.
    void SetUp() override {
        banco = db::Database::open(dir.filePath("dados.db"), {.create = true});
        db::Schema schema;
        schema.table("Clientes").text("Codigo", 4).text("Nome", 40).text("Telefone", 13);
        schema.table("Fatura").text("Numero", 6).text("Cliente", 4).date("Emissao").currency("Valor");
        schema.create(banco);
        cliente("0001", "Ana Transportes");
        cliente("0002", "Bento & Filhos");
        fatura("000001", "0002", QDate(2009, 3, 5), "100,10");
        fatura("000002", "0001", QDate(2009, 3, 6), "1.234.567,89");
        fatura("000003", "0002", QDate(2009, 4, 1), "0,20");
        fatura("000004", "0002", QDate(2009, 4, 2), "5,00");
        fatura("000005", "0001", QDate(2010, 1, 2), "7,00");
        definicao("Faturas.rpt", FaturasPorCliente);
    }

    void cliente(const QString& codigo, const QString& nome) {
        db::Recordset rs = banco.openTable("Clientes");
        rs.addNew();
        rs["Codigo"] = codigo;
        rs["Nome"] = nome;
        rs.update();
    }
    void fatura(const QString& numero, const QString& cliente, const QDate& emissao, const QString& valor) {
        db::Recordset rs = banco.openTable("Fatura");
        rs.addNew();
        rs["Numero"] = numero;
        rs["Cliente"] = cliente;
        rs["Emissao"] = QVariant(emissao);
        rs["Valor"] = valor;
        rs.update();
    }
    // Opening with WriteOnly truncates, so a second definition under the same name replaces the
    // first; the loops over Soma.rpt and Ruim.rpt rely on it.
    void definicao(const QString& nome, const QString& texto) {
        QFile file(dir.filePath(nome));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(texto.toUtf8());
    }

    // Selection and formulas are left unset, so a job run as it comes uses those stored in the
    // definition.
    report::Job job(const QString& arquivo = "Faturas.rpt") {
        report::Job j;
        j.fileName = dir.filePath(arquivo);
        j.database = banco;
        return j;
    }

    // The texts of every page, one list.
    QStringList roda(const report::Job& j) {
        impresso = print::Document();  // a report that draws nothing delivers no document
        print::Printer printer(print::toRecording(impresso));
        // The texts are read while the printer is still alive, so run must have delivered the
        // document by the time it returns. impresso stays filled afterwards for tests that look at
        // fonts and boxes.
        report::run(j, printer);
        QStringList texts;
        for (int page = 0; page < impresso.pageCount(); ++page) texts += impresso.texts(page);
        return texts;
    }

    int erroDe(const report::Job& j) {
        try {
            roda(j);
        } catch (const report::Error& error) {
            return error.number();
        }
        return 0;
    }

    // Members are destroyed in reverse order, so the database handle goes before the folder that
    // holds its file.
    QTemporaryDir dir;
    db::Database banco;
    print::Document impresso;
};

}  // namespace

// A phone box saved empty stores its mask; the report prints nothing for it,
// while a blank drawn by the definition itself stays.
TEST_F(Relatorio, AFieldHoldingOnlyItsEmptyMaskPrintsNothing) {
    banco.execute("UPDATE Clientes SET Telefone = '(__)____-____' WHERE Codigo = '0001'");
    banco.execute("UPDATE Clientes SET Telefone = '(44)3522-1234' WHERE Codigo = '0002'");
    definicao("Telefones.rpt", R"(
[Dados]
Tabela = Clientes
Ordem = {Clientes.Codigo}

[Detalhe]
Campo = 0, 0, 3000, {Clientes.Nome}
Campo = 3000, 0, 2000, {Clientes.Telefone}
Campo = 5000, 0, 2000, '______________'
)");
    EXPECT_EQ(roda(job("Telefones.rpt")), (QStringList{"Ana Transportes", "", "______________", "Bento & Filhos",
                                                       "(44)3522-1234", "______________"}));
}

// Customer 0001 comes first although the definition orders by number and 000001 belongs to 0002:
// rows are ordered by the group field, then by Ordem. Group sums restart for each customer, 100,10
// + 0,20 = 100,30 for the second, while the report footer adds all three rows.
TEST_F(Relatorio, GroupsCarryTheirHeadersSumsAndCountsAndTheReportItsTotal) {
    report::Job j = job();
    j.formulas << "Titulo = 'Faturas de 2009'";
    const QStringList expected{
        "Faturas de 2009",
        "Ana Transportes", "000002", "06/03/2009", "1.234.567,89", "1.234.567,89", "1",
        "Bento & Filhos", "000001", "05/03/2009", "100,10", "000003", "01/04/2009", "0,20", "100,30", "2",
        "1.234.668,19", "Página 1"};
    EXPECT_EQ(roda(j), expected);
}

// Amounts kept past the cent print to the cent, and their sum is the sum of
// the printed lines, however the sum shows them.
TEST_F(Relatorio, ASumAddsTheRowsAsItPrintsThem) {
    banco.execute("DELETE FROM Fatura");
    for (const char* numero : {"000001", "000002", "000003"}) fatura(numero, "0001", QDate(2009, 3, 5), "0,3350");
    // The rows come to 1,005: printed whole they would show 1,01, 1,0 and 1.
    struct Caso {
        const char* opcoes;
        const char* linha;
        const char* soma;
    } casos[] = {
        {"", "0,34", "1,02"},
        {"moeda, ", "0,34", "1,02"},
        {"casas 1, ", "0,3", "0,9"},
        {"inteiro, ", "0", "0"},
    };
    // Each row is rounded by the option before it is added: 0,3350 prints as 0,34 and three of
    // those make 1,02; with one decimal, three times 0,3 gives 0,9, and as whole numbers the rows
    // are 0 and so is the sum.
    for (const Caso& c : casos) {
        // arg replaces both occurrences of %1, so the column and its sum get the same option.
        definicao("Soma.rpt", QStringLiteral("[Dados]\nTabela = Fatura\nOrdem = {Fatura.Numero}\n\n"
                                             "[Detalhe]\nCampo = 0, 0, 1500, direita, %1{Fatura.Valor}\n\n"
                                             "[RodapeRelatorio]\nSoma = 0, 0, 1500, direita, %1{Fatura.Valor}\n")
                                  .arg(QString::fromUtf8(c.opcoes)));
        const QString linha = QString::fromUtf8(c.linha);
        EXPECT_EQ(roda(job("Soma.rpt")), (QStringList{linha, linha, linha, QString::fromUtf8(c.soma)})) << c.opcoes;
    }
}

// The report footer gives its sum a box of 300, against 1500 in the group footer. The drawn item
// must still be at least as wide as its text in its own font.
TEST_F(Relatorio, ANumberWiderThanItsColumnIsPrintedWhole) {
    roda(job());
    const print::Item* total = nullptr;
    for (const print::Item& item : impresso.pages[0].items)
        if (item.text == "1.234.668,19") total = &item;
    ASSERT_NE(total, nullptr);
    print::Printer measure(print::toRecording(impresso));
    measure.setFont(total->font);
    EXPECT_GE(total->rect.width(), measure.textWidth(total->text));
}

// A long text of several lines wraps inside its box, and the band makes
// room for the box before the next row.
TEST_F(Relatorio, ATextOfSeveralLinesWrapsInItsBox) {
    banco.execute("UPDATE Clientes SET Nome = 'Estepe\nMacaco e triangulo' WHERE Codigo = '0001'");
    definicao("Textos.rpt", R"(
[Dados]
Tabela = Clientes
Ordem = {Clientes.Codigo}

[Detalhe]
Campo = 0, 0, 3000, linhas 3, {Clientes.Nome}
)");
    roda(job("Textos.rpt"));
    const auto& itens = impresso.pages[0].items;
    ASSERT_EQ(itens.size(), 2u);
    print::Printer measure(print::toRecording(impresso));
    measure.setFont(itens[0].font);
    EXPECT_TRUE(itens[0].wrap);
    // The box is three text lines high because of linhas 3, though the text itself holds one line
    // break; the next customer's item starts where that box ends.
    EXPECT_DOUBLE_EQ(itens[0].rect.height(), measure.textHeight() * 3);
    EXPECT_DOUBLE_EQ(itens[1].rect.top(), itens[0].rect.bottom());
}

// An absent selection and an empty one differ: nullopt keeps the stored selection, which drops
// 000004, while an empty text replaces it and lets 000004 in. The stored filter applies either
// way, so 000005 appears once the dates are moved. In the last case the empty formula entry is
// passed over, datafinal matches DataFinal despite its case, and 000005 leads because it belongs
// to customer 0001.
TEST_F(Relatorio, CallersReplaceTheSelectionAndTheNamedFormulas) {
    struct Case { std::optional<QString> selection; QStringList formulas; QStringList numbers; };
    const Case cases[] = {
        {std::nullopt, {}, {"000002", "000001", "000003"}},                      // the stored selection
        {QString(), {}, {"000002", "000001", "000003", "000004"}},                  // empty: every row of the period
        {"{Clientes.Codigo} = '0002'", {}, {"000001", "000003", "000004"}},
        {"{fatura.numero} = " + report::quoted("000001' Or 'a' = 'a"), {}, {}},
        {QString(), {"DataInicial = Date(2009, 04, 01)", "", "datafinal = Date(2010, 12, 31)"}, {"000005", "000003", "000004"}},
    };
    for (const Case& c : cases) {
        report::Job j = job();
        j.selection = c.selection;
        j.formulas = c.formulas;
        // Headings, dates, amounts and totals are sifted out here, leaving the six-digit invoice
        // numbers.
        const QStringList numbers = roda(j).filter(QRegularExpression("^0000\\d\\d$"));
        EXPECT_EQ(numbers, c.numbers) << c.selection.value_or("(none)").toStdString();
    }
}

// The database is asked only for the rows the filter and selection may keep,
// through the table's index; the formulas still judge every row it gives,
// so the report holds what it held when every row was read and judged.
TEST_F(Relatorio, TheDatabaseLeavesOutOnlyRowsTheFormulasWouldDrop) {
    {
        db::Recordset rs = banco.openTable("Fatura");
        rs.addNew();
        rs["Numero"] = "000006";
        rs.update();  // no customer, no date: the empty text, earlier than any date
    }
    // This number differs from 00000A in case alone, so it shows whether case still counts when
    // the database does part of the choosing.
    fatura("00000a", "0001", QDate(2009, 1, 1), "1,00");
    // The filter sets just an upper bound, so the row without a date passes it: an empty date
    // ranks before 31 March 2009. When DataFinal is replaced by {Fatura.Emissao}, the bound
    // changes with the row and equals its own date, so all seven rows are kept.
    definicao("Ate.rpt", "[Dados]\nTabela = Fatura\nFiltro = {Fatura.Emissao} <= DataFinal\nOrdem = {Fatura.Numero}\n"
                         "[Formulas]\nDataFinal = Date(2009, 03, 31)\nOutra = ''\n"
                         "[Detalhe]\nCampo = 0, 0, 1000, {Fatura.Numero}\n");
    struct Case { QString selection; QStringList formulas; QStringList numbers; };
    const Case cases[] = {
        {"", {}, {"000001", "000002", "000006", "00000a"}},
        {"{Fatura.Cliente} = '0001'", {}, {"000002", "00000a"}},
        {"'0001' = {Fatura.Cliente} And Not ({Fatura.Numero} = '00000a')", {}, {"000002"}},
        {"{Fatura.Numero} = '00000A'", {}, {}},  // texts compare with case
        {"{Fatura.Cliente} = Outra", {}, {"000006"}},
        {"", {"DataFinal = {Fatura.Emissao}"}, {"000001", "000002", "000003", "000004", "000005", "000006", "00000a"}},
        {"{Fatura.Emissao} > Date(2009, 03, 05) Or {Fatura.Cliente} = '0002'", {}, {"000001", "000002"}},
    };
    for (const Case& c : cases) {
        report::Job j = job("Ate.rpt");
        j.selection = c.selection;
        j.formulas = c.formulas;
        const QStringList numbers = roda(j).filter(QRegularExpression("^0000\\d\\w$"));
        EXPECT_EQ(numbers, c.numbers) << c.selection.toStdString();
    }
}

TEST_F(Relatorio, FailuresCarryTheEngineNumbers) {
    struct Case { QString file; QString definition; QStringList formulas; QString selection; int error; };
    const Case cases[] = {
        {"Faturas.rpt", {}, {"Inexistente = 1"}, {}, report::ErrInvalidFormulaName},
        {"Faturas.rpt", {}, {"Titulo"}, {}, report::ErrFormula},
        {"Faturas.rpt", {}, {}, "{Fatura.Numero} = ", report::ErrFormula},
        {"Faturas.rpt", {}, {}, "{Fatura.Valor} = 'x'", report::ErrFormula},
        {"NaoExiste.rpt", {}, {}, {}, report::ErrInvalidFileName},
        {"Ruim.rpt", "[Dados]\nTabela = Fatura\n[Cabecalho]\n", {}, {}, report::ErrDefinition},
        {"Ruim.rpt", "[Dados]\nTabela = Fatura\n[Detalhe]\nCampo = 0, x, 10, {Fatura.Numero}\n", {}, {}, report::ErrDefinition},
        {"Ruim.rpt", "[Dados]\nTabela = Inexistente\n", {}, {}, report::ErrDatabase},
        {"Ruim.rpt", "[Dados]\nTabela = Fatura\nOrdem = {Fatura.Nada}\n", {}, {}, report::ErrDatabase},
    };
    for (const Case& c : cases) {
        // An empty definition means that no file is written: Faturas.rpt is there from SetUp, and
        // NaoExiste.rpt must stay missing.
        if (!c.definition.isEmpty()) definicao(c.file, c.definition);
        report::Job j = job(c.file);
        j.formulas = c.formulas;
        // Left unset when empty, so that those cases run with the definition's stored selection.
        if (!c.selection.isEmpty()) j.selection = c.selection;
        EXPECT_EQ(erroDe(j), c.error) << c.file.toStdString() << " " << c.formulas.join('|').toStdString()
                                      << c.selection.toStdString();
    }
}

TEST_F(Relatorio, AnotherDataFileIsReadWhenTheCallerNamesOne) {
    report::Job j = job();
    // The copy has to be taken before 000006 is added, since the two files must differ by that
    // row.
    QFile::copy(dir.filePath("dados.db"), dir.filePath("copia.db"));
    fatura("000006", "0001", QDate(2009, 5, 1), "1,00");  // only in the open one
    j.dataFile = dir.filePath("copia.db");
    EXPECT_FALSE(roda(j).contains("000006"));
    j.dataFile = dir.filePath("dados.db");
    EXPECT_TRUE(roda(j).contains("000006"));
    j.dataFile = dir.filePath("nenhum.db");
    EXPECT_EQ(erroDe(j), report::ErrDatabase);
}

TEST_F(Relatorio, ALongListingRunsOverTwoPagesOfAPdfFile) {
    banco.beginTrans();
    // Numbers start at 7 to stay clear of those from SetUp. The 84 invoices add 97 x 42 =
    // 4.074,00, which takes the total from 1.234.668,19 to 1.238.742,19.
    for (int i = 7; i <= 90; ++i)
        fatura(QString("%1").arg(i, 6, 10, QChar('0')), "0001", QDate(2009, 6, 1), QString("%1,00").arg(i));
    banco.commitTrans();
    report::Job j = job();
    j.formulas << "Titulo = 'Faturas de 2009'";
    const QString pdf = dir.filePath("faturas.pdf");
    print::Printer printer(print::toPdf(pdf));
    report::run(j, printer);

    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The \b leaves out /Pages, the node of the page tree, and Latin-1 maps each byte to one
    // character, so binary content can be searched as text.
    EXPECT_EQ(QString::fromLatin1(file.readAll()).count(QRegularExpression("/Type\\s*/Page\\b")), 2);

    const QStringList pages = TextoDoPdf(pdf);
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("Faturas de 2009"));
    EXPECT_TRUE(pages[0].contains("Ana Transportes"));
    EXPECT_TRUE(pages[0].contains("Página 1"));
    EXPECT_TRUE(pages[1].contains("Faturas de 2009"));
    EXPECT_TRUE(pages[1].contains("Bento & Filhos"));
    EXPECT_TRUE(pages[1].contains("1.238.742,19"));  // 1.234.668,19 and the invoices 7 to 90
    EXPECT_TRUE(pages[1].contains("Página 2"));
}

// A viewer takes the pages as they are finished, while the later ones are
// still to come: every step finishes a page, and the pages taken step by
// step are those the whole run draws, the report's total on the last.
TEST_F(Relatorio, LaidOutAPageAtATimeTheReportGivesThePagesOfTheWholeRun) {
    banco.beginTrans();
    // Multiples of 3 go to customer 0002 and the others to 0001, so both groups are long. The
    // amounts add 207 x 97 = 20.079,00, giving the total 1.254.747,19.
    for (int i = 7; i <= 200; ++i)
        fatura(QString("%1").arg(i, 6, 10, QChar('0')), i % 3 ? "0001" : "0002", QDate(2009, 6, 1), QString("%1,00").arg(i));
    banco.commitTrans();
    report::Job j = job();
    j.formulas << "Titulo = 'Faturas de 2009'";
    roda(j);
    const print::Document inteiro = impresso;
    ASSERT_GE(inteiro.pageCount(), 3);

    print::Document nadaAEntregar;
    print::Printer printer(print::toRecording(nadaAEntregar));
    report::Pagination paginacao(j, printer);
    EXPECT_TRUE(printer.document().pages.empty());  // the rows are read, nothing drawn yet
    print::Document aosPoucos;
    for (bool mais = true; mais;) {
        mais = paginacao.nextPage();
        // The step that returns false has also finished a page, so pages are taken before the loop
        // ends. Passing true at that point hands over the last page as well; with false the page
        // still being drawn stays in the printer.
        std::vector<print::Page> prontas = printer.takePages(!mais);
        ASSERT_FALSE(prontas.empty());
        for (print::Page& pagina : prontas) aosPoucos.pages.push_back(std::move(pagina));
        if (mais) {
            EXPECT_EQ(printer.document().pageCount(), 1);  // the page still being drawn
        }
    }
    EXPECT_FALSE(paginacao.nextPage());
    ASSERT_EQ(aosPoucos.pageCount(), inteiro.pageCount());
    for (int p = 0; p < inteiro.pageCount(); ++p) EXPECT_EQ(aosPoucos.texts(p), inteiro.texts(p)) << "page " << p + 1;
    EXPECT_TRUE(aosPoucos.texts(aosPoucos.pageCount() - 1).contains("1.254.747,19"));
    EXPECT_TRUE(printer.document().pages.empty());
    // The pages were all taken, so ending the document succeeds with nothing left for the
    // recording target.
    EXPECT_TRUE(printer.endDoc());
    EXPECT_EQ(nadaAEntregar.pageCount(), 0);
}
