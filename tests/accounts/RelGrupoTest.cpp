/*
 * Tests the window that lists the chart of accounts, from the click on its video button to the
 * texts the viewer draws, and the report definition behind it. The fixture stores five accounts in
 * a test database, and the scripted desktop plays the user's part: it collects messages and runs a
 * test's handler when a modal window opens. Three tests drive the window itself, while the last
 * hands the definition straight to the report runner and prints to a PDF file.
 */
#include "BancoDeTeste.h"
#include "Linhas.h"

#include "accounts/RelGrupo.h"
#include "core/BancoDados.h"
#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/print/Output.h"
#include "platform/print/PreviewPane.h"
#include "platform/print/Printer.h"
#include "platform/report/Runner.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "shell/VisRelatorio.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Listagem : public ::testing::Test {
protected:
    void SetUp() override {
        teste.banco();
        Sessao().MsgTitulo = "Transportes";
        // Codigo order and Contabil order differ on purpose: sorted by Contabil the codes run
        // 0001, 0003, 0002, 0004, 0005, so a listing sorted by Codigo fails.
        conta("0001", "Receitas", "", "C", 1, "1");
        conta("0002", "Despesas", "", "D", 1, "2");
        conta("0003", "Fretes", "0001", "C", 2, "1.1");
        conta("0004", "Combustível", "0002", "D", 2, "2.1");
        conta("0005", "Diesel", "0004", "D", 3, "2.1.1");
    }

    void conta(const QString& codigo, const QString& descricao, const QString& pai, const QString& tipo, int nivel,
               const QString& contabil) {
        grava(teste.banco(), "PlanoConta",
              {{"Codigo", codigo}, {"Descricao", descricao}, {"Pai", pai}, {"Tipo", tipo}, {"Nivel", nivel},
               {"Contabil", contabil}});
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

}  // namespace

TEST_F(Listagem, ThePreviewListsTheChartInAccountingOrderFromTheDefinitionBesideTheDatabase) {
    ASSERT_TRUE(QFile::exists(PastaBancoDados() + "RelGrupo.rpt"));
    RelGrupo janela;
    ASSERT_TRUE(janela.load());
    QStringList textos;
    QString titulo;
    // Must be registered before the click, which runs it while the viewer is open; title and texts
    // are copied out for the checks below.
    mesa.onModal("VisRelatorio", [&](ui::Form& tela) {
        auto& vis = static_cast<VisRelatorio&>(tela);
        titulo = vis.windowTitle();
        textos = vis.CR->document().texts(0);
    });
    janela.CmdVideo_Click();
    EXPECT_TRUE(mesa.messages().empty());
    EXPECT_EQ(titulo, "Listagem do Plano de Contas");
    // Five heading texts, then four per account (Contabil, Codigo, Descricao, Tipo): 5 + 5 * 4 =
    // 25 texts.
    const QStringList esperado = {"Listagem do Plano de Contas", "Conta", "Código", "Descrição", "Tipo",
                                  "1", "0001", "Receitas", "C",
                                  "1.1", "0003", "Fretes", "C",
                                  "2", "0002", "Despesas", "D",
                                  "2.1", "0004", "Combustível", "D",
                                  "2.1.1", "0005", "Diesel", "D"};
    ASSERT_GE(textos.size(), esperado.size());
    // Compares the first 25 texts only, leaving what follows the rows, such as the total, free to
    // vary.
    EXPECT_EQ(textos.mid(0, esperado.size()), esperado);
    EXPECT_TRUE(textos.contains("5"));  // the count of accounts

    // Asking again runs the report again.
    janela.CmdVideo_Click();
    EXPECT_EQ(mesa.modalWindows(), (QStringList{"VisRelatorio", "VisRelatorio"}));
}

TEST_F(Listagem, AMissingDefinitionIsReportedByTheViewerAndTheWindowStays) {
    // The window still loads without the definition; only the click needs it.
    QFile::remove(PastaBancoDados() + "RelGrupo.rpt");
    RelGrupo janela;
    ASSERT_TRUE(janela.load());
    janela.CmdVideo_Click();
    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_TRUE(mesa.messages()[0].text.startsWith("Erro em: '" + PastaBancoDados() + "RelGrupo.rpt'."));
    EXPECT_TRUE(mesa.modalWindows().isEmpty());
}

TEST_F(Listagem, OnlyTheLeftMouseButtonReleasedOnFechaClosesTheWindow) {
    RelGrupo janela;
    janela.show();
    ASSERT_TRUE(janela.load());
    janela.CmdFechar->setFocus();
    // Space normally clicks a focused Qt button, so keys are tried as well as the right mouse
    // button.
    QTest::keyClick(janela.CmdFechar, Qt::Key_Return);
    QTest::keyClick(janela.CmdFechar, Qt::Key_Space);
    EXPECT_TRUE(janela.isVisible());
    QTest::mouseClick(janela.CmdFechar, Qt::RightButton);
    EXPECT_TRUE(janela.isVisible());
    QTest::mouseClick(janela.CmdFechar, Qt::LeftButton);
    EXPECT_FALSE(janela.isVisible());
}

TEST_F(Listagem, TheDefinitionRendersARealPdf) {
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("RelGrupo.pdf");
    {
        // The inner scope destroys the printer before the file is read back below.
        print::Printer impressora(print::toPdf(pdf));
        report::Job job;
        job.fileName = PastaBancoDados() + "RelGrupo.rpt";
        job.database = teste.banco();
        EXPECT_EQ(report::run(job, impressora), 1);
    }
    QFile arquivo(pdf);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(arquivo.read(5) == "%PDF-");
    // The five-byte signature alone would also match a nearly empty file.
    EXPECT_GT(arquivo.size(), 1000);
}
