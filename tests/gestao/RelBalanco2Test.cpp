/*
 * Drives the selection window RelBalanco in its six-month form and checks the grid it opens in
 * RelBalanco2V, the printout and the refusal of a company without entries. The fixture fixes the
 * clock in March 2009, which sets the six months to 10/2008 through 03/2009, and stores entries
 * inside and just outside them. The output window is modal, so a handler registered beforehand on
 * the scripted desktop reads it and prints from it while it is open. What the handler copies out
 * is compared after the click returns.
 */
#include "BancoDeTeste.h"
#include "Impressao.h"
#include "Impresso.h"
#include "LancamentosDaEmpresa.h"
#include "Linhas.h"
#include "Typing.h"

#include "gestao/RelBalanco.h"
#include "gestao/RelBalanco2V.h"
#include "platform/print/Output.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/Clock.h"

#include <QListWidget>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

// Six month cells of 13 characters, the oldest month first.
QString meses(std::initializer_list<const char*> valores) {
    // A cell is 3 + 13 = 16 characters, so six make 96. With 12 for the code and 30 for the
    // description a row is 138 wide, the length of the rulers.
    QString texto;
    for (const char* v : valores) texto += QStringLiteral("   ") + QString::fromLatin1(v).rightJustified(13);
    return texto;
}

class Semestre : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock must be fixed before a window is opened, since the months, the headings and
        // the printed time are expected to follow it.
        Clock::fix(QDateTime(QDate(2009, 3, 15), QTime(16, 20, 0)));
        const db::Database& banco = teste.banco();
        grava(banco, "Empresa", {{"Codigo", "001"}, {"Abreviacao", "ACME"}});
        grava(banco, "Empresa", {{"Codigo", "002"}, {"Abreviacao", "OUTRA"}});
        // Stored as company "1" while the window asks for "001"; its 100,00 must still appear
        // under 11/2008.
        lancamento(banco, "1", "C", "0001", "Vendas", "0001", "Fretes", "100,00", QDate(2008, 11, 20));
        // Later in the current month than today: it counts in the current month.
        lancamento(banco, "001", "C", "0001", "Vendas", "0001", "Fretes", "50,00", QDate(2009, 3, 28));
        // This entry and the next lie one day outside the window at either end, 30 September and 1
        // April. Their odd amounts would show at once in a total.
        lancamento(banco, "001", "C", "0001", "Vendas", "0001", "Fretes", "999,00", QDate(2008, 9, 30));
        lancamento(banco, "001", "C", "0001", "Vendas", "0001", "Fretes", "777,00", QDate(2009, 4, 1));
        // A type in lower case is listed in its group but counts in neither total.
        lancamento(banco, "001", "c", "0005", "Outros", "0001", "Diversos", "7,00", QDate(2009, 2, 1));
        lancamento(banco, "001", "D", "0010", "Frota", "0001", "Pneus", "30,00", QDate(2009, 1, 10));
        // The only entry of company 002 is older than the six months, which is what makes its
        // balance empty in the refusal test.
        lancamento(banco, "002", "C", "0001", "Vendas", "0001", "Fretes", "5,00", QDate(2008, 9, 2));
    }
    // Without the release, tests run later in the same process would still see March 2009.
    void TearDown() override { Clock::release(); }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    print::PrinterDiversion impressora;
};

}  // namespace

// The analytic grid under its six months, scrolled sideways, and printed.
TEST_F(Semestre, TheAnalyticGridAndItsPrintout) {
    RelBalanco janela(RelBalanco::Balanco::Semestre);
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    janela.TxtEmpresa->setText("001");
    janela.LblDescEmpresa->setText("ACME");
    QStringList grade, cabecas;
    QString titulo;
    int esquerdaDaLista = 0, direitaDaLista = 0, esquerdaDoMes = 0;
    // The handler has to be registered before CmdVideo_Click, which opens the window. It copies
    // texts and positions into locals so that the checks below do not touch the form after it has
    // closed.
    mesa.onModal("RelBalanco2V", [&](ui::Form& form) {
        auto& relatorio = dynamic_cast<RelBalanco2V&>(form);
        for (int i = 0; i < relatorio.LstDescricao->count(); ++i) grade << relatorio.LstDescricao->item(i)->text();
        // The labels are numbered backwards in time: LblMes6 heads the oldest month and LblMes1
        // the current one.
        for (ui::Label* mes : {relatorio.LblMes6, relatorio.LblMes5, relatorio.LblMes4, relatorio.LblMes3,
                               relatorio.lblMes2, relatorio.LblMes1})
            cabecas << mes->text();
        titulo = relatorio.windowTitle();
        relatorio.Barra->setValue(2);
        esquerdaDaLista = ui::leftTwips(*relatorio.LstDescricao);
        direitaDaLista = esquerdaDaLista + ui::widthTwips(*relatorio.LstDescricao);
        esquerdaDoMes = ui::leftTwips(*relatorio.LblMes1);
        relatorio.CmdImpressora_Click();
    });
    janela.CmdVideo_Click();
    EXPECT_EQ(cabecas, (QStringList{"10/2008", "11/2008", "12/2008", "01/2009", "02/2009", "03/2009"}));
    EXPECT_EQ(titulo, QStringLiteral("Balancete Semestral Analítico de Empresa. Período de 10/2008 a 03/2009."));
    // Scrolled to the end the grid and its headings moved left alike, at
    // least two steps of 1680 twips, and the grid keeps its right edge.
    EXPECT_LE(esquerdaDaLista, -3240 + 15);
    // Heading and grid keep their distance of 12990 twips wherever the bar stands. The left bound
    // above is 120 - 2 x 1680 = -3240, and the 15 twips of tolerance are one pixel at 96 dpi.
    EXPECT_NEAR(esquerdaDoMes - esquerdaDaLista, 13110 - 120, 15);
    // With the right edge held at 11655, the grid must grow wider by as much as its left edge
    // moves out of view.
    EXPECT_NEAR(direitaDaLista, 11655, 15);
    const QString iguais(138, u'='), tracos(138, u'-');
    // Descriptions are stored in mixed case and listed in capitals. The balance is receipts less
    // expenses month by month, so January shows -30,00, while February stays at 0,00 although
    // OUTROS lists 7,00 there.
    const QStringList esperada = {
        iguais,
        QString(12, u' ') + QStringLiteral("RECEITAS").leftJustified(30) + meses({"0,00", "100,00", "0,00", "0,00", "0,00", "50,00"}),
        QString(),
        "0001      - " + QStringLiteral("VENDAS").leftJustified(30) + meses({"0,00", "100,00", "0,00", "0,00", "0,00", "50,00"}),
        QString(),
        "0001.0001 - " + QStringLiteral("FRETES").leftJustified(30) + meses({"0,00", "100,00", "0,00", "0,00", "0,00", "50,00"}),
        tracos,
        "0005      - " + QStringLiteral("OUTROS").leftJustified(30) + meses({"0,00", "0,00", "0,00", "0,00", "7,00", "0,00"}),
        QString(),
        "0005.0001 - " + QStringLiteral("DIVERSOS").leftJustified(30) + meses({"0,00", "0,00", "0,00", "0,00", "7,00", "0,00"}),
        iguais,
        QString(12, u' ') + QStringLiteral("DESPESAS").leftJustified(30) + meses({"0,00", "0,00", "0,00", "30,00", "0,00", "0,00"}),
        QString(),
        "0010      - " + QStringLiteral("FROTA").leftJustified(30) + meses({"0,00", "0,00", "0,00", "30,00", "0,00", "0,00"}),
        QString(),
        "0010.0001 - " + QStringLiteral("PNEUS").leftJustified(30) + meses({"0,00", "0,00", "0,00", "30,00", "0,00", "0,00"}),
        iguais,
        QString(12, u' ') + QStringLiteral("SALDO").leftJustified(30) + meses({"0,00", "100,00", "0,00", "-30,00", "0,00", "50,00"}),
        iguais};
    EXPECT_EQ(grade, esperada);

    // These two are ASSERTs because the lines after them index the first document and its first
    // page.
    ASSERT_EQ(impressora.printed().size(), 1u);
    const print::Document& papel = impressora.printed()[0];
    ASSERT_EQ(papel.pageCount(), 1);
    EXPECT_EQ(papel.pages[0].setup.orientation, print::Orientation::Landscape);
    const QStringList linhas = LinhasImpressas(papel, 0);
    EXPECT_EQ(linhas[0], QStringLiteral("Balancete Semestral Analítico de Empresa. 16:20:00"));
    EXPECT_TRUE(linhas[1].endsWith("Folha:  1"));
    // On paper the month cells are a character narrower.
    EXPECT_TRUE(linhas.contains(QString(12, u' ') + QStringLiteral("SALDO").leftJustified(30) +
                                QStringLiteral("           0,00         100,00           0,00         -30,00           0,00          50,00")));
    EXPECT_TRUE(janela.TxtEmpresa->text().isEmpty());
    janela.unload();
}

// A company without an entry in the six months is refused and chosen again.
TEST_F(Semestre, ACompanyWithoutEntriesInTheSixMonthsIsRefused) {
    RelBalanco janela(RelBalanco::Balanco::Semestre);
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    janela.TxtEmpresa->setText("002");
    janela.CmdVideo_Click();
    // The message alone would not prove the refusal: the company box must also be empty again and
    // no modal window may have opened.
    EXPECT_EQ(mesa.messageTexts(), QStringList{QStringLiteral("Não existe registros para esta empresa.")});
    EXPECT_TRUE(janela.TxtEmpresa->text().isEmpty());
    EXPECT_TRUE(mesa.modalWindows().isEmpty());
    janela.unload();
}
