/*
 * Checks the three shipment reports by period: freight letters, waybills, and both together. The
 * fixture fixes the clock, the user and the heading, and the tests store their own documents. Most
 * tests go through a selection window, whose button either opens an output window, caught by a
 * modal handler, or refuses the period with a message. The printout test skips the selection and
 * puts the period into the session itself. The last test types real keys to see how a short year
 * is completed.
 */
#include "BancoDeTeste.h"
#include "Impressao.h"
#include "Listas.h"
#include "Typing.h"

#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/print/Output.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/value/Clock.h"
#include "transport/RelEmbarqueP.h"
#include "transport/RelEmbarquePCF.h"
#include "transport/RelEmbarquePCFV.h"
#include "transport/RelEmbarquePCN.h"
#include "transport/RelEmbarquePCNV.h"
#include "transport/RelEmbarquePV.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A new fixture is built for each test, and its database and desktop outlive the windows that a
// test body creates.
class RelatorioPorPeriodo : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::fix(QDateTime(QDate(2026, 2, 10), QTime(9, 30, 15)));
        Sessao().UsuarioAtual = QStringLiteral("ANA");
        Sessao().MsgTitulo = QStringLiteral("TRANSPORTES TESTE");
    }
    void TearDown() override { Clock::release(); }

    // The company's rate goes to FreteC and the driver's to Frete. The destination is longer than
    // the 20 characters of its column, so each listed letter also shows that the text is cut.
    void carta(const char* numero, QDate data, bool cancelada, double peso, double empresa, double motorista,
               const char* origem = "Fazenda Sol") {
        db::Recordset rs = teste.banco().openTable("CartaFrete");
        rs.addNew();
        rs["CartaFrete"] = numero;
        rs["Data"] = data;
        rs["Cancelada"] = cancelada;
        rs["PesoSaida"] = peso;
        rs["FreteC"] = empresa;
        rs["Frete"] = motorista;
        rs["DescOrigem"] = origem;
        rs["DescDestino"] = "Porto de Santos Terminal Graneleiro";
        rs["DescProduto"] = "Soja";
        rs.update();
    }
    // Waybills name the two rates FreteEmpresa and FreteMotorista, and take their places from the
    // sender and the addressee rather than from an origin and a destination.
    void conhecimento(const char* numero, QDate data, bool cancelada, double quantidade, double empresa,
                      double motorista) {
        db::Recordset rs = teste.banco().openTable("Conhecimento");
        rs.addNew();
        rs["Conhecimento"] = numero;
        rs["Data"] = data;
        rs["Cancelada"] = cancelada;
        rs["Quantidade"] = quantidade;
        rs["FreteEmpresa"] = empresa;
        rs["FreteMotorista"] = motorista;
        rs["DescRemetente"] = "Cooperativa";
        rs["DescDestinatario"] = "Moinho";
        rs["DescProduto"] = "Trigo";
        rs.update();
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

// Lays out one expected row. Places and product are padded or cut to exactly 20 characters, so
// "Porto de Santos Terminal Graneleiro" becomes "Porto de Santos Term"; weight and rate are padded
// but never cut.
QString linha(const char* data, const char* numero, const char* peso, const char* taxa, const char* origem,
              const char* destino, const char* produto) {
    return QStringList{data, numero, QString(peso).rightJustified(6), QString(taxa).rightJustified(11),
                       QString(origem).leftJustified(20, ' ', true), QString(destino).leftJustified(20, ' ', true),
                       QString(produto).leftJustified(20, ' ', true)}
        .join(" | ");
}

// The totals row of the list. The currency sign is joined to the value before padding, so it
// stands right next to the figure.
QString totais(const char* contagem, const char* peso, const char* valor) {
    return " TOTAL PERÍODO >>>  " + QString(contagem).rightJustified(6) + "  REGISTROS" + QString(19, ' ') +
           QString(peso).rightJustified(13) + " Kgs" + QString(18, ' ') + ("R$ " + QString(valor)).rightJustified(16);
}

}  // namespace

// Each period report lists the documents of its kind that are not
// cancelled, both ends of the period included, then the count, the weight
// and the company freight worked out from the figures as shown.
TEST_F(RelatorioPorPeriodo, EachReportListsItsDocumentsOfThePeriod) {
    // This letter falls on the last day of the period and the waybill 123 on the first, while
    // letter 125 and waybill 124 lie one day outside. The shared number 123 also shows that the
    // combined report keeps both kinds apart.
    carta("123", QDate(2026, 1, 31), false, 12345.6, 45.678, 40);
    carta("124", QDate(2026, 1, 15), true, 1000, 1, 1);
    carta("125", QDate(2026, 2, 1), false, 1000, 1, 1);
    conhecimento("123", QDate(2026, 1, 1), false, 1000, 30, 20);
    conhecimento("124", QDate(2025, 12, 31), false, 1000, 30, 20);
    // Numbers are stored without leading zeros; a letter is shown with six digits and a waybill
    // with five.
    const QString letra = linha("31/01", "CF-000123", "12.346", "45,68", "Fazenda Sol", "Porto de Santos Term", "Soja");
    const QString guia = linha("01/01", "CON-00123", "1.000", "30,00", "Cooperativa", "Moinho", "Trigo");
    struct Caso {
        // The name of the output window that the selection opens, not of the selection itself.
        const char* janela;
        // The selections are different classes, so each case carries a function that builds a
        // fresh one, handled through their common base.
        std::function<std::unique_ptr<SelecaoDeEmbarques>()> cria;
        const char* numero;
        QStringList linhas;
    };
    // Freight uses the figures as shown: 12.346 x 45,68 / 1000 = 563,97, where the stored 12345.6
    // and 45.678 would give 563,92. The combined report adds the waybill's 30,00 to reach 593,97,
    // and lists letters first although the waybill has the earlier date.
    const Caso casos[] = {
        {"RelEmbarquePCFV", [] { return std::make_unique<RelEmbarquePCF>(); }, "C Frete",
         {letra, "", totais("1", "12.346", "563,97"), QString(108, '-')}},
        {"RelEmbarquePCNV", [] { return std::make_unique<RelEmbarquePCN>(); }, "CONHEC",
         {guia, "", totais("1", "1.000", "30,00"), QString(108, '-')}},
        {"RelEmbarquePV", [] { return std::make_unique<RelEmbarqueP>(); }, "CF/CON",
         {letra, guia, "", totais("2", "13.346", "593,97"), QString(108, '-')}},
    };
    for (const Caso& c : casos) {
        std::unique_ptr<SelecaoDeEmbarques> janela = c.cria();
        janela->showModeless();
        QStringList tela;
        QString titulo, numero;
        // Registered before the click that opens the window. If the window never opened, the list
        // would stay empty and the comparison below would fail.
        mesa.onModal(c.janela, [&](ui::Form& f) {
            // Casting to a reference throws when the window is of another class, so a wrong window
            // cannot pass unnoticed.
            auto& v = dynamic_cast<SaidaDeEmbarques&>(f);
            tela = listas::linhas(*v.LstDescricao);
            titulo = v.windowTitle();
            numero = v.Lbls[1]->text();
        });
        janela->TxtDataInicial->setText("01/01/2026");
        janela->TxtDataFinal->setText("31/01/2026");
        janela->CmdVideo_Click();
        EXPECT_EQ(tela, c.linhas) << c.janela;
        EXPECT_EQ(numero, c.numero);
        EXPECT_EQ(titulo, QStringLiteral("Reletório de Transportes por Período. Período de 01/01/2026 a 31/01/2026."));
        // These selections blank their dates even after a report was shown.
        EXPECT_EQ(janela->TxtDataInicial->text(), "__/__/____");
        janela->unload();
    }
}

// A period without a document of the report's kind is refused the same way
// by the three windows; cancelled documents do not count.
TEST_F(RelatorioPorPeriodo, APeriodWithoutDocumentsIsRefused) {
    // One cancelled document of each kind lies inside the period, so the refusal depends on
    // cancelled documents being skipped and not on empty tables.
    carta("124", QDate(2026, 1, 15), true, 1000, 1, 1);
    conhecimento("124", QDate(2026, 1, 15), true, 1000, 1, 1);
    const std::function<std::unique_ptr<SelecaoDeEmbarques>()> janelas[] = {
        [] { return std::make_unique<RelEmbarquePCF>(); },
        [] { return std::make_unique<RelEmbarquePCN>(); },
        [] { return std::make_unique<RelEmbarqueP>(); },
    };
    for (const auto& cria : janelas) {
        std::unique_ptr<SelecaoDeEmbarques> janela = cria();
        janela->showModeless();
        janela->TxtDataInicial->setText("01/01/2026");
        janela->TxtDataFinal->setText("31/01/2026");
        janela->CmdVideo_Click();
        ASSERT_FALSE(mesa.messages().empty());
        EXPECT_EQ(mesa.messages().back().text, QStringLiteral("Não existe registros neste período."));
        EXPECT_EQ(janela->TxtDataInicial->text(), "__/__/____");
        EXPECT_EQ(janela->TxtDataFinal->text(), "__/__/____");
        janela->unload();
    }
    // A refusal must not open an output window.
    EXPECT_TRUE(mesa.modalWindows().isEmpty());
}

// The printout of letters and waybills together: the header with the user,
// time and page under the period line, each document with the driver's
// rate, and the company and driver freight of both kinds.
TEST_F(RelatorioPorPeriodo, TheLettersAndWaybillsPrintout) {
    // Company freight is 12345 x 50 / 1000 = 617,25 plus 30,00, giving 647,25; the driver's is
    // 12345 x 40 / 1000 = 493,80 plus 20,00, giving 513,80.
    carta("123", QDate(2026, 1, 31), false, 12345, 50, 40);
    conhecimento("123", QDate(2026, 1, 1), false, 1000, 30, 20);
    // The output window is opened directly here, so the test supplies the period it prints.
    Sessao().DataInicialRelatorio = "01/01/2026";
    Sessao().DataFinalRelatorio = "31/01/2026";
    // Must be in place before the handler prints, and stay alive until the pages have been read.
    print::PrinterDiversion impressora;
    mesa.onModal("RelEmbarquePV", [](ui::Form& f) { dynamic_cast<SaidaDeEmbarques&>(f).imprime(); });
    RelEmbarquePV().showModal();
    ASSERT_EQ(impressora.printed().size(), 1u);
    const QStringList papel = impressora.printed()[0].texts(0);
    const QString tracos(120, '-');
    const QStringList cabecalho = {
        Sessao().MsgTitulo,
        QStringLiteral("Relatório de Transportes por Período."),
        QStringLiteral("Período de 01/01/2026 a 31/01/2026."),
        "Data.: 10/02/2026",
        "Usuario: ANA",
        "09:30:15",
        QStringLiteral("Página.: 1"),
        tracos,
    };
    EXPECT_EQ(papel.mid(0, cabecalho.size()), cabecalho);
    // Hides the function of the same name: the line on paper has narrower gaps and carries both
    // the company and the driver freight.
    const QString totais = " TOTAL PERÍODO >>>  " + QString("2").rightJustified(6) + "  REGISTROS" + QString(5, ' ') +
                           QString("13.345").rightJustified(13) + " Kgs" + QString(4, ' ') +
                           QString("Emp-> R$ 647,25").rightJustified(22) + QString(5, ' ') +
                           QString("Mot-> R$ 513,80").rightJustified(22);
    ASSERT_GE(papel.size(), 3);
    EXPECT_EQ(papel[papel.size() - 2], totais);
    EXPECT_EQ(papel.last(), tracos);
    // linha() lays out a single rate, so the driver's 40,00 is inserted after the company's 50,00
    // to match the extra column on paper.
    EXPECT_TRUE(papel.contains(linha("31/01", "CF-000123", "12.345", "50,00", "Fazenda Sol", "Porto de Santos Term", "Soja")
                                   .replace(" |       50,00 | ", " |       50,00 |       40,00 | ")));
}

// A year typed with two digits stays in the current century, whatever the
// two digits.
TEST_F(RelatorioPorPeriodo, ATwoDigitYearStaysInTheCurrentCentury) {
    RelEmbarquePCF janela;
    janela.showModeless();
    // The keys go to the focused box, so the window has to be active before anything is typed.
    ASSERT_TRUE(typing::showActive(janela));
    // Six digits without slashes. The second case tells the rule apart from a sliding window of
    // years, which could turn 85 into 1985.
    const std::pair<const char*, const char*> casos[] = {{"050325", "05/03/2025"}, {"050385", "05/03/2085"}};
    for (const auto& [digitado, mostrado] : casos) {
        janela.TxtDataInicial->setFocus();
        typing::type(QString::fromLatin1(digitado));
        // The date is read only after focus has moved on, since leaving the box is part of what is
        // tested.
        janela.TxtDataFinal->setFocus();
        EXPECT_EQ(janela.TxtDataInicial->text(), QString::fromLatin1(mostrado)) << digitado;
    }
    janela.unload();
}
