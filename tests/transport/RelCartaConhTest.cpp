/*
 * Runs the report that goes through the numbers of freight letters and waybills in a period and
 * marks those not issued. The selection window checks the dates, then opens the report window as a
 * modal form, which lists the lines and can print them. The tests cover refused periods, the same
 * lines on screen and paper, and page breaks. The period reaches the report through the session's
 * two date fields, which the last test sets by itself. The clock is fixed throughout.
 */
#include "BancoDeTeste.h"
#include "Linhas.h"
#include "Impressao.h"

#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/print/Output.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/value/Clock.h"
#include "transport/RelCartaConh.h"
#include "transport/RelCartaConhV.h"

#include <gtest/gtest.h>

namespace {

class RelatorioDeNumeracao : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is shared by the whole process, so TearDown must release it or later tests
        // would run at this moment.
        Clock::fix(QDateTime(QDate(2026, 2, 10), QTime(9, 30, 15)));
        // Number and origin are saved short, "120" and "12", yet listed as CF-000120 and 0012: the
        // report fills them with zeros to six and four digits.
        carta("120", QDate(2026, 1, 1), false, "12", "Fazenda Sol");
        // A cancelled letter still holds its number.
        carta("121", QDate(2026, 1, 5), true, "0013", QVariant());
        // Dated before the period: its number counts as not issued.
        carta("122", QDate(2025, 12, 31), false, "0012", "Fazenda Sol");
        // Dated on the last day of January, to show that the end of the period is included.
        carta("123", QDate(2026, 1, 31), false, "0012", "Fazenda Sol");
        // The only February document, and cancelled, so a February period has to be refused.
        carta("124", QDate(2026, 2, 2), true, "0012", "Fazenda Sol");
        conhecimento("00005", QDate(2026, 1, 10), "0012", "Fazenda Sol");
        // 00006 is missing between the two waybills and must be reported as not issued.
        conhecimento("00007", QDate(2026, 1, 20), "0015", "Cerealista");
    }
    void TearDown() override { Clock::release(); }

    // nome is a QVariant so that a letter can be saved without an origin name; its line then ends
    // after the dash, as in "0013 - ".
    void carta(const char* numero, QDate data, bool cancelada, const char* origem, const QVariant& nome) {
        grava(teste.banco(), "CartaFrete",
              {{"CartaFrete", numero}, {"Data", data}, {"Cancelada", cancelada}, {"Origem", origem},
               {"DescOrigem", nome}});
    }
    void conhecimento(const char* numero, QDate data, const char* remetente, const char* nome) {
        grava(teste.banco(), "Conhecimento",
              {{"Conhecimento", numero}, {"Data", data}, {"Cancelada", false}, {"Remetente", remetente},
               {"DescRemetente", nome}});
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

}  // namespace

TEST_F(RelatorioDeNumeracao, RefusesAPeriodWithoutLiveDocumentsOrOutOfOrder) {
    RelCartaConh janela;
    janela.showModeless();
    struct Caso {
        const char *inicio, *fim, *mensagem;
        int estilo;
    };
    // An empty date is the bare mask "__/__/____". The third case has both dates filled but
    // reversed.
    const Caso recusas[] = {
        {"__/__/____", "31/01/2026", "O campo referente a data inicial não deve ficar vazio.", 64},
        {"01/01/2026", "__/__/____", "O campo referente a data final não deve ficar vazio.", 64},
        {"01/02/2026", "31/01/2026", "A Data Inicial não deve ser maior que a Data Final.", 64},
        // Only a cancelled letter in February.
        {"01/02/2026", "28/02/2026", "Não existe registros para este período.", 16},
    };
    for (const Caso& c : recusas) {
        janela.TxtDataInicial->setText(QString::fromLatin1(c.inicio));
        janela.TxtDataFinal->setText(QString::fromLatin1(c.fim));
        janela.CmdVideo_Click();
        // back() needs a message to exist, so the test stops here if the first click was silent.
        ASSERT_FALSE(mesa.messages().empty());
        EXPECT_EQ(mesa.messages().back().text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(mesa.messages().back().style, c.estilo);
    }
    // After the last refusal, the period without registers, both dates are back to the empty mask.
    EXPECT_EQ(janela.TxtDataInicial->text(), "__/__/____");
    EXPECT_EQ(janela.TxtDataFinal->text(), "__/__/____");
    janela.unload();
}

TEST_F(RelatorioDeNumeracao, ListsEveryNumberOfTheRangeAndPrintsTheSameLines) {
    RelCartaConh janela;
    janela.showModeless();
    QStringList legendas;
    // Connected after the window is shown, so the titles collected are those of the run itself.
    QObject::connect(&janela, &QWidget::windowTitleChanged, [&](const QString& texto) { legendas << texto; });
    janela.TxtDataInicial->setText("01/01/2026");
    janela.TxtDataFinal->setText("31/01/2026");
    print::PrinterDiversion impressora;
    QStringList tela;
    QString titulo;
    // Must be registered before CmdVideo_Click(), which opens the modal form. The handler runs
    // while the report is open, copies its lines and prints them; the report's title must be the
    // same after printing. The cast throws if another form appears under this name.
    mesa.onModal("RelCartaConhV", [&](ui::Form& form) {
        auto& relatorio = dynamic_cast<RelCartaConhV&>(form);
        for (int i = 0; i < relatorio.LstDescricao->count(); ++i) tela << relatorio.LstDescricao->item(i)->text();
        titulo = relatorio.windowTitle();
        relatorio.imprime();
        EXPECT_EQ(relatorio.windowTitle(), titulo);
    });
    janela.CmdVideo_Click();
    EXPECT_EQ(titulo, QStringLiteral("Reletório de Carta Frete e Conhecimento por Numeração. Período de 01/01/2026 a "
                                     "31/01/2026."));
    // Letters 120 to 123 and waybills 5 to 7 make 7 numbers. The cancelled 121 counts as issued,
    // so 5 are issued and 2 are not: 122, dated before the period, and 6, which does not exist.
    const QStringList esperadas = {
        "CF-000120 | 01/01/2026 | 0012 - Fazenda Sol",
        "CF-000121 | 05/01/2026 | 0013 - ",
        QStringLiteral("CF-000122 |            | Carta Frete não emitida"),
        "CF-000123 | 31/01/2026 | 0012 - Fazenda Sol",
        "CON-00005 | 10/01/2026 | 0012 - Fazenda Sol",
        QStringLiteral("CON-00006 |            | Conhecimento não emitido"),
        "CON-00007 | 20/01/2026 | 0015 - Cerealista",
        QString(79, '-'),
        "Total Emitido.....: " + QString("5").rightJustified(12),
        QStringLiteral("Total não Emitido.: ") + QString("2").rightJustified(12),
        "Total Geral.......: " + QString("7").rightJustified(12),
        QString(79, '-'),
    };
    // Joined into one text, so a failure shows both lists in full.
    EXPECT_EQ(tela.join('\n'), esperadas.join('\n'));
    // The selection's caption showed the progress, each figure once, and came back.
    ASSERT_FALSE(legendas.isEmpty());
    EXPECT_EQ(legendas.first(), "Relatório [Processando...]");
    EXPECT_TRUE(legendas.contains("Relatório [Processando 100 % de 7. Aguarde...]"));
    // removeDuplicates() returns how many entries it removed, so 0 means that no title was set
    // twice.
    EXPECT_EQ(legendas.removeDuplicates(), 0);
    EXPECT_EQ(janela.windowTitle(), "Relatório");

    ASSERT_EQ(impressora.printed().size(), 1u);
    const QStringList textos = impressora.printed()[0].texts(0);
    EXPECT_TRUE(textos.contains("Quimbera"));
    QStringList corpo = esperadas;
    // Paper differs from the screen in one thing: the separators have 96 dashes instead of 79.
    corpo.replaceInStrings(QString(79, '-'), QString(96, '-'));
    // The header's length is not fixed here: the report's lines are taken from the end of the page
    // backwards.
    EXPECT_EQ(textos.mid(textos.size() - corpo.size()).join('\n'), corpo.join('\n'));
    // A finished report clears the period, as a refused one does.
    EXPECT_EQ(janela.TxtDataInicial->text(), "__/__/____");
    janela.unload();
}

// A full page ends with its foot line and the next one repeats the header;
// the closing lines, printed without a test, still land on paper.
TEST_F(RelatorioDeNumeracao, LongRangesBreakPagesAndKeepTheClosingLines) {
    // One letter far from the others is enough to fill pages: the range becomes 120 to 400, and
    // each number between them takes a line.
    carta("400", QDate(2026, 1, 2), false, "0012", "Fazenda Sol");
    // The report is opened without running the selection, so the period has to be set before the
    // report is built.
    Sessao().DataInicialRelatorio = "01/01/2026";
    Sessao().DataFinalRelatorio = "31/01/2026";
    // Never shown; the report's constructor needs it. Being declared first, it outlives the
    // report.
    RelCartaConh selecao;
    RelCartaConhV relatorio(selecao);
    relatorio.showModeless();
    print::PrinterDiversion impressora;
    relatorio.imprime();
    ASSERT_EQ(impressora.printed().size(), 1u);
    const auto& papel = impressora.printed()[0];
    // Without a second page the checks in the loop would pass without testing a break.
    ASSERT_GT(papel.pages.size(), 1u);
    for (size_t pagina = 0; pagina < papel.pages.size(); ++pagina) {
        const QStringList textos = papel.texts(int(pagina));
        EXPECT_TRUE(textos.contains("Quimbera")) << pagina;
        // The foot line has 97 dashes and the closing separator 96, which tells a page that was
        // broken from the one that ends the report.
        if (pagina + 1 < papel.pages.size()) {
            EXPECT_EQ(textos.last(), QString(97, '-')) << pagina;
        }
    }
    const QStringList ultima = papel.texts(int(papel.pages.size()) - 1);
    EXPECT_EQ(ultima.last(), QString(96, '-'));
    // 281 letters, from 120 to 400, plus 3 waybills make 284.
    EXPECT_EQ(ultima[ultima.size() - 2], "Total Geral.......: " + QString("284").rightJustified(12));
    relatorio.unload();
}
