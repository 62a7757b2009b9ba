/*
 * Checks a supplier's financial sheet from the choice of supplier and period to the list on
 * screen, the printed pages and the PDF. Ledger rows are stored with lanca, then mostraFicha fills
 * the selection window and opens the sheet, which ScriptedDesktop hands to the test's own function
 * while it is open. The last two tests work the selection window directly, with keys and clicks.
 * Dates depend on a clock fixed at 14 July 2026, which is shared by the whole program and so is
 * released after each test.
 */
#include "BancoDeTeste.h"
#include "Impressao.h"
#include "Linhas.h"
#include "Listas.h"
#include "TextoDoPdf.h"
#include "Typing.h"

#include "core/Session.h"
#include "parties/FrmFichaFornecedor.h"
#include "parties/FrmFichaFornecedorV.h"
#include "parties/Janelas.h"
#include "platform/print/Document.h"
#include "platform/print/Output.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "registries/Janelas.h"
#include "shell/Janelas.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QDate Inicio(2026, 5, 1);
const QDate Fim(2026, 5, 31);

// Each test starts with one supplier, 00012, and two kinds of movement: 020 of type C, which
// raises the balance, and 021 of type D, which lowers it. The ledger itself starts empty.
class FichaDoFornecedor : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasShell();
        RegistraJanelasCadastros();
        RegistraJanelasPessoas();
        // The date keys of the selection window count from today, so expected texts such as
        // 01/07/2026 hold only under this date.
        Clock::fix(QDateTime(QDate(2026, 7, 14), QTime(10, 0)));
        grava(banco(), "Fornecedores", {{"Codigo", "00012"}, {"Fantasia", "Auto Pecas Silva"}});
        grava(banco(), "Historico", {{"Codigo", "020"}, {"Descricao", "Entrada de Titulo"}, {"Tipo", "C"}});
        grava(banco(), "Historico", {{"Codigo", "021"}, {"Descricao", "Pagamento"}, {"Tipo", "D"}});
    }
    void TearDown() override { Clock::release(); }
    const db::Database& banco() { return teste.banco(); }
    // Stores one ledger row. The amount is Brazilian text, with a point for thousands and a comma
    // for decimals, as in "1.500,00". An empty venda means that no payable stands behind the
    // movement.
    void lanca(const char* codigo, const QDate& data, const char* historico, const char* descricao, const char* valor,
               const char* venda = "", const char* observacoes = "", const char* fornecedor = "00012") {
        grava(banco(), "LancFornecedor",
              {{"Codigo2", codigo}, {"Cliente", fornecedor}, {"Processamento", data}, {"Historico", historico},
               {"DescHistorico", descricao}, {"Valor", valor}, {"CodigoVenda", venda}, {"Observacoes", observacoes}});
    }
    // The supplier's sheet chosen in its selection window and shown.
    void mostraFicha(const std::function<void(FrmFichaFornecedorV&)>& naFicha) {
        // Has to be in place before CmdVideo_Click, because the sheet opens and closes inside that
        // call. naFicha therefore runs to its end before mostraFicha returns, and what it writes
        // into the caller's variables is ready afterwards.
        mesa.onModal("FrmFichaFornecedorV", [&](ui::Form& f) { naFicha(static_cast<FrmFichaFornecedorV&>(f)); });
        FrmFichaFornecedor selecao;
        selecao.showModeless();
        // A failure here leaves only this helper; the calling test goes on with whatever its
        // function has not filled.
        ASSERT_TRUE(typing::showActive(selecao));
        // Code and name are both set directly, so the lookup that Enter would start in the code
        // box is not part of these tests.
        selecao.TxtFunc->setText("00012");
        selecao.TxtDescFunc->setText("Auto Pecas Silva");
        selecao.TxtDataInicial->setText(br::formatDate(Inicio));
        selecao.TxtDataFinal->setText(br::formatDate(Fim));
        selecao.CmdVideo_Click();
        selecao.unload();
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

}  // namespace

// One supplier's month from the payables' ledger: an earlier movement makes
// the opening balance, each movement of the period its line and observation,
// another supplier's and a later movement stay out.
TEST_F(FichaDoFornecedor, TheSheetLineByLine) {
    // Worked through: 100,00 from April opens the balance, plus 1.500,00 makes 1.600,00, less
    // 200,00 makes 1.400,00. The 50,00 belongs to supplier 00013 and the 30,00 falls in June, so
    // neither may show in a line or a total.
    lanca("500001", QDate(2026, 4, 20), "020", "Entrada de Titulo", "100,00");
    lanca("500002", QDate(2026, 5, 5), "020", "Entrada de Titulo", "1.500,00", "00045", "Nota 123");
    lanca("500003", QDate(2026, 5, 10), "021", "Pagamento", "200,00");
    lanca("500004", QDate(2026, 5, 12), "021", "Pagamento", "50,00", "", "", "00013");
    lanca("500005", QDate(2026, 6, 2), "021", "Pagamento", "30,00");
    QStringList linhas;
    mostraFicha([&](FrmFichaFornecedorV& ficha) {
        EXPECT_EQ(ficha.windowTitle(), "Ficha Financeira do fornecedor no período de 01/05/2026 a 31/05/2026");
        EXPECT_EQ(ficha.LblCliente->text(), "00012 - Auto Pecas Silva");
        // Copied out while the sheet is open, since the window is gone once mostraFicha returns.
        linhas = listas::linhas(*ficha.LstLanc);
    });
    // As wide as an amount with its sign: "  1.500,00+" has eleven characters. It fills the debit
    // or credit column a movement does not use.
    const QString vazio(11, ' ');
    // The opening line has ten blanks where a date would stand. A movement with an observation
    // gets one more line before the blank one, and a movement without it does not. The totals
    // count the period's movements only, 200,00 and 1.500,00, while the final balance of 1.400,00
    // also includes the opening 100,00.
    const QStringList esperado = {
        QString(10, ' ') + " |        - " + QString("SALDO ACUMULADO").leftJustified(31) + "| " + vazio + " | " + vazio +
            " | " + "    100,00",
        " ",
        "05/05/2026 | 500002 - " + QString("Entrada de Titulo").leftJustified(31) + "| " + vazio + " | " +
            "  1.500,00+ | " + "  1.600,00",
        "Nota 123",
        " ",
        "10/05/2026 | 500003 - " + QString("Pagamento").leftJustified(31) + "| " + "    200,00- | " + vazio + " | " +
            "  1.400,00",
        " ",
        QString(93, '-'),
        "Total Débito...:     200,00      Total Crédito..:   1.500,00      Saldo Total....:   1.400,00",
        QString(93, '-'),
    };
    EXPECT_EQ(linhas, esperado);
    EXPECT_EQ(Sessao().CodigoSelecionadoFornecedor, "00012");
}

// "Consulta Nota" opens the lookup of the payable titles, the supplier's
// notes, only to look at them: nothing chosen there comes back to the sheet.
TEST_F(FichaDoFornecedor, TheNoteLookupShowsThePayableTitles) {
    // A bare form under the lookup's name is enough, because the test needs only its opening and
    // the handler set below.
    ui::registerForm(QStringLiteral("PesquisaDocumentoCP"), [] {
        auto titulos = std::make_unique<ui::Form>();
        titulos->setObjectName(QStringLiteral("PesquisaDocumentoCP"));
        return titulos;
    });
    lanca("500002", QDate(2026, 5, 5), "020", "Entrada de Titulo", "1.500,00", "00045");
    // A code left over from earlier, so that the check inside the lookup proves the sheet clears
    // it before opening.
    Sessao().CodigoSelecionadoDocumento = QStringLiteral("00099");
    QStringList linhas;
    mostraFicha([&](FrmFichaFornecedorV& ficha) {
        ASSERT_TRUE(ficha.CmdConsultaNota->isEnabled());
        // Set while the sheet is open and before the click, as the lookup opens on top of it. The
        // handler chooses 00045, and the list must still read the same afterwards.
        mesa.onModal("PesquisaDocumentoCP", [](ui::Form&) {
            EXPECT_TRUE(Sessao().CodigoSelecionadoDocumento.isEmpty());
            Sessao().CodigoSelecionadoDocumento = QStringLiteral("00045");
        });
        linhas = listas::linhas(*ficha.LstLanc);
        ficha.CmdConsultaNota->click();
        EXPECT_EQ(listas::linhas(*ficha.LstLanc), linhas);
    });
    EXPECT_TRUE(mesa.modalWindows().contains("PesquisaDocumentoCP"));
}

// A double-click names the payable behind a movement line only, by the
// movement's own ledger code; a movement of no payable and an observation
// that looks like a code say nothing.
TEST_F(FichaDoFornecedor, OnlyAMovementLineNamesItsPayable) {
    // The observation begins with 500003, the code of the other movement, so a sheet that took any
    // leading number for a code would be caught here.
    lanca("500002", QDate(2026, 5, 5), "020", "Entrada de Titulo", "1.500,00", "00045", "500003 outra conta");
    lanca("500003", QDate(2026, 5, 10), "021", "Pagamento", "200,00", "");
    mostraFicha([](FrmFichaFornecedorV& ficha) {
        // Goes over every line, including the opening balance, blanks, observations, rules and
        // totals, so the single message expected below also proves that all the others stay
        // silent.
        for (int i = 0; i < ficha.LstLanc->count(); ++i) {
            ficha.LstLanc->setCurrentRow(i);
            ficha.LstLanc_DblClick();
        }
    });
    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(mesa.messages()[0].text, "Conta a Pagar N.º 00045");
    EXPECT_EQ(mesa.messages()[0].style, 64);
}

// The printout copies the list under the header; a full page ends with its
// foot line and the next one starts with the header and its page number.
TEST_F(FichaDoFornecedor, ThePrintoutCopiesTheListPageByPage) {
    // Forty movements, each with an observation and a blank line after it, make about 120 lines,
    // enough to need a second page.
    for (int i = 0; i < 40; ++i)
        lanca(qPrintable(QString::number(500100 + i)), QDate(2026, 5, 10), "020", "Entrada de Titulo", "1,00", "",
              "Parcela");
    // Must exist before the print button is clicked, as it collects the printed documents in place
    // of a printer.
    print::PrinterDiversion impressora;
    QStringList linhas;
    QString firma;
    mostraFicha([&](FrmFichaFornecedorV& ficha) {
        linhas = listas::linhas(*ficha.LstLanc);
        firma = Sessao().MsgTitulo;
        ficha.cmdImprimir_Click();
    });
    ASSERT_EQ(impressora.printed().size(), 1u);
    const print::Document& papel = impressora.printed()[0];
    // With a single page neither the foot line nor the change of page would be tested, so the test
    // stops here.
    ASSERT_GE(papel.pageCount(), 2);
    QStringList impressas;
    for (int pagina = 0; pagina < papel.pageCount(); ++pagina) {
        const QStringList textos = papel.texts(pagina);
        EXPECT_TRUE(textos.contains(firma));
        EXPECT_TRUE(textos.contains("Ficha Financeira do Fornecedor no período de 01/05/2026 a 31/05/2026."));
        EXPECT_TRUE(textos.contains(" " + QString::number(pagina + 1)));
        EXPECT_TRUE(textos.contains("Fornecedor: 00012 - Auto Pecas Silva"));
        // The last page is left out because the foot line announces a following page.
        if (pagina + 1 < papel.pageCount()) {
            EXPECT_EQ(textos.last(), QString(94, '-') + ">>>");
        }
        // Keeps only texts that are also lines of the list, which drops the header and the foot
        // line. Blank lines and rules are skipped here and in the expected list alike; repeated
        // lines such as "Parcela" still count once for each time they appear.
        for (const QString& texto : textos)
            if (!texto.trimmed().isEmpty() && texto != QString(93, '-') && linhas.contains(texto)) impressas << texto;
    }
    QStringList esperadas;
    for (const QString& linha : linhas)
        if (!linha.trimmed().isEmpty() && linha != QString(93, '-')) esperadas << linha;
    EXPECT_EQ(impressas, esperadas) << "every line of the list, in its order";
}

// On a desk without a printer the sheet becomes a readable PDF.
TEST_F(FichaDoFornecedor, ThePrintoutAsAPdf) {
    lanca("500002", QDate(2026, 5, 5), "020", "Entrada de Titulo", "1.500,00");
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("ficha.pdf");
    // Without a printer the printout asks for a file name, so the name has to be queued before the
    // button is clicked.
    mesa.queueFileName(pdf);
    print::PrinterDiversion semImpressora(print::PrinterDiversion::Printers::None);
    mostraFicha([](FrmFichaFornecedorV& ficha) { ficha.cmdImprimir_Click(); });
    const QString texto = TextoDoPdf(pdf).join(u'\n');
    EXPECT_TRUE(texto.contains("Fornecedor: 00012 - Auto Pecas Silva")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Saldo Total....:   1.500,00"));
}

// The supplier by its code, padded, and the period with the keys the
// window offers.
TEST_F(FichaDoFornecedor, TheSelectionTakesTheSupplierAndThePeriod) {
    FrmFichaFornecedor janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    // The boxes' object names differ from their member names, so a search by name has to use
    // TxtCliente and TxtDescCliente.
    EXPECT_EQ(janela.TxtFunc->objectName(), "TxtCliente");
    EXPECT_EQ(janela.TxtDescFunc->objectName(), "TxtDescCliente");

    janela.TxtFunc->setFocus();
    typing::type("99");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messageTexts().last(), "Atenção!!! Este fornecedor não está cadastrado. Verifique!!!");
    EXPECT_EQ(janela.TxtFunc->text(), "");
    // An unknown code is refused in two ways. Enter empties the box and ends the message with
    // "Verifique!!!"; moving the focus away gives the shorter message and brings the focus back.
    typing::type("99");
    janela.TxtDataInicial->setFocus();
    EXPECT_EQ(mesa.messageTexts().last(), "Atenção!!! Este fornecedor não está cadastrado.");
    EXPECT_TRUE(janela.TxtFunc->hasFocus());

    // The result is 00012, so nothing of the refused 99 may remain in the box when the new digits
    // arrive.
    typing::type("12");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtFunc->text(), "00012");
    EXPECT_EQ(janela.TxtDescFunc->text(), "Auto Pecas Silva");
    ASSERT_TRUE(janela.TxtDataInicial->hasFocus());

    struct Caso {
        const char* oQue;
        ui::MaskEdBox* caixa;
        QString inicial;  // the first date when the final box is typed
        std::function<void()> tecla;
        QString esperado;
    };
    const auto ctrlEnter = [] { typing::press(Qt::Key_Return, Qt::ControlModifier); };
    const auto enter = [] { typing::press(Qt::Key_Return); };
    // The returned function keeps only the pointer, which is enough because the texts given are
    // literals. Tab leaves the box, and that is when a short date is completed.
    const auto digita = [](const char* texto) {
        return [texto] {
            typing::type(texto);
            typing::press(Qt::Key_Tab);
        };
    };
    // With today at 14/07/2026, the day 05 alone becomes 05/07/2026. The final box follows the
    // first date instead of today: 10/02/2024 gives 29/02/2024, a leap year. Of the two-digit
    // years, 09 falls in 2009 and 35 in 1935.
    const Caso casos[] = {
        {"Ctrl+Enter: this month's first day", janela.TxtDataInicial, "", ctrlEnter, "01/07/2026"},
        {"Ctrl+Enter: the last day of the first date's month", janela.TxtDataFinal, "10/02/2024", ctrlEnter,
         "29/02/2024"},
        {"Enter in an empty box: today", janela.TxtDataInicial, "", enter, "14/07/2026"},
        {"a short year of 09", janela.TxtDataInicial, "", digita("010209"), "01/02/2009"},
        {"a short year of 35", janela.TxtDataInicial, "", digita("010235"), "01/02/1935"},
        {"the day alone", janela.TxtDataInicial, "", digita("05"), "05/07/2026"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        // An empty date box holds its mask, not an empty text, so emptyText() is what resets it.
        for (ui::MaskEdBox* data : {janela.TxtDataInicial, janela.TxtDataFinal}) data->setText(data->emptyText());
        janela.TxtDataInicial->setFocus();
        // Only a row for the final box gives a first date; the focus then has to move on, as the
        // key acts on the focused box.
        if (!c.inicial.isEmpty()) {
            janela.TxtDataInicial->setText(c.inicial);
            janela.TxtDataFinal->setFocus();
        }
        c.tecla();
        EXPECT_EQ(c.caixa->text(), c.esperado);
    }
}

// No movement in the period keeps the supplier and asks for the period
// again; after the sheet the window starts over.
TEST_F(FichaDoFornecedor, TheSelectionStartsOverAfterTheSheet) {
    // The only movement lies in April, so the May period finds nothing while a period holding 20
    // April does.
    lanca("500001", QDate(2026, 4, 20), "020", "Entrada de Titulo", "100,00");
    FrmFichaFornecedor janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    janela.TxtFunc->setText("00012");
    janela.TxtDescFunc->setText("Auto Pecas Silva");
    janela.TxtDataInicial->setText("01/05/2026");
    janela.TxtDataFinal->setText("31/05/2026");
    janela.CmdVideo_Click();
    EXPECT_EQ(mesa.messageTexts().last(), "Não existe registros para este fornecedor neste período.");
    EXPECT_EQ(janela.TxtFunc->text(), "00012");
    EXPECT_EQ(janela.TxtDataInicial->text(), "__/__/____");
    EXPECT_EQ(janela.TxtDataFinal->text(), "__/__/____");
    EXPECT_TRUE(janela.TxtDataInicial->hasFocus());

    // A date box that holds no date is refused at "&Visualizar" too.
    janela.TxtDataInicial->setText("31/02/2026");
    janela.TxtDataFinal->setText("20/04/2026");
    janela.CmdVideo_Click();
    EXPECT_EQ(mesa.messageTexts().last(), "Data inválida. Digite a data no formato 'dd/mm/aaaa'.");
    EXPECT_EQ(janela.TxtDataInicial->text(), "__/__/____");
    EXPECT_TRUE(janela.TxtDataInicial->hasFocus());

    // The same day at both ends finds the movement of that day, so both limits belong to the
    // period.
    janela.TxtDataInicial->setText("20/04/2026");
    janela.TxtDataFinal->setText("20/04/2026");
    janela.CmdVideo_Click();
    // Exactly one sheet in all: neither of the two refused attempts above may have opened one.
    EXPECT_EQ(mesa.modalWindows(), QStringList{"FrmFichaFornecedorV"});
    EXPECT_EQ(janela.TxtFunc->text(), "");
    EXPECT_EQ(janela.TxtDescFunc->text(), "");
    EXPECT_TRUE(janela.TxtFunc->hasFocus());
}
