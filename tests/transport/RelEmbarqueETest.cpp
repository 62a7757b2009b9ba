/*
 * Tests the report of cancelled documents, which takes a period and no customer. The fixture
 * writes letters and a waybill through one helper, since the two tables name their fields
 * differently. The single test first walks through the refusals, then opens the modal report for
 * January 2026, whose handler reads the list and prints from the open window. Screen and paper
 * share the documents and the company total, while the paper also carries the driver's freight.
 */
#include "BancoDeTeste.h"
#include "Impressao.h"

#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/print/Output.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/value/Clock.h"
#include "transport/RelEmbarqueE.h"
#include "transport/RelEmbarqueEV.h"

#include <gtest/gtest.h>

namespace {

class RelatorioDeCancelados : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::fix(QDateTime(QDate(2026, 2, 10), QTime(9, 30, 15)));
        Sessao().UsuarioAtual = QStringLiteral("ANA");
        // Letter 101 is dated on the first day of the period asked for below and the waybill on
        // the last, so both ends must be included. Letter 102 is not cancelled and 103 falls one
        // day after the end.
        documento("CartaFrete", {"CartaFrete", "PesoSaida", "FreteC", "Frete", "DescOrigem", "DescDestino"}, "101",
                  QDate(2026, 1, 1), true, 25000, 40, 30);
        documento("CartaFrete", {"CartaFrete", "PesoSaida", "FreteC", "Frete", "DescOrigem", "DescDestino"}, "102",
                  QDate(2026, 1, 2), false, 1000, 1, 1);
        documento("CartaFrete", {"CartaFrete", "PesoSaida", "FreteC", "Frete", "DescOrigem", "DescDestino"}, "103",
                  QDate(2026, 2, 1), true, 1000, 1, 1);
        // The halves are deliberate test values: 1500,5 must show as 1.501 and 12,345 as 12,35.
        documento("Conhecimento",
                  {"Conhecimento", "Quantidade", "FreteEmpresa", "FreteMotorista", "DescRemetente", "DescDestinatario"},
                  "7", QDate(2026, 1, 31), true, 1500.5, 12.345, 10);
    }
    void TearDown() override { Clock::release(); }

    // The field names come in a fixed order: number, weight, company rate, driver rate, sender and
    // receiver. Swapping two of them would fill the wrong field without any compile error. Date,
    // cancelled flag and product have the same name in both tables.
    void documento(const char* tabela, const std::array<const char*, 6>& campos, const char* numero, QDate data,
                   bool cancelada, double peso, double empresa, double motorista) {
        db::Recordset rs = teste.banco().openTable(tabela);
        rs.addNew();
        rs[campos[0]] = numero;
        rs["Data"] = data;
        rs["Cancelada"] = cancelada;
        rs[campos[1]] = peso;
        rs[campos[2]] = empresa;
        rs[campos[3]] = motorista;
        rs[campos[4]] = "Fazenda Sol";
        rs[campos[5]] = "Porto de Santos Terminal Graneleiro";
        rs["DescProduto"] = "Soja";
        rs.update();
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

}  // namespace

TEST_F(RelatorioDeCancelados, RefusesInOrderThenListsAndPrintsTheCancelledDocuments) {
    RelEmbarqueE janela;
    janela.showModeless();
    struct Caso {
        const char *inicio, *fim, *mensagem;
    };
    // The third case needs a comparison of dates: as text, 01/02/2026 sorts before 31/01/2026 and
    // would be accepted. The fourth is a valid period in which no document exists.
    const Caso recusas[] = {
        {"__/__/____", "31/01/2026", "ATENÇÃO!!! Você deve preencher a Data Inicial de processamento."},
        {"01/01/2026", "__/__/____", "ATENÇÃO!!! Você deve preencher a Data Final de processamento."},
        {"01/02/2026", "31/01/2026", "A Data Final não deve ser menor que a Data Inicial."},
        {"01/03/2026", "31/03/2026", "Não existe registros neste período."},
    };
    // Both dates are set again in every round, so no case depends on what the refusal before it
    // left in the fields.
    for (const Caso& c : recusas) {
        janela.TxtDataInicial->setText(QString::fromLatin1(c.inicio));
        janela.TxtDataFinal->setText(QString::fromLatin1(c.fim));
        janela.CmdVideo_Click();
        ASSERT_FALSE(mesa.messages().empty());
        EXPECT_EQ(mesa.messages().back().text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(mesa.messages().back().style, 16);
    }
    // The refusals speak through messages alone; none of them sounds the bell.
    EXPECT_EQ(mesa.beeps(), 0);

    janela.TxtDataInicial->setText("01/01/2026");
    janela.TxtDataFinal->setText("31/01/2026");
    print::PrinterDiversion impressora;
    QStringList tela;
    QString titulo;
    // Printing happens inside the handler, while the report window is still open, so one click
    // yields both the list and the page.
    mesa.onModal("RelEmbarqueEV", [&](ui::Form& form) {
        auto& relatorio = dynamic_cast<RelEmbarqueEV&>(form);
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
    // Multiplying the stored figures would give 18,52 for the waybill and 1.018,52 in all; the
    // shown figures give 18,54 and 1.018,54. Letter numbers are filled to six digits and waybill
    // numbers to five, and the receiver is cut at 20 characters.
    EXPECT_EQ(tela.join("\n").toStdString(), esperadas.join("\n").toStdString());

    ASSERT_EQ(impressora.printed().size(), 1u);
    const QStringList textos = impressora.printed()[0].texts(0);
    // Guards the positions read below, both from the front and from the back of the list.
    ASSERT_GE(textos.size(), 5);
    EXPECT_EQ(textos[1], QStringLiteral("Relatório de Embarques Cancelados."));
    EXPECT_TRUE(textos.contains("Usuario: ANA"));
    // The paper has one column more than the screen: the driver's rate, here 10,00, right after
    // the company's.
    EXPECT_TRUE(textos.contains(
        "31/01 | CON-00007 |  1.501 |       12,35 |       10,00 | Fazenda Sol          | Porto de Santos Term | Soja                "));
    // The total stands just before the closing rule. The driver's sum is 25.000 x 30 / 1000 =
    // 750,00 plus 1.501 x 10 / 1000 = 15,01, so 765,01.
    EXPECT_EQ(textos[textos.size() - 2],
              QStringLiteral(" TOTAL PERÍODO >>>       2  REGISTROS") + QString(5, ' ') +
                  QString("26.501").rightJustified(13) + " KG" + QString(5, ' ') +
                  QString("Emp-> R$ 1.018,54").rightJustified(22) + QString(5, ' ') +
                  QString("Mot-> R$ 765,01").rightJustified(22));
    EXPECT_EQ(textos.last(), QString(119, '-'));
    // A finished report empties the period.
    EXPECT_EQ(janela.TxtDataInicial->text(), "__/__/____");
    janela.unload();
}
