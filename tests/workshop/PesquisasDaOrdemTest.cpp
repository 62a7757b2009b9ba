/*
 * Opens the vehicle, product and service order lookups over a test database and checks the lines
 * they list, the order of those lines and the code they hand back. Rows are stored first, since a
 * window reads them as it opens; abre then shows the window, and clicks, keys or direct calls
 * drive it. The chosen code comes back through the shared Sessao(), so a test that opens several
 * windows clears the field in between. The order lookup also depends on the date, fixed through
 * Clock, and its busy tests hold the database file for the length of a block while mesa records
 * the messages said.
 */
#include "ArquivoPresoContado.h"
#include "BancoDeTeste.h"
#include "Clique.h"
#include "Disposicao.h"
#include "Linhas.h"
#include "Listas.h"
#include "Typing.h"

#include "core/Session.h"
#include "platform/db/Transaction.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"
#include "workshop/PesquisaOS.h"
#include "workshop/PesquisaProdutoSaida.h"
#include "workshop/PesquisaVeiculo.h"

#include <QDateTime>

#include <functional>

#include <gtest/gtest.h>

namespace {

using listas::pad;

// The lookups open over a database that another day's work filled.
class Pesquisas : public ::testing::Test {
protected:
    // Released here for the whole family of fixtures, so a clock fixed by a derived SetUp does not
    // reach the next test.
    void TearDown() override { Clock::release(); }
    template <typename Janela>
    void abre(Janela& janela) {
        // Shown modeless, so the call returns and the test can go on driving the window.
        janela.showModeless();
        // The keys pressed later go to the focused widget, so the window has to be active first. A
        // failed ASSERT returns from abre alone; the calling test runs on.
        ASSERT_TRUE(typing::showActive(janela));
    }

    // Declared before mesa, so the database is destroyed after it.
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

// ---- vehicles -------------------------------------------------------------

class Veiculos : public Pesquisas {
protected:
    void SetUp() override {
        // By plate AAA1111 comes first, by name SCANIA 113 does, so the two orders are opposite
        // and the same row index tells which one is in use. The plates are stored in descending
        // order, so a list left as inserted would not pass for one sorted by plate.
        for (const auto& [placa, nome] : {std::pair{"KPL4021", "SCANIA 113"}, std::pair{"AAA1111", "VOLVO FH"}})
            grava(teste.banco(), "Veiculo", {{"placa", placa}, {"caminhao", nome}});
    }
};

// The plate is taken from whichever end of the line holds it: at the start when listing by plate,
// after the name when listing by name. One click is enough to store it in the session; the double
// click also closes the window.
TEST_F(Veiculos, ListsByPlateOrByNameAndEitherLineHandsBackThePlate) {
    PesquisaVeiculo janela;
    abre(janela);
    // In plate order the whole line is padded to 50 characters; in name order the name alone is
    // padded to 40 and the plate follows it unpadded.
    EXPECT_EQ(listas::linhas(*janela.Lista),
              (QStringList{pad("AAA1111 | VOLVO FH", 50), pad("KPL4021 | SCANIA 113", 50)}));
    listas::clica(*janela.Lista, 1);
    EXPECT_EQ(Sessao().CodigoSelecionadoVeiculo, "KPL4021");

    // Checking the option lists anew at once. Row 1, which was KPL4021 a moment ago, is now
    // AAA1111.
    janela.OptProprietario->setChecked(true);
    EXPECT_EQ(listas::linhas(*janela.Lista),
              (QStringList{pad("SCANIA 113", 40) + " | KPL4021", pad("VOLVO FH", 40) + " | AAA1111"}));
    listas::clicaDuasVezes(*janela.Lista, 1);
    EXPECT_EQ(Sessao().CodigoSelecionadoVeiculo, "AAA1111");
    EXPECT_FALSE(janela.isVisible());
}

// The plate can also come from the keyboard. Moving through the list already chooses, so Esc
// closes the window with the line reached, while Return in the edit box hands back what was typed.
TEST_F(Veiculos, ThePlateOfTheLastLineReachedOrTypedIsHandedBack) {
    struct Caso {
        const char* nome;
        bool porNome;
        const char* digitado;  // nullptr: the arrow keys, then Esc
        const char* placa;
    } casos[] = {
        {"arrows by plate", false, nullptr, "KPL4021"},
        {"arrows by name", true, nullptr, "AAA1111"},
        {"a plate typed", false, "XYZ9876 and more", "XYZ9876"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The session outlives the window of the previous round; without the clearing, its plate
        // could pass for this round's result.
        Sessao().CodigoSelecionadoVeiculo.clear();
        PesquisaVeiculo janela;
        abre(janela);
        if (c.porNome) janela.OptProprietario->setChecked(true);
        if (c.digitado) {
            janela.Edicao->setFocus();
            // Only the first seven characters come back, XYZ9876 out of "XYZ9876 and more", and
            // they do so although no such vehicle is stored.
            janela.Edicao->setText(c.digitado);
            typing::press(Qt::Key_Return);
        } else {
            janela.Lista->setFocus();
            // Two presses end on the second of the two lines: KPL4021 by plate, AAA1111 by name.
            typing::press(Qt::Key_Down);
            typing::press(Qt::Key_Down);
            typing::press(Qt::Key_Escape);
        }
        EXPECT_FALSE(janela.isVisible());
        EXPECT_EQ(Sessao().CodigoSelecionadoVeiculo, c.placa);
    }
}

// ---- products for sale ----------------------------------------------------

TEST_F(Pesquisas, TheProductLookupListsThePricedProductsThatAreNoKits) {
    // Five codes cover the cases: 10 and 12 have a product and a price and are listed, 11 has no
    // price, 13 is marked Sistema, and 99 has a price but no product. Parafuso is stored before
    // Anel, so the expected list also shows the sorting by name.
    db::Database& banco = teste.banco();
    grava(banco, "Produto", {{"Codigo", "00000012"}, {"Produto", "Parafuso 12"}, {"DescMarca", "Ciser"},
                             {"DescEmbalagem", "Caixa com cem unidades"}, {"Sistema", false}});
    grava(banco, "Produto", {{"Codigo", "00000010"}, {"Produto", "Anel"}, {"Sistema", false}});
    grava(banco, "Produto", {{"Codigo", "00000011"}, {"Produto", "Bucha sem preço"}, {"Sistema", false}});
    grava(banco, "Produto", {{"Codigo", "00000013"}, {"Produto", "Kit freio"}, {"Sistema", true}});
    for (const char* codigo : {"00000012", "00000010", "00000013", "00000099"})
        grava(banco, "TabelaPreco", {{"Codigo", codigo}, {"ValorUnitario", "1"}});

    PesquisaProdutoSaida janela;
    abre(janela);
    // The code of eight digits is widened to thirteen with zeros, 00000010 becoming 0000000000010.
    // Brand and packing take 15 characters: blanks where the product has none, and "Caixa com cem
    // unidades" cut to "Caixa com cem u".
    EXPECT_EQ(listas::linhas(*janela.Lista),
              (QStringList{pad("Anel", 40) + " | 0000000000010 | " + pad("", 15) + " | " + pad("", 15),
                           pad("Parafuso 12", 40) + " | 0000000000012 | " + pad("Ciser", 15) + " | Caixa com cem u"}));
    // A line clicked is chosen even when the window is left by its button.
    listas::clica(*janela.Lista, 1);
    EXPECT_EQ(Sessao().CodigoSelecionadoProduto, "0000000000012");
    janela.Image1_Click();
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(Sessao().CodigoSelecionadoProduto, "0000000000012");

    // Emptied so that the second window starts with nothing chosen. Esc with no line clicked or
    // reached must leave it that way.
    Sessao().CodigoSelecionadoProduto.clear();
    PesquisaProdutoSaida outra;
    abre(outra);
    typing::press(Qt::Key_Escape);
    EXPECT_FALSE(outra.isVisible());
    EXPECT_TRUE(Sessao().CodigoSelecionadoProduto.isEmpty());
}

// ---- service orders -------------------------------------------------------

class PesquisaDeOrdens : public Pesquisas {
protected:
    // The fixed day makes December 2026 the current month and 2027 the last year offered. The
    // customers' names sort against their codes, Ana being 0002 and Zeca 0001, so sorting by code
    // would give a different list.
    void SetUp() override {
        Clock::fix(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
        grava(teste.banco(), "Clientes", {{"Codigo", "0001"}, {"Nome", "Zeca Fretes"}});
        grava(teste.banco(), "Clientes", {{"Codigo", "0002"}, {"Nome", "Ana Cargas"}});
    }
    // The total is a QVariant so that a test can store an order with a null one.
    void ordem(const char* codigo, QDate data, const char* cliente, const char* placa, QVariant total,
               const char* finalizado) {
        grava(teste.banco(), "OrdemServico",
              {{"Codigo", codigo}, {"Data", data}, {"Cliente", cliente}, {"Veiculo", placa}, {"Total", total},
               {"Finalizado", finalizado}});
    }
    // Builds the line expected from the window, column by column: 6 for the number, 10 for the
    // date, 47 for the customer, 7 for the plate, 15 for the value set to the right and 1 for the
    // flag. With the gaps of 2, 2, 2, 2 and 4 that makes 98 characters.
    static QString linha(const char* codigo, const char* data, const char* cliente, const char* placa,
                         const char* valor, const char* finalizado) {
        return QString::fromUtf8(codigo) + "  " + data + "  " + pad(QString::fromUtf8(cliente), 47) + "  " +
               pad(placa, 7) + "  " + QString::fromUtf8(valor).rightJustified(15) + "    " + finalizado;
    }
    // The filter is not an argument of ListaOrdens, so it has to be set before the call. Index 0
    // lists the open orders, 1 the finished ones and 2 both.
    void mostra(PesquisaOS& janela, int mes, int ano, int filtro = 0) {
        janela.CmbFiltro->setCurrentIndex(filtro);
        janela.ListaOrdens(mes, ano);
    }
    // Read from the two combo boxes, so it tells the period the window shows, not the one asked
    // for.
    static QString mesAno(const PesquisaOS& janela) {
        return janela.CmbMes->currentText() + "/" + janela.CmbAno->currentText();
    }
};

// The orders are stored out of sequence and with values that separate the sort keys: day
// descending, then customer name, then number. The two last ones test the edges of the month, 1
// April falling outside it and 31 March inside but finished.
TEST_F(PesquisaDeOrdens, OneMonthsOrdersNewestDayFirstThenByCustomerAndNumber) {
    ordem("000003", QDate(2026, 3, 9), "0001", "KPL4021", "1234567,5", "N");
    // The null total must be listed as 0,00, not as a blank.
    ordem("000001", QDate(2026, 3, 10), "0001", "AAA1111", QVariant(), "N");
    ordem("000004", QDate(2026, 3, 9), "0002", "BBB2222", "10", "N");
    ordem("000002", QDate(2026, 3, 9), "0001", "CCC3333", "20", "N");
    ordem("000005", QDate(2026, 3, 9), "0009", "DDD4444", "30", "N");
    ordem("000006", QDate(2026, 4, 1), "0001", "EEE5555", "40", "N");
    ordem("000007", QDate(2026, 3, 31), "0001", "FFF6666", "50", "S");

    PesquisaOS janela;
    abre(janela);
    mostra(janela, 3, 2026);
    const QStringList esperadas{
        linha("000001", "10/03/2026", "0001 - Zeca Fretes", "AAA1111", "0,00", "N"),
        // A customer missing from the registry sorts first, with no name.
        linha("000005", "09/03/2026", "0009 - ", "DDD4444", "30,00", "N"),
        linha("000004", "09/03/2026", "0002 - Ana Cargas", "BBB2222", "10,00", "N"),
        linha("000002", "09/03/2026", "0001 - Zeca Fretes", "CCC3333", "20,00", "N"),
        linha("000003", "09/03/2026", "0001 - Zeca Fretes", "KPL4021", "1.234.567,50", "N"),
    };
    EXPECT_EQ(listas::linhas(*janela.LstDados), esperadas);
    EXPECT_EQ(esperadas.first().size(), 98);
    EXPECT_EQ(janela.LblOrdens->text(), "5 ordens de serviços");
    EXPECT_EQ(janela.Mensagem->text(), "Listagem das ordens de serviço de Março de 2026.");

    // The finished order of 31 March joins the five open ones, making six; with filter 1 it stands
    // alone and the caption turns to the singular.
    mostra(janela, 3, 2026, 2);
    EXPECT_EQ(janela.LstDados->count(), 6);
    EXPECT_TRUE(listas::linhas(*janela.LstDados).contains(
        linha("000007", "31/03/2026", "0001 - Zeca Fretes", "FFF6666", "50,00", "S")));
    mostra(janela, 3, 2026, 1);
    EXPECT_EQ(janela.LstDados->count(), 1);
    EXPECT_EQ(janela.LblOrdens->text(), "1 ordem de serviço");
    // The filter goes back to the open orders by default, but May has no order under any filter.
    mostra(janela, 5, 2026);
    EXPECT_EQ(janela.LstDados->count(), 0);
    EXPECT_EQ(janela.LblOrdens->text(), "nenhuma ordem de serviço");
}

// Opening alone lists the period, with no call to ListaOrdens from the test. Of the two December
// orders only the open one appears, and Return takes it at once because the focus is already on
// the list.
TEST_F(PesquisaDeOrdens, OpensOnTheCurrentMonthsOpenOrdersAndEnterHandsBackTheNumber) {
    ordem("000010", QDate(2026, 12, 1), "0001", "AAA1111", "10", "N");
    ordem("000011", QDate(2026, 12, 2), "0001", "AAA1111", "10", "S");
    PesquisaOS janela;
    abre(janela);
    EXPECT_EQ(mesAno(janela), "Dezembro/2026");
    EXPECT_EQ(janela.CmbFiltro->currentText(), "Ordens de serviço em aberto");
    EXPECT_EQ(janela.CmbAno->itemText(0), "1990");
    // The last year offered is the fixed current year plus one.
    EXPECT_EQ(janela.CmbAno->itemText(janela.CmbAno->count() - 1), "2027");
    ASSERT_EQ(janela.LstDados->count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), janela.LstDados);
    // A click alone chooses nothing.
    listas::clica(*janela.LstDados, 0);
    // In the vehicle and product lookups a single click does store the code; here it takes the
    // key.
    EXPECT_TRUE(Sessao().CodigoSelecionadoOS.isEmpty());
    typing::press(Qt::Key_Return);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(Sessao().CodigoSelecionadoOS, "000010");
}

// Ten thousand orders bring the thousands separator into the caption, which must still fit its
// label.
TEST_F(PesquisaDeOrdens, TheWidestCountShowsWholeInsideTheWindow) {
    {
        // One transaction spares a commit for each of the 10,000 inserts. The block ends before
        // the window opens, so the rows are committed when it reads them.
        db::Transaction escrita(teste.banco());
        // The day 1 + n % 28 stays between 1 and 28, so each date is valid and falls in the
        // current month: n = 27 gives the 28th and n = 28 the 1st.
        for (int n = 1; n <= 10000; ++n)
            ordem(qPrintable(QString::number(n).rightJustified(6, '0')), QDate(2026, 12, 1 + n % 28), "0001",
                  "AAA1111", "10", "N");
        escrita.commit();
    }
    PesquisaOS janela;
    abre(janela);
    EXPECT_EQ(janela.LblOrdens->text(), "10.000 ordens de serviços");
    EXPECT_TRUE(DisposicaoSemFalhas(janela));
}

// With no line to take a number from, Return must still close the window and leave the session's
// field empty.
TEST_F(PesquisaDeOrdens, EnterOnAnEmptyListClosesWithNothingChosen) {
    PesquisaOS janela;
    abre(janela);
    EXPECT_EQ(janela.LblOrdens->text(), "nenhuma ordem de serviço");
    typing::press(Qt::Key_Return);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_TRUE(Sessao().CodigoSelecionadoOS.isEmpty());
}

// The years form a ring from 1990 to 2027. A month step past either end moves the year as well,
// while a year step wraps and keeps the month.
TEST_F(PesquisaDeOrdens, TheButtonsAndKeysStepMonthsAndYearsAndWrapAtBothEnds) {
    // One open order at each end of the ring. A case that lands on December 2027 or January 1990
    // must count 1, which shows that the list was read again and not just the combo boxes moved.
    ordem("000020", QDate(2027, 12, 5), "0001", "AAA1111", "10", "N");
    ordem("000021", QDate(1990, 1, 5), "0001", "AAA1111", "10", "N");
    // The two cases "with no year" start outside the list, at 1985 and 2100: stepping back then
    // enters at the last year, 2027, and stepping forward at the first, 1990.
    struct Caso {
        const char* nome;
        int mes, ano;
        void (PesquisaOS::*botao)();
        const char* depois;
        int ordens;
    } casos[] = {
        {"previous month", 3, 2026, &PesquisaOS::CmdAM_Click, "Fevereiro/2026", 0},
        {"next month", 3, 2026, &PesquisaOS::CmdPM_Click, "Abril/2026", 0},
        {"previous month from January 1990", 1, 1990, &PesquisaOS::CmdAM_Click, "Dezembro/2027", 1},
        {"next month from the last December", 12, 2027, &PesquisaOS::CmdPM_Click, "Janeiro/1990", 1},
        {"previous year from 1990", 1, 1990, &PesquisaOS::CmdAA_Click, "Janeiro/2027", 0},
        {"next year from the last", 12, 2027, &PesquisaOS::CmdPA_Click, "Dezembro/1990", 0},
        {"previous year with no year", 12, 1985, &PesquisaOS::CmdAA_Click, "Dezembro/2027", 1},
        {"next year with no year", 1, 2100, &PesquisaOS::CmdPA_Click, "Janeiro/1990", 1},
        {"current month", 1, 1990, &PesquisaOS::CmdCur_Click, "Dezembro/2026", 0},
    };
    PesquisaOS janela;
    abre(janela);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        mostra(janela, c.mes, c.ano);
        (janela.*c.botao)();
        EXPECT_EQ(mesAno(janela), c.depois);
        EXPECT_EQ(janela.LstDados->count(), c.ordens);
        // A step hands the focus back to the list, so the keys keep working after a button.
        EXPECT_EQ(QApplication::focusWidget(), janela.LstDados);
    }
    // A year outside the list shows none selected and lists nothing of it.
    mostra(janela, 12, 1985);
    EXPECT_EQ(janela.CmbAno->currentIndex(), -1);
    EXPECT_EQ(janela.CmbMes->currentText(), "Dezembro");

    // Ctrl with an arrow steps the month and Ctrl+Alt the year; Left and Up go back, Down and
    // Right forward. Shift+Left is there to show that another modifier leaves March 2026 alone.
    struct Tecla {
        Qt::KeyboardModifiers modificadores;
        Qt::Key tecla;
        const char* depois;
    } teclas[] = {
        {Qt::ControlModifier, Qt::Key_Left, "Fevereiro/2026"},
        {Qt::ControlModifier, Qt::Key_Down, "Abril/2026"},
        {Qt::ControlModifier | Qt::AltModifier, Qt::Key_Up, "Março/2025"},
        {Qt::ControlModifier | Qt::AltModifier, Qt::Key_Right, "Março/2027"},
        {Qt::ShiftModifier, Qt::Key_Left, "Março/2026"},
    };
    for (const Tecla& t : teclas) {
        SCOPED_TRACE(t.depois);
        // Each key starts again from March 2026, so the cases do not depend on one another.
        mostra(janela, 3, 2026);
        janela.LstDados->setFocus();
        typing::press(t.tecla, t.modificadores);
        EXPECT_EQ(mesAno(janela), t.depois);
    }
}

// An arrow, a step key or a filter told that another desk holds the file
// leaves the list, the month, the year, the filter and the caption on the
// period listed; once free, the same step lists the period it moves to.
TEST_F(PesquisaDeOrdens, AStepToldBusyLeavesThePeriodListed) {
    // The only order is in the month the steps start from. A step that goes through must empty the
    // list, and one refused must leave the single line.
    ordem("000040", QDate(2026, 12, 5), "0001", "AAA1111", "10", "N");
    struct Passo {
        const char* nome;
        std::function<void(PesquisaOS&)> da;
        const char* depois;
    };
    const Passo passos[] = {
        {"next year", [](PesquisaOS& j) { clica(*j.CmdPA); }, "Dezembro/2027"},
        {"previous year", [](PesquisaOS& j) { clica(*j.CmdAA); }, "Dezembro/2025"},
        {"next month", [](PesquisaOS& j) { clica(*j.CmdPM); }, "Janeiro/2027"},
        {"previous month", [](PesquisaOS& j) { clica(*j.CmdAM); }, "Novembro/2026"},
        {"Ctrl+Alt+Up",
         [](PesquisaOS& j) {
             j.LstDados->setFocus();
             typing::press(Qt::Key_Up, Qt::ControlModifier | Qt::AltModifier);
         },
         "Dezembro/2025"},
    };
    PesquisaOS janela;
    abre(janela);
    const QString ocupado =
        QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.nome);
        mostra(janela, 12, 2026);
        // Counted before the step, so the comparison below sees only what the step itself said.
        const qsizetype vistas = mesa.messageTexts().size();
        {
            // The file is held until the end of this block; the checks after it run with the file
            // free.
            const ArquivoPresoContado preso(teste);
            p.da(janela);
            // Without a meeting with the held file the checks below would prove nothing, so the
            // test stops here.
            ASSERT_GE(preso.encontros(), 1);
        }
        // Exactly one message: the step may not say it again while it puts the month and year
        // back.
        EXPECT_EQ(mesa.messageTexts().mid(vistas), QStringList{ocupado});
        EXPECT_EQ(mesAno(janela), "Dezembro/2026");
        EXPECT_EQ(janela.Mensagem->text(), "Listagem das ordens de serviço de Dezembro de 2026.");
        EXPECT_EQ(janela.LstDados->count(), 1);
        EXPECT_EQ(janela.LblOrdens->text(), "1 ordem de serviço");
        // The same step on the free file, to show that the refusal left nothing behind that blocks
        // or doubles it.
        p.da(janela);
        EXPECT_EQ(mesAno(janela), p.depois);
        EXPECT_EQ(janela.LstDados->count(), 0);
    }
    mostra(janela, 12, 2026);
    {
        const ArquivoPresoContado preso(teste);
        // A filter change is undone too: index 1 is refused and the combo box returns to 0.
        janela.CmbFiltro->setCurrentIndex(1);
    }
    EXPECT_EQ(janela.CmbFiltro->currentIndex(), 0);
    EXPECT_EQ(janela.LstDados->count(), 1);
}

// Opened while another desk holds the file, the list is told busy and counts
// nothing (an unread month is no month without orders); once the file is
// free and the clerk is back in the window, it lists and counts the order.
TEST_F(PesquisaDeOrdens, OpenedOnAHeldFileItCountsNothingUntilTheListIsRead) {
    ordem("000050", QDate(2026, 12, 5), "0001", "AAA1111", "10", "N");
    PesquisaOS janela;
    {
        const ArquivoPresoContado preso(teste);
        abre(janela);
    }
    EXPECT_EQ(mesa.messageTexts(),
              QStringList{"Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente."});
    EXPECT_EQ(janela.LstDados->count(), 0);
    // The caption stays empty instead of reading "nenhuma ordem de serviço", which would state a
    // count that was not made.
    EXPECT_EQ(janela.LblOrdens->text(), "");
    // A second window takes the activation, so that showing janela again activates it anew. That
    // return is what makes it read the list; the test gives no other command.
    QWidget outra;
    ASSERT_TRUE(typing::showActive(outra));
    ASSERT_TRUE(typing::showActive(janela));
    EXPECT_EQ(janela.LstDados->count(), 1);
    EXPECT_EQ(janela.LblOrdens->text(), "1 ordem de serviço");
}

// The order is finished, so June 2025 shows nothing under the open filter and one line once the
// filter changes.
TEST_F(PesquisaDeOrdens, ChoosingAMonthAYearOrAFilterListsAnew) {
    ordem("000030", QDate(2025, 6, 5), "0001", "AAA1111", "10", "S");
    PesquisaOS janela;
    abre(janela);
    // The index counts from zero, so 5 is June; the year's index is its distance from 1990, here
    // 35.
    janela.CmbMes->setCurrentIndex(5);
    janela.CmbAno->setCurrentIndex(2025 - 1990);
    EXPECT_EQ(janela.LstDados->count(), 0);
    janela.CmbFiltro->setCurrentIndex(1);
    EXPECT_EQ(janela.LstDados->count(), 1);
    EXPECT_EQ(janela.Mensagem->text(), "Listagem das ordens de serviço de Junho de 2025.");
    EXPECT_EQ(QApplication::focusWidget(), janela.LstDados);
}

}  // namespace
