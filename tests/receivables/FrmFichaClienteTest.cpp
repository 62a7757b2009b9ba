/*
 * Drives the customer statement form through its public fields and click handlers, and checks what
 * the user would see on screen, in message boxes and on paper. The fixture stores a small ledger
 * for customer 0001 and opens the selection form. A test then fills in customer and period and
 * calls CmdVideo_Click, which opens the sheet FrmFichaClienteV as a modal window. A
 * ScriptedDesktop stands in for the person at that window: the handler given to onModal runs while
 * the sheet is open, so checks on the sheet happen there, and results are carried out in captured
 * locals.
 */
#include "AberturaContada.h"
#include "ArquivoPresoAposGravar.h"
#include "ArquivoPresoAteEncontrar.h"
#include "CarteiraDeTeste.h"
#include "Linhas.h"
#include "NoPapel.h"
#include "Typing.h"

#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/print/Output.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "receivables/FrmFichaCliente.h"
#include "receivables/FrmFichaClienteV.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The expected figures in the tests follow from the three entries stored here. April leaves 100,00
// - 40,00 = 60,00, which a May period shows as the opening balance, and the debit of 25,00 on 10
// May brings it to 35,00. Changing an entry means recalculating the balances and line counts
// asserted below.
class FrmFichaClienteTest : public CarteiraDeTeste {
protected:
    void SetUp() override {
        CarteiraDeTeste::SetUp();
        banco().execute("UPDATE Parametros SET Titulo = 'Transportadora Modelo'");
        // The Tipo column decides the sign in the running balance: entries with 004 (C) add and
        // entries with 003 (D) subtract.
        banco().execute("INSERT INTO Historico (Codigo, Descricao, Tipo) VALUES ('004', 'Pgto em Dinheiro', 'C'), "
                        "('003', 'OS', 'D')");
        // The CPF is stored as bare digits; the printing test expects it punctuated, as
        // 123.456.789-09.
        banco().execute("UPDATE Clientes SET Fisica = 1, Cpf = '12345678909', Rg = '1234567' WHERE Codigo = '0001'");
        lanca("000001", QDate(2026, 4, 2), "004", "100,00");
        lanca("000002", QDate(2026, 4, 3), "003", "40,00");
        lanca("000003", QDate(2026, 5, 10), "003", "25,00", "Peças");
        janela = std::make_unique<FrmFichaCliente>();
        janela->showModeless();
        // A fatal failure in SetUp skips the test body but still runs TearDown, which is why
        // TearDown checks janela before using it.
        ASSERT_TRUE(janela->isLoaded());
        ASSERT_TRUE(typing::showActive(*janela));
    }
    void TearDown() override {
        // The form is unloaded and destroyed before the base fixture is torn down, so no window
        // outlives what that fixture set up.
        if (janela) janela->unload();
        janela.reset();
        CarteiraDeTeste::TearDown();
    }
    // Writes an entry straight to the table, bypassing the forms, so a test can also add one while
    // the sheet is open. valor must be an amount Currency::parse accepts, with a comma for
    // decimals, because the result is dereferenced directly. Leaving out observacoes stores a null
    // note.
    void lanca(const char* codigo, const QDate& data, const char* historico, const char* valor,
               const QVariant& observacoes = QVariant()) {
        grava(banco(), "LancCliente",
              {{"Codigo", codigo}, {"Cliente", Cliente}, {"Processamento", data}, {"Historico", historico},
               {"Valor", QVariant::fromValue(*Currency::parse(valor))}, {"Observacoes", observacoes}});
    }
    // Fills in the selection as a clerk would. The customer box needs the focus before Return is
    // pressed, since the key completes the code: "1" becomes "0001". Dates are day/month/year, and
    // "__/__/____" is the empty mask.
    void escolhe(const char* cliente, const char* inicio, const char* fim) {
        janela->TxtCliente->setFocus();
        janela->TxtCliente->setText(cliente);
        typing::press(Qt::Key_Return);
        janela->TxtDataInicial->setText(inicio);
        janela->TxtDataFinal->setFocus();
        janela->TxtDataFinal->setText(fim);
    }

    std::unique_ptr<FrmFichaCliente> janela;
};

TEST_F(FrmFichaClienteTest, TheSelectionIsCheckedInOrder) {
    ui::ScriptedDesktop mesa;
    struct Caso {
        const char* cliente;
        const char* inicio;
        const char* fim;
        const char* mensagem;
    };
    // Each row gets one step further than the row before it, so the message shows which check
    // stopped it. The fourth row ends on 30 April, before its start on 1 May. The last is a valid
    // period, but the ledger has no entries in June, and the earlier balance of 35,00 does not
    // count as a record.
    const Caso casos[] = {
        {"", "__/__/____", "__/__/____", "O campo referente ao cliente não deve ficar vazio."},
        {"1", "__/__/____", "__/__/____", "O campo referente a data inicial não deve ficar vazio."},
        {"1", "01/05/2026", "__/__/____", "O campo referente a data final não deve ficar vazio."},
        {"1", "01/05/2026", "30/04/2026", "A data final não deve ser menor que a data Inicial."},
        {"1", "01/06/2026", "30/06/2026", "Nenhum registro foi encontrado."},
    };
    for (const Caso& c : casos) {
        janela->LimpaCampos();
        // With no customer the boxes stay as LimpaCampos left them, which is the first case.
        if (*c.cliente) escolhe(c.cliente, c.inicio, c.fim);
        janela->CmdVideo_Click();
        ASSERT_FALSE(mesa.messages().empty());
        EXPECT_EQ(mesa.messages().back().text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(mesa.messages().back().style, 16);
    }
    // These look at the state left by the last case: a period without entries clears the dates but
    // not the customer, and no sheet was opened in the whole loop.
    EXPECT_EQ(janela->TxtDataInicial->text(), "__/__/____") << "no entries: the period is chosen again";
    EXPECT_EQ(janela->TxtCliente->text(), "0001") << "the customer stays";
    EXPECT_TRUE(mesa.modalWindows().isEmpty());
}

// Closing the calendar without a choice leaves the box as it was, even when a
// day picked earlier elsewhere is still in the session.
TEST_F(FrmFichaClienteTest, TheCalendarClosedWithoutAChoiceWritesNothing) {
    ui::ScriptedDesktop mesa;
    ui::registerForm("FrmCalen", [] {
        auto calendario = std::make_unique<ui::Form>();
        calendario->setObjectName("FrmCalen");
        return calendario;
    });
    escolhe("1", "__/__/____", "__/__/____");
    // A leftover date is planted in the session so that a form which merely read the session after
    // closing the calendar would put 01/01/2020 in the box.
    Sessao().DataSelecionada = "01/01/2020";
    mesa.onModal("FrmCalen", [](ui::Form&) {});
    janela->CmdDataInicial_Click();
    EXPECT_EQ(mesa.modalWindows(), QStringList{"FrmCalen"});
    EXPECT_EQ(janela->TxtDataInicial->text(), "__/__/____");

    // Now the calendar does choose a day. The box takes it and the session value is emptied, so it
    // cannot be mistaken for a later choice.
    mesa.onModal("FrmCalen", [](ui::Form&) { Sessao().DataSelecionada = "02/05/2026"; });
    janela->CmdDataInicial_Click();
    EXPECT_EQ(janela->TxtDataInicial->text(), "02/05/2026");
    EXPECT_TRUE(Sessao().DataSelecionada.isEmpty());
}

TEST_F(FrmFichaClienteTest, TheSheetListsThePeriodAndTheSelectionClearsAfterwards) {
    ui::ScriptedDesktop mesa;
    QStringList linhas;
    QString cliente, titulo, rotulo;
    QDate inicio, fim;
    // The handler runs inside CmdVideo_Click, so the locals captured by reference are still alive;
    // the values are copied out because the sheet is reached only through this parameter.
    mesa.onModal("FrmFichaClienteV", [&](ui::Form& f) {
        auto& ficha = static_cast<FrmFichaClienteV&>(f);
        for (int i = 0; i < ficha.LstLanc->count(); ++i) linhas << ficha.LstLanc->item(i)->text();
        cliente = ficha.pCliente;
        inicio = ficha.pDataInicial;
        fim = ficha.pDataFinal;
        titulo = ficha.windowTitle();
        rotulo = ficha.LblCliente->text();
        // With 8 lines listed, the selected row is index 6, the last but one.
        EXPECT_EQ(ficha.LstLanc->currentRow(), ficha.LstLanc->count() - 2) << "the totals line selected";
        EXPECT_EQ(Sessao().CodigoSelecionadoCliente, "0001");
    });
    escolhe("1", "01/05/2026", "31/05/2026");
    janela->CmdVideo_Click();
    EXPECT_EQ(cliente, "0001");
    EXPECT_EQ(inicio, QDate(2026, 5, 1));
    EXPECT_EQ(fim, QDate(2026, 5, 31));
    EXPECT_EQ(titulo, "Ficha Financeira do Cliente no período de 01/05/2026 a 31/05/2026");
    EXPECT_EQ(rotulo, "0001 - Transportes Lima");
    ASSERT_EQ(linhas.size(), 8);
    EXPECT_TRUE(linhas[0].contains("SALDO ACUMULADO"));
    // The entries before 1 May are folded into this line: 100,00 - 40,00 = 60,00.
    EXPECT_TRUE(linhas[0].endsWith("60,00"));
    // The debit is shown with a trailing minus and the balance after it: 60,00 - 25,00 = 35,00.
    // Its note follows on a line of its own.
    EXPECT_TRUE(linhas[2].endsWith("25,00- |             |      35,00"));
    EXPECT_EQ(linhas[3], "Peças");
    // After a sheet was shown the customer is cleared too, unlike the period with no entries, and
    // the focus returns there for the next selection.
    EXPECT_EQ(janela->TxtCliente->text(), "");
    EXPECT_EQ(janela->TxtDataInicial->text(), "__/__/____");
    EXPECT_EQ(QApplication::focusWidget(), janela->TxtCliente);
}

TEST_F(FrmFichaClienteTest, UsersOfLevelFiveOnlyLook) {
    struct Caso {
        const char* nivel;
        bool habilitados;
    };
    // Levels 4 and 5 sit on either side of the limit, and 9 shows that higher levels stay
    // restricted.
    for (const Caso& c : {Caso{"4", true}, Caso{"5", false}, Caso{"9", false}}) {
        // A new desktop per round starts with an empty window list, so the check at the end of the
        // round counts just this round's sheet.
        ui::ScriptedDesktop mesa;
        // The level has to be in the session before the sheet opens, because the handler checks
        // the buttons as it finds them.
        Sessao().NivelAtual = c.nivel;
        mesa.onModal("FrmFichaClienteV", [&](ui::Form& f) {
            auto& ficha = static_cast<FrmFichaClienteV&>(f);
            for (QWidget* b : std::initializer_list<QWidget*>{ficha.CmdBaixaNota, ficha.CmdBaixaCheque,
                                                              ficha.CmdLancFicha, ficha.CmdConCheque})
                EXPECT_EQ(b->isEnabled(), c.habilitados) << c.nivel << " " << b->objectName().toStdString();
            // Looking up a note and printing stay available at the three levels tried.
            EXPECT_TRUE(ficha.CmdConsultaNota->isEnabled());
            EXPECT_TRUE(ficha.cmdImprimir->isEnabled());
        });
        escolhe("1", "01/05/2026", "31/05/2026");
        janela->CmdVideo_Click();
        EXPECT_EQ(mesa.modalWindows(), QStringList{"FrmFichaClienteV"});
    }
}

TEST_F(FrmFichaClienteTest, AWindowOpenedFromTheSheetRebuildsItsList) {
    ui::ScriptedDesktop mesa;
    // The entry window closes without doing anything. The new entry is stored by lanca before the
    // click, so it can reach the list only if the sheet reads the ledger again after the window
    // closes.
    mesa.onModal("FrmLancCliente", [&](ui::Form&) {});
    int linhasDepois = 0;
    mesa.onModal("FrmFichaClienteV", [&](ui::Form& f) {
        auto& ficha = static_cast<FrmFichaClienteV&>(f);
        lanca("000004", QDate(2026, 5, 20), "004", "10,00");
        ficha.CmdLancFicha->click();
        linhasDepois = ficha.LstLanc->count();
    });
    escolhe("1", "01/05/2026", "31/05/2026");
    janela->CmdVideo_Click();
    // The sheet had 8 lines, and an entry without a note adds two.
    EXPECT_EQ(linhasDepois, 10);
}

// A posted entry that came from a sale opens the sale view; other lines do nothing.
TEST_F(FrmFichaClienteTest, ALineOfASaleOpensTheSaleView) {
    // Unlike the entries written by lanca, this one carries a CodigoVenda, and its date falls
    // inside the period shown.
    banco().execute("INSERT INTO LancCliente (Codigo2, Cliente, Processamento, Historico, Valor, CodigoVenda) "
                    "VALUES ('500007', '0001', '2026-05-12', '003', 100000, 'V-0042')");
    ui::registerForm("FrmMostraVenda", [] {
        auto janela = std::make_unique<ui::Form>();
        janela->setObjectName("FrmMostraVenda");
        return janela;
    });
    ui::ScriptedDesktop mesa;
    QString venda, texto;
    mesa.onModal("FrmMostraVenda", [&](ui::Form&) {
        // The session values are read while the sale view is open, since the sale code is expected
        // to be empty again afterwards.
        venda = Sessao().VendaSelecionada;
        texto = Sessao().MsgTexto;
    });
    mesa.onModal("FrmFichaClienteV", [&](ui::Form& f) {
        auto& ficha = static_cast<FrmFichaClienteV&>(f);
        // Double-clicks each line in turn, including the balance, note and totals lines. The exact
        // window list checked below then proves that one line alone opened the sale view.
        for (int i = 0; i < ficha.LstLanc->count(); ++i) {
            ficha.LstLanc->setCurrentRow(i);
            ficha.LstLanc_DblClick();
        }
    });
    escolhe("1", "01/05/2026", "31/05/2026");
    janela->CmdVideo_Click();
    EXPECT_EQ(mesa.modalWindows(), (QStringList{"FrmFichaClienteV", "FrmMostraVenda"}));
    EXPECT_EQ(venda, "V-0042");
    EXPECT_EQ(texto, "Venda N.º V-0042");
    EXPECT_TRUE(Sessao().VendaSelecionada.isEmpty());
}

TEST_F(FrmFichaClienteTest, PrintedPagesBreakWithTheContinuationLine) {
    // Forty credits of 1,00, coded 000100 to 000139, with a note on every second one, are enough
    // to run past one page.
    for (int i = 0; i < 40; ++i) lanca(qPrintable(QString("%1").arg(100 + i, 6, 10, QChar('0'))), QDate(2026, 5, 11), "004", "1,00",
                                       i % 2 ? QVariant("Obs") : QVariant());
    ui::ScriptedDesktop mesa;
    // Captures what is sent to the printer while it is in scope, so it must exist before the sheet
    // prints and outlive papel, which refers into it.
    print::PrinterDiversion impressora;
    mesa.onModal("FrmFichaClienteV", [](ui::Form& f) { static_cast<FrmFichaClienteV&>(f).cmdImprimir_Click(); });
    escolhe("1", "01/05/2026", "31/05/2026");
    janela->CmdVideo_Click();
    ASSERT_EQ(impressora.printed().size(), 1u);
    const print::Document& papel = impressora.printed()[0];
    ASSERT_GE(papel.pageCount(), 2);
    EXPECT_EQ(papel.pages[0].setup.orientation, print::Orientation::Landscape);
    const QStringList primeira = papel.texts(0);
    EXPECT_EQ(primeira[0], "Transportadora Modelo");
    EXPECT_EQ(primeira[1], "Ficha Financeira do Cliente no período de 01/05/2026 a 31/05/2026.");
    EXPECT_TRUE(primeira.contains("Folha:"));
    EXPECT_TRUE(primeira.contains(" 1"));
    EXPECT_TRUE(primeira.contains("Cliente.: 0001 - Transportes Lima"));
    EXPECT_TRUE(primeira.contains("CPF....: 123.456.789-09"));
    EXPECT_TRUE(primeira.contains(QString("SALDO ACUMULADO").leftJustified(30)));
    // A page that continues ends in dashes and ">>>", while the last page closes with a plain rule
    // of 121 dashes.
    EXPECT_EQ(primeira.last(), QString(117, '-') + ">>>");
    EXPECT_TRUE(papel.texts(1).contains(" 2"));
    const QStringList ultima = papel.texts(papel.pageCount() - 1);
    EXPECT_EQ(ultima.last(), QString(121, '-'));
    // 60,00 carried over, less 25,00, plus 40 times 1,00 gives 75,00.
    EXPECT_TRUE(ultima.contains("Saldo Total....:      75,00"));

    // The same captured document is also delivered as a PDF, and the file's opening bytes are
    // checked. The folder is removed when pasta goes out of scope, after arquivo has been closed.
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("ficha.pdf");
    ASSERT_TRUE(print::toPdf(pdf)->deliver(papel));
    QFile arquivo(pdf);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(arquivo.read(5).startsWith("%PDF"));
}

// Opened while another desk holds the file, the sheet waits for it once and
// says so once; once the file is free the customer typed is found.
TEST_F(FrmFichaClienteTest, OpenedOnAHeldFileItWaitsOnceAndFindsTheCustomerOnceFree) {
    ui::ScriptedDesktop mesa;
    // SetUp opened its form with the file free, so a fresh, unshown one takes its place and
    // abreNoArquivoPreso does the opening.
    janela->unload();
    janela = std::make_unique<FrmFichaCliente>();
    const AberturaContada aberta = abreNoArquivoPreso(*janela, teste, mesa);
    EXPECT_EQ(aberta.encontros, 1);
    EXPECT_EQ(aberta.ditas, QStringList{ArquivoOcupadoDito});
    ASSERT_TRUE(typing::showActive(*janela));
    escolhe("1", "01/05/2026", "31/05/2026");
    EXPECT_EQ(janela->TxtDescCliente->text(), "Transportes Lima");
    // The list still holds the one busy message, so finding the customer afterwards added nothing
    // to it.
    EXPECT_EQ(mesa.messageTexts(), QStringList{ArquivoOcupadoDito});
}

// The sheet's list read again while another desk holds the file says the
// busy message once (never the engine's words in a box of its own) and keeps
// what it listed; the file freed meanwhile, when the clerk comes back to the
// window the list is read and shows the entry stored since.
TEST_F(FrmFichaClienteTest, AListReadOnAHeldFileIsToldBusyAndReadAgainWhenTheClerkComesBack) {
    ui::ScriptedDesktop mesa;
    QStringList ditas;
    // The counts start at -1 because a failed ASSERT inside the handler leaves only the handler;
    // the checks at the end of the test then fail instead of passing on unset values.
    int noPreso = -1;
    int aoVoltar = -1;
    mesa.onModal("FrmFichaClienteV", [&](ui::Form& f) {
        auto& ficha = static_cast<FrmFichaClienteV&>(f);
        ASSERT_TRUE(typing::showActive(ficha));
        // Marks how many messages came before, so that ditas holds just those from the read on the
        // held file.
        const qsizetype vistas = mesa.messageTexts().size();
        {
            // The file is held for this block only. It must be released before lanca writes to the
            // same database.
            const ArquivoPreso preso(teste);
            ficha.ListaLancamentos();
        }
        ditas = mesa.messageTexts().mid(vistas);
        noPreso = ficha.LstLanc->count();
        lanca("000004", QDate(2026, 5, 20), "004", "10,00");
        // Activating another window first makes the return to the sheet a real change of active
        // window, which is what triggers the new read.
        QWidget outra;
        ASSERT_TRUE(typing::showActive(outra));
        ASSERT_TRUE(typing::showActive(ficha));
        aoVoltar = ficha.LstLanc->count();
    });
    escolhe("1", "01/05/2026", "31/05/2026");
    janela->CmdVideo_Click();
    ASSERT_EQ(ditas.size(), 1) << ditas.join('\n').toStdString();
    EXPECT_TRUE(DizArquivoPreso(ditas.front())) << ditas.front().toStdString();
    // The 8 lines listed before the failed read are still there; the new entry brings them to 10
    // on return.
    EXPECT_EQ(noPreso, 8);
    EXPECT_EQ(aoVoltar, 10);
}

TEST_F(FrmFichaClienteTest, AnUnreadableLedgerIsToldNotShownAsComplete) {
    ui::ScriptedDesktop mesa;
    mesa.onModal("FrmFichaClienteV", [&](ui::Form& f) {
        auto& ficha = static_cast<FrmFichaClienteV&>(f);
        // With the table renamed the list cannot be read at all. Unlike the busy file, which keeps
        // the old lines, this leaves the list empty and ends in an error message.
        banco().execute("ALTER TABLE Historico RENAME TO HistoricoFora");
        ficha.ListaLancamentos();
        EXPECT_EQ(ficha.LstLanc->count(), 0);
        // The name is restored inside the handler, so code that runs after the sheet closes finds
        // the table again.
        banco().execute("ALTER TABLE HistoricoFora RENAME TO Historico");
    });
    escolhe("1", "01/05/2026", "31/05/2026");
    janela->CmdVideo_Click();
    ASSERT_FALSE(mesa.messages().empty());
    EXPECT_EQ(mesa.messages().back().style, 16);
}

}  // namespace

// A balance wider than its column runs on, and the paper still holds it whole:
// on its movement line and in the totals.
TEST_F(FrmFichaClienteTest, ThePrintoutKeepsItsWidestFiguresOnThePaper) {
    lanca("000004", QDate(2026, 5, 11), "003", "98.765.432.109,87");
    ui::ScriptedDesktop mesa;
    print::PrinterDiversion impressora;
    mesa.onModal("FrmFichaClienteV", [](ui::Form& f) { static_cast<FrmFichaClienteV&>(f).cmdImprimir_Click(); });
    escolhe("1", "01/05/2026", "31/05/2026");
    janela->CmdVideo_Click();
    ASSERT_EQ(impressora.printed().size(), 1u);
    EXPECT_TRUE(InteiraNoPapel(impressora.printed()[0], "98.765.432.109,87"));
    EXPECT_TRUE(InteiraNoPapel(impressora.printed()[0], "-98.765.432.074,87"));
}
