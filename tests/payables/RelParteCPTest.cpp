/*
 * Checks the six reports of the RelParteCP windows line by line, on paper and in the on-screen
 * list. The fixture adds companies, suppliers, groups and titles to those of its base class, and
 * its roda method runs one choice through both outputs of the same window. The helpers after it
 * rebuild each expected line from column widths, so the tests compare whole texts, blanks
 * included. Other tests cover the checks before printing, the focus around the code box, the page
 * break and a PDF written without any window.
 */
#include "RelatoriosCP.h"
#include "TextoDoPdf.h"

#include "core/Session.h"
#include "payables/RelParteCP.h"
#include "platform/db/Database.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

using relatoriocp::corpo;
using relatoriocp::linhasDaPagina;
using relatoriocp::macrons;
using relatoriocp::titulos;
using relatoriocp::Tracos;
using relcp::Relatorio;

namespace {

// Two companies, two suppliers, two groups; open titles due on 10 and 11
// February, paid ones on 15 and 16 February.
class PorParte : public relatoriocp::Relatorios {
protected:
    void SetUp() override {
        // The base comes first: it prepares the fixture that the rows below are added to.
        Relatorios::SetUp();
        db::Database& banco = teste.banco();
        grava(banco, "Empresa", {{"Codigo", "002"}, {"Empresa", "Costa e Filhos"}, {"Abreviacao", "Costa"}});
        grava(banco, "Fornecedores", {{"Codigo", "00034"}, {"Fornecedor", "Oficina Norte SA"}, {"Fantasia", "Oficina Norte"}});
        grava(banco, "GrupoF", {{"Codigo", "0101"}, {"Descricao", "Pneus"}});
        grava(banco, "GrupoF", {{"Codigo", "0200"}, {"Descricao", "Oficina"}});
        // A third decimal that must be rounded for display: 100,005 is expected as 100,01.
        titulo("00001", {{"Valor", "100,005"}});
        titulo("00002", {{"Empresa", "002"}, {"DescEmpresa", "Costa"}, {"Fornecedor", "00034"},
                         {"DescFornecedor", "Oficina Norte"}, {"Data", "11/02/2026"}},
               "1.234.567,89");
        // Settled but given no payment date, so it belongs neither to the open reports nor to a
        // period of the paid ones.
        titulo("00003", {{"Baixado", "S"}});
        titulo("00004", {{"Data", "12/02/2026"}});
        titulo("00005", {{"Fornecedor", "00034"}, {"DescFornecedor", "Oficina Norte"}, {"Data", "11/02/2026"}}, "50,00");
        // Interest with four decimals shows whether totals add the stored or the displayed
        // amounts. Two such titles make 2,46 from 1,23 twice, whereas the stored values add up to
        // 2,469 and would show 2,47.
        pago("00011", "15/02/2026", "1,2345", "101,23", {{"SubGrupo", "0001"}, {"DescSubGrupo", "Dianteiros"}});
        pago("00012", "16/02/2026", "1,2345", "10,00",
             {{"Fornecedor", "00034"}, {"DescFornecedor", "Oficina Norte"}, {"SubGrupo", "0002"},
              {"DescSubGrupo", "Traseiros"}});
        // No interest at all: a null must print as 0,00 and add nothing. The amount is wider than
        // the ten-character column and must still appear whole.
        pago("00013", "15/02/2026", QVariant(), "1.500.000,00",
             {{"Empresa", "002"}, {"DescEmpresa", "Costa"}, {"Grupo", "0200"}, {"DescGrupo", "Oficina"},
              {"SubGrupo", "0001"}, {"DescSubGrupo", "Geral"}});
        // Paid on the 20th, outside the period of the 15th to the 16th that the listings ask for.
        pago("00014", "20/02/2026", "5,00", "5,00", {});
        // Paid in part, still open, and due after the open reports' period.
        titulo("00015", {{"Data", "12/02/2026"}, {"DataPagamento", "15/02/2026"}, {"ValorPago", "7,00"}});
    }

    // Writes the title as an open one first, then finds it again by its control number and settles
    // it. The interest is a QVariant so that a null can be stored.
    void pago(const char* ctrl, const char* dia, const QVariant& juros, const char* valor, Campos extra) {
        titulo(ctrl, extra);
        db::Recordset rs = teste.banco().openTable("ContaPagar");
        rs.setIndex("ContaPagar1");
        // The edit below changes the record the seek lands on, so the index has to be chosen first
        // and the title must already be written.
        rs.seek({QString(ctrl)});
        rs.edit();
        rs["Baixado"] = QVariant(QStringLiteral("S"));
        rs["DataPagamento"] = QVariant(QString(dia));
        rs["Juros"] = juros;
        rs["ValorPago"] = QVariant(QString(valor));
        rs.update();
    }

    // The one chosen, typed and confirmed as the user does.
    static void escolhe(RelParteCP& janela, const char* codigo) {
        janela.OptSelecionar->setChecked(true);
        janela.caixaDoCodigo->setFocus();
        janela.caixaDoCodigo->setText(codigo);
        // Moving to the period makes the code box lose the focus, which is what looks the code up
        // and formats it, turning "1" into 001.
        janela.TxtDataInicial->setFocus();
    }

    // Both bodies come without the page header. The header's lines are found in cabecalho, which
    // holds the whole first page as printed.
    struct Saida {
        QStringList papel;
        QStringList tela;
        QStringList cabecalho;
    };
    // The report printed and shown for the same choice.
    Saida roda(Relatorio relatorio, const char* codigo, const char* inicio, const char* fim) {
        RelParteCP janela(relatorio);
        abre(janela);
        Saida s;
        // Paper on the first pass, screen on the second. The choice is entered again for each, so
        // the second doesn't depend on what the first left in the window.
        for (int vez = 0; vez < 2; ++vez) {
            // A null code means all of them and leaves the window's own choice alone.
            if (codigo) escolhe(janela, codigo);
            periodo(janela, inicio, fim);
            if (vez == 1) {
                s.tela = tela(janela);
                break;
            }
            const std::optional<print::Document> impresso = papel(janela);
            // With nothing printed the result goes back empty and the screen is not tried, so the
            // comparison in the test fails rather than this helper.
            if (!impresso) return s;
            // Just the first page is kept, which is enough for the few titles of the fixture.
            s.papel = corpo(*impresso, 0);
            s.cabecalho = linhasDaPagina(*impresso, 0);
        }
        return s;
    }
};

// Texts each at its character column, counted from 1.
QString emColunas(std::initializer_list<std::pair<int, const char*>> itens) {
    QString linha;
    // Pads what is there up to the character before the column, then appends. With Ctrl at 1 and
    // Documento at 10, the four letters are padded to nine, so Documento starts at the tenth. The
    // items must come in ascending order, as padding never shortens a line.
    for (const auto& [coluna, texto] : itens) linha = linha.leftJustified(coluna - 1, u' ') + QString::fromUtf8(texto);
    return linha;
}

// The document number is expected to be the control number after "NF", set to the right of 15
// characters: NF00001 has eight blanks before it.
QString doc(const char* ctrl) { return ("NF" + QString(ctrl)).rightJustified(15); }

// A title line of the open reports: the other party in 30, the group on paper only.
QString aberto(const char* ctrl, const char* outro, const char* dia, const char* valor, bool papel) {
    // With an amount of up to ten characters the line is 119 long on paper and 95 on screen, the
    // length of the rule under the list. The difference is the group, 22 characters and two
    // blanks. A longer amount isn't cut, since padding doesn't truncate: 1.234.567,89 makes the
    // line two characters longer.
    return QString(ctrl) + "  " + doc(ctrl) + "  " + QString("Nota Fiscal").leftJustified(15) + "  " +
           QString(outro).leftJustified(30) + "  " + (papel ? QString("Pneus").leftJustified(22) + "  " : QString()) +
           dia + "  " + QString(valor).rightJustified(10);
}

QString totalAberto(int n, const char* valor, bool papel) {
    // The gap is 24 characters shorter on screen, the width of the group column that the list
    // lacks, so the total stays under the amounts.
    return titulos(n) + QString(papel ? 80 : 56, u' ') + "Valor Total: " + QString(valor).rightJustified(10);
}

// The paid reports differ in their column widths, so the caller gives the gap before each label
// and the width of both amounts.
QString totalPago(int n, const char* juros, const char* valor, int antesJuros, int antesValor, int largura) {
    return titulos(n) + QString(antesJuros, u' ') + "Juros Total: " + QString(juros).rightJustified(largura) +
           QString(antesValor, u' ') + "Valor Total: " + QString(valor).rightJustified(largura);
}

QString quantias(const char* juros, const char* valor, int largura) {
    return "  " + QString(juros).rightJustified(largura) + "  " + QString(valor).rightJustified(largura);
}

}  // namespace

// Open titles by company: a group per company with its totals, then the
// whole listing's; a million shown whole; settled and out-of-period titles
// left out. One company: the header names it on paper, the list before its
// first title.
TEST_F(PorParte, AbertosPorEmpresa) {
    // 00003 is settled, and 00004 and 00015 are due on the 12th, which leaves three titles. Silva
    // adds 100,01 and 50,00 to 150,01; with Costa's 1.234.567,89 the listing ends at 1.234.717,90.
    const Saida todas = roda(Relatorio::EmpresaAberto, nullptr, "10/02/2026", "11/02/2026");
    EXPECT_EQ(todas.papel,
              QStringList({"001  Silva", "", aberto("00001", "Pneus Sul", "10/02/2026", "100,01", true),
                           aberto("00005", "Oficina Norte", "11/02/2026", "50,00", true), "",
                           totalAberto(2, "150,01", true), Tracos, "002  Costa", "",
                           aberto("00002", "Oficina Norte", "11/02/2026", "1.234.567,89", true), "",
                           totalAberto(1, "1.234.567,89", true), Tracos, totalAberto(3, "1.234.717,90", true), Tracos}));
    EXPECT_TRUE(todas.cabecalho.contains("Relátorio de Títulos a Pagar por Empresa. 09:30:15"));
    // The headings are checked by column, so a shifted one fails even when its words are right.
    // Vencimento at 98 is where the date of a paper line starts.
    EXPECT_TRUE(todas.cabecalho.contains(emColunas({{1, "Ctrl"}, {10, "Documento"}, {28, "Tipo Doc"}, {50, "Fornecedor"},
                                                    {81, "Grupo"}, {98, "Vencimento"}, {113, "Valor"}})));
    EXPECT_EQ(todas.tela,
              QStringList({" »»»» 001  Silva", "", aberto("00001", "Pneus Sul", "10/02/2026", "100,01", false),
                           aberto("00005", "Oficina Norte", "11/02/2026", "50,00", false), "",
                           totalAberto(2, "150,01", false), macrons(95), " »»»» 002  Costa", "",
                           aberto("00002", "Oficina Norte", "11/02/2026", "1.234.567,89", false), "",
                           totalAberto(1, "1.234.567,89", false), macrons(95),
                           totalAberto(3, "1.234.717,90", false), macrons(95)}));

    // The code is typed as "1" and comes back as 001. With a single company its total closes the
    // report, and no second total for the whole listing follows.
    const Saida uma = roda(Relatorio::EmpresaAberto, "1", "10/02/2026", "11/02/2026");
    EXPECT_EQ(uma.papel, QStringList({aberto("00001", "Pneus Sul", "10/02/2026", "100,01", true),
                                      aberto("00005", "Oficina Norte", "11/02/2026", "50,00", true), "",
                                      totalAberto(2, "150,01", true), Tracos}));
    EXPECT_TRUE(uma.cabecalho.contains("Empresa..: 001 - Silva"));
    EXPECT_EQ(uma.tela, QStringList({" »»»» 001  Silva", "", aberto("00001", "Pneus Sul", "10/02/2026", "100,01", false),
                                     aberto("00005", "Oficina Norte", "11/02/2026", "50,00", false), "",
                                     totalAberto(2, "150,01", false), macrons(95)}));
}

// By supplier: the owing company in the title's column, the supplier in
// the headings and the header.
TEST_F(PorParte, AbertosPorFornecedor) {
    const Saida todos = roda(Relatorio::FornecedorAberto, nullptr, "10/02/2026", "11/02/2026");
    EXPECT_EQ(todos.papel,
              QStringList({"00012  Pneus Sul", "", aberto("00001", "Silva", "10/02/2026", "100,01", true), "",
                           totalAberto(1, "100,01", true), Tracos, "00034  Oficina Norte", "",
                           aberto("00002", "Costa", "11/02/2026", "1.234.567,89", true),
                           aberto("00005", "Silva", "11/02/2026", "50,00", true), "",
                           totalAberto(2, "1.234.617,89", true), Tracos, totalAberto(3, "1.234.717,90", true), Tracos}));
    // The typed 34 is shown in full in the header as 00034.
    const Saida um = roda(Relatorio::FornecedorAberto, "34", "10/02/2026", "11/02/2026");
    EXPECT_TRUE(um.cabecalho.contains("Fornecedor.: 00034 - Oficina Norte"));
    // The day comes from the fixed clock, and exactly 31 blanks separate it from the page number.
    // Asking for one match also shows that the line isn't repeated on the page.
    EXPECT_TRUE(um.cabecalho.filter(QRegularExpression("Data - 20/02/2026 {31}Folha: 1$")).size() == 1)
        << um.cabecalho.join('\n').toStdString();
    EXPECT_EQ(um.tela, QStringList({" »»»» 00034  Oficina Norte", "",
                                    aberto("00002", "Costa", "11/02/2026", "1.234.567,89", false),
                                    aberto("00005", "Silva", "11/02/2026", "50,00", false), "",
                                    totalAberto(2, "1.234.617,89", false), macrons(95)}));
}

// Paid by company and by supplier: the payment date chooses, the interest
// and the amount paid are summed as shown (1,2345 twice makes 2,46).
TEST_F(PorParte, PagosPorEmpresaEPorFornecedor) {
    // The due date is a constant here because none of the paid titles in the period is given one
    // of its own. Paper has the wider columns: 40 against 30 for the supplier, 13 against 10 for
    // each amount.
    const auto linhaEmpresa = [](const char* ctrl, const char* forn, const char* dia, const char* juros,
                                 const char* valor, bool papel) {
        return QString(ctrl) + "  " + doc(ctrl) + "  " + QString(forn).leftJustified(papel ? 40 : 30) +
               "  10/02/2026  " + dia + quantias(juros, valor, papel ? 13 : 10);
    };
    const Saida empresas = roda(Relatorio::EmpresaPago, nullptr, "15/02/2026", "16/02/2026");
    // 00011 and 00012 make 1,23 + 1,23 = 2,46 of interest and 101,23 + 10,00 = 111,23 paid.
    // Costa's 00013 brings no interest, so the last total changes in the amount alone:
    // 1.500.111,23.
    EXPECT_EQ(empresas.papel,
              QStringList({"001  Silva", "", linhaEmpresa("00011", "Pneus Sul", "15/02/2026", "1,23", "101,23", true),
                           linhaEmpresa("00012", "Oficina Norte", "16/02/2026", "1,23", "10,00", true), "",
                           totalPago(2, "2,46", "111,23", 25, 25, 13), Tracos, "002  Costa", "",
                           linhaEmpresa("00013", "Pneus Sul", "15/02/2026", "0,00", "1.500.000,00", true), "",
                           totalPago(1, "0,00", "1.500.000,00", 25, 25, 13), Tracos,
                           totalPago(3, "2,46", "1.500.111,23", 25, 25, 13), Tracos}));
    EXPECT_TRUE(empresas.cabecalho.contains("Relátorio de Títulos Pagos por Empresa. 09:30:15"));
    const Saida uma = roda(Relatorio::EmpresaPago, "1", "15/02/2026", "16/02/2026");
    EXPECT_EQ(uma.tela,
              QStringList({" »»»» 001  Silva", "", linhaEmpresa("00011", "Pneus Sul", "15/02/2026", "1,23", "101,23", false),
                           linhaEmpresa("00012", "Oficina Norte", "16/02/2026", "1,23", "10,00", false), "",
                           totalPago(2, "2,46", "111,23", 20, 20, 10), macrons(102)}));

    // The group is printed on paper only, so the screen ignores that argument and the list is 92
    // characters wide.
    const auto linhaFornecedor = [](const char* ctrl, const char* emp, const char* grupo, const char* dia,
                                    const char* juros, const char* valor, bool papel) {
        return QString(ctrl) + "  " + doc(ctrl) + "  " + QString(emp).leftJustified(papel ? 21 : 20) + "  " +
               (papel ? QString(grupo).leftJustified(20) + "  " : QString()) + "10/02/2026  " + dia +
               quantias(juros, valor, papel ? 12 : 10);
    };
    const Saida fornecedores = roda(Relatorio::FornecedorPago, nullptr, "15/02/2026", "16/02/2026");
    EXPECT_EQ(fornecedores.papel,
              QStringList({"00012  Pneus Sul", "",
                           linhaFornecedor("00011", "Silva", "Pneus", "15/02/2026", "1,23", "101,23", true),
                           linhaFornecedor("00013", "Costa", "Oficina", "15/02/2026", "0,00", "1.500.000,00", true), "",
                           totalPago(2, "1,23", "1.500.101,23", 27, 26, 12), Tracos, "00034  Oficina Norte", "",
                           linhaFornecedor("00012", "Silva", "Pneus", "16/02/2026", "1,23", "10,00", true), "",
                           totalPago(1, "1,23", "10,00", 27, 26, 12), Tracos,
                           totalPago(3, "2,46", "1.500.111,23", 27, 26, 12), Tracos}));
    // Fixes the length of a paper line as a number, apart from the helpers: 5, 15, 21, 20, 10, 10,
    // 12 and 12 characters with seven gaps of two make 119.
    EXPECT_EQ(fornecedores.papel[2].size(), 119);
    EXPECT_EQ(fornecedores.tela.mid(0, 3),
              QStringList({" »»»» 00012  Pneus Sul", "",
                           linhaFornecedor("00011", "Silva", "", "15/02/2026", "1,23", "101,23", false)}));
    // The last two lines hold the total of the whole listing and its rule. The groups between are
    // compared in full on paper.
    EXPECT_EQ(fornecedores.tela.mid(fornecedores.tela.size() - 2),
              QStringList({totalPago(3, "2,46", "1.500.111,23", 15, 15, 10), macrons(92)}));
}

// Paid by group: group and subgroup headings, totals at three levels; one
// group names itself on paper in the header, in the list above its first
// subgroup.
TEST_F(PorParte, PagosPorGrupo) {
    // On paper the company stands between the supplier and the dates; the screen leaves it out.
    // Lines come to 119 and 102 characters.
    const auto linha = [](const char* ctrl, const char* forn, const char* emp, const char* dia, const char* juros,
                          const char* valor, bool papel) {
        return QString(ctrl) + "  " + doc(ctrl) + "  " + QString(forn).leftJustified(30) + "  " +
               (papel ? QString(emp).leftJustified(15) + "  " : QString()) + "10/02/2026  " + dia +
               quantias(juros, valor, 10);
    };
    const auto total = [](int n, const char* juros, const char* valor, bool papel) {
        return totalPago(n, juros, valor, papel ? 29 : 20, papel ? 28 : 20, 10);
    };
    for (const bool papel : {true, false}) {
        SCOPED_TRACE(papel ? "paper" : "screen");
        const QString sep = papel ? Tracos : macrons(102);
        const Saida todos = roda(Relatorio::GrupoPago, nullptr, "15/02/2026", "16/02/2026");
        // Subgroup 0001 occurs in both groups under different names, so a subgroup has meaning
        // only within its group. Group 0101 closes with 111,23 after its two subgroups. Group 0200
        // has a single one, so the same total appears twice in a row, first for the subgroup and
        // then for the group, before the total of everything.
        EXPECT_EQ(papel ? todos.papel : todos.tela,
                  QStringList({" Grupo »»»»»» 0101 - Pneus", " SubGrupo »»» 0001 - Dianteiros", "",
                               linha("00011", "Pneus Sul", "Silva", "15/02/2026", "1,23", "101,23", papel), "",
                               total(1, "1,23", "101,23", papel), sep, " SubGrupo »»» 0002 - Traseiros", "",
                               linha("00012", "Oficina Norte", "Silva", "16/02/2026", "1,23", "10,00", papel), "",
                               total(1, "1,23", "10,00", papel), sep, total(2, "2,46", "111,23", papel), sep,
                               " Grupo »»»»»» 0200 - Oficina", " SubGrupo »»» 0001 - Geral", "",
                               linha("00013", "Pneus Sul", "Costa", "15/02/2026", "0,00", "1.500.000,00", papel), "",
                               total(1, "0,00", "1.500.000,00", papel), sep, total(1, "0,00", "1.500.000,00", papel), sep,
                               total(3, "2,46", "1.500.111,23", papel), sep}));
    }
    const Saida um = roda(Relatorio::GrupoPago, "101", "15/02/2026", "16/02/2026");
    EXPECT_TRUE(um.cabecalho.contains("Grupo.: 0101  Pneus"));
    EXPECT_EQ(um.papel.first(), " SubGrupo »»» 0001 - Dianteiros");
    // The group's own total is the end of the report, as with one company: nothing is added for
    // the whole listing.
    EXPECT_EQ(um.papel.mid(um.papel.size() - 2), QStringList({total(2, "2,46", "111,23", true), Tracos}));
    // The list has no page header to name the group, so it opens with the group heading and a rule
    // before the subgroup.
    EXPECT_EQ(um.tela.mid(0, 3),
              QStringList({" Grupo »»»»»» 0101 - Pneus", macrons(102), " SubGrupo »»» 0001 - Dianteiros"}));
}

// A title whose company or supplier is stored without its leading zeros
// ("1", "34") is listed for the one chosen as 001 or 00034, on paper and on
// screen, open or paid; the list of all of them heads it formatted.
TEST_F(PorParte, CodigoGuardadoSemZeros) {
    // The March dates keep these two apart from the other titles, so a listing for that day can be
    // filled by nothing else.
    titulo("00021", {{"Empresa", "1"}, {"Fornecedor", "34"}, {"Data", "01/03/2026"}});
    pago("00022", "02/03/2026", "0", "100,00", {{"Empresa", "2"}, {"DescEmpresa", "Costa"}, {"Fornecedor", "34"}});
    struct Caso {
        Relatorio relatorio;
        const char* codigo;
        const char* dia;
        const char* controle;
    };
    const Caso casos[] = {
        {Relatorio::EmpresaAberto, "1", "01/03/2026", "00021"},
        {Relatorio::FornecedorAberto, "34", "01/03/2026", "00021"},
        {Relatorio::EmpresaPago, "2", "02/03/2026", "00022"},
        {Relatorio::FornecedorPago, "34", "02/03/2026", "00022"},
    };
    const auto lista = [](const QStringList& linhas, const char* controle) {
        // A title line starts with its control number, which tells it from headings, totals and
        // rules.
        return std::any_of(linhas.begin(), linhas.end(), [&](const QString& l) { return l.startsWith(controle); });
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QString::number(int(c.relatorio)).toStdString());
        const Saida s = roda(c.relatorio, c.codigo, c.dia, c.dia);
        EXPECT_TRUE(lista(s.papel, c.controle)) << s.papel.join('\n').toStdString();
        EXPECT_TRUE(lista(s.tela, c.controle)) << s.tela.join('\n').toStdString();
    }
    const Saida todas = roda(Relatorio::EmpresaAberto, nullptr, "01/03/2026", "01/03/2026");
    // The title itself holds "1"; the heading must show the formatted 001.
    EXPECT_EQ(todas.papel.first(), "001  Silva");
}

// The checks of the print button, in order, with what each leaves.
TEST_F(PorParte, VerificacoesEmOrdem) {
    struct Caso {
        Relatorio relatorio;
        const char* codigo;  // nullptr: all of them
        const char* inicio;
        const char* fim;
        const char* mensagem;
        // These three are what the window holds after the message. They show which fields each
        // check clears and which it keeps for the user to correct.
        const char* restaCodigo;
        const char* restaInicial;
        const char* restaFinal;
    };
    // The second case lacks everything and is told of the code first, so the code is checked
    // before the dates. A missing code or initial date clears the whole period, and a missing or
    // earlier final date keeps the initial one. Of the last two, 00013 was paid on the 15th and
    // not the 16th, and Silva has no open title due on those days; both keep the code and clear
    // the period.
    const Caso casos[] = {
        {Relatorio::EmpresaAberto, "", "10/02/2026", "11/02/2026", "Atenção!!! Você deve selecionar uma empresa.", "",
         "__/__/____", "__/__/____"},
        {Relatorio::FornecedorPago, "", "__/__/____", "__/__/____", "Atenção!!! Você deve selecionar um fornecedor.", "",
         "__/__/____", "__/__/____"},
        {Relatorio::GrupoPago, "", "15/02/2026", "15/02/2026", "Atenção!!! Você deve selecionar um grupo.", "",
         "__/__/____", "__/__/____"},
        {Relatorio::EmpresaPago, "001", "__/__/____", "16/02/2026", "Atenção!!! Você deve preencher a Data Inicial de pagamento.",
         "001", "__/__/____", "__/__/____"},
        {Relatorio::EmpresaPago, nullptr, "15/02/2026", "__/__/____",
         "Atenção!!! Você deve preencher a Data Final de pagamento.", "", "15/02/2026", "__/__/____"},
        {Relatorio::GrupoPago, nullptr, "__/__/____", "16/02/2026",
         "Atenção!!! Você deve preencher a Data Inicial de vencimento.", "", "__/__/____", "__/__/____"},
        {Relatorio::FornecedorAberto, "00012", "11/02/2026", "10/02/2026",
         "A Data Final não deve ser menor que a Data Inicial.", "00012", "11/02/2026", "__/__/____"},
        {Relatorio::EmpresaPago, "002", "16/02/2026", "16/02/2026", "Não existe registros para este intervalo de datas.",
         "002", "__/__/____", "__/__/____"},
        {Relatorio::EmpresaAberto, "001", "15/02/2026", "16/02/2026", "Não existe registros para este intervalo de datas.",
         "001", "__/__/____", "__/__/____"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        RelParteCP janela(c.relatorio);
        abre(janela);
        if (c.codigo) {
            janela.OptSelecionar->setChecked(true);
            janela.caixaDoCodigo->setText(c.codigo);
        }
        periodo(janela, c.inicio, c.fim);
        const size_t antes = mesa.messages().size();
        print::PrinterDiversion impressora;
        janela.CmdImpressora_Click();
        // Exactly one message: the first check that fails ends the press, even when later ones
        // would fail too. It must hold before back() is read below.
        ASSERT_EQ(mesa.messages().size(), antes + 1);
        EXPECT_EQ(mesa.messages().back().text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(mesa.messages().back().style, 16);
        EXPECT_TRUE(impressora.printed().empty());
        EXPECT_EQ(janela.caixaDoCodigo->text(), c.restaCodigo);
        EXPECT_EQ(janela.TxtDataInicial->text(), c.restaInicial);
        EXPECT_EQ(janela.TxtDataFinal->text(), c.restaFinal);
    }
}

// How each window's code box answers: Enter with a code, leaving the box,
// and entering the period before a code was given.
TEST_F(PorParte, CaixaDoCodigoPorJanela) {
    // Enter confirms inside the box, Sai leaves it for the Vídeo button, and EntraNaData goes
    // straight to the period with the box still empty.
    enum class Acao { Enter, Sai, EntraNaData };
    struct Caso {
        Relatorio relatorio;
        Acao acao;
        const char* digitado;
        const char* foco;  // the control that holds the focus afterwards
        const char* codigo;
        const char* descricao;
        int mensagens;
    };
    // The windows don't behave alike. After a good code, leaving the box goes on to the period for
    // companies, but stays on the Vídeo button for suppliers and groups. Entering the period
    // without a code sends the user back in the open company report and both supplier ones, while
    // the paid company and group reports allow it. An unknown code does the same in each window
    // tried: one message, an emptied box and the focus on it.
    const Caso casos[] = {
        {Relatorio::EmpresaAberto, Acao::Enter, "1", "TxtDataInicial", "001", "Silva", 0},
        {Relatorio::EmpresaAberto, Acao::Enter, "9", "TxtEmpresa", "", "", 1},
        {Relatorio::EmpresaAberto, Acao::Sai, "2", "TxtDataInicial", "002", "Costa", 0},
        {Relatorio::EmpresaAberto, Acao::EntraNaData, "", "TxtEmpresa", "", "", 0},
        {Relatorio::FornecedorAberto, Acao::Enter, "12", "TxtDataInicial", "00012", "Pneus Sul", 0},
        {Relatorio::FornecedorAberto, Acao::Sai, "34", "CmdVideo", "00034", "Oficina Norte", 0},
        {Relatorio::FornecedorPago, Acao::Sai, "77", "TxtFornecedor", "", "", 1},
        {Relatorio::FornecedorPago, Acao::EntraNaData, "", "TxtFornecedor", "", "", 0},
        {Relatorio::EmpresaPago, Acao::Enter, "2", "TxtDataInicial", "002", "Costa", 0},
        {Relatorio::EmpresaPago, Acao::Enter, "9", "TxtEmpresa", "", "", 1},
        {Relatorio::EmpresaPago, Acao::Sai, "1", "TxtDataInicial", "001", "Silva", 0},
        {Relatorio::EmpresaPago, Acao::EntraNaData, "", "TxtDataInicial", "", "", 0},
        {Relatorio::GrupoPago, Acao::Enter, "200", "TxtDataInicial", "0200", "Oficina", 0},
        {Relatorio::GrupoPago, Acao::Enter, "999", "TxTGrupo", "", "", 1},
        {Relatorio::GrupoPago, Acao::Sai, "101", "CmdVideo", "0101", "Pneus", 0},
        {Relatorio::GrupoPago, Acao::EntraNaData, "", "TxtDataInicial", "", "", 0},
    };
    // Counts any lookup window that opens, and answers it so that the test can go on to report it.
    int pesquisas = 0;
    for (const char* pesquisa : {"PesquisaEmpresa", "PesquisaFornecedor", "PesquisaGrupoFA"})
        mesa.onModal(pesquisa, [&](ui::Form&) { ++pesquisas; });
    for (const Caso& c : casos) {
        RelParteCP janela(c.relatorio);
        abre(janela);
        SCOPED_TRACE(testing::Message() << janela.objectName().toStdString() << " " << int(c.acao) << " " << c.digitado);
        // The focus starts on the option, so that moving to the box is a real entry and the action
        // below a real exit.
        janela.OptSelecionar->setFocus();
        janela.OptSelecionar->setChecked(true);
        janela.caixaDoCodigo->setFocus();
        janela.caixaDoCodigo->setText(c.digitado);
        const size_t antes = mesa.messages().size();
        switch (c.acao) {
        case Acao::Enter: typing::press(Qt::Key_Return); break;
        case Acao::Sai: janela.CmdVideo->setFocus(); break;
        case Acao::EntraNaData: janela.TxtDataInicial->setFocus(); break;
        }
        // Stops before the pointer is used, in case no control holds the focus.
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.foco);
        EXPECT_EQ(janela.caixaDoCodigo->text(), c.codigo);
        EXPECT_EQ(janela.descricaoDoCodigo->text(), c.descricao);
        EXPECT_EQ(mesa.messages().size(), antes + size_t(c.mensagens));
    }
    EXPECT_EQ(pesquisas, 0) << "a refused code never opens the lookup";
}

// The page holds 68 titles under the eight header lines; a row that is not
// listed after them still breaks the page, and the closing lines go to the
// next one.
TEST_F(PorParte, PaginaCheiaEUmaLinhaNaoListada) {
    for (const bool depois : {false, true}) {
        SCOPED_TRACE(depois ? "a row of another company after them" : "nothing after them");
        db::Database& banco = teste.banco();
        // Removes the fixture's titles, and on the second pass those of the first, so that the
        // page holds exactly the rows written below.
        banco.execute("DELETE FROM ContaPagar");
        // Numbers run from 00001 to 00068. The temporary byte array lives until the call ends, so
        // the pointer into it stays valid for titulo.
        for (int i = 1; i <= 68; ++i) titulo(QString::number(i).rightJustified(5, u'0').toLatin1().constData());
        // The row is due in the period but belongs to company 002, so the report for 001 reads it
        // without listing it.
        if (depois) titulo("99999", {{"Empresa", "002"}});
        RelParteCP janela(Relatorio::EmpresaAberto);
        abre(janela);
        escolhe(janela, "1");
        periodo(janela, "10/02/2026", "10/02/2026");
        const std::optional<print::Document> impresso = papel(janela);
        ASSERT_TRUE(impresso);
        ASSERT_EQ(impresso->pageCount(), depois ? 2 : 1);
        const QStringList primeira = corpo(*impresso, 0);
        // Alone, the titles are followed by a blank line, the total and the rule, 71 lines in all.
        // With the extra row the page is closed by a rule straight after the titles, which makes
        // 69.
        EXPECT_EQ(primeira.size(), depois ? 68 + 1 : 68 + 3);
        EXPECT_EQ(primeira.last(), Tracos);
        if (!depois) continue;
        EXPECT_TRUE(linhasDaPagina(*impresso, 1).contains("Empresa..: 001 - Silva"));
        // The blank line, the total and the rule move to the second page as a whole. The total
        // still covers the first page: 68 titles of 100,00 make 6.800,00.
        EXPECT_EQ(corpo(*impresso, 1), QStringList({"", totalAberto(68, "6.800,00", true), Tracos}));
    }
}

// One report written to a real PDF file reads back with its lines.
TEST_F(PorParte, ArquivoPdf) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("pagos.pdf");
    {
        // The printer and the recordset live in this block alone, so both are gone before the file
        // is read back.
        print::Printer impressora(print::toPdf(arquivo));
        db::Recordset contas = teste.banco().openTable("ContaPagar");
        const relcp::Membro& m = relcp::membro(Relatorio::EmpresaPago);
        // No code is given, so titles of every company paid on the 15th and 16th are included.
        const relcp::Escolha escolha{QDate(2026, 2, 15), QDate(2026, 2, 16), std::nullopt, {}};
        relcp::NoPapel pagina(impressora, m, escolha);
        // Percorre walks the titles and hands them to the page, which writes to the printer. No
        // window takes part, so the choice is passed in ready made.
        relcp::Percorre(m, contas, escolha, pagina);
        // Ends the document, which has to come after the last line has been written and before the
        // file is read.
        impressora.endDoc();
    }
    const QString texto = TextoDoPdf(arquivo).join(u'\n');
    EXPECT_TRUE(texto.contains("Relátorio de Títulos Pagos por Empresa.")) << texto.toStdString();
    // The amount of 00013, the largest of the period, must survive whole in the text of the file.
    EXPECT_TRUE(texto.contains("1.500.000,00"));
    EXPECT_TRUE(texto.contains("Juros Total:"));
}
