/*
 * Drives the report of one customer's documents by product, from the selection window through the
 * modal report to the printed page. The fixture seeds letters and a waybill, and the first test
 * types a customer and a period, lets a handler registered for the modal window read the list and
 * print, and compares both outputs. The second test opens the report window directly, so it must
 * put the period into the session itself. The helpers at the top build the expected lines with the
 * same column widths as the report.
 */
#include "BancoDeTeste.h"
#include "Impressao.h"
#include "Linhas.h"

#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/print/Output.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"
#include "transport/RelEmbarquePR.h"
#include "transport/RelEmbarquePRV.h"

#include <gtest/gtest.h>

namespace {

// gtest builds this fixture anew for each test, so the database and the scripted desktop exist
// before SetUp writes its first record.
class TransportesDoCliente : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::fix(QDateTime(QDate(2009, 4, 2), QTime(8, 0, 0)));
        Sessao().UsuarioAtual = QStringLiteral("ANA");
        grava(teste.banco(), "Clientes", {{"Codigo", "0012"}, {"Nome", "Fazenda Sol"}});
        // A letter from the customer to itself is listed once.
        carta("000302", QDate(2009, 3, 6), "0012", "0012", "001", "Soja", 1000, 20);
        carta("000304", QDate(2009, 3, 8), "0012", "0013", "002", "Milho", 100, 1);
        // 12,6 kg show, and count, as 13.
        carta("000301", QDate(2009, 3, 5), "0012", "0099", "001", "Soja", 12.6, 10);
        // Neither end of this letter is 0012, so its 5.000 kg must not reach any total.
        carta("000303", QDate(2009, 3, 6), "0050", "0051", "001", "Soja", 5000, 1);
        // A document whose customer fields are empty names no customer.
        carta("000305", QDate(2009, 3, 6), "", "", "001", "Soja", 7000, 1);
        grava(teste.banco(), "Conhecimento",
              {{"Conhecimento", "00060"}, {"Data", QDate(2009, 3, 7)}, {"Cancelada", false}, {"Remetente", "0099"},
               {"Destinatario", "0012"}, {"Produto", "001"}, {"DescProduto", "Soja"}, {"Veiculo", "AAA1111"},
               {"Quantidade", 2000}, {"FreteEmpresa", 5}});
    }
    // The fixed clock is static state; without the release, later tests in the same process would
    // still see 2 April 2009.
    void TearDown() override { Clock::release(); }

    // The rate in frete is per 1000 kg: 1000 kg at 20 is worth 20,00 and 100 kg at 1 is worth
    // 0,10. Vehicle and cancelled flag are the same for each letter, and no invoice or place is
    // stored, which leaves blank columns in the report.
    void carta(const char* numero, QDate data, const char* origem, const char* destino, const char* produto,
               const char* descricao, double peso, double frete) {
        grava(teste.banco(), "CartaFrete",
              {{"CartaFrete", numero}, {"Data", data}, {"Cancelada", false}, {"Origem", origem}, {"Destino", destino},
               {"Produto", produto}, {"DescProduto", descricao}, {"Veiculo", "AAA1111"}, {"PesoSaida", peso},
               {"FreteC", frete}});
    }
    // Emits the key signal directly, so the box needs no focus. The callers read the result on the
    // next line, which means the lookup has to be finished when the emit returns.
    static void enter(ui::TextBox& caixa) {
        int tecla = ui::vbKeyReturn;
        emit caixa.keyPress(tecla);
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

// Blanks stand for the columns that the seeded records leave unfilled: one of 10 characters and
// two of 20. Weight is set right in 6 characters and the rate in 10, so a change of column width
// in the report must be made here too.
QString detalhe(const char* data, const char* documento, const char* peso, const char* frete) {
    return QString(data) + " | AAA1111 | " + QString(10, ' ') + " | " + documento + " | " +
           QString(peso).rightJustified(6) + " | " + QString(frete).rightJustified(10) + " | " + QString(20, ' ') +
           " | " + QString(20, ' ');
}

// The width of the value is a parameter because the last group is expected with 15 characters
// where the earlier groups have 10.
QString subtotal(const char* peso, const char* valor, int largura) {
    return "Total de Peso..: " + QString(peso).rightJustified(15) + " Kgs" + QString(25, ' ') + "Valor Total..: " +
           QString(valor).rightJustified(largura);
}

}  // namespace

TEST_F(TransportesDoCliente, ListsTheCustomersDocumentsByProductAsTheyComeAndPrintsTheCustomer) {
    RelEmbarquePR janela(RelEmbarquePR::Relatorio::ClienteEProduto);
    janela.showModeless();
    EXPECT_EQ(janela.objectName(), "RelEmbarqueCP");
    // Pressed before a customer is typed, so the refusal comes from the empty customer field.
    janela.CmdVideo_Click();
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("O campo referente a origem não deve ficar vazio."));
    EXPECT_EQ(mesa.messages().back().style, 64);
    janela.TxtCliente->setText("12");
    // Enter pads the code to four digits and fetches the name; the assertions below depend on
    // both.
    enter(*janela.TxtCliente);
    EXPECT_EQ(janela.TxtCliente->text(), "0012");
    EXPECT_EQ(janela.LblDescCliente->text(), "Fazenda Sol");
    janela.txtInicial->setText("01/04/2009");
    janela.txtFinal->setText("30/04/2009");
    janela.CmdVideo_Click();
    // The seeded documents are all from March, so April finds none. This refusal empties the dates
    // but keeps the customer, which is why only the dates are typed again below.
    EXPECT_EQ(mesa.messages().back().text,
              QStringLiteral("Não existe registros para este cliente com este produto neste período."));
    EXPECT_EQ(janela.txtInicial->text(), "__/__/____");
    EXPECT_EQ(janela.TxtCliente->text(), "0012");

    janela.txtInicial->setText("01/03/2009");
    janela.txtFinal->setText("31/03/2009");
    QStringList tela;
    QString cliente, entregue;
    print::PrinterDiversion impressora;
    // The handler has to be registered before the click, because it runs while the modal window is
    // open. It copies what it needs into locals, and the reference cast throws if another type of
    // window answers to this name.
    mesa.onModal("RelEmbarqueCPV", [&](ui::Form& form) {
        auto& relatorio = dynamic_cast<RelEmbarquePRV&>(form);
        for (int i = 0; i < relatorio.LstEmb->count(); ++i) tela << relatorio.LstEmb->item(i)->text();
        cliente = relatorio.LblCliente->text();
        entregue = Sessao().ClienteRelatorio;
        relatorio.imprime();
    });
    janela.CmdVideo_Click();
    EXPECT_EQ(cliente, " Fazenda Sol");
    EXPECT_EQ(entregue, "0012");
    // In the order of the receiver: Soja, Milho, then Soja again, which the
    // waybill joins.
    const QString tracos(108, '-'), iguais(108, '=');
    // Each value is the shown weight times the rate over 1000. The last group has 13 x 10 = 0,13
    // plus 2.000 x 5 = 10,00, so 10,13. The general total is 20,00 + 0,10 + 10,13 = 30,23 over
    // 1.000 + 100 + 2.013 = 3.113 kg.
    const QStringList esperadas = {
        "Produto..: Soja",
        tracos,
        detalhe("06/03", "CF-000302", "1.000", "20,00"),
        "",
        subtotal("1.000", "20,00", 10),
        iguais,
        "Produto..: Milho",
        tracos,
        detalhe("08/03", "CF-000304", "100", "1,00"),
        "",
        subtotal("100", "0,10", 10),
        iguais,
        "Produto..: Soja",
        tracos,
        detalhe("05/03", "CF-000301", "13", "10,00"),
        detalhe("07/03", "CON-00060", "2.000", "5,00"),
        "",
        subtotal("2.013", "10,13", 15),
        iguais,
        "Totais Gerais..: " + QString(5, ' ') + "Registros..: " + QString("4").rightJustified(10) + QString(5, ' ') +
            "Peso...: " + QString("3.113").rightJustified(15) + " Kgs" + QString(5, ' ') + "Valor..: " +
            QString("30,23").rightJustified(15),
        iguais,
    };
    EXPECT_EQ(tela.join('\n'), esperadas.join('\n'));
    // After a report was shown the customer is emptied as well, unlike after the refusal for lack
    // of records.
    EXPECT_TRUE(janela.TxtCliente->text().isEmpty());

    ASSERT_EQ(impressora.printed().size(), 1u);
    const QStringList textos = impressora.printed()[0].texts(0);
    EXPECT_TRUE(textos.contains("Cliente.: 0012 - Fazenda Sol"));
    // The letter without customers must stay off the paper too.
    EXPECT_EQ(textos.filter("CF-000305").size(), 0);
    janela.unload();
}

TEST_F(TransportesDoCliente, AnUnknownCustomerIsSaidSoOnPaper) {
    // No selection window runs here, so the period is handed over through the session before the
    // report is built.
    Sessao().DataInicialRelatorio = "01/03/2009";
    Sessao().DataFinalRelatorio = "31/03/2009";
    // 0099 takes part in two seeded documents but has no record in Clientes, so there is something
    // to list and no name to show.
    RelEmbarquePRV relatorio({false, QString(), "0099"});
    relatorio.showModeless();
    EXPECT_TRUE(relatorio.LblCliente->text().isEmpty());
    print::PrinterDiversion impressora;
    relatorio.imprime();
    ASSERT_EQ(impressora.printed().size(), 1u);
    // The screen leaves the name blank while the paper keeps the code; this line has two spaces
    // after the colon, against one when the customer is found.
    EXPECT_TRUE(impressora.printed()[0].texts(0).contains(QStringLiteral("Cliente.:  0099 - Não Encontrado!")));
    relatorio.unload();
}
