/*
 * Exercises the maintenance reports by supplier, by average consumption, by vehicle and product,
 * and by product for one vehicle, from their selection windows to screen and paper. Tests store
 * notes and their items through the fixture, then either work the selection window or call Abre or
 * Imprime on the report window itself. Modal windows are handled by callbacks on the scripted
 * desktop, answers are queued ahead of the question, and print output is diverted, so all of these
 * must be set up before the call that needs them. Expected rows are built with fixed column widths
 * and compared whole.
 */
#include "BancoDeTeste.h"
#include "Impressao.h"
#include "Linhas.h"
#include "Listas.h"
#include "Typing.h"

#include "core/BancoDados.h"
#include "core/Session.h"
#include "core/VeiculoDaFicha.h"
#include "fleet/RelCManutP.h"
#include "fleet/RelCManutPV.h"
#include "fleet/RelManutF.h"
#include "fleet/RelManutFV.h"
#include "fleet/RelManutMedia.h"
#include "fleet/RelManutMediaV.h"
#include "fleet/RelManutVP.h"
#include "fleet/RelManutVPV.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/value/Clock.h"
#include "shell/VisRelatorio.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The rule between blocks, as wide as the 100-character rows built by the helpers below.
const QString Tracos(100, u'-');

// Pads on the right and also cuts longer text, which keeps the following columns in place.
QString esq(const QString& texto, int largura) { return texto.leftJustified(largura, u' ', true); }
// Pads on the left but never cuts, so an amount wider than its column would push the row out
// instead of losing digits.
QString dir(const QString& texto, int largura) { return texto.rightJustified(largura); }

class RelManut : public ::testing::Test {
protected:
    // The clock is fixed because printouts carry the date 10/03/2026 and the time 14:05:09. Two
    // plates start with K so that completion has a choice to make, and the vehicle names sort
    // differently from the plates: Mercedes, Scania, Volvo against ABC, KAX, KBC.
    void SetUp() override {
        Clock::fix(QDateTime(QDate(2026, 3, 10), QTime(14, 5, 9)));
        db::Database& banco = teste.banco();
        grava(banco, "Fornecedores", {{"Codigo", "00012"}, {"Fantasia", "Auto Pecas"}});
        grava(banco, "Fornecedores", {{"Codigo", "00013"}, {"Fantasia", "Borracharia Central"}});
        grava(banco, "Veiculo", {{"placa", "ABC1234"}, {"caminhao", "Volvo"}});
        grava(banco, "Veiculo", {{"placa", "KAX0001"}, {"caminhao", "Scania"}});
        grava(banco, "Veiculo", {{"placa", "KBC1234"}, {"caminhao", "Mercedes"}});
        grava(banco, "ProdutoM", {{"Codigo", "00000007"}, {"Descricao", "Oleo Motor"}});
        grava(banco, "ProdutoM", {{"Codigo", "00000008"}, {"Descricao", "Filtro"}});
    }
    // Gives the clock back to real time, so that later tests in the run don't inherit this one.
    void TearDown() override { Clock::release(); }

    // Stores a note's header. Amounts are text with a decimal comma, such as "20,5" or "1.000".
    // Without a last argument the reading is an invalid QVariant, which is how a note without
    // kilometres is made.
    void nota(const char* fornecedor, const QString& documento, const QDate& data, const char* placa, const char* total,
              const QVariant& km = {}) {
        grava(teste.banco(), "Manutencao",
              {{"Fornecedor", fornecedor}, {"Documento", documento}, {"Data", data}, {"Veiculo", placa},
               {"Total", total}, {"Kilometragem", km}, {"Tipo", "M"}});
    }
    // Stores one product line of a note. Supplier and document together tie it to its header, so
    // they must match a call to nota; the date and the vehicle come only from there.
    void item(const char* fornecedor, const QString& documento, const char* produto, const char* quantidade,
              const char* unitario, const char* total) {
        grava(teste.banco(), "ManutencaoItens",
              {{"Fornecedor", fornecedor}, {"Documento", documento}, {"Item", produto}, {"Quantidade", quantidade},
               {"ValorUnitario", unitario}, {"ValorTotal", total}});
    }

    // Declared before the desktop, so the database exists first and is destroyed last.
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

// The columns after the first part take 3 + 15 + 3 + 10 + 13 + 13 = 57 characters, so callers pass
// a part of 43: a plate, " - " and a name of 33, or a supplier code, " - " and a name of 35.
QString linhaDeNota(const QString& parte, const QString& documento, const QString& data, const QString& valor) {
    return parte + "   " + esq(documento, 15) + "   " + esq(data, 10) + QString(13, ' ') + dir(valor, 13);
}

// Also 100 characters, 7 + 6 + 67 + 7 + 13, with the sum under the amounts of the note rows.
QString totalDeNotas(const QString& notas, const QString& soma) {
    return "Notas: " + dir(notas, 6) + QString(67, ' ') + "Total: " + dir(soma, 13);
}

}  // namespace

// The supplier's notes of the period, by vehicle name (a plate not on file
// first), date and document; the totals add the totals as shown.
TEST_F(RelManut, TheSupplierReportListsItsNotesAndTotals) {
    // Notes dated on the first and the last day must be listed; E5 and F6 fall one day outside on
    // either side, and G7 belongs to another supplier. A1 is stored after B2 with the same vehicle
    // and date, so only sorting by document can put it first.
    nota("00012", "B2", QDate(2026, 1, 31), "ABC1234", "10");
    nota("00012", "A1", QDate(2026, 1, 31), "ABC1234", "20,5");
    nota("00012", "C3", QDate(2026, 1, 1), "KAX0001", "0,75");
    nota("00012", "D4", QDate(2026, 1, 15), "ZZZ9999", "1.000");
    nota("00012", "E5", QDate(2025, 12, 31), "ABC1234", "99");
    nota("00012", "F6", QDate(2026, 2, 1), "ABC1234", "99");
    nota("00013", "G7", QDate(2026, 1, 10), "ABC1234", "99");

    RelManutF janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    janela.TxtFornecedor->setText("12");
    // Keys go to the focused control, so the box needs the focus before Return is pressed. Return
    // fills the code with zeros to five digits, shows the supplier's name and moves on to the
    // start date.
    janela.TxtFornecedor->setFocus();
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtFornecedor->text(), "00012");
    EXPECT_EQ(janela.LblDescFornecedor->text(), "Auto Pecas");
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtDataInicial);
    janela.TxtDataInicial->setText("01/01/2026");
    janela.TxtDataFinal->setText("31/01/2026");

    QStringList tela;
    QString titulo, parte;
    mesa.onModal("RelManutFV", [&](ui::Form& f) {
        auto& v = dynamic_cast<RelManutFV&>(f);
        tela = listas::linhas(*v.LstDescricao);
        titulo = v.windowTitle();
        parte = v.LblDescFornecedor->text();
    });
    janela.CmdVideo_Click();
    EXPECT_EQ(titulo, QStringLiteral("Relatório de Notas de Manutenção por Fornecedor. Período de 01/01/2026 à 31/01/2026."));
    EXPECT_EQ(parte, "00012 - Auto Pecas");
    // ZZZ9999 has no vehicle record, so its name is empty and sorts before Scania and Volvo. The
    // sum is 1.000,00 + 0,75 + 20,50 + 10,00 = 1.031,25.
    const QStringList esperadas = {
        linhaDeNota("ZZZ9999 - " + esq("", 33), "D4", "15/01/2026", "1.000,00"),
        linhaDeNota("KAX0001 - " + esq("Scania", 33), "C3", "01/01/2026", "0,75"),
        linhaDeNota("ABC1234 - " + esq("Volvo", 33), "A1", "31/01/2026", "20,50"),
        linhaDeNota("ABC1234 - " + esq("Volvo", 33), "B2", "31/01/2026", "10,00"),
        Tracos,
        totalDeNotas("4", "1.031,25"),
        Tracos,
    };
    EXPECT_EQ(tela, esperadas);
    EXPECT_EQ(tela[0].size(), 100);
    // Every request that reached the search ends with the fields empty.
    EXPECT_TRUE(janela.TxtFornecedor->text().isEmpty());
    EXPECT_TRUE(janela.LblDescFornecedor->text().isEmpty());
    EXPECT_EQ(janela.TxtDataInicial->text(), "__/__/____");
    janela.unload();
}

// "&Vídeo" refuses in its order: the supplier, the two dates, their order,
// then a period with nothing of the supplier.
TEST_F(RelManut, TheSelectionRefusesInItsOrder) {
    // The only note in the period belongs to supplier 00013, so the last case shows that the
    // search looks at the supplier and not just at the dates.
    nota("00013", "G7", QDate(2026, 1, 10), "ABC1234", "99");
    RelManutF janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    // One attempt at the report: the three typed values, the message it must raise, and the
    // control that must have the focus afterwards.
    struct Caso {
        const char *fornecedor, *inicio, *fim, *mensagem;
        QWidget* foco;
    };
    const Caso casos[] = {
        {"", "01/01/2026", "31/01/2026", "Atenção!!! Você deve selecionar um fornecedor.", janela.TxtFornecedor},
        {"00012", "__/__/____", "31/01/2026", "Atenção!!! Você deve preencher a data inicial de processamento.",
         janela.TxtDataInicial},
        {"00012", "01/01/2026", "__/__/____", "Atenção!!! Você deve preencher a data final de processamento.",
         janela.TxtDataFinal},
        {"00012", "02/01/2026", "01/01/2026", "A data final não deve ser menor que a data inicial.", janela.TxtDataFinal},
        {"00012", "01/01/2026", "31/01/2026", "Não existe registros para este intervalo de datas.", janela.TxtFornecedor},
    };
    // All three boxes are rewritten on each pass, so what an earlier refusal emptied cannot cause
    // the next one.
    for (const Caso& c : casos) {
        janela.TxtFornecedor->setText(QString::fromLatin1(c.fornecedor));
        janela.TxtDataInicial->setText(QString::fromLatin1(c.inicio));
        janela.TxtDataFinal->setText(QString::fromLatin1(c.fim));
        janela.CmdVideo_Click();
        ASSERT_FALSE(mesa.messages().empty());
        EXPECT_EQ(mesa.messages().back().text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(mesa.messages().back().style, 16);
        // The focus goes to the box at fault; when nothing is found it goes back to the supplier,
        // the start of the selection.
        EXPECT_EQ(QApplication::focusWidget(), c.foco) << c.mensagem;
    }
    // The order refusal empties the final date only; the last one empties all.
    EXPECT_TRUE(janela.TxtFornecedor->text().isEmpty());
    EXPECT_EQ(janela.TxtDataFinal->text(), "__/__/____");
    janela.unload();
}

// A date typed with a two-digit year takes the century by the usual pivot;
// an impossible date is refused with a beep and emptied.
TEST_F(RelManut, TheDateBoxesCompleteAndRefuse) {
    RelManutF janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    janela.TxtFornecedor->setText("00012");
    struct Caso {
        const char *digitado, *mostrado;
    };
    // The same day with year 09 becomes 2009 and with year 30 becomes 1930, one case on each side
    // of the pivot. A full year is kept as typed, and 31 February has all its digits but is no
    // date, so the box goes blank.
    const Caso casos[] = {{"050309", "05/03/2009"}, {"050330", "05/03/1930"}, {"05032009", "05/03/2009"},
                          {"31022009", "__/__/____"}};
    for (const Caso& c : casos) {
        janela.TxtDataInicial->setFocus();
        typing::type(QString::fromLatin1(c.digitado));
        // Leaving the box is part of the test: its text is compared only once the focus has moved
        // on to the final date.
        janela.TxtDataFinal->setFocus();
        EXPECT_EQ(janela.TxtDataInicial->text(), QString::fromLatin1(c.mostrado)) << c.digitado;
    }
    // The impossible date is the last case, so its message is the newest one.
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/aaaa'."));
    EXPECT_GE(mesa.beeps(), 1);
    janela.unload();
}

// Printing from the selection window shows nothing and names the supplier
// as the screen does; the header carries the title, time, period, date and page.
TEST_F(RelManut, TheSupplierPrintoutFromTheSelection) {
    nota("00012", "A1", QDate(2026, 1, 31), "ABC1234", "20,5");
    RelManutF janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    janela.TxtFornecedor->setText("00012");
    janela.TxtDataInicial->setText("01/01/2026");
    janela.TxtDataFinal->setText("31/01/2026");
    // Must be alive before the button is used; it collects the finished document in place of a
    // printer.
    print::PrinterDiversion impressora;
    janela.CmdImpressora_Click();
    // Printing directly must not open the report window on the way.
    EXPECT_TRUE(mesa.modalWindows().isEmpty());
    ASSERT_EQ(impressora.printed().size(), 1u);
    const QStringList papel = impressora.printed()[0].texts(0);
    // The whole page is compared, so an extra or a moved text fails as well. The column titles are
    // separate texts, while a note's row is one.
    const QStringList esperado = {
        Sessao().MsgTitulo,
        QStringLiteral("Relatório de Notas de Manutenção por Fornecedor."),
        "Hora - 14:05:09",
        QStringLiteral("Período de 01/01/2026 a 31/01/2026."),
        "Data - 10/03/2026",
        "Folha:  1",
        Tracos,
        "Fornecedor: 00012 - Auto Pecas",
        Tracos,
        "Placa",
        QStringLiteral("Veículo"),
        "Documento",
        "Data",
        "Valor",
        Tracos,
        linhaDeNota("ABC1234 - " + esq("Volvo", 33), "A1", "31/01/2026", "20,50"),
        Tracos,
        totalDeNotas("1", "20,50"),
        Tracos,
    };
    EXPECT_EQ(papel, esperado);
    // After printing, the window is ready for another supplier.
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtFornecedor);
    janela.unload();
}

// A double click on a note asks, then opens the note's view on "RelManut.rpt"
// with the supplier and document quoted; the totals lines and a No do nothing.
TEST_F(RelManut, ANoteOpensItsView) {
    // The apostrophe in the document number is there for the selection formula, where it has to be
    // doubled or it would end the quoted value early.
    nota("00012", "O'1", QDate(2026, 1, 31), "ABC1234", "20,5");
    RelManutFV janela;
    QString titulo, arquivo, selecao;
    int vistas = 0;
    // Records what the viewer was given. The selection formula is optional, so an absent one is
    // read as empty and fails the comparison at the end instead of throwing.
    mesa.onModal("VisRelatorio", [&](ui::Form& f) {
        auto& v = static_cast<VisRelatorio&>(f);
        titulo = v.Title;
        arquivo = v.FileName;
        selecao = v.SelectionFormula.value_or(QString());
        ++vistas;
    });
    // Runs while Abre holds the report open, and the viewer opens from inside this callback in
    // turn, so both callbacks are registered before Abre is called.
    mesa.onModal("RelManutFV", [&](ui::Form&) {
        // One note makes four rows: the note in row 0, then a rule, the totals and a rule. Double
        // clicks on the last three must not even ask.
        for (int linha : {1, 2, 3}) {
            janela.LstDescricao->setCurrentRow(linha);
            janela.LstDescricao_DblClick();
        }
        EXPECT_TRUE(mesa.messages().empty());
        janela.LstDescricao->setCurrentRow(0);
        // The answer is queued before the double click, because the question is asked and answered
        // within that call.
        mesa.queueAnswer(ui::vbNo);
        janela.LstDescricao_DblClick();
        EXPECT_EQ(vistas, 0);
        mesa.queueAnswer(ui::vbYes);
        janela.LstDescricao_DblClick();
    });
    janela.Abre("00012", QDate(2026, 1, 1), QDate(2026, 1, 31));
    // Exactly two questions, one for the No and one for the Yes, both from the note's row.
    ASSERT_EQ(mesa.messages().size(), 2u);
    EXPECT_EQ(mesa.messages()[0].text, QStringLiteral("Atenção!!! Deseja visualizar a impressão da nota de manutenção?"));
    EXPECT_EQ(mesa.messages()[0].style, 36);
    EXPECT_EQ(vistas, 1);
    EXPECT_EQ(titulo, QStringLiteral("Visualização da Nota de Manutenção N.º O'1."));
    EXPECT_EQ(arquivo, PastaBancoDados() + "RelManut.rpt");
    EXPECT_EQ(selecao, "{ManutencaoItens.Fornecedor} = '00012' And {ManutencaoItens.Documento} = 'O''1'");
}

// The average consumption groups a product's notes: the kilometres between
// the lowest and highest reading, a unit's kilometres; a single note or a
// zero quantity leave nothing to divide.
TEST_F(RelManut, TheAverageConsumptionGroupsEachProduct) {
    // A second "Filtro" under another code shows that products are grouped by code, not by
    // description, and that equal descriptions are listed in code order.
    grava(teste.banco(), "ProdutoM", {{"Codigo", "00000009"}, {"Descricao", "Filtro"}});
    grava(teste.banco(), "ProdutoM", {{"Codigo", "00000010"}, {"Descricao", "Graxa"}});
    // Only N1 to N3 count. N3 has no reading and must not pull the lowest one down to zero. N4 is
    // a day too early and N5 is another vehicle's; their readings, 1000 and 90000, would show in
    // the kilometres if they were taken in.
    nota("00012", "N1", QDate(2026, 1, 1), "ABC1234", "0", 10000);
    nota("00012", "N2", QDate(2026, 1, 31), "ABC1234", "0", 15000);
    nota("00012", "N3", QDate(2026, 1, 20), "ABC1234", "0");
    nota("00012", "N4", QDate(2025, 12, 31), "ABC1234", "0", 1000);
    nota("00012", "N5", QDate(2026, 1, 20), "KAX0001", "0", 90000);
    // The third decimal shows the rounding: 10,006 counts as 10,01 in the product's value.
    item("00012", "N1", "00000007", "1", "10", "10,006");
    item("00012", "N2", "00000007", "1", "10", "10");
    item("00012", "N3", "00000007", "0,5", "10", "5");
    item("00012", "N4", "00000007", "9", "1", "9");
    item("00012", "N5", "00000007", "9", "1", "9");
    item("00012", "N2", "00000009", "2", "3", "6");
    item("00012", "N1", "00000008", "1", "4", "4");
    // A product in both notes but with no quantity: it has kilometres, yet nothing to divide them
    // by.
    item("00012", "N2", "00000010", "0", "0", "0");
    item("00012", "N1", "00000010", "0", "0", "0");

    RelManutMediaV janela;
    QStringList tela;
    QString parte;
    // The form passed in is the same window as janela, so its list can be read directly while it
    // is open.
    mesa.onModal("RelManutMediaV", [&](ui::Form& f) {
        tela = listas::linhas(*janela.LstDescricao);
        parte = janela.LblDescVeiculo->text();
        EXPECT_EQ(f.windowTitle(),
                  QStringLiteral("Relatório de Notas de Manutenção. Médias de Consumo no período de 01/01/2026 à 31/01/2026."));
    });
    janela.Abre("ABC1234", QDate(2026, 1, 1), QDate(2026, 1, 31));
    // Builds a product's row: code, name, quantity, value, kilometres and kilometres per unit, 100
    // characters in all.
    auto linha = [](const char* codigo, const char* nome, const char* q, const char* v, const char* km, const char* media) {
        return QString(codigo) + " - " + esq(nome, 30) + " " + dir(q, 13) + "  " + dir(v, 13) + "  " + dir(km, 13) + "  " +
               dir(media, 13);
    };
    // Oleo Motor: 1 + 1 + 0,5 = 2,500 units, 15000 - 10000 = 5.000 kilometres, and 5.000 / 2,5 =
    // 2.000,0000. Each Filtro is in a single note, so its distance and average are zero, while
    // Graxa has a distance but a blank average. The total is 4,00 + 6,00 + 0,00 + 25,01 = 35,01.
    const QStringList esperadas = {
        linha("00000008", "Filtro", "1,000", "4,00", "0", "0,0000"),
        linha("00000009", "Filtro", "2,000", "6,00", "0", "0,0000"),
        linha("00000010", "Graxa", "0,000", "0,00", "5.000", ""),
        linha("00000007", "Oleo Motor", "2,500", "25,01", "5.000", "2.000,0000"),
        Tracos,
        "Produtos: " + dir("4", 6) + QString(34, ' ') + "Total: " + dir("35,01", 13),
        Tracos,
    };
    EXPECT_EQ(tela, esperadas);
    EXPECT_EQ(parte, "ABC1234 - Volvo");
}

// The plate completes with the first plate on file that begins with what was
// typed; Backspace does not complete again; typed text is never a pattern,
// and a plate the program writes is left as it is.
TEST_F(RelManut, ThePlateCompletesAsItIsTyped) {
    RelManutMedia janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    janela.TxtVeiculo->setFocus();
    // The leading blank is dropped and the letter made upper case. Of the two plates in K, KAX0001
    // comes first.
    typing::type(" k");
    EXPECT_EQ(janela.TxtVeiculo->text(), "KAX0001");
    // The completed part stays selected, so the next key typed replaces it.
    EXPECT_EQ(janela.TxtVeiculo->selectedText(), "AX0001");
    // Deletes the selected ending and leaves just K; completing again here would make it
    // impossible to shorten the text.
    typing::press(Qt::Key_Backspace);
    EXPECT_EQ(janela.TxtVeiculo->text(), "K");
    // K and B together now match only KBC1234.
    typing::type("b");
    EXPECT_EQ(janela.TxtVeiculo->text(), "KBC1234");
    EXPECT_EQ(janela.TxtVeiculo->selectedText(), "C1234");
    janela.TxtVeiculo->clear();
    // In an SQL LIKE the percent sign would match any plate, so completing here would mean that
    // the typed text reached the search as a pattern.
    typing::type("%");
    EXPECT_EQ(janela.TxtVeiculo->text(), "%");
    // K completes when typed but not when set by code, which lets the program write a plate
    // without having it changed.
    janela.TxtVeiculo->setText("K");
    EXPECT_EQ(janela.TxtVeiculo->text(), "K");
    janela.TxtVeiculo->clear();
    EXPECT_TRUE(janela.LblDescVeiculo->text().isEmpty());
    // Typed in full and in lower case: each key replaces the selected ending, and the result is
    // still the plate on file, whose name Return then looks up.
    typing::type("kax0001");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.LblDescVeiculo->text(), "Scania");
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtDataInicial);
    janela.unload();
}

// Items by vehicle and product: a product subtotal closes each product
// group, a vehicle subtotal each vehicle, and all vehicles end with the
// grand total; one vehicle has none.
TEST_F(RelManut, TheVehicleAndProductReportHasThreeLevelsOfTotals) {
    // The notes' own totals are zero on purpose, since this report adds up the items. N1 carries
    // two products and so appears in two groups.
    nota("00012", "N1", QDate(2026, 1, 5), "ABC1234", "0");
    nota("00013", "N2", QDate(2026, 1, 6), "ABC1234", "0");
    nota("00012", "N3", QDate(2026, 1, 7), "KAX0001", "0");
    item("00012", "N1", "00000007", "1,2346", "1", "10,006");
    item("00013", "N2", "00000007", "1", "1", "5");
    item("00012", "N1", "00000008", "2", "1", "4");
    item("00012", "N3", "00000007", "3", "1", "7");

    // An item's row, 100 characters: 5 + 3 + 33 + 1 + 15 + 1 + 10 + 1 + 15 + 1 + 15.
    auto detalhe = [](const char* f, const char* nome, const char* doc, const char* data, const char* q, const char* v) {
        return esq(f, 5) + " - " + esq(nome, 33) + " " + esq(doc, 15) + " " + esq(data, 10) + " " + dir(q, 15) + " " + dir(v, 15);
    };
    // Serves all three levels of totals, whose labels have 15 characters each. The label is
    // decoded from UTF-8 because the accented letter takes two bytes, and counting it as two
    // characters would shift the columns.
    auto total = [](const char* rotulo, const char* n, const char* q, const char* v) {
        return QString::fromUtf8(rotulo) + dir(n, 6) + QString(41, ' ') + "Total: " + dir(q, 15) + " " + dir(v, 15);
    };
    // Filtro comes before Oleo Motor although its code is higher, so products go by description.
    // The quantity 1,2346 shows as 1,235 and gives 2,235 with the other note. The vehicle counts 3
    // items, not its 2 notes: 2,000 + 2,235 = 4,235 and 4,00 + 15,01 = 19,01.
    const QStringList volvo = {
        "ABC1234 - Volvo",
        "",
        "   00000008 - Filtro",
        "",
        detalhe("00012", "Auto Pecas", "N1", "05/01/2026", "2,000", "4,00"),
        "",
        total("Total Produto: ", "1", "2,000", "4,00"),
        Tracos,
        "   00000007 - Oleo Motor",
        "",
        detalhe("00012", "Auto Pecas", "N1", "05/01/2026", "1,235", "10,01"),
        detalhe("00013", "Borracharia Central", "N2", "06/01/2026", "1,000", "5,00"),
        "",
        total("Total Produto: ", "2", "2,235", "15,01"),
        Tracos,
        total("Total Veículo: ", "3", "4,235", "19,01"),
        Tracos,
    };
    struct Caso {
        const char* placa;
        QStringList esperadas;
    };
    // KAX0001 comes before ABC1234 because vehicles are ordered by name, Scania before Volvo.
    QStringList todos = QStringList{"KAX0001 - Scania", "", "   00000007 - Oleo Motor", "",
                                    detalhe("00012", "Auto Pecas", "N3", "07/01/2026", "3,000", "7,00"), "",
                                    total("Total Produto: ", "1", "3,000", "7,00"), Tracos,
                                    total("Total Veículo: ", "1", "3,000", "7,00"), Tracos} +
                        volvo;
    // The grand total adds the vehicles: 1 + 3 = 4 items, 3,000 + 4,235 = 7,235 and 7,00 + 19,01 =
    // 26,01.
    todos << total("Total Geral..: ", "4", "7,235", "26,01") << Tracos;
    // An empty plate asks for all vehicles; the empty second argument of Abre below does the same
    // for products.
    const Caso casos[] = {{"ABC1234", volvo}, {"", todos}};
    for (const Caso& c : casos) {
        // A new window for each case, so no rows remain from the one before.
        RelManutVPV janela;
        QStringList tela;
        mesa.onModal("RelManutVPV", [&](ui::Form&) { tela = listas::linhas(*janela.LstDescricao); });
        janela.Abre(c.placa, "", QDate(2026, 1, 1), QDate(2026, 1, 31));
        EXPECT_EQ(tela, c.esperadas) << c.placa;
    }
}

// The vehicle and product options ask for a code only while they say
// "Selecionar"; the product waits for the vehicle, the period for both.
TEST_F(RelManut, TheVehicleAndProductSelectionKeepsItsOrder) {
    // The single item belongs to ABC1234, so KAX0001 stays out of the printout even when all
    // vehicles are asked for.
    nota("00012", "N1", QDate(2026, 1, 5), "ABC1234", "0");
    item("00012", "N1", "00000007", "1", "1", "1");
    RelManutVP janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    EXPECT_EQ(QApplication::focusWidget(), janela.OptTodos);
    EXPECT_FALSE(janela.TxtVeiculo->isVisible());
    // Selecting these options is what makes the code boxes visible; the report opens on "all",
    // with both hidden.
    janela.OptSelecionar->setChecked(true);
    janela.OptSelecionar2->setChecked(true);
    EXPECT_TRUE(janela.TxtVeiculo->isVisible());
    EXPECT_TRUE(janela.TxtProduto->isVisible());
    // Both codes are missing at this point, and the vehicle is the one asked for first.
    janela.CmdVideo_Click();
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("Atenção!!! Você deve selecionar um veículo."));
    // Both pending: the start date passes the focus through the product to the vehicle.
    janela.TxtDataInicial->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtVeiculo);
    typing::type("abc1234");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.LblDescVeiculo->text(), "Volvo");
    // The focus stops at the product's option, not at its box, so the user can still choose all
    // products.
    EXPECT_EQ(QApplication::focusWidget(), janela.OptSelecionar2);
    janela.TxtProduto->setFocus();
    // The letter empties the box, including the 7 before it, so the digit has to be typed again.
    typing::type("7x");
    EXPECT_TRUE(janela.TxtProduto->text().isEmpty());
    typing::type("7");
    // The product code is filled with zeros to eight digits, and since nothing is pending any
    // more, the focus may rest on the start date.
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtProduto->text(), "00000007");
    EXPECT_EQ(janela.LblDescProduto->text(), "Oleo Motor");
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtDataInicial);
    // Back into the vehicle: the product and the period are typed again.
    janela.TxtDataInicial->setText("01/01/2026");
    // Merely giving the vehicle the focus discards what was chosen after it, because those choices
    // depend on the vehicle.
    janela.TxtVeiculo->setFocus();
    EXPECT_TRUE(janela.TxtProduto->text().isEmpty());
    EXPECT_EQ(janela.TxtDataInicial->text(), "__/__/____");
    // A hidden row keeps its plate, and the report covers all vehicles.
    janela.OptTodos->setChecked(true);
    EXPECT_FALSE(janela.TxtVeiculo->isVisible());
    EXPECT_EQ(janela.TxtVeiculo->text(), "ABC1234");
    // With both options on "all", no code is pending and the period can be filled in.
    janela.OptTodos2->setChecked(true);
    janela.TxtDataInicial->setText("01/01/2026");
    janela.TxtDataFinal->setText("31/01/2026");
    print::PrinterDiversion impressora;
    janela.CmdImpressora_Click();
    ASSERT_EQ(impressora.printed().size(), 1u);
    EXPECT_TRUE(impressora.printed()[0].texts(0).contains(QStringLiteral("Relatório de Notas de Manutenção por Veículo e Produto.")));
    // A plate left in the hidden box is not used as a filter, and a vehicle without items gets no
    // heading.
    EXPECT_TRUE(impressora.printed()[0].texts(0).contains("KAX0001 - Scania") == false);
    EXPECT_TRUE(impressora.printed()[0].texts(0).contains("ABC1234 - Volvo"));
    // The request leaves the window as it opened.
    EXPECT_TRUE(janela.OptTodos->isChecked());
    EXPECT_TRUE(janela.TxtVeiculo->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), janela.OptTodos);
    janela.unload();
}

// The notes of the ledger sheet's vehicle that hold the product: by
// supplier name, date and document, counted and summed; another vehicle's
// notes never show. The printed header names the vehicle and the product.
TEST_F(RelManut, TheProductConsultationOfTheLedgerVehicle) {
    // The notes are stored out of order on purpose: sorting by supplier name, then date, must give
    // N3, N2, N1. N4 holds the same product but belongs to another vehicle, and its 99 would stand
    // out in the sum.
    nota("00013", "N1", QDate(2026, 1, 5), "ABC1234", "0");
    nota("00012", "N2", QDate(2026, 1, 6), "ABC1234", "0");
    nota("00012", "N3", QDate(2026, 1, 4), "ABC1234", "0");
    nota("00012", "N4", QDate(2026, 1, 4), "KAX0001", "0");
    // The unit price and the stored total differ here, 10,006 against 10, to show which of them
    // the report uses.
    item("00013", "N1", "00000007", "1", "10,006", "10");
    item("00012", "N2", "00000007", "1", "5", "5");
    item("00012", "N3", "00000007", "1", "1,5", "1,5");
    item("00012", "N4", "00000007", "1", "99", "99");
    RelCManutP janela;
    // As the ledger sheet hands its vehicle to the window it opens by name.
    janela.setProperty("Veiculo", QVariant::fromValue(VeiculoDaFicha{"ABC1234", "Volvo"}));
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    janela.TxtProduto->setFocus();
    typing::type("7");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtProduto->text(), "00000007");
    EXPECT_EQ(janela.LblDescProduto->text(), "Oleo Motor");
    // There is no period to fill in, so Return on the product leads straight to the button.
    EXPECT_EQ(QApplication::focusWidget(), janela.CmdVideo);

    QStringList tela;
    mesa.onModal("RelCManutPV", [&](ui::Form& f) {
        auto& v = dynamic_cast<RelCManutPV&>(f);
        tela = listas::linhas(*v.LstDescricao);
        EXPECT_EQ(v.LblDescProduto->text(), "00000007 - Oleo Motor");
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Consulta em Notas de Manutenção por Produto."));
    });
    janela.CmdVideo_Click();
    // The last note shows 10,01, the rounded unit price for its quantity of 1, and not the stored
    // total of 10. The sum is 1,50 + 5,00 + 10,01 = 16,51.
    const QStringList esperadas = {
        linhaDeNota("00012 - " + esq("Auto Pecas", 35), "N3", "04/01/2026", "1,50"),
        linhaDeNota("00012 - " + esq("Auto Pecas", 35), "N2", "06/01/2026", "5,00"),
        linhaDeNota("00013 - " + esq("Borracharia Central", 35), "N1", "05/01/2026", "10,01"),
        Tracos,
        totalDeNotas("3", "16,51"),
        Tracos,
    };
    EXPECT_EQ(tela, esperadas);
    EXPECT_TRUE(janela.TxtProduto->text().isEmpty());

    // The screen request emptied the box, so the product is set again before printing.
    janela.TxtProduto->setText("00000007");
    print::PrinterDiversion impressora;
    janela.CmdImpressora_Click();
    ASSERT_EQ(impressora.printed().size(), 1u);
    const QStringList papel = impressora.printed()[0].texts(0);
    // Unlike the supplier's printout, this one carries the date and the time in a single text.
    const QStringList cabecalho = {
        Sessao().MsgTitulo,
        QStringLiteral("Consulta em Notas de Manutenção por Produto."),
        "Data - 10/03/2026 14:05:09",
        "Folha: 1",
        Tracos,
        QStringLiteral("Veículo: ABC1234  - Volvo"),
        "Produto: 00000007 - Oleo Motor",
        Tracos,
        "Fornecedor",
        "Documento",
        "Data",
        "Valor",
        Tracos,
    };
    EXPECT_EQ(papel.mid(0, cabecalho.size()), cabecalho);
    // What follows the header on paper must equal the screen's rows, rules and totals included.
    EXPECT_EQ(papel.mid(cabecalho.size()), esperadas);

    // A product no note holds: the message, and the box empty again.
    grava(teste.banco(), "ProdutoM", {{"Codigo", "00000099"}, {"Descricao", "Nunca"}});
    janela.TxtProduto->setText("00000099");
    janela.CmdVideo_Click();
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("Não existe registros para este intervalo de datas."));
    EXPECT_TRUE(janela.TxtProduto->text().isEmpty());
    janela.unload();
}

// A printout longer than a page ends each full page with "--->>>" and
// repeats the header with the next page number; written once as a real PDF.
TEST_F(RelManut, ALongPrintoutBreaksItsPagesAndWritesAPdf) {
    // Ninety notes of one supplier are more rows than a page holds. The documents run from 1000 to
    // 1089, all of four digits.
    for (int i = 0; i < 90; ++i) nota("00012", QString::number(1000 + i), QDate(2026, 1, 5), "ABC1234", "1");
    RelManutFV janela;
    {
        // The block ends this diversion before the next one is created, so the two are never
        // active together.
        print::PrinterDiversion impressora;
        // Printing works on a report window that was never shown.
        janela.Imprime("00012", QDate(2026, 1, 1), QDate(2026, 1, 31));
        ASSERT_EQ(impressora.printed().size(), 1u);
        const print::Document& papel = impressora.printed()[0];
        ASSERT_GE(papel.pageCount(), 2);
        // 97 dashes and the three signs make the same 100 characters as the plain rule, which
        // closes the last page instead.
        EXPECT_EQ(papel.texts(0).last(), QString(97, '-') + ">>>");
        EXPECT_TRUE(papel.texts(1).contains("Folha:  2"));
        EXPECT_EQ(papel.texts(1).first(), Sessao().MsgTitulo);
        EXPECT_EQ(papel.texts(papel.pageCount() - 1).last(), Tracos);
    }
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("notas.pdf");
    {
        // With no printer available, Imprime asks for a file name and writes a PDF there. The name
        // is queued first because the question comes up inside the call.
        print::PrinterDiversion semImpressora(print::PrinterDiversion::Printers::None);
        mesa.queueFileName(pdf);
        janela.Imprime("00012", QDate(2026, 1, 1), QDate(2026, 1, 31));
    }
    // The file is read only after the diversion's block has ended; its first five bytes identify
    // it as a PDF.
    QFile documento(pdf);
    ASSERT_TRUE(documento.open(QIODevice::ReadOnly));
    EXPECT_EQ(documento.read(5), "%PDF-");
}
