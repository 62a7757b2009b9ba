/*
 * Seeds payable titles in a test database, runs the report windows over them and compares the
 * resulting lines with text built column by column. Control runs from rows written to the tables,
 * through an opened window and a typed period, to the screen list or a captured print document. A
 * run that lists, or that finds nothing, empties the period, so the period is typed again before a
 * window is run once more. Messages gather on one scripted desktop shared by the windows of a
 * test, so checks that follow earlier messages take a count first or look at the last one. The
 * group tests share a fixture with two groups whose rows are deliberately out of subgroup order.
 */
#include "RelatoriosCP.h"
#include "AberturaContada.h"
#include "BancoDeTeste.h"
#include "Impressao.h"
#include "Pagar.h"
#include "Typing.h"

#include "core/Session.h"
#include "core/TeclaAtalho.h"
#include "payables/RelCP.h"
#include "payables/RelGrupoABCP.h"
#include "payables/RelParteCP.h"
#include "payables/RelTituloCP.h"
#include "payables/RelTituloVideoCP.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"
#include "registries/Janelas.h"
#include "shell/Janelas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

using relatoriocp::Relatorios;
using relatoriocp::Tracos;
using relatoriocp::corpo;
using relatoriocp::linhasDaPagina;
using relatoriocp::macrons;
using relatoriocp::titulos;
using relcp::Relatorio;

namespace {

// Columns as the reports lay them: control, document right-aligned, the
// texts cut to their widths, amounts whole.
QString vencimento(const char* ctrl, const char* doc, const char* forn, const char* emissao, const char* valor,
                   int largura) {
    // Only forn is cut to its width; the other calls pad but never truncate. A caller must
    // therefore pass doc already cut to 15 characters, and a valor longer than 10 widens the row.
    // With largura 38 the row is 5+2+15+2+15+2+38+2+15+2+10+1+10 = 119 characters, and with 27 it
    // is 108.
    return QString(ctrl) + "  " + QString(doc).rightJustified(15) + "  " + QString("Nota Fiscal").leftJustified(15) +
           "  " + QString(forn).leftJustified(largura, ' ', true) + "  " + QString("Silva").leftJustified(15) + "  " +
           QString(emissao).leftJustified(10) + " " + QString(valor).rightJustified(10);
}

}  // namespace

// Open titles due in the period, by due date: settled and out-of-period
// titles left out, the edges of the period in, amounts added as shown and
// printed whole however wide; the list is the same report, narrower.
TEST_F(Relatorios, PorVencimentoNoPapelENaTela) {
    const char* longo = "Comercio de Pneus e Camaras do Sul Ltda ME";  // 42 characters
    // The third decimal is there to show where rounding happens: the row shows 100,01, and the
    // day's total is 100,01 + 200,00 = 300,01, a sum of the rounded amounts.
    titulo("00001", {{"Valor", "100,005"}});
    // The description and the 19-digit document both exceed their columns. The document must come
    // out as its first 15 digits, and the description as its first 38 characters on paper and 27
    // on screen.
    titulo("00002", {{"DescFornecedor", longo}, {"Documento", "1234567890123456789"}}, "200,00");
    titulo("00003", {{"Data", "11/02/2026"}}, "1.234.567,89");
    // This title keeps the default due date, inside the period, so only its settled mark can keep
    // it out. Title 00005 is the opposite case, open but one day past the end.
    titulo("00004", {{"Baixado", "S"}});
    titulo("00005", {{"Data", "12/02/2026"}});
    // Null amount and issue date must not drop the row: it prints with a blank date and 0,00, and
    // still counts as one of the two titles of its day. A null due date, as in 00007, does leave
    // the title out.
    titulo("00006", {{"Data", "11/02/2026"}, {"Valor", QVariant()}, {"Emissao", QVariant()}});
    titulo("00007", {{"Data", QVariant()}});
    RelTituloCP janela(Relatorio::Vencimento);
    abre(janela);
    periodo(janela, "10/02/2026", "11/02/2026");
    const std::optional<print::Document> impresso = papel(janela);
    // An empty result means that nothing was printed, so the failure text shows the messages the
    // window gave instead.
    ASSERT_TRUE(impresso) << mesa.messageTexts().join('|').toStdString();
    const QString fim = QString(77, u' ') + "Valor Total: ";
    // Two day blocks, then the grand total: 2 + 2 = 4 titles and 300,01 + 1.234.567,89 + 0,00 =
    // 1.234.867,90. The last row of the period's first day and the first of its second day prove
    // that both edges are included.
    EXPECT_EQ(corpo(*impresso, 0),
              QStringList({"     Vencimento >>> 10/02/2026", " ",
                           vencimento("00001", "NF00001", "Pneus Sul", "01/02/2026", "100,01", 38),
                           vencimento("00002", "123456789012345", longo, "01/02/2026", "200,00", 38), "",
                           titulos(2) + fim + "       300,01", Tracos, "     Vencimento >>> 11/02/2026", " ",
                           vencimento("00003", "NF00003", "Pneus Sul", "01/02/2026", "1.234.567,89", 38),
                           vencimento("00006", "NF00006", "Pneus Sul", "", "0,00", 38), "",
                           titulos(2) + fim + " 1.234.567,89", Tracos, titulos(4) + fim + " 1.234.867,90", Tracos}));
    // Row 2 is the first detail line, after the heading and the spacer. Its amount fits in 10
    // characters, so it has the plain row width; the row of 1.234.567,89 is two characters longer.
    EXPECT_EQ(corpo(*impresso, 0)[2].size(), 119);
    const QStringList cabecalho = linhasDaPagina(*impresso, 0);
    EXPECT_TRUE(cabecalho.contains("Relatório de Títulos a Pagar por Data de Vencimento. 09:30:15"));
    EXPECT_TRUE(cabecalho.contains("Período de 10/02/2026 à 11/02/2026" + QString(25, u' ') + "Data - 20/02/2026" +
                                   QString(28, u' ') + "Folha:  1"));
    EXPECT_EQ(janela.TxtDataInicial->text(), "__/__/____") << "cleared after the report";

    // The printout has emptied the period, so the screen run needs it typed again.
    periodo(janela, "10/02/2026", "11/02/2026");
    // The gap before the total shrinks from 77 to 66, the same 11 characters the supplier column
    // loses between 38 and 27, which keeps the totals under the amounts.
    const QString fimTela = QString(66, u' ') + "Valor Total: ";
    EXPECT_EQ(tela(janela),
              QStringList({"     Vencimento >>> 10/02/2026", " ",
                           vencimento("00001", "NF00001", "Pneus Sul", "01/02/2026", "100,01", 27),
                           vencimento("00002", "123456789012345", longo, "01/02/2026", "200,00", 27), "",
                           titulos(2) + fimTela + "       300,01", macrons(108), "     Vencimento >>> 11/02/2026", " ",
                           vencimento("00003", "NF00003", "Pneus Sul", "01/02/2026", "1.234.567,89", 27),
                           vencimento("00006", "NF00006", "Pneus Sul", "", "0,00", 27), "",
                           titulos(2) + fimTela + " 1.234.567,89", macrons(108), titulos(4) + fimTela + " 1.234.867,90",
                           macrons(108)}));
    EXPECT_TRUE(mesa.messageTexts().isEmpty());
}

// Opened while another desk holds the file, a selection says so once and
// stays open, as the other selections do; once the file is free it lists.
TEST_F(Relatorios, OpenedOnAHeldFileItSaysSoOnceAndListsOnceFree) {
    titulo("00001", {{"Valor", "100,00"}});
    // One title serves both reports because the year-wide period typed below takes it in by due
    // date as well as by processing date.
    for (const Relatorio relatorio : {Relatorio::Vencimento, Relatorio::Entrada}) {
        RelTituloCP janela(relatorio);
        const AberturaContada aberta = abreNoArquivoPreso(janela, teste, mesa);
        EXPECT_EQ(aberta.ditas, QStringList{ArquivoOcupadoDito});
        ASSERT_TRUE(janela.isVisible());
        ASSERT_TRUE(typing::showActive(janela));
        // The count is taken after the opening message, so the later comparison sees only what the
        // listing itself says, which must be nothing.
        const qsizetype ditas = mesa.messageTexts().size();
        periodo(janela, "01/01/2026", "31/12/2026");
        EXPECT_EQ(tela(janela).filter("00001").size(), 1);
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList());
        // The window is unloaded before the next report opens its own on the same desktop and
        // database.
        janela.unload();
    }
}

// Entered by processing date: its own widths and closing items; paid by
// payment date: interest and amount paid, two sums, only settled titles.
TEST_F(Relatorios, PorEntradaEPorPagamento) {
    titulo("00001", {{"Processamento", "03/02/2026"}}, "50,00");
    titulo("00002", {{"Processamento", "04/02/2026"}, {"Data", "28/02/2026"}}, "70,00");
    titulo("00003", {{"Baixado", "S"}, {"DataPagamento", "15/02/2026"}, {"Juros", "1,255"}, {"ValorPago", "101,25"}});
    // A null interest must show as 0,00 and add nothing to the interest sum, while the amount paid
    // still counts.
    titulo("00004", {{"Baixado", "S"}, {"DataPagamento", "15/02/2026"}, {"Juros", QVariant()}, {"ValorPago", "10,00"}});
    // The payment date lies inside the period and an amount was paid, so the row tests that the
    // paid report goes by the settled mark and not by the presence of a payment.
    titulo("00005", {{"Baixado", "N"}, {"DataPagamento", "15/02/2026"}, {"ValorPago", "10,00"}});  // paid in part

    RelTituloCP entrada(Relatorio::Entrada);
    abre(entrada);
    periodo(entrada, "03/02/2026", "04/02/2026");
    const QString linha1 = "00001  " + QString("NF00001").rightJustified(15) + "  " + QString("Pneus Sul").leftJustified(40) +
                           "  " + QString("Silva").leftJustified(26) + "  10/02/2026  " + QString("50,00").rightJustified(13);
    const std::optional<print::Document> impresso = papel(entrada);
    ASSERT_TRUE(impresso);
    const QStringList corpoEntrada = corpo(*impresso, 0);
    // Each of the two processing days takes six lines: heading, blank, row, blank, total and rule.
    // The grand total and its rule make 14, which puts the grand total at index 12.
    ASSERT_EQ(corpoEntrada.size(), 14);
    EXPECT_EQ(corpoEntrada.mid(0, 6), QStringList({"Processamento >>> 03/02/2026", "", linha1, "",
                                                   "Títulos:      1" + QString(78, u' ') + "Valor Total: " +
                                                       QString("50,00").rightJustified(13),
                                                   Tracos}));
    // The sum is 50,00 + 70,00, so titles 00003 to 00005 do not enter this report. Title 00002
    // does, although it is due on 28/02/2026, because the processing date decides and not the due
    // date.
    EXPECT_EQ(corpoEntrada[12], "Títulos:      2" + QString(78, u' ') + "Valor Total: " + QString("120,00").rightJustified(13));
    // With a single day in the period the day's total and the grand total are equal, yet both are
    // still listed, each with its rule. The screen also narrows the \"Silva\" column from 26 to 15
    // and uses a one-space line where the paper has an empty one.
    periodo(entrada, "03/02/2026", "03/02/2026");
    EXPECT_EQ(tela(entrada), QStringList({"Processamento >>> 03/02/2026", " ",
                                          "00001  " + QString("NF00001").rightJustified(15) + "  " +
                                              QString("Pneus Sul").leftJustified(40) + "  " +
                                              QString("Silva").leftJustified(15) + "  10/02/2026  " +
                                              QString("50,00").rightJustified(13),
                                          " ", titulos(1) + QString(54, u' ') + "Valor Total: " + QString("50,00").rightJustified(13),
                                          macrons(110), titulos(1) + QString(54, u' ') + "Valor Total: " +
                                              QString("50,00").rightJustified(13),
                                          macrons(110)}));

    RelTituloCP pago(Relatorio::Pagamento);
    abre(pago);
    periodo(pago, "15/02/2026", "15/02/2026");
    const QStringList lista = tela(pago);
    // Heading, spacer, two rows, blank, total, rule, grand total and rule make nine lines; the
    // partly paid title would have made ten.
    ASSERT_EQ(lista.size(), 9);
    EXPECT_EQ(lista.mid(0, 2), QStringList({"     Pagamento >>> 15/02/2026", " "}));
    EXPECT_EQ(lista[2], "00003  " + QString("NF00003").rightJustified(15) + "  " + QString("Pneus Sul").leftJustified(27) +
                            "  " + QString("Silva").leftJustified(20) + "  10/02/2026 " + QString("1,26").rightJustified(10) +
                            "  " + QString("101,25").rightJustified(10));
    // The last 22 characters are the interest and paid columns: 10, a gap of 2, and 10.
    EXPECT_EQ(lista[3].right(22), "      0,00       10,00");
    // Both sums add the amounts as shown: 1,26 + 0,00 for interest and 101,25 + 10,00 = 111,25 for
    // the amount paid. One day in the period makes the day's line and the closing line identical.
    const QString totais = titulos(2) + QString(20, u' ') + "Juros Total: " + QString("1,26").rightJustified(13) +
                           QString(20, u' ') + "Valor Total: " + QString("111,25").rightJustified(13);
    EXPECT_EQ(lista.mid(4), QStringList({"", totais, macrons(108), totais, macrons(108)}));
}

// The window's checks in order, and what each leaves behind.
TEST_F(Relatorios, AsVerificacoesDaSelecao) {
    titulo("00001");
    struct Caso {
        Relatorio relatorio;
        const char* inicio;
        const char* fim;
        const char* mensagem;
        const char* restaInicial;
        const char* restaFinal;
    };
    // A blank start is reported before a blank end, as the case with both blank shows. A reversed
    // period keeps the start and empties only the end, while a search without results empties
    // both. Equal dates pass the order check and count as a one-day period. The one title is open
    // and due on 10/02/2026, so the paid report finds nothing that day and the due report finds
    // nothing on the 11th.
    const Caso casos[] = {
        {Relatorio::Vencimento, "__/__/____", "10/02/2026", "Atenção!!! Você deve preencher a Data Inicial de vencimento.",
         "__/__/____", "10/02/2026"},
        {Relatorio::Entrada, "01/02/2026", "__/__/____", "Atenção!!! Você deve preencher a Data Final de processamento.",
         "01/02/2026", "__/__/____"},
        {Relatorio::Pagamento, "__/__/____", "__/__/____", "Atenção!!! Você deve preencher a Data Inicial de pagamento.",
         "__/__/____", "__/__/____"},
        {Relatorio::Vencimento, "11/02/2026", "10/02/2026", "A Data Final não deve ser menor que a Data Inicial.",
         "11/02/2026", "__/__/____"},
        {Relatorio::Pagamento, "10/02/2026", "10/02/2026", "Não existe registros para este intervalo de datas.",
         "__/__/____", "__/__/____"},
        {Relatorio::Vencimento, "11/02/2026", "11/02/2026", "Não existe registros para este intervalo de datas.",
         "__/__/____", "__/__/____"},
    };
    for (const Caso& c : casos) {
        RelTituloCP janela(c.relatorio);
        abre(janela);
        periodo(janela, c.inicio, c.fim);
        // Earlier cases leave their messages on the shared desktop, so the count is taken just
        // before the click and exactly one more is expected: the first failed check ends the run.
        const qsizetype antes = mesa.messages().size();
        // The diversion must exist before the click, so that anything printed by mistake is
        // captured and seen.
        print::PrinterDiversion impressora;
        janela.CmdImpressora_Click();
        SCOPED_TRACE(c.mensagem);
        ASSERT_EQ(mesa.messages().size(), size_t(antes + 1));
        EXPECT_EQ(mesa.messages().back().text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(mesa.messages().back().style, 16);
        EXPECT_TRUE(impressora.printed().empty());
        EXPECT_EQ(janela.TxtDataInicial->text(), c.restaInicial);
        EXPECT_EQ(janela.TxtDataFinal->text(), c.restaFinal);
    }
}

// Counted pages: more than 75 lines start a new page at the next row
// visited, listed or not; the header counts 7 lines, 8 with the group.
TEST_F(Relatorios, PaginasContadas) {
    struct Caso {
        int titulos;  // open titles due on one day
        bool depois;  // a settled title after them in the index
        bool umGrupo;
        int corpo1;   // body lines of each page, the separator of a break included
        int corpo2;   // 0: one page
    };
    // 7 header lines + heading (2) + n titles: past 75 at 67 titles; the
    // closing lines are 5.
    const Caso casos[] = {
        {66, true, false, 2 + 66 + 5, 0},
        {67, false, false, 2 + 67 + 5, 0},     // the closing lines run on below line 75
        {67, true, false, 2 + 67 + 1, 5},      // the settled row breaks the page before them
        {66, true, true, 2 + 66 + 1, 5},       // eight header lines with the group
    };
    db::Database& banco = teste.banco();
    grava(banco, "GrupoF", {{"Codigo", "0101"}, {"Descricao", "Pneus"}});
    for (const Caso& c : casos) {
        // Titles are wiped between cases so that the page count depends on this case alone; the
        // group row stays for all of them.
        banco.execute("DELETE FROM ContaPagar");
        for (int i = 1; i <= c.titulos; ++i)
            pagar::titulo(banco, QString::number(i).rightJustified(5, u'0'), "0101", "1,00",
                          {{"SubGrupo", "0001"}, {"DescSubGrupo", "Dianteiros"}});
        // The settled title prints no row, but visiting it gives the page count one more chance to
        // break. It carries the same group and subgroup as the others, and its high control number
        // puts it behind them.
        if (c.depois)
            pagar::titulo(banco, "99999", "0101", "1,00", {{"Baixado", "S"}, {"SubGrupo", "0001"}});
        std::unique_ptr<RelTituloCP> janela;
        if (c.umGrupo) {
            // The group fields are set while the pointer still has the derived type; afterwards
            // the window is handled through the base, like the plain report. Text and label are
            // written directly here, while UmGrupo covers the lookup done on leaving the field.
            auto grupo = std::make_unique<RelGrupoABCP>();
            abre(*grupo);
            grupo->OptSelecionar->setChecked(true);
            grupo->TxTGrupo->setText("0101");
            grupo->LblDescGrupo->setText("Pneus");
            janela = std::move(grupo);
        } else {
            janela = std::make_unique<RelTituloCP>(Relatorio::Vencimento);
            abre(*janela);
        }
        periodo(*janela, "10/02/2026", "10/02/2026");
        SCOPED_TRACE(testing::Message() << c.titulos << (c.depois ? " +settled" : "") << (c.umGrupo ? " group" : ""));
        const std::optional<print::Document> impresso = papel(*janela);
        ASSERT_TRUE(impresso) << mesa.messageTexts().join('|').toStdString();
        ASSERT_EQ(impresso->pageCount(), c.corpo2 ? 2 : 1);
        const QStringList primeira = linhasDaPagina(*impresso, 0);
        const QStringList corpoPrimeira = corpo(*impresso, 0);
        EXPECT_EQ(corpoPrimeira.size(), c.corpo1);
        // Compared with the flag rather than just expected true, so the group line must also be
        // absent when no group was chosen.
        EXPECT_EQ(primeira.contains(QStringLiteral("Grupo.: 0101  Pneus")), c.umGrupo);
        if (!c.corpo2) continue;
        EXPECT_EQ(corpoPrimeira.last(), Tracos);
        const QStringList segunda = linhasDaPagina(*impresso, 1);
        EXPECT_EQ(segunda.filter("Folha:  2").size(), 1) << segunda.join('\n').toStdString();
        // The five lines are a blank, the last block's total, a rule, the closing total and a
        // rule.
        EXPECT_EQ(corpo(*impresso, 1).size(), c.corpo2) << "the closing lines alone under a fresh header";
    }
}

namespace {

// Two groups: 0101 with subgroups 0001 and 0002, 0200 with an empty subgroup.
class PorGrupo : public Relatorios {
protected:
    void SetUp() override {
        // The base set-up comes first because the rows below are written to the database it
        // prepares.
        Relatorios::SetUp();
        grava(teste.banco(), "GrupoF", {{"Codigo", "0101"}, {"Descricao", "Pneus"}});
        grava(teste.banco(), "GrupoF", {{"Codigo", "0200"}, {"Descricao", "Oficina"}});
        sub("00001", "0101", "0001", "Dianteiros", "10,00");
        sub("00002", "0101", "0002", "Traseiros", "20,004");
        // Control 00003 returns to subgroup 0001 after 00002 used 0002, so the report has to order
        // by subgroup and not by control number to keep 00001 and 00003 under one heading.
        sub("00003", "0101", "0001", "Dianteiros", "1.500.000,00");
        sub("00004", "0200", "", "", "5,00");
        sub("00005", "0200", "", "", "7,00", {{"Baixado", "S"}});
    }
    void sub(const char* ctrl, const char* grupo, const char* subgrupo, const char* desc, const char* valor,
             Campos extra = {}) {
        // Wrapping the literal in a QString makes this a comparison of text; two plain char
        // pointers would be compared by address.
        pagar::titulo(teste.banco(), ctrl, grupo, valor,
                      {{"SubGrupo", subgrupo}, {"DescSubGrupo", desc}, {"DescGrupo", grupo == QString("0101") ? "Pneus" : "Oficina"}});
        // Extra fields go in by a second pass over the row just written: it is found by control
        // number through the index, opened for editing, changed and stored. Without the update the
        // changes would not reach the table.
        if (extra.size()) {
            db::Recordset rs = teste.banco().openTable("ContaPagar");
            rs.setIndex("ContaPagar1");
            rs.seek({QString(ctrl)});
            rs.edit();
            for (const auto& [campo, v] : extra) rs[QString::fromLatin1(campo)] = v;
            rs.update();
        }
    }
    static QString detalhe(const char* ctrl, const char* valor, bool papel) {
        // On screen the \"Silva\" column gives way to a single space, so the row is 101 characters
        // against 119 on paper. As in vencimento, a longer amount is not cut: 1.500.000,00 makes
        // the row two characters longer.
        return QString(ctrl) + " " + QString("NF").append(ctrl).rightJustified(15) + " " +
               QString("Nota Fiscal").leftJustified(15) + " " + QString("Pneus Sul").leftJustified(40) + " " +
               (papel ? QString("Silva").leftJustified(18) + " " : QString(" ")) + "10/02/2026 " +
               QString(valor).rightJustified(10);
    }
    static QString total(int n, const char* valor, bool papel) {
        // The gap differs by 80 - 62 = 18, exactly what the extra paper column adds to a row (18 +
        // 1 in place of 1), so totals stay aligned in both forms.
        return titulos(n) + QString(papel ? 80 : 62, u' ') + "Valor Total: " + QString(valor).rightJustified(10);
    }
};

}  // namespace

// All groups: group and subgroup headings, totals at three levels; an empty
// subgroup is a subgroup of its own; a million prints whole.
TEST_F(PorGrupo, TodosOsGrupos) {
    RelGrupoABCP janela;
    abre(janela);
    periodo(janela, "10/02/2026", "10/02/2026");
    const QStringList lista = tela(janela);
    const QString sep = macrons(101);
    // Group 0101 adds 1.500.010,00 and 20,00 to 1.500.030,00, the 20,004 counting as the 20,00
    // shown; with the 5,00 of group 0200 the report closes at 1.500.035,00. The settled 00005 is
    // missing from the counts. An empty subgroup is headed 0000 with no description, and still
    // gets its own total before the group's.
    EXPECT_EQ(lista, QStringList({" Grupo »»»»»» 0101 - Pneus", " SubGrupo »»» 0001 - Dianteiros", "",
                                  detalhe("00001", "10,00", false), detalhe("00003", "1.500.000,00", false), "",
                                  total(2, "1.500.010,00", false), sep, " SubGrupo »»» 0002 - Traseiros", "",
                                  detalhe("00002", "20,00", false), "", total(1, "20,00", false), sep,
                                  total(3, "1.500.030,00", false), sep, " Grupo »»»»»» 0200 - Oficina",
                                  " SubGrupo »»» 0000 - ", "", detalhe("00004", "5,00", false), "",
                                  total(1, "5,00", false), sep, total(1, "5,00", false), sep,
                                  total(4, "1.500.035,00", false), sep}));
    periodo(janela, "10/02/2026", "10/02/2026");
    const std::optional<print::Document> impresso = papel(janela);
    ASSERT_TRUE(impresso);
    const QStringList corpoPapel = corpo(*impresso, 0);
    // Paper and screen must have the same number of lines, so the indexes used below point to the
    // same kind of line in both.
    ASSERT_EQ(corpoPapel.size(), lista.size());
    EXPECT_EQ(corpoPapel[0], " Grupo »»»»»» 0101 - Pneus");
    EXPECT_EQ(corpoPapel[3], detalhe("00001", "10,00", true));
    EXPECT_EQ(corpoPapel.last(), Tracos);
    EXPECT_EQ(corpoPapel[corpoPapel.size() - 2], total(4, "1.500.035,00", true));
    // The flag starts false, so the test fails both when the heading is not bold and when no item
    // holds exactly this text. The match also requires the code and name to be printed as an item
    // apart from the group label.
    bool negrito = false;
    for (const print::Item& i : impresso->pages[0].items)
        if (i.text == "0101 - Pneus") negrito = i.font.bold;
    EXPECT_TRUE(negrito);
}

// One group: its heading on screen only, the header names it on paper, and
// its totals close the report even when nothing else does.
TEST_F(PorGrupo, UmGrupo) {
    RelGrupoABCP janela;
    abre(janela);
    janela.OptSelecionar->setChecked(true);
    // Focus has to enter the field and then leave it, because leaving is what pads 200 to 0200 and
    // fetches the description.
    janela.TxTGrupo->setFocus();
    janela.TxTGrupo->setText("200");
    janela.TxtDataInicial->setFocus();
    EXPECT_EQ(janela.TxTGrupo->text(), "0200");
    EXPECT_EQ(janela.LblDescGrupo->text(), "Oficina");
    periodo(janela, "10/02/2026", "10/02/2026");
    const QStringList lista = tela(janela);
    // A chosen group has two totals, subgroup and group, where the full report would add a third
    // over all groups. The group heading is also followed by a rule, which the full report does
    // not have.
    EXPECT_EQ(lista, QStringList({" Grupo »»»»»» 0200 - Oficina", macrons(101), " SubGrupo »»» 0000 - ", "",
                                  detalhe("00004", "5,00", false), "", total(1, "5,00", false), macrons(101),
                                  total(1, "5,00", false), macrons(101)}));
    EXPECT_TRUE(janela.TxTGrupo->text().isEmpty()) << "the run clears the group";
    EXPECT_TRUE(janela.OptSelecionar->isChecked()) << "the choice stays";

    // The previous run emptied the group but left the option checked, so only the group and the
    // period are filled in again.
    janela.TxTGrupo->setText("0200");
    janela.LblDescGrupo->setText("Oficina");
    periodo(janela, "10/02/2026", "10/02/2026");
    const std::optional<print::Document> impresso = papel(janela);
    ASSERT_TRUE(impresso);
    EXPECT_TRUE(linhasDaPagina(*impresso, 0).contains("Grupo.: 0200  Oficina"));
    // The group is named in the page header, so the body starts directly at the subgroup.
    EXPECT_EQ(corpo(*impresso, 0).first(), " SubGrupo »»» 0000 - ");

    // The period is valid here, so the missing group is the only thing left to complain about.
    janela.TxTGrupo->clear();
    periodo(janela, "10/02/2026", "10/02/2026");
    janela.CmdVideo_Click();
    EXPECT_EQ(mesa.messageTexts().last(), QStringLiteral("Atenção!!! Você deve selecionar um grupo."));
    janela.TxTGrupo->setText("0101");
    janela.LblDescGrupo->setText("Pneus");
    // Group 0101 has titles, but none due on this day, so the window passes its checks and fails
    // only at the search. The group survives that, unlike after a successful listing.
    periodo(janela, "11/02/2026", "11/02/2026");
    janela.CmdVideo_Click();
    EXPECT_EQ(mesa.messageTexts().last(), QStringLiteral("Não existe registros para este intervalo de datas."));
    EXPECT_EQ(janela.TxTGrupo->text(), "0101") << "the group stays when nothing is found";
}

// A database that fails during the printout ends the document unsent, is
// reported, and leaves the period typed.
TEST_F(Relatorios, FalhaDuranteAImpressao) {
    titulo("00001");
    RelTituloCP janela(Relatorio::Vencimento);
    abre(janela);
    periodo(janela, "10/02/2026", "10/02/2026");
    print::PrinterDiversion impressora;
    // The diverted printer is told to fail before the click, so the error arises inside the run,
    // after the checks have passed and a matching title exists.
    impressora.failPrinting(true);
    janela.CmdImpressora_Click();
    EXPECT_TRUE(impressora.printed().empty());
    EXPECT_EQ(mesa.messageTexts().last(), QStringLiteral("Não foi possível imprimir o relatório."));
    // The dates stay, whereas a search without results would have emptied them; the same report
    // can be asked for again without typing.
    EXPECT_EQ(janela.TxtDataInicial->text(), "10/02/2026");
    EXPECT_EQ(janela.TxtDataFinal->text(), "10/02/2026");
}

// No payable title at all: every listing and every report the definitions
// lay out, on screen and on paper, says that the period holds none, empties
// the period and shows and prints nothing.
TEST_F(Relatorios, EveryListingAnswersAnEmptyTable) {
    using Janela = std::function<std::unique_ptr<SelecaoRelatorio>()>;
    // The returned function keeps its own copy of r, since it is called long after this lambda has
    // ended. Inside this test the name titulos means this factory and hides the text helper of the
    // same name.
    const auto titulos = [](Relatorio r) -> Janela { return [r] { return std::make_unique<RelTituloCP>(r); }; };
    const auto partes = [](Relatorio r) -> Janela { return [r] { return std::make_unique<RelParteCP>(r); }; };
    // RelCP has its own Relatorio enumeration, distinct from the one used by the two factories
    // above.
    const auto definicoes = [](RelCP::Relatorio r) -> Janela { return [r] { return std::make_unique<RelCP>(r); }; };
    const std::pair<const char*, Janela> todas[] = {
        {"RelTituloPagarCP", titulos(Relatorio::Vencimento)},   {"RelEntDiaCP", titulos(Relatorio::Entrada)},
        {"RelTituloPagoCP", titulos(Relatorio::Pagamento)},     {"RelGrupoABCP", partes(Relatorio::Grupo)},
        {"RelEmpAbCP", partes(Relatorio::EmpresaAberto)},       {"RelFornAbCP", partes(Relatorio::FornecedorAberto)},
        {"RelEmpBxCP", partes(Relatorio::EmpresaPago)},         {"RelFornBxCP", partes(Relatorio::FornecedorPago)},
        {"RelGrupoBxCP", partes(Relatorio::GrupoPago)},         {"RelCPVG", definicoes(RelCP::Relatorio::VG)},
        {"RelCPFG", definicoes(RelCP::Relatorio::FG)},          {"RelCPEG", definicoes(RelCP::Relatorio::EG)},
        {"RelCPPCA", definicoes(RelCP::Relatorio::PPCA)},       {"RelCPPCB", definicoes(RelCP::Relatorio::PPCB)},
    };
    for (const auto& [nome, cria] : todas) {
        for (const bool video : {true, false}) {
            SCOPED_TRACE(std::string(nome) + (video ? " on screen" : " on paper"));
            // A fresh window is made for each medium, so the second pass does not depend on the
            // state left by the first.
            const std::unique_ptr<SelecaoRelatorio> janela = cria();
            janela->showModeless();
            ASSERT_TRUE(typing::showActive(*janela));
            // The dates are reached through the common base, which lets one loop drive windows of
            // three different classes.
            janela->dataInicial()->setText("10/02/2026");
            janela->dataFinal()->setText("11/02/2026");
            const size_t mensagens = mesa.messages().size();
            // The printer is diverted on the screen pass as well, which shows that listing on
            // screen does not print either.
            print::PrinterDiversion impressora;
            video ? janela->CmdVideo_Click() : janela->CmdImpressora_Click();
            ASSERT_EQ(mesa.messages().size(), mensagens + 1);
            EXPECT_EQ(mesa.messages().back().text, "Não existe registros para este intervalo de datas.");
            EXPECT_EQ(janela->dataInicial()->text(), "__/__/____");
            // No modal window may be open, so the message must come in place of an empty list and
            // not on top of one.
            EXPECT_TRUE(mesa.modalWindows().isEmpty());
            EXPECT_TRUE(impressora.printed().empty());
            janela->unload();
        }
    }
}
