/*
 * Runs the transport report windows from the date boxes to the printed page. Each test fills a
 * test database, types a period into a selection window and clicks its video button. A refused
 * period leaves a message on the scripted desktop; an accepted one opens a report form modally.
 * The handler registered with onModal runs while that form is open, so it is where the list, title
 * and labels are copied and imprime() is called. Handler and PrinterDiversion must therefore exist
 * before the click. A second fixture adds vehicles and a driver for the report by plate.
 */
#include "BancoDeTeste.h"
#include "DatasPorEnter.h"
#include "Impressao.h"
#include "Linhas.h"

#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/print/Output.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/value/Clock.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "transport/RelDocumentos.h"
#include "transport/RelDocumentosV.h"
#include "transport/RelEmbarqueV.h"

#include <gtest/gtest.h>

namespace {

// Shared ground for the tests by period, and the base of the vehicle fixture, which builds on the
// same four documents. googletest makes a new fixture object for each test, so a test may add or
// edit rows without counting on what another one did.
class RelatorioDeCancelados : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixed day is what Enter in a blank date box must give, 10/02/2026 in the Enter and
        // Tab test. Without it that expectation would change with the calendar.
        Clock::fix(QDateTime(QDate(2026, 2, 10), QTime(9, 30, 15)));
        // The name comes back on paper as "Usuario: ANA", a line the insurance report is expected
        // to leave out.
        Sessao().UsuarioAtual = QStringLiteral("ANA");
        // January gets a cancelled letter (101), a live letter (102) and a cancelled waybill (7);
        // February gets only the cancelled letter 103. So the cancelled report for January has two
        // rows, while the reports of live documents find nothing in February. A new live row in
        // February would break those refusals.
        documento("CartaFrete", {"CartaFrete", "PesoSaida", "FreteC", "Frete", "DescOrigem", "DescDestino"}, "101",
                  QDate(2026, 1, 1), true, 25000, 40, 30);
        documento("CartaFrete", {"CartaFrete", "PesoSaida", "FreteC", "Frete", "DescOrigem", "DescDestino"}, "102",
                  QDate(2026, 1, 2), false, 1000, 1, 1);
        documento("CartaFrete", {"CartaFrete", "PesoSaida", "FreteC", "Frete", "DescOrigem", "DescDestino"}, "103",
                  QDate(2026, 2, 1), true, 1000, 1, 1);
        // Weight and rate both need rounding, and the total shows which figures are multiplied:
        // 1.501 x 12,35 gives 18,54, while the raw 1500.5 x 12.345 would give 18,52. The date is
        // the last day of the period, so the row also proves that the final date is included.
        documento("Conhecimento",
                  {"Conhecimento", "Quantidade", "FreteEmpresa", "FreteMotorista", "DescRemetente", "DescDestinatario"},
                  "7", QDate(2026, 1, 31), true, 1500.5, 12.345, 10);
    }
    void TearDown() override { Clock::release(); }

    // A document with only the fields given.

    static QStringList linhas(const ui::ListBox& lista) {
        // The texts are copied out because the callers compare them after the modal handler has
        // returned, when the form is no longer at hand.
        QStringList texto;
        for (int i = 0; i < lista.count(); ++i) texto << lista.item(i)->text();
        return texto;
    }

    // Letters and waybills keep the same facts under different field names, so the caller passes
    // the names in a fixed order: number, weight, the firm's rate, the driver's rate, origin,
    // destination. Swapping two of them would still compile and put the values in the wrong
    // fields. The destination is longer than its column, and the reports are expected to cut it to
    // 20 characters, "Porto de Santos Term".
    void documento(const char* tabela, const std::array<const char*, 6>& campos, const char* numero, QDate data,
                   bool cancelada, double peso, double empresa, double motorista) {
        grava(teste.banco(), tabela,
              {{campos[0], numero}, {"Data", data}, {"Cancelada", cancelada}, {campos[1], peso}, {campos[2], empresa},
               {campos[3], motorista}, {campos[4], "Fazenda Sol"}, {campos[5], "Porto de Santos Terminal Graneleiro"},
               {"DescProduto", "Soja"}});
    }

    // Members are built before SetUp runs, so the database is ready when it writes the first row.
    // They are destroyed in reverse order, the desktop before the database.
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

}  // namespace

TEST_F(RelatorioDeCancelados, RefusesInOrderThenListsAndPrintsTheCancelledDocuments) {
    RelDocumentos janela(RelDocumentos::Relatorio::Cancelados);
    janela.showModeless();
    struct Caso {
        const char *inicio, *fim, *mensagem;
    };
    // Each row meets one more check than the row before: initial date blank, final date blank,
    // dates reversed, then a valid period without documents. Both dates are typed anew for each
    // row, so no case leans on what an earlier refusal left in the boxes.
    const Caso recusas[] = {
        {"__/__/____", "31/01/2026", "ATENÇÃO!!! Você deve preencher a Data Inicial de processamento."},
        {"01/01/2026", "__/__/____", "ATENÇÃO!!! Você deve preencher a Data Final de processamento."},
        {"01/02/2026", "31/01/2026", "A Data Final não deve ser menor que a Data Inicial."},
        {"01/03/2026", "31/03/2026", "Não existe registros neste período."},
    };
    for (const Caso& c : recusas) {
        janela.TxtDataInicial->setText(QString::fromLatin1(c.inicio));
        janela.TxtDataFinal->setText(QString::fromLatin1(c.fim));
        janela.CmdVideo_Click();
        ASSERT_FALSE(mesa.messages().empty());
        // Messages pile up on the desktop during the test, so the last one is the answer to the
        // click just made.
        EXPECT_EQ(mesa.messages().back().text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(mesa.messages().back().style, 16);
    }
    // Checked after the whole loop: none of the four refusals may beep.
    EXPECT_EQ(mesa.beeps(), 0);

    janela.TxtDataInicial->setText("01/01/2026");
    janela.TxtDataFinal->setText("31/01/2026");
    // Must outlive the click below, since imprime() runs inside it and the pages are read from
    // this object afterwards.
    print::PrinterDiversion impressora;
    QStringList tela;
    QString titulo;
    // The name is that of the report form, not of the selection window. The locals are captured by
    // reference and filled while the click is still running, so they can be checked as soon as it
    // returns.
    mesa.onModal("RelEmbarqueEV", [&](ui::Form& form) {
        auto& relatorio = dynamic_cast<RelDocumentosV&>(form);
        for (int i = 0; i < relatorio.LstDescricao->count(); ++i) tela << relatorio.LstDescricao->item(i)->text();
        titulo = relatorio.windowTitle();
        relatorio.imprime();
    });
    janela.CmdVideo_Click();
    EXPECT_EQ(titulo, QStringLiteral("Reletório de Embarques Cancelados. Período de 01/01/2026 a 31/01/2026."));
    // 25.000 x 40,00 + 1.501 x 12,35 (the figures as shown) over 1000.
    const QStringList esperadas = {
        "01/01 | CF-000101 | 25.000 |       40,00 | Fazenda Sol          | Porto de Santos Term | Soja                ",
        "31/01 | CON-00007 |  1.501 |       12,35 | Fazenda Sol          | Porto de Santos Term | Soja                ",
        "",
        QStringLiteral(" TOTAL PERÍODO >>>       2  REGISTROS") + QString(19, ' ') + QString("26.501").rightJustified(13) +
            " KG" + QString(19, ' ') + QString("R$ 1.018,54").rightJustified(16),
        QString(108, '-'),
    };
    // Comparing the joined text also catches a missing, extra or misplaced row, and std::string
    // lets googletest print a failing report readably.
    EXPECT_EQ(tela.join("\n").toStdString(), esperadas.join("\n").toStdString());

    ASSERT_EQ(impressora.printed().size(), 1u);
    // Index 0 is the first page. The title is looked up from the front of the list and the totals
    // from its end, so the number of rows in between does not matter to these checks.
    const QStringList textos = impressora.printed()[0].texts(0);
    ASSERT_GE(textos.size(), 5);
    EXPECT_EQ(textos[1], QStringLiteral("Relatório de Embarques Cancelados."));
    EXPECT_TRUE(textos.contains("Usuario: ANA"));
    // The paper row has one column more than the screen row, the driver's rate, 10,00 here.
    EXPECT_TRUE(textos.contains(
        "31/01 | CON-00007 |  1.501 |       12,35 |       10,00 | Fazenda Sol          | Porto de Santos Term | Soja                "));
    // The driver's total follows the same rule as the firm's: 25.000 x 30,00 plus 1.501 x 10,00,
    // over 1000, is 765,01.
    EXPECT_EQ(textos[textos.size() - 2],
              QStringLiteral(" TOTAL PERÍODO >>>       2  REGISTROS") + QString(5, ' ') +
                  QString("26.501").rightJustified(13) + " KG" + QString(5, ' ') +
                  QString("Emp-> R$ 1.018,54").rightJustified(22) + QString(5, ' ') +
                  QString("Mot-> R$ 765,01").rightJustified(22));
    EXPECT_EQ(textos.last(), QString(119, '-'));
    // Once the report has closed, the selection window is expected to have blanked its dates.
    EXPECT_EQ(janela.TxtDataInicial->text(), "__/__/____");
    janela.unload();
}

// Live documents only, with their insurance: on screen the insurance total,
// on paper the driver's rate and freight instead.
TEST_F(RelatorioDeCancelados, TheInsuranceReportListsLiveDocumentsWithTheirInsurance) {
    // SetUp writes no "Outros" field, the one the insurance column is read from, so the live
    // letter 102 gets its 50,50 here. The assignment has to stand between edit() and update().
    db::Recordset cartas = teste.banco().openTable("CartaFrete");
    for (cartas.moveFirst(); !cartas.eof(); cartas.moveNext()) {
        if (cartas["CartaFrete"].toString() != "102") continue;
        cartas.edit();
        cartas["Outros"] = 50.5;
        cartas.update();
    }
    // Dated on the last day, without insurance or origin; the figures as shown enter the totals.
    grava(teste.banco(), "Conhecimento",
          {{"Conhecimento", "8"}, {"Data", QDate(2026, 1, 31)}, {"Cancelada", false}, {"Quantidade", 12345.6},
           {"FreteEmpresa", 45.678}, {"FreteMotorista", 10}, {"DescDestinatario", "Cooperativa"},
           {"DescProduto", "Milho"}});
    RelDocumentos janela(RelDocumentos::Relatorio::Seguro);
    janela.showModeless();
    // One class serves several reports, and the kind given to the constructor decides the object
    // name and the title. The report form it opens has a name of its own, used for onModal below.
    EXPECT_EQ(janela.objectName(), "RelSeguroP");
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Relatório de Seguro"));
    // Only cancelled documents in February: nothing to report.
    janela.TxtDataInicial->setText("01/02/2026");
    janela.TxtDataFinal->setText("28/02/2026");
    janela.CmdVideo_Click();
    ASSERT_FALSE(mesa.messages().empty());
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("Não existe registros neste período."));

    janela.TxtDataInicial->setText("01/01/2026");
    janela.TxtDataFinal->setText("31/01/2026");
    print::PrinterDiversion impressora;
    QStringList tela;
    QString titulo;
    mesa.onModal("RelSeguroPV", [&](ui::Form& form) {
        auto& relatorio = dynamic_cast<RelDocumentosV&>(form);
        tela = linhas(*relatorio.LstDescricao);
        titulo = relatorio.windowTitle();
        relatorio.imprime();
    });
    janela.CmdVideo_Click();
    EXPECT_EQ(titulo, QStringLiteral("Relatório de Transportes por Período. Período de 01/01/2026 a 31/01/2026."));
    // The waybill has neither insurance nor sender: the first shows as 0,00, the second as a blank
    // column of full width, so the later columns stay in line. The firm's total is 45,68 x 12.346
    // plus 1,00 x 1.000, over 1000: 563,97 + 1,00 = 564,97.
    const QStringList esperadas = {
        "02/01 | CF-000102 |  1.000 |        1,00 |      50,50 | Fazenda Sol          | Porto de Santos Term | Soja                ",
        "31/01 | CON-00008 | 12.346 |       45,68 |       0,00 |                      | Cooperativa          | Milho               ",
        "",
        QStringLiteral(" TOTAL PERÍODO >>>       2  REGISTROS") + QString(10, ' ') + "Seguro.: " +
            QString("50,50").rightJustified(13) + QString(4, ' ') + QString("13.346").rightJustified(13) + " Kgs" +
            QString(18, ' ') + QString("R$ 564,97").rightJustified(16),
        QString(108, '-'),
    };
    EXPECT_EQ(tela.join("\n").toStdString(), esperadas.join("\n").toStdString());

    ASSERT_EQ(impressora.printed().size(), 1u);
    const QStringList textos = impressora.printed()[0].texts(0);
    ASSERT_GE(textos.size(), 5);
    EXPECT_EQ(textos[1], QStringLiteral("Relatório de Transportes por Período."));
    EXPECT_FALSE(textos.contains("Usuario: ANA"));
    EXPECT_TRUE(textos.contains("Valor Moto"));
    // On paper the row carries both the driver's rate and the insurance, while the total line
    // below gives the two freights and no insurance sum.
    EXPECT_TRUE(textos.contains(
        "02/01 | CF-000102 |  1.000 |        1,00 |        1,00 |      50,50 | Fazenda Sol          | Porto de Santos Term | Soja                "));
    // 45,68 x 12.346 + 1,00 x 1.000 for the firm, 10,00 x 12.346 + 1.000 for the driver.
    EXPECT_EQ(textos[textos.size() - 2],
              QStringLiteral(" TOTAL PERÍODO >>>       2  REGISTROS") + QString(5, ' ') +
                  QString("13.346").rightJustified(13) + " Kgs" + QString(4, ' ') +
                  QString("Emp-> R$ 564,97").rightJustified(22) + QString(5, ' ') +
                  QString("Mot-> R$ 124,46").rightJustified(22));
    EXPECT_EQ(textos.last(), QString(120, '-'));
    EXPECT_EQ(janela.TxtDataInicial->text(), "__/__/____");
    janela.unload();
}

// The period reports: freight letters, waybills, or both, live ones only,
// letters before waybills whatever their dates.
// Enter in a blank date box gives today's date and moves on, Tab leaves it blank.
TEST_F(RelatorioDeCancelados, EnterInABlankDateGivesTodayAndTabLeavesItBlank) {
    RelDocumentos janela(RelDocumentos::Relatorio::Periodo);
    janela.showModeless();
    // The window is made active first because the check works with keys and focus, which Qt gives
    // only to an active window.
    ASSERT_TRUE(typing::showActive(janela));
    confereEnterETabNasDatasVazias(*janela.TxtDataInicial, *janela.TxtDataFinal, *janela.CmdVideo, "10/02/2026");
    // Neither key may set off a refusal; moving through blank dates is silent until the report is
    // asked for.
    EXPECT_TRUE(mesa.messages().empty());
    janela.unload();
}

TEST_F(RelatorioDeCancelados, ThePeriodReportsListTheLiveDocumentsOfTheirKind) {
    // Dated a day before the live letter 102, so in the report of both kinds a sort by date would
    // put it first. The expected order, letter then waybill, shows that the kind comes before the
    // date.
    grava(teste.banco(), "Conhecimento",
          {{"Conhecimento", "8"}, {"Data", QDate(2026, 1, 1)}, {"Cancelada", false}, {"Quantidade", 1000},
           {"FreteEmpresa", 30}, {"FreteMotorista", 20}, {"DescRemetente", "Cooperativa"},
           {"DescDestinatario", "Moinho"}, {"DescProduto", "Milho"}});
    const QString carta =
        "02/01 | CF-000102 |  1.000 |        1,00 | Fazenda Sol          | Porto de Santos Term | Soja                ";
    const QString conhecimento =
        "01/01 | CON-00008 |  1.000 |       30,00 | Cooperativa          | Moinho               | Milho               ";
    // One row per report: the kind, the names of its two forms, its label and its column heading,
    // the documents it must list, then the expected count and totals. The last row adds up the
    // first two: 1,00 + 30,00 for the firm, 1,00 + 20,00 for the driver.
    struct Caso {
        RelDocumentos::Relatorio relatorio;
        const char *selecao, *saida, *titulo, *coluna;
        QStringList documentos;
        const char *contagem, *peso, *empresa, *motorista;
    };
    const Caso casos[] = {
        {RelDocumentos::Relatorio::Cartas, "RelEmbarquePCF", "RelEmbarquePCFV", "Por Período Carta Frete", "C Frete",
         {carta}, "1", "1.000", "1,00", "1,00"},
        {RelDocumentos::Relatorio::Conhecimentos, "RelEmbarquePCN", "RelEmbarquePCNV", "Por Período Conhecimento",
         "CONHEC", {conhecimento}, "1", "1.000", "30,00", "20,00"},
        {RelDocumentos::Relatorio::Periodo, "RelEmbarqueP", "RelEmbarquePV", "Por Período", "CF/CON",
         {carta, conhecimento}, "2", "2.000", "31,00", "21,00"},
    };
    // Window, diversion and captured texts are made anew for each kind, which is why exactly one
    // printing is expected every time round.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.selecao);
        RelDocumentos janela(c.relatorio);
        janela.showModeless();
        EXPECT_EQ(janela.objectName(), c.selecao);
        EXPECT_EQ(janela.Label2->text(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(janela.LblDataInicial->objectName(), "Label3");
        // February holds cancelled documents only: every member says so and empties the period.
        janela.TxtDataInicial->setText("01/02/2026");
        janela.TxtDataFinal->setText("28/02/2026");
        janela.CmdVideo_Click();
        ASSERT_FALSE(mesa.messages().empty());
        EXPECT_EQ(mesa.messages().back().text, QStringLiteral("Não existe registros neste período."));
        EXPECT_EQ(janela.TxtDataFinal->text(), "__/__/____");

        janela.TxtDataInicial->setText("01/01/2026");
        janela.TxtDataFinal->setText("31/01/2026");
        print::PrinterDiversion impressora;
        QStringList tela;
        QString titulo, coluna;
        mesa.onModal(c.saida, [&](ui::Form& form) {
            auto& relatorio = dynamic_cast<RelDocumentosV&>(form);
            tela = linhas(*relatorio.LstDescricao);
            titulo = relatorio.windowTitle();
            coluna = relatorio.Lbls[1]->text();
            relatorio.imprime();
        });
        janela.CmdVideo_Click();
        EXPECT_EQ(titulo, QStringLiteral("Reletório de Transportes por Período. Período de 01/01/2026 a 31/01/2026."));
        EXPECT_EQ(coluna, QString::fromUtf8(c.coluna));
        QStringList esperadas = c.documentos;
        // The count is set right in six places, so the columns after it stay put when the number
        // of digits changes.
        esperadas << QString()
                  << QStringLiteral(" TOTAL PERÍODO >>>  ") + QString(c.contagem).rightJustified(6) +
                         "  REGISTROS" + QString(19, ' ') + QString(c.peso).rightJustified(13) + " Kgs" +
                         QString(18, ' ') + ("R$ " + QString(c.empresa)).rightJustified(16)
                  << QString(108, '-');
        EXPECT_EQ(tela.join("\n").toStdString(), esperadas.join("\n").toStdString());

        ASSERT_EQ(impressora.printed().size(), 1u);
        const QStringList textos = impressora.printed()[0].texts(0);
        ASSERT_GE(textos.size(), 5);
        EXPECT_EQ(textos[1], QStringLiteral("Relatório de Transportes por Período."));
        EXPECT_TRUE(textos.contains("Usuario: ANA"));
        EXPECT_EQ(textos[textos.size() - 2],
                  QStringLiteral(" TOTAL PERÍODO >>>  ") + QString(c.contagem).rightJustified(6) + "  REGISTROS" +
                      QString(5, ' ') + QString(c.peso).rightJustified(13) + " Kgs" + QString(4, ' ') +
                      ("Emp-> R$ " + QString(c.empresa)).rightJustified(22) + QString(5, ' ') +
                      ("Mot-> R$ " + QString(c.motorista)).rightJustified(22));
        EXPECT_EQ(textos.last(), QString(120, '-'));
        EXPECT_EQ(janela.TxtDataInicial->text(), "__/__/____");
        janela.unload();
    }
}

// Adds documents that carry a plate. Those of the base fixture have none, so they must stay out of
// the vehicle report although their dates fall in the same period.
class RelatorioPorVeiculo : public RelatorioDeCancelados {
protected:
    void SetUp() override {
        // Must come first: it fixes the clock and the user and writes the base documents.
        RelatorioDeCancelados::SetUp();
        // Only the first vehicle is given a driver; the second serves the test of the empty mark.
        grava(teste.banco(), "Veiculo", {{"placa", "ABC1234"}, {"proprietario", "JOSE DA SILVA"}});
        grava(teste.banco(), "Veiculo", {{"placa", "DEF5678"}, {"proprietario", "MARIA"}});
        grava(teste.banco(), "Motorista", {{"Codigo", "0007"}, {"Nome", "PEDRO"}, {"veiculo", "ABC1234"}});
        // The letter's plate differs in letter case only.
        grava(teste.banco(), "CartaFrete",
              {{"CartaFrete", "201"}, {"Data", QDate(2026, 1, 10)}, {"Cancelada", false}, {"Veiculo", "abc1234"},
               {"PesoSaida", 1000}, {"FreteC", 2}, {"Frete", 1}});
        grava(teste.banco(), "Conhecimento",
              {{"Conhecimento", "9"}, {"Data", QDate(2026, 1, 15)}, {"Cancelada", false}, {"Veiculo", "abc1234"},
               {"Quantidade", 500}, {"FreteEmpresa", 4}, {"FreteMotorista", 3}});
        // Cancelled, with the right plate and a date in the period: if it were listed, the count
        // would be 3 and the weight 2.400 instead of 2 and 1.500.
        grava(teste.banco(), "Conhecimento",
              {{"Conhecimento", "10"}, {"Data", QDate(2026, 1, 16)}, {"Cancelada", true}, {"Veiculo", "ABC1234"},
               {"Quantidade", 900}});
        grava(teste.banco(), "CartaFrete",
              {{"CartaFrete", "202"}, {"Data", QDate(2026, 1, 10)}, {"Cancelada", false}, {"Veiculo", "DEF5678"},
               {"PesoSaida", 100}, {"FreteC", 1}, {"Frete", 1}});
    }

    // Emits the key signal directly, so the box needs no focus and the window need not be active.
    static void enter(ui::TextBox& caixa) {
        int tecla = ui::vbKeyReturn;
        emit caixa.keyPress(tecla);
    }
};

TEST_F(RelatorioPorVeiculo, ThePlateIsCheckedAndMatchedAsEachKindOfDocumentSays) {
    RelEmbarqueV janela;
    janela.showModeless();
    // An unknown plate is refused on Enter and wiped from the box. The click that follows then
    // meets an empty vehicle, which is reported before any date has been typed.
    janela.TxtVeiculo->setText("XXX0000");
    enter(*janela.TxtVeiculo);
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("Placa de veículo inexistente."));
    EXPECT_TRUE(janela.TxtVeiculo->text().isEmpty());
    janela.CmdVideo_Click();
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("O campo referente ao veículo não deve ficar vazio."));
    EXPECT_EQ(mesa.messages().back().style, 64);

    janela.TxtVeiculo->setText("ABC1234");
    enter(*janela.TxtVeiculo);
    EXPECT_EQ(janela.LblDescVeiculo->text(), "JOSE DA SILVA");
    // Only the letter lies in this period, and its plate is in small letters.
    janela.TxtDataInicial->setText("01/01/2026");
    janela.TxtDataFinal->setText("12/01/2026");
    janela.CmdVideo_Click();
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("Não existe registros para este veículo neste período."));
    EXPECT_EQ(janela.TxtDataInicial->text(), "__/__/____");
    // This refusal blanks the dates but keeps the plate, so the next run below types only the
    // dates.
    EXPECT_EQ(janela.TxtVeiculo->text(), "ABC1234");

    // The waybill's plate is compared in capitals: the report opens, and
    // lists both documents, whose plates it compares without letter case.
    janela.TxtDataInicial->setText("01/01/2026");
    janela.TxtDataFinal->setText("31/01/2026");
    print::PrinterDiversion impressora;
    QStringList tela;
    QString titulo, veiculo, motorista;
    mesa.onModal("RelEmbarqueVV", [&](ui::Form& form) {
        auto& relatorio = dynamic_cast<RelDocumentosV&>(form);
        tela = linhas(*relatorio.LstDescricao);
        titulo = relatorio.windowTitle();
        veiculo = relatorio.LblVeiculo->text();
        motorista = relatorio.LblMotorista->text();
        relatorio.imprime();
    });
    janela.CmdVideo_Click();
    EXPECT_EQ(titulo, QStringLiteral("Reletório de Transportes por Veículo. Período de 01/01/2026 a 31/01/2026."));
    EXPECT_EQ(veiculo, " ABC1234 - JOSE DA SILVA");
    EXPECT_EQ(motorista, " 0007 - PEDRO");
    // Two documents, a blank line, the total and the closing rule. The cancelled waybill 10 and
    // the other vehicle's letter 202 are left out.
    ASSERT_EQ(tela.size(), 5);
    EXPECT_TRUE(tela[0].startsWith("10/01 | CF-000201 |  1.000 |        2,00 | "));
    EXPECT_TRUE(tela[1].startsWith("15/01 | CON-00009 |    500 |        4,00 | "));
    EXPECT_EQ(tela[3], QStringLiteral(" TOTAL VEÍCULO >>>       2  REGISTROS") + QString(19, ' ') +
                           QString("1.500").rightJustified(13) + " KG" + QString(19, ' ') +
                           QString("R$ 4,00").rightJustified(16));
    const QStringList textos = impressora.printed().at(0).texts(0);
    EXPECT_TRUE(textos.contains(QStringLiteral("Veículo..: ")));
    EXPECT_TRUE(textos.contains(QStringLiteral("ABC1234 - JOSE DA SILVA    /    0007 - PEDRO")));
    EXPECT_TRUE(textos.contains("Usuario: ANA"));
    // Firm: 1.000 x 2,00 plus 500 x 4,00, over 1000, is 4,00. Driver: 1.000 x 1,00 plus 500 x
    // 3,00, over 1000, is 2,50.
    EXPECT_EQ(textos[textos.size() - 2],
              QStringLiteral(" TOTAL VEÍCULO >>>       2  REGISTROS") + QString(5, ' ') +
                  QString("1.500").rightJustified(13) + " KG" + QString(5, ' ') +
                  QString("Emp-> R$ 4,00").rightJustified(22) + QString(5, ' ') +
                  QString("Mot-> R$ 2,50").rightJustified(22));
    // Back from the report the window is empty again.
    EXPECT_TRUE(janela.TxtVeiculo->text().isEmpty());
    EXPECT_TRUE(janela.LblDescVeiculo->text().isEmpty());
    EXPECT_EQ(janela.TxtDataFinal->text(), "__/__/____");
    EXPECT_TRUE(Sessao().CodigoSelecionadoVeiculo.isEmpty());
    janela.unload();
}

TEST_F(RelatorioPorVeiculo, AVehicleWithoutADriverShowsTheEmptyMark) {
    // The report is opened here without its selection window, so the test itself puts plate and
    // period in the session before building the form.
    Sessao().CodigoSelecionadoVeiculo = "DEF5678";
    Sessao().DataInicialRelatorio = "01/01/2026";
    Sessao().DataFinalRelatorio = "31/01/2026";
    RelDocumentosV relatorio(RelDocumentosV::Relatorio::Veiculo, {"DEF5678", "MARIA"});
    relatorio.showModeless();
    EXPECT_EQ(relatorio.LblMotorista->text(), QStringLiteral(" Ø"));
    // The mark, with its leading space, goes into the session as well as onto the label. The same
    // space makes five blanks after the slash on paper instead of the four seen with a driver.
    EXPECT_EQ(Sessao().CodigoSelecionadoMotorista, QStringLiteral(" Ø"));
    print::PrinterDiversion impressora;
    relatorio.imprime();
    EXPECT_TRUE(impressora.printed().at(0).texts(0).contains(QStringLiteral("DEF5678 - MARIA    /     Ø")));
    relatorio.unload();
}
