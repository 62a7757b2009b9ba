/*
 * Drives the cheque settlement window, the customer cheque sheet and the payment posting against a
 * test database, and checks both what the screen shows and what the tables hold afterwards. The
 * fixture stores three open cheques and pins the clock before a window is opened, so the totals,
 * default dates and line counts expected here depend on that starting data. Tests call the
 * window's handlers directly or type into the focused box, and read what was said from the
 * scripted desktop, whose answers must be queued before the call that asks. Other desks are played
 * by a second connection or by helpers that hold the file for the length of a scope.
 */
#include "ArquivoPresoAposGravar.h"
#include "ArquivoPresoContado.h"
#include "BancoDeTeste.h"
#include "Baixas.h"
#include "Disposicao.h"
#include "Impressao.h"
#include "Linhas.h"
#include "Typing.h"

#include "cheques/BaixaDeCheques.h"
#include "cheques/FrmBaixaCheque.h"
#include "cheques/Janelas.h"
#include "cheques/RelChequeFichaC.h"
#include "core/Session.h"
#include "payables/BaixaTitulo.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Keys.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/value/Clock.h"
#include "registries/Janelas.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScrollBar>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Stores one open cheque: Baixado starts as "N" and the processing day is 01/03/2026, which the
// screen tests expect to read back. The default customer "0007" matches the one SetUp registers;
// pass another code to test how customers are told apart.
void chequeC(const db::Database& banco, const char* cheque, const char* vencimento, const char* valor,
             const char* cliente = "0007") {
    grava(banco, "ChequeC",
          {{"Codigo", "001"}, {"DescBanco", "BB"}, {"Agencia", "1234"}, {"Conta", "55667-8"}, {"Cheque", cheque},
           {"Correntista", "Joao"}, {"Valor", valor}, {"Vencimento", vencimento}, {"Processamento", "01/03/2026"},
           {"CodigoCliente", cliente}, {"Baixado", "N"}});
}

// Reads one field straight from the table, so a check does not lean on what the window shows. The
// lookup is by cheque number alone, which works because the tests give each cheque a different
// number.
QString campo(const db::Database& banco, const char* cheque, const char* nome) {
    db::Recordset rs = banco.openRecordset(QStringLiteral("SELECT * FROM ChequeC WHERE Cheque = ?"), {cheque});
    return rs[QString::fromLatin1(nome)].toString();
}

// Finds a cheque by the eight characters starting at column 31 of the line's text, with padding
// trimmed. Headings and totals share the list with the cheques, so row numbers cannot be worked
// out from the order of insertion. If the line layout moves, this column must move with it.
// Returns -1 when the cheque is not listed, which the tests use to prove absence.
int linhaDoCheque(const ui::ListBox& lista, const QString& cheque) {
    for (int i = 0; i < lista.count(); ++i)
        if (lista.item(i)->text().mid(31, 8).trimmed() == cheque) return i;
    return -1;
}

// Gives each test a fresh database, a scripted desktop and a window slot that stays empty until
// abre() is called, so a test can add rows or set the session first.
class Baixa : public ::testing::Test {
public:
    void SetUp() override {
        // Today becomes 10/03/2026, the day that Enter puts into an empty settlement date.
        Clock::fix(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
        RegistraJanelasCadastros();
        RegistraJanelasCheques();
        // The session outlives a single test, so a hand-over left by an earlier one would
        // otherwise open the next window in selection mode.
        Sessao().SelecaoCheques = {};
        grava(teste.banco(), "Clientes", {{"Codigo", "0007"}, {"Nome", "Fazenda Boa Vista"}});
        grava(teste.banco(), "LocalEC", {{"Codigo", "0001"}, {"Descricao", "Banco Do Brasil"}});
        // Two due dates across three cheques: 101 falls on the 12th, 102 and 103 on the 10th. The
        // amounts differ so that a mix-up shows in the totals.
        chequeC(teste.banco(), "101", "12/03/2026", "10,00");
        chequeC(teste.banco(), "102", "10/03/2026", "20,00");
        chequeC(teste.banco(), "103", "10/03/2026", "30,00");
    }
    void TearDown() override {
        // The window may never have been opened, or the test may have closed it already, so both
        // are checked before unloading.
        if (janela && janela->isVisible()) janela->unload();
        Clock::release();
    }
    // Can be called again in the same test: the new window is built first, and assigning it then
    // destroys the previous one. A failed assertion here leaves only this helper, not the calling
    // test.
    void abre() {
        janela = std::make_unique<FrmBaixaCheque>();
        janela->showModeless();
        ASSERT_TRUE(typing::showActive(*janela));
    }
    // Picks a cheque as a double click would: the row has to be current before the handler runs. A
    // cheque missing from the open list fails here, before -1 can be used as a row.
    void escolhe(const char* cheque) {
        const int linha = linhaDoCheque(*janela->LstDescricao, cheque);
        ASSERT_GE(linha, 0) << cheque;
        janela->LstDescricao->setCurrentRow(linha);
        janela->LstDescricao_DblClick();
    }
    // Counts the stored picks, not the lines of the picked list, so the two can be checked against
    // each other.
    int selecionados() { return teste.banco().openTable("ChequeSelecionado").recordCount(); }

    // Declaration order matters: members are destroyed in reverse, so the window goes first, while
    // the desktop and the database it uses still exist.
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    std::unique_ptr<FrmBaixaCheque> janela;
};

TEST_F(Baixa, PicksAndSettlesWithDateAndDestination) {
    abre();
    EXPECT_EQ(janela->windowTitle(), "Relação de Cheques em Aberto.");
    EXPECT_EQ(janela->LstDescricao->count(), 15);
    // With nothing picked the list still holds two lines, so 2 stands for empty here and again
    // after the settlement.
    EXPECT_EQ(janela->LstSelecionado->count(), 2);
    EXPECT_FALSE(janela->CmdBaixar->isEnabled());
    EXPECT_TRUE(DisposicaoSemFalhas(*janela));

    // Moving the current row is enough to fill the customer and the processing day; no pick is
    // made yet.
    janela->LstDescricao->setCurrentRow(linhaDoCheque(*janela->LstDescricao, "103"));
    EXPECT_EQ(janela->TxtNome->text(), "Fazenda Boa Vista");
    EXPECT_EQ(janela->TxtProcessamento->text(), "01/03/2026");

    escolhe("103");
    escolhe("101");
    EXPECT_EQ(linhaDoCheque(*janela->LstDescricao, "103"), -1) << "a picked line leaves the open list";
    EXPECT_GE(linhaDoCheque(*janela->LstSelecionado, "101"), 0);
    EXPECT_TRUE(janela->CmdBaixar->isEnabled());
    EXPECT_EQ(selecionados(), 2);

    // The date is asked for before the destination, so the first click with both empty mentions
    // only the date.
    janela->CmdBaixar_Click();
    EXPECT_EQ(mesa.messageTexts().back(), "Atenção!!! O campo referente a data de baixa do cheque não deve ficar vazio.");
    int enter = ui::vbKeyReturn;
    // Enter on the empty box fills in the pinned day.
    janela->TxtDataBaixa_KeyPress(enter);
    EXPECT_EQ(janela->TxtDataBaixa->text(), "10/03/2026");
    janela->CmdBaixar_Click();
    EXPECT_EQ(mesa.messageTexts().back(), "Atenção!!! O campo referente ao destino do cheque.");
    janela->TxtDestino->setText("Banco Do Brasil");
    janela->CmdBaixar_Click();

    for (const char* cheque : {"101", "103"}) {
        EXPECT_EQ(campo(teste.banco(), cheque, "Baixado"), "S") << cheque;
        EXPECT_EQ(campo(teste.banco(), cheque, "Destino"), "Banco Do Brasil") << cheque;
        EXPECT_EQ(campo(teste.banco(), cheque, "Pagamento"), "10/03/2026") << cheque;
    }
    // 102 was never picked, so it shows that the settlement touches the picks alone.
    EXPECT_EQ(campo(teste.banco(), "102", "Baixado"), "N");
    EXPECT_EQ(selecionados(), 0);
    EXPECT_EQ(janela->LstSelecionado->count(), 2);
    EXPECT_FALSE(janela->CmdBaixar->isEnabled());
    EXPECT_EQ(janela->TxtDataBaixa->text(), "__/__/____");
    EXPECT_TRUE(janela->TxtDestino->text().isEmpty());
}

// A picked cheque another desk re-valued since it was listed: the settlement
// says so, settles nothing, and the picks, the date and the destination stay
// for the clerk to look again.
TEST_F(Baixa, ASettlementOfAChequeChangedSinceListedSettlesNothingAndKeepsTheScreen) {
    abre();
    escolhe("103");
    escolhe("101");
    int enter = ui::vbKeyReturn;
    janela->TxtDataBaixa_KeyPress(enter);
    janela->TxtDestino->setText("Banco Do Brasil");
    // The amount goes from 30,00 to 35,00 through the second connection, after the window has
    // listed and picked the cheque.
    teste.outraEstacao().execute("UPDATE ChequeC SET Valor = '35,00' WHERE Cheque = '103'");
    janela->CmdBaixar_Click();
    EXPECT_EQ(mesa.messageTexts().back(),
              "Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!");
    // 101 was not changed by anyone, yet it must stay open too: one stale cheque stops the whole
    // batch.
    for (const char* cheque : {"101", "103"}) EXPECT_EQ(campo(teste.banco(), cheque, "Baixado"), "N") << cheque;
    EXPECT_EQ(selecionados(), 2);
    EXPECT_GE(linhaDoCheque(*janela->LstSelecionado, "101"), 0);
    EXPECT_EQ(janela->TxtDataBaixa->text(), "10/03/2026");
    EXPECT_EQ(janela->TxtDestino->text(), "Banco Do Brasil");
    EXPECT_TRUE(janela->CmdBaixar->isEnabled());
}

// A picked cheque another desk deleted since it was listed: the settlement
// says it is gone, settles nothing, and the picks, the date and the
// destination stay.
TEST_F(Baixa, ASettlementOfAChequeDeletedSinceListedSettlesNothingAndKeepsTheScreen) {
    abre();
    escolhe("103");
    escolhe("101");
    int enter = ui::vbKeyReturn;
    janela->TxtDataBaixa_KeyPress(enter);
    janela->TxtDestino->setText("Banco Do Brasil");
    teste.outraEstacao().execute("DELETE FROM ChequeC WHERE Cheque = '103'");
    janela->CmdBaixar_Click();
    EXPECT_EQ(mesa.messageTexts().back(), "Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!");
    // Only 101 can be read back, since the row of 103 no longer exists.
    EXPECT_EQ(campo(teste.banco(), "101", "Baixado"), "N");
    EXPECT_EQ(selecionados(), 2);
    EXPECT_GE(linhaDoCheque(*janela->LstSelecionado, "101"), 0);
    EXPECT_EQ(janela->TxtDataBaixa->text(), "10/03/2026");
    EXPECT_EQ(janela->TxtDestino->text(), "Banco Do Brasil");
}

// A destination typed and left by Tab while another desk holds the file
// (one busy message, the place kept unread), or typed and never left, is
// read by Baixar once the file is free: a place not registered settles
// nothing and is refused in the box's words, as Enter on a free file
// refuses it, the cheque staying picked and the place typed; a registered
// one settles the cheque to it.
TEST_F(Baixa, ADestinationLeftUnreadByTabIsCheckedBySettling) {
    const QString ocupado = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    // Each case gives the place typed, whether Tab leaves the box while the file is held, the
    // messages expected from Baixar alone, and the final state of cheque 101.
    const struct {
        const char* destino;
        bool tabNoArquivoPreso;
        QStringList ditas;
        const char* baixado;
    } casos[] = {
        {"Lugar Nenhum", true, {"Atenção!!! Este local não está cadastro."}, "N"},
        {"Banco Do Brasil", true, {}, "S"},
        {"Lugar Nenhum", false, {"Atenção!!! Este local não está cadastro."}, "N"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.destino) + (c.tabNoArquivoPreso ? ", Tab on a held file" : ", never left"));
        // The second case settles 101, which would keep it off the open list in the third, so the
        // cheques are reopened before each window.
        teste.banco().execute("UPDATE ChequeC SET Baixado = 'N', Destino = NULL");
        abre();
        escolhe("101");
        int enter = ui::vbKeyReturn;
        janela->TxtDataBaixa_KeyPress(enter);
        // Typing goes to whichever box has the focus, so the text would land elsewhere if Enter on
        // the date had not moved on to the destination.
        ASSERT_TRUE(janela->TxtDestino->hasFocus());
        typing::type(QString::fromUtf8(c.destino));
        if (c.tabNoArquivoPreso) {
            // The file is held only inside this block and is free again by the time Baixar is
            // clicked.
            ArquivoPresoContado preso(teste);
            const qsizetype vistas = mesa.messageTexts().size();
            typing::press(Qt::Key_Tab);
            // Without this count the case could pass even if Tab never ran into the held file.
            ASSERT_GT(preso.encontros(), 0);
            EXPECT_EQ(mesa.messageTexts().mid(vistas), QStringList{ocupado});
        }
        // Taken after the Tab step, so the busy message is not counted among those of Baixar.
        const qsizetype vistas = mesa.messageTexts().size();
        janela->CmdBaixar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(vistas), c.ditas);
        EXPECT_EQ(campo(teste.banco(), "101", "Baixado"), c.baixado);
        if (QString::fromLatin1(c.baixado) == "N") {
            EXPECT_EQ(selecionados(), 1);
            EXPECT_EQ(janela->TxtDestino->text(), QString::fromUtf8(c.destino));
        } else {
            EXPECT_EQ(campo(teste.banco(), "101", "Destino"), QString::fromUtf8(c.destino));
        }
        janela->unload();
    }
}

// Another desk takes the file the moment a pick, a pick given back or the
// settlement is stored: nothing is said of it, and both lists show what is left.
TEST_F(Baixa, ChangesOfThePicksAreListedWithNothingSaidOfTheFileTakenRightAfter) {
    abre();
    const qsizetype antes = mesa.messageTexts().size();
    for (const char* cheque : {"103", "101"}) {
        // A new holder for each pick, released at the end of the turn, so the next pick and the
        // checks below find the file free.
        ArquivoPresoAposGravar preso(teste);
        escolhe(cheque);
    }
    EXPECT_GE(linhaDoCheque(*janela->LstSelecionado, "101"), 0);
    EXPECT_EQ(linhaDoCheque(*janela->LstDescricao, "101"), -1);
    {
        ArquivoPresoAposGravar preso(teste);
        janela->LstSelecionado->setCurrentRow(linhaDoCheque(*janela->LstSelecionado, "101"));
        janela->LstSelecionado_DblClick();
    }
    EXPECT_EQ(linhaDoCheque(*janela->LstSelecionado, "101"), -1);
    EXPECT_GE(linhaDoCheque(*janela->LstDescricao, "101"), 0);
    EXPECT_EQ(selecionados(), 1);

    janela->TxtDataBaixa->setText("10/03/2026");
    janela->TxtDestino->setText("Banco Do Brasil");
    {
        ArquivoPresoAposGravar preso(teste);
        janela->CmdBaixar_Click();
    }
    // Measured from before the first pick, so silence is required across the picks, the un-pick
    // and the settlement together.
    EXPECT_EQ(mesa.messageTexts().mid(antes), QStringList{});
    EXPECT_EQ(campo(teste.banco(), "103", "Baixado"), "S");
    EXPECT_EQ(selecionados(), 0);
    EXPECT_EQ(linhaDoCheque(*janela->LstDescricao, "103"), -1);
    for (const char* aberto : {"101", "102"}) EXPECT_GE(linhaDoCheque(*janela->LstDescricao, aberto), 0) << aberto;
    EXPECT_EQ(janela->LstSelecionado->count(), 2);
}

// Both lists, long enough for their scroll bars, still show the amount at the
// end of their longest line whole.
TEST_F(Baixa, TheListsShowTheirLongestLineWholeBesideTheScrollBar) {
    // Three more cheques make six in all. Picking four leaves 103 and 106 open, so both lists stay
    // long enough to scroll and each holds at least one of the wide amounts.
    for (const char* cheque : {"104", "105", "106"}) chequeC(teste.banco(), cheque, "11/03/2026", "120.000,00");
    abre();
    for (const char* cheque : {"101", "102", "104", "105"}) escolhe(cheque);
    // Pending layout work must run first, or the scroll bars and viewport widths measured below
    // could be out of date.
    QApplication::processEvents();
    for (ui::ListBox* lista : {janela->LstDescricao, janela->LstSelecionado}) {
        SCOPED_TRACE(lista->objectName().toStdString());
        ASSERT_TRUE(lista->verticalScrollBar()->isVisible());
        QString maisLonga;
        for (int i = 0; i < lista->count(); ++i)
            if (lista->item(i)->text().size() > maisLonga.size()) maisLonga = lista->item(i)->text();
        // The viewport width leaves out the scroll bar, so a line that fits in it is not covered
        // by the bar.
        EXPECT_LE(QFontMetrics(lista->font()).horizontalAdvance(maisLonga), lista->viewport()->width()) << maisLonga.toStdString();
    }
    EXPECT_TRUE(DisposicaoSemFalhas(*janela));
}

// Un-picking asks nothing; closing with picks asks, and No keeps them for the
// next opening, whose "&Baixar" is then ready.
TEST_F(Baixa, PicksLeftAtClosingComeBackNextTime) {
    abre();
    escolhe("102");
    escolhe("103");
    janela->LstSelecionado->setCurrentRow(linhaDoCheque(*janela->LstSelecionado, "102"));
    janela->LstSelecionado_DblClick();
    EXPECT_EQ(selecionados(), 1);
    EXPECT_GE(linhaDoCheque(*janela->LstDescricao, "102"), 0);
    EXPECT_TRUE(mesa.messages().empty()) << "un-picking asks nothing";

    // The question is asked from within unload(), so its answer has to be waiting beforehand.
    mesa.queueAnswer(ui::vbNo);
    janela->unload();
    EXPECT_EQ(mesa.messageTexts().back(), "Atenção!!! Deseja limpar os cheques selecionados para baixa?");
    EXPECT_EQ(selecionados(), 1);
    // A second window over the same database: the pick of 103 can only have come from the stored
    // table.
    abre();
    EXPECT_GE(linhaDoCheque(*janela->LstSelecionado, "103"), 0);
    EXPECT_EQ(linhaDoCheque(*janela->LstDescricao, "103"), -1);
    EXPECT_TRUE(janela->CmdBaixar->isEnabled());

    mesa.queueAnswer(ui::vbYes);
    janela->CmdLimpar_Click();
    EXPECT_EQ(selecionados(), 0);
    EXPECT_FALSE(janela->CmdBaixar->isEnabled());
}

// The payables window's hand-over: its date and destination, locked; "&Selec."
// closes without asking and leaves the picks for it.
TEST_F(Baixa, SelectionModeOnlyPicks) {
    // The hand-over must be in the session before the window opens, because opening consumes it.
    Sessao().SelecaoCheques = {true, QDate(2026, 3, 10), QStringLiteral("Pagamento Pneus Sul")};
    abre();
    EXPECT_FALSE(Sessao().SelecaoCheques.ParaSelecao) << "the hand-over lasts one opening";
    EXPECT_EQ(janela->CmdBaixar->text(), "&Selec.");
    EXPECT_EQ(janela->TxtDataBaixa->text(), "10/03/2026");
    EXPECT_EQ(janela->TxtDestino->text(), "Pagamento Pneus Sul");
    EXPECT_FALSE(janela->TxtDataBaixa->isEnabled());
    EXPECT_FALSE(janela->TxtDestino->isEnabled());
    escolhe("101");
    const size_t antes = mesa.messages().size();
    janela->CmdBaixar_Click();
    // The window may close some time after the click, so events are pumped until it is hidden. The
    // sleeps add up to at most one second (200 turns of 5 ms), after which the check below fails
    // instead of hanging.
    for (int vez = 0; vez < 200 && janela->isVisible(); ++vez) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(mesa.messages().size(), antes);
    EXPECT_EQ(selecionados(), 1);
    // Picking for a payable settles nothing by itself; the cheque stays open until the payment is
    // posted.
    EXPECT_EQ(campo(teste.banco(), "101", "Baixado"), "N");
}

// Clearing empties the picked cheque's customer and keeps the day it was
// entered; the destination is entered only once the date holds one.
TEST_F(Baixa, ClearingKeepsTheProcessingDayAndTheDestinationWaitsForTheDate) {
    abre();
    janela->LstDescricao->setCurrentRow(linhaDoCheque(*janela->LstDescricao, "103"));
    janela->TxtDataBaixa->setText("10/03/2026");
    janela->TxtDestino->setText("Banco Do Brasil");
    janela->CmdLimpar_Click();
    EXPECT_TRUE(janela->TxtCliente->text().isEmpty());
    EXPECT_TRUE(janela->TxtNome->text().isEmpty());
    EXPECT_EQ(janela->TxtProcessamento->text(), "01/03/2026");
    EXPECT_EQ(janela->TxtDataBaixa->text(), "__/__/____");
    EXPECT_TRUE(janela->TxtDestino->text().isEmpty());

    // The date was just cleared, so asking for the destination sends the focus back to the date
    // box. Return there fills in today and lets the focus through.
    janela->TxtDestino->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), janela->TxtDataBaixa);
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela->TxtDataBaixa->text(), "10/03/2026");
    EXPECT_EQ(QApplication::focusWidget(), janela->TxtDestino);
}

// Two year digits take the current century; a day or month out of range, or
// three year digits, are refused and the box emptied.
TEST_F(Baixa, TheSettlementDateCompletesItsYear) {
    // Covers both sides of each rule: "99" becomes 2099 and not 1999, while a year typed with four
    // digits is kept as it is. 31/04 is a day that April lacks, 13 is no month, and "202_" is one
    // digit short.
    const struct {
        const char* digitado;
        const char* fica;
    } casos[] = {{"05/03/24__", "05/03/2024"}, {"05/03/99__", "05/03/2099"}, {"05/03/1999", "05/03/1999"},
                 {"31/04/2026", "__/__/____"}, {"05/13/2026", "__/__/____"}, {"05/03/202_", "__/__/____"}};
    abre();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        const size_t antes = mesa.messages().size();
        janela->TxtDataBaixa->setText(caso.digitado);
        // Setting the text does not move the focus, so the handler that completes or refuses the
        // date is called by hand.
        janela->TxtDataBaixa_LostFocus();
        EXPECT_EQ(janela->TxtDataBaixa->text(), caso.fica);
        // An emptied mask starts with an underscore and an accepted date with a digit, so the
        // expected text also tells whether one message or none is due.
        const bool recusada = QString(caso.fica).startsWith(u'_');
        EXPECT_EQ(mesa.messages().size(), antes + (recusada ? 1 : 0));
        if (recusada) {
            EXPECT_EQ(mesa.messageTexts().back(), "Data inválida. Digite a data no formato <Exemplo> <'01-01-2000'>");
        }
    }
}

// The customer's own cheques only, whatever zeros its stored code lacks;
// the general total is the line selected.
TEST_F(Baixa, TheCustomerSheetListsOneCustomer) {
    // Stored as "7" but belonging to "0007", so a plain text comparison of the codes would miss
    // it. Cheque 301 shares its due date but belongs to another customer.
    chequeC(teste.banco(), "201", "11/03/2026", "5,00", "7");
    chequeC(teste.banco(), "301", "11/03/2026", "99,00", "0008");
    Sessao().CodigoSelecionadoCliente = "0007";
    RelChequeFichaC ficha;
    ficha.showModeless();
    EXPECT_EQ(ficha.windowTitle(), "Relatório de Cheques por cliente. ");
    QStringList linhas;
    for (int i = 0; i < ficha.LstDescricao->count(); ++i) linhas << ficha.LstDescricao->item(i)->text();
    // One such line per due date: the 10th, the 11th (cheque 201 alone) and the 12th.
    EXPECT_EQ(linhas.filter("Cheques com Vencimento").size(), 3);
    // The spaces around the number tie the match to a column of its own, so the same digits inside
    // another value do not count.
    EXPECT_FALSE(linhas.join("\n").contains("   301 "));
    EXPECT_TRUE(linhas.join("\n").contains("   201 "));
    // Four cheques: 101, 102 and 103 from SetUp, plus 201.
    EXPECT_TRUE(ficha.LstDescricao->currentItem()->text().startsWith("TOTAL GERAL >>>>>>>  CHEQUES.:          4"));
    EXPECT_TRUE(DisposicaoSemFalhas(ficha));
    ficha.unload();
}

// A cheque picked here for a payable and deposited or deleted at another desk
// before the payment posts refuses the whole payment: the deposit keeps its
// destination and date, and nothing of the payment is stored. A cheque left
// as it was picked is paid.
TEST_F(Baixa, APaymentRefusesAChequeDepositedOrDeletedElsewhereSinceItWasPicked) {
    baixas::cadastros(teste.banco());
    baixas::titulo(teste.banco(), "00001", "100,00");
    const db::Database outra = teste.outraEstacao();
    // Plays the other desk's deposit with the same functions the program uses: it picks the cheque
    // from that connection's open list and settles it with a date and destination of its own,
    // which must survive the refused payment.
    const auto depositaNaOutraMesa = [&](const QString& numero) {
        for (const ChequeRecebido& c : ChequesEmAberto(outra))
            if (c.chave.cheque == numero) SelecionaCheque(outra, c);
        BaixaCheques(outra, QDate(2026, 3, 9), QStringLiteral("Depósito BB"));
    };
    // Each case is one cheque, what the other desk does to it, the refusal expected (empty when
    // the payment goes through) and the rows left for that cheque. A deleted cheque leaves no
    // rows.
    const struct {
        const char* cheque;
        const char* valor;
        std::function<void(const QString&)> outraMesa;
        QString recusa;
        QStringList guardado;  // Baixado|Pagamento|Destino
    } casos[] = {
        {"101", "10,00", depositaNaOutraMesa, RegistroAlterado().mensagem(), {"S|09/03/2026|Depósito BB"}},
        {"102", "20,00",
         [&](const QString& numero) { outra.execute("DELETE FROM ChequeC WHERE Cheque = ?", {numero}); },
         RegistroExcluido().mensagem(), {}},
        {"103", "30,00", [](const QString&) {}, QString(), {"S|10/03/2026|Pagamento Pneus Sul"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cheque);
        // Drops picks left by the previous case, so that a refused cheque cannot affect the next
        // payment.
        LimpaChequesSelecionados(teste.banco());
        // Set again in each turn, since the window opened in the previous one used it up.
        Sessao().SelecaoCheques = {true, QDate(2026, 3, 10), QStringLiteral("Pagamento Pneus Sul")};
        abre();
        escolhe(c.cheque);
        janela->unload();
        // Runs between the pick and the posting, the gap in which the cheque can go stale.
        c.outraMesa(c.cheque);

        PagamentoDigitado p = baixas::pagamento("100,00");
        // The payment is partial: the amount paid and the part paid by cheque are both set to the
        // value of the picked cheque, not to the full 100,00.
        p.emCheque = p.valorPago = Currency::parse(c.valor);
        QString recusa;
        try {
            PostaBaixa(teste.banco(), p);
        } catch (const RecusaNaBaixa& r) {
            recusa = r.mensagem();
        }
        EXPECT_EQ(recusa, c.recusa);
        // Cases run in order and only the last one posts, so the count of stored payments goes 0,
        // 0, 1.
        EXPECT_EQ(baixas::linhas(teste.banco(), "ContaPagarBaixa"), c.recusa.isEmpty() ? 1 : 0);
        EXPECT_EQ(linhasDe(teste.banco(),
                           QStringLiteral("SELECT Baixado, Pagamento, Destino FROM ChequeC WHERE Cheque = '%1'").arg(c.cheque)),
                  c.guardado);
    }
    // 100,00 less the 30,00 of cheque 103. The refused payments of 10,00 and 20,00 took nothing
    // off; had they counted, 40 would remain.
    EXPECT_EQ(linhasDe(teste.banco(), "SELECT ValorAtual FROM ContaPagar"), QStringList{"70"});
}

}  // namespace
