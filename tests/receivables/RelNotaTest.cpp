/*
 * Drives the RelNota window for its reports and checks what reaches the viewer. The fixture seeds
 * notes and a settlement, and hooks the modal VisRelatorio to copy its contents into visto; an
 * empty visto means that no report was shown. A test opens the window with abre, fills the dates
 * with periodo and calls CmdVideo_Click, which checks the period, looks for rows, and then opens
 * the viewer or shows a message. visto survives from one run to the next, so it has to be reset
 * before a fresh result is expected. The last test bypasses the window and renders the definitions
 * straight to PDF.
 */
#include "CarteiraDeTeste.h"
#include "Typing.h"

#include "core/BancoDados.h"
#include "core/Session.h"
#include "platform/print/Output.h"
#include "platform/print/PreviewPane.h"
#include "platform/print/Printer.h"
#include "platform/report/Runner.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "receivables/Janelas.h"
#include "receivables/RelNota.h"
#include "registries/Janelas.h"
#include "shell/Janelas.h"
#include "shell/VisRelatorio.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

using R = RelNota::Relatorio;

// What the viewer was handed, read while it shows the report.
struct Visto {
    QString titulo;
    // Key 0 holds the formula for the start of the period and key 1 the one for its end.
    QMap<int, QString> formulas;
    std::optional<QString> selecao;
    QStringList textos;
};

class Relatorios : public CarteiraDeTeste {
protected:
    // Customer 0001 gets an open note here, and customer 0002 a settled note plus settlement
    // 000005 of 20/06/2026. The expected results below depend on this division.
    void SetUp() override {
        CarteiraDeTeste::SetUp();
        RegistraJanelasCadastros();
        RegistraJanelasShell();
        RegistraJanelasReceber();
        cliente("0002", "Bruno Lima", "Lapa");
        nota("000001", 10, "100,00");                                  // due 05/06/2026, open
        nota("000002", 5, "200,00", "200,00", QVariant(), "0002", "S");  // due 10/06/2026, settled
        const QVariant duzentos = QVariant::fromValue(Currency::fromUnits(200));
        grava(banco(), "NotaBaixa",
              {{"Codigo", "000005"}, {"Cliente", "0002"}, {"Processamento", QDate(2026, 6, 20)}, {"Valor", duzentos},
               {"Dinheiro", duzentos}});
        // The cast relies on the hook being registered for VisRelatorio by name. The values are
        // copied out, so the tests can read them after the viewer has closed.
        mesa.onModal("VisRelatorio", [this](ui::Form& f) {
            auto& v = static_cast<VisRelatorio&>(f);
            visto = Visto{v.windowTitle(), v.Formulas, v.SelectionFormula, v.CR->document().texts(0)};
        });
    }
    // The PDF test opens no window, so janela can be null here.
    void TearDown() override {
        if (janela) janela->unload();
        CarteiraDeTeste::TearDown();
    }

    // A window left from an earlier case is unloaded before the new one replaces it. A failed
    // ASSERT in here ends only abre, not the test that called it.
    void abre(R r) {
        if (janela) janela->unload();
        janela = std::make_unique<RelNota>(r);
        janela->showModeless();
        ASSERT_TRUE(typing::showActive(*janela));
    }
    void periodo(const char* inicio, const char* fim) {
        janela->TxtDataInicial->setText(inicio);
        janela->TxtDataFinal->setText(fim);
    }

    // Members are destroyed in reverse order, so janela goes before the scripted desktop.
    ui::ScriptedDesktop mesa;
    std::unique_ptr<RelNota> janela;
    std::optional<Visto> visto;
};

}  // namespace

// Each report checks that its period holds something, then hands the viewer
// its file's title and the period as two formulas; the window is cleared.
TEST_F(Relatorios, EachReportFindsItsRowsAndHandsThePeriodOver) {
    struct Caso {
        R relatorio;
        const char* inicio;
        const char* fim;
        const char* titulo;  // empty: nothing found
        const char* aparece;
    };
    // Both ends of the period count: the note due 10/06 is found by 06/06 to 10/06, and the
    // settlement of 20/06 by a period of that one day, while a period ending on 19/06 misses it.
    const Caso casos[] = {
        {R::A, "01/06/2026", "30/06/2026", "Relatório de Notas em Aberto por Vencimento. De 01/06/2026 a 30/06/2026.",
         "000001"},
        {R::A, "06/06/2026", "30/06/2026", "", ""},  // only a settled note falls due then
        {R::G, "06/06/2026", "10/06/2026", "Relatório Geral de Notas por Vencimento. De 06/06/2026 a 10/06/2026.",
         "000002"},
        {R::B, "20/06/2026", "20/06/2026", "Relatório de Notas Baixadas por Pagamento. De 20/06/2026 a 20/06/2026.",
         "000005"},
        {R::B, "01/06/2026", "19/06/2026", "", ""},
        {R::AC, "01/06/2026", "30/06/2026", "Relatório de Notas em Aberto por Cliente. De 01/06/2026 a 30/06/2026.",
         "Transportes Lima"},
        {R::BC, "01/06/2026", "30/06/2026", "Relatório de Notas Baixadas por Cliente. De 01/06/2026 a 30/06/2026.",
         "Bruno Lima"},
    };
    for (const Caso& c : casos) {
        abre(c.relatorio);
        // Without the reset, the capture of an earlier case would pass for this one's.
        visto.reset();
        periodo(c.inicio, c.fim);
        janela->CmdVideo_Click();
        const QString nome = RelNota::membro(c.relatorio).nome;
        if (!*c.titulo) {
            EXPECT_FALSE(visto) << nome.toStdString();
            EXPECT_EQ(mesa.messageTexts().last(), QStringLiteral("Nenhum registro foi encontrado para este intervalo de datas."));
        } else {
            ASSERT_TRUE(visto) << nome.toStdString() << ' ' << mesa.messageTexts().join('|').toStdString();
            EXPECT_EQ(visto->titulo, QString::fromUtf8(c.titulo));
            // The viewer takes the dates as formula text, year first and with leading zeros:
            // 01/06/2026 becomes DataInicial = Date(2026, 06, 01).
            const QDate i = QDate::fromString(c.inicio, "dd/MM/yyyy");
            const QDate f = QDate::fromString(c.fim, "dd/MM/yyyy");
            EXPECT_EQ(visto->formulas.value(0), "DataInicial = Date(" + i.toString("yyyy, MM, dd") + ")");
            EXPECT_EQ(visto->formulas.value(1), "DataFinal = Date(" + f.toString("yyyy, MM, dd") + ")");
            EXPECT_TRUE(visto->textos.contains(QString::fromUtf8(c.aparece))) << visto->textos.join('|').toStdString();
        }
        // Both boxes are emptied after a run, whether rows were found or not.
        EXPECT_EQ(janela->TxtDataInicial->text(), janela->TxtDataInicial->emptyText());
        EXPECT_EQ(janela->TxtDataFinal->text(), janela->TxtDataFinal->emptyText());
    }
}

// One customer or all: the selection names the customer or is empty (every
// customer); a customer without rows in the period says so.
TEST_F(Relatorios, OneCustomerOrAll) {
    abre(R::AC);
    EXPECT_TRUE(janela->OptTudo->isChecked());
    EXPECT_FALSE(janela->TxtCliente->isVisible());
    periodo("01/06/2026", "30/06/2026");
    janela->CmdVideo_Click();
    ASSERT_TRUE(visto);
    EXPECT_EQ(visto->selecao, QString());

    // Tab into the option chooses it; Enter on it goes to the customer.
    ASSERT_TRUE(typing::showActive(*janela));
    janela->OptTudo->setFocus();
    typing::press(Qt::Key_Tab);
    EXPECT_TRUE(janela->OptSel->isChecked());
    EXPECT_TRUE(janela->TxtCliente->isVisible());
    typing::press(Qt::Key_Return);
    EXPECT_TRUE(janela->TxtCliente->hasFocus());
    janela->OptSel->click();  // a chosen option stays chosen
    EXPECT_TRUE(janela->OptSel->isChecked());
    EXPECT_FALSE(janela->OptTudo->isChecked());
    // No customer code has been typed, so the run stops with a message.
    periodo("01/06/2026", "30/06/2026");
    janela->CmdVideo_Click();
    EXPECT_EQ(mesa.messageTexts().last(), QStringLiteral("ATENÇÃO!!! Você deve selecionar um cliente."));

    visto.reset();
    janela->OptSel->setChecked(true);
    // Customer 0002 has no open note, so this report finds nothing. Such a run also puts the
    // option back to every customer, as the last check of this block shows.
    janela->TxtCliente->setText("0002");
    periodo("01/06/2026", "30/06/2026");
    janela->CmdVideo_Click();
    EXPECT_FALSE(visto);
    EXPECT_EQ(mesa.messageTexts().last(), QStringLiteral("Nenhum registro foi encontrado para este cliente neste período."));
    EXPECT_TRUE(janela->OptTudo->isChecked());

    // The same customer has a settlement in the period, so this report opens, with a selection
    // formula that names the customer.
    abre(R::BC);
    janela->OptSel->setChecked(true);
    janela->TxtCliente->setText("0002");
    periodo("01/06/2026", "30/06/2026");
    janela->CmdVideo_Click();
    ASSERT_TRUE(visto);
    EXPECT_EQ(visto->selecao, QStringLiteral("{Clientes.Codigo} = '0002'"));
    EXPECT_TRUE(visto->textos.contains("000005"));
}

// The checks before any reading, in order: empty dates, a date that is no
// date (whatever box the focus left), dates in the wrong order.
TEST_F(Relatorios, ThePeriodIsCheckedFirst) {
    struct Caso {
        R relatorio;
        const char* inicio;
        const char* fim;
        const char* mensagem;  // empty: the report runs
        // False means that the end box is not checked, not that it keeps its text.
        bool finalEsvaziada;
    };
    // The start date is checked before the end date, so two blank dates give the start message.
    // 05/06 is completed to 05/06/2026, the due date of the open note, but a year left as mask
    // blanks is refused, and so is 31/02/2026, which no calendar has.
    const Caso casos[] = {
        {R::A, "__/__/____", "__/__/____", "Atenção!!! Você deve preencher a data inicial de vencimento.", false},
        {R::B, "01/06/2026", "__/__/____", "Atenção!!! Você deve preencher a data final de pagamento.", false},
        {R::AC, "__/__/____", "01/06/2026", "ATENÇÃO!!! Você deve preencher a data inicial de vencimento.", false},
        {R::G, "01/06/2026", "31/02/2026", "Data inválida. Digite a data no formato 'dd/mm/aaaa'.", true},
        {R::A, "05/06", "30/06/2026", "", false},  // completed to this year: the report runs
        {R::BC, "01/06/____", "30/06/2026", "Data inválida. Digite a data no formato 'dd/mm/aaaa'.", false},
        {R::G, "10/06/2026", "09/06/2026", "A data final não deve ser menor que a data inicial.", true},
    };
    for (const Caso& c : casos) {
        abre(c.relatorio);
        visto.reset();
        periodo(c.inicio, c.fim);
        janela->CmdVideo_Click();
        EXPECT_EQ(bool(visto), !*c.mensagem) << c.inicio << ' ' << c.fim;
        if (*c.mensagem) { EXPECT_EQ(mesa.messageTexts().last(), QString::fromUtf8(c.mensagem)) << c.inicio << ' ' << c.fim; }
        if (c.finalEsvaziada) { EXPECT_EQ(janela->TxtDataFinal->text(), janela->TxtDataFinal->emptyText()); }
    }
    // Equal dates are a period of one day.
    abre(R::A);
    // visto is empty at this point, since the last case reset it and ended in a message. The open
    // note falls due on this very day.
    periodo("05/06/2026", "05/06/2026");
    janela->CmdVideo_Click();
    EXPECT_TRUE(visto);
}

// Enter and Ctrl+Enter in the date boxes: today, or the month's first and
// last day where the report takes them.
TEST_F(Relatorios, EnterAndCtrlEnterFillTheDates) {
    for (R r : {R::A, R::G}) {
        abre(r);
        janela->TxtDataInicial->setFocus();
        // Where the report takes the month's ends, the first press fills the start box and moves
        // on to the end box, which the second press fills. Otherwise both stay blank.
        typing::press(Qt::Key_Return, Qt::ControlModifier);
        typing::press(Qt::Key_Return, Qt::ControlModifier);
        const bool mes = r == R::A;
        EXPECT_EQ(janela->TxtDataInicial->text(), mes ? "01/06/2026" : "__/__/____");
        EXPECT_EQ(janela->TxtDataFinal->text(), mes ? "30/06/2026" : "__/__/____");
        janela->TxtDataInicial->setFocus();
        // Enter puts today, 15/06/2026, in the end box even over the 30/06/2026 left by
        // Ctrl+Enter, while a start box holding 01/06/2026 still reads the same. The second press
        // moves on to CmdVideo.
        typing::press(Qt::Key_Return);
        typing::press(Qt::Key_Return);
        EXPECT_EQ(janela->TxtDataInicial->text(), mes ? "01/06/2026" : "15/06/2026");
        EXPECT_EQ(janela->TxtDataFinal->text(), "15/06/2026");
        EXPECT_TRUE(janela->CmdVideo->hasFocus());
    }
}

// The definitions draw a real document from the rows of the period.
TEST_F(Relatorios, TheDefinitionsRenderARealPdf) {
    QTemporaryDir pasta;
    for (const char* arquivo : {"RNotaA", "RNotaB", "RNotaG", "RNotaAC", "RNotaBC", "RNotaBaixas"}) {
        const QString pdf = pasta.filePath(QString::fromLatin1(arquivo) + ".pdf");
        {
            // The inner block destroys the printer before the file is opened below, so that the
            // PDF is finished when it is read.
            print::Printer impressora(print::toPdf(pdf));
            report::Job job;
            job.fileName = PastaBancoDados() + QString::fromLatin1(arquivo) + ".rpt";
            job.database = banco();
            // RNotaBaixas is run without the period formulas that the other five definitions get.
            if (strcmp(arquivo, "RNotaBaixas") != 0)
                job.formulas = {"DataInicial = Date(2026, 06, 01)", "DataFinal = Date(2026, 06, 30)"};
            EXPECT_EQ(report::run(job, impressora), 1) << arquivo;
        }
        QFile documento(pdf);
        ASSERT_TRUE(documento.open(QIODevice::ReadOnly));
        EXPECT_TRUE(documento.read(5) == "%PDF-") << arquivo;
    }
}
