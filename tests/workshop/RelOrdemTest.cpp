/*
 * Stores two service orders in a test database and runs the RelOrdem.rpt report for the first one.
 * The fixture writes the registries, the orders and their items before each test, and builds the
 * job that ties the report file, the session's database and a selection formula together. One test
 * records the printed texts and compares them exactly, in order; the other prints a PDF and looks
 * for a few texts in it.
 */
#include "BancoDeTeste.h"
#include "Impressao.h"
#include "Linhas.h"
#include "TextoDoPdf.h"

#include "core/BancoDados.h"
#include "core/Session.h"
#include "platform/print/Document.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/report/Runner.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

// Two orders over the registries: the first with a product and a service,
// its discount, accessories and observation; the second with one product.
class RelOrdem : public ::testing::Test {
protected:
    void SetUp() override {
        db::Database& banco = teste.banco();
        grava(banco, "Clientes", {{"Codigo", "0001"}, {"Nome", "Zeca Fretes"}});
        grava(banco, "Veiculo", {{"placa", "KPL4021"}, {"caminhao", "SCANIA 113"}});
        grava(banco, "Vendedor", {{"codigo", "002"}, {"nome", "Joao Balcao"}});
        grava(banco, "Produto", {{"Codigo", "00000012"}, {"Produto", "Parafuso 12"}, {"Sistema", false}});
        grava(banco, "Produto", {{"Codigo", "00000013"}, {"Produto", "Porca 13"}, {"Sistema", false}});
        grava(banco, "Servicos", {{"Codigo", "001"}, {"Descricao", "Troca de oleo"}, {"Valor", "50"}});
        // The totals are stored, so they must agree with the items below by hand: 995 + 70 = 1065,
        // and 1065 + 0 - 5 = 1060.
        grava(banco, "OrdemServico",
              {{"Codigo", "000001"}, {"Data", QDate(2026, 3, 9)}, {"Hora", "10:30"}, {"Veiculo", "KPL4021"},
               {"Kilometragem", "123456"}, {"Cliente", "0001"}, {"Vendedor", "002"}, {"SubTotal", "1065"},
               {"Acrescimos", "0"}, {"Descontos", "5"}, {"Total", "1060"}, {"Finalizado", "N"},
               {"Acessorios", "Estepe\nMacaco"}, {"Observacao", "Cliente aguarda"}});
        // A discount of 5% on the product; an addition of R$ 10,00 on the
        // service done by mechanic 007.
        item("000001", "00000012", "2", "500", "0", "5", "995");
        item("000001", "001", "1", "60", "10", "0", "70");
        // item() leaves these two columns unset, so the row must already exist here. The flag
        // makes the addition print as 10,00 with an empty text where the other figures have "%",
        // and mechanic 7 prints as 007.
        teste.banco().execute("UPDATE OrdemServicoItens SET Mecanico = 7, AcrescimoReal = ? WHERE Item = '001'", {true});
        // A neighbour that the selection has to leave out; its product, Porca 13, must not reach
        // the paper.
        grava(banco, "OrdemServico", {{"Codigo", "000002"}, {"Data", QDate(2026, 3, 10)}, {"Finalizado", "S"}});
        item("000002", "00000013", "1", "3", "0", "0", "3");
    }
    void item(const char* ordem, const char* codigo, const char* quantidade, const char* unitario,
              const char* acrescimo, const char* desconto, const char* total) {
        grava(teste.banco(), "OrdemServicoItens",
              {{"Codigo", ordem}, {"Item", codigo}, {"Quantidade", quantidade}, {"ValorUnitario", unitario},
               {"Acrescimo", acrescimo}, {"Desconto", desconto}, {"ValorTotal", total}});
    }
    report::Job job(const QString& selecao) {
        report::Job j;
        j.fileName = PastaBancoDados() + "RelOrdem.rpt";
        j.database = Sessao().BancoDados;
        j.selection = selecao;
        return j;
    }

    BancoDeTeste teste;
};

}  // namespace

TEST_F(RelOrdem, PrintsTheOrderItsItemsTotalsAndTextsForEitherSelection) {
    // Empty strings count as printed texts: the product row has no service description or
    // mechanic, and the service row has no product name, so each leaves a gap in its place.
    const QStringList esperados{
        "Ordem de Serviço",
        "O. S. N.º:", "000001", "Data:", "09/03/2026", "Hora:", "10:30", "Finalizada:", "N",
        "Cliente:", "0001", "Zeca Fretes",
        "Veículo:", "KPL4021", "SCANIA 113", "Km:", "123456",
        "Vendedor:", "002", "Joao Balcao",
        "Código", "Descrição", "Mec.", "Quant.", "Unitário", "Acrésc.", "Desc.", "Total",
        "00000012", "Parafuso 12", "", "", "2,00", "500,00", "0,00", "%", "5,00", "%", "995,00",
        "001", "", "Troca de oleo", "007", "1,00", "60,00", "10,00", "", "0,00", "%", "70,00",
        "Itens:", "2", "Sub Total:", "1.065,00", "Acréscimos:", "0,00", "Descontos:", "5,00", "Total:", "1.060,00",
        "Acessórios:", "Estepe\nMacaco", "Observações:", "Cliente aguarda",
        "Página 1"};
    for (const char* selecao : {"{OrdemServico.Codigo} = '000001'", "{OrdemServicoItens.Codigo} = '000001'"}) {
        SCOPED_TRACE(selecao);
        // A new recording for each selection, so page 0 holds the texts of that run alone.
        print::Document impresso;
        print::Printer impressora(print::toRecording(impresso));
        EXPECT_EQ(report::run(job(selecao), impressora), 1);
        EXPECT_EQ(impresso.texts(0), esperados);
    }
}

TEST_F(RelOrdem, PrintsARealPdf) {
    const QString pdf = teste.pasta() + "/RelOrdem.pdf";
    print::Printer impressora(print::toPdf(pdf));
    ASSERT_EQ(report::run(job("{OrdemServico.Codigo} = '000001'"), impressora), 1);
    // The printer is still in scope here, so the file has to be complete once run returns.
    const QStringList paginas = TextoDoPdf(pdf);
    // Stops the test before paginas[0] is read from an empty list.
    ASSERT_EQ(paginas.size(), 1);
    for (const char* texto : {"Ordem de Serviço", "Zeca Fretes", "Parafuso 12", "Troca de oleo", "1.060,00", "Macaco"})
        EXPECT_TRUE(paginas[0].contains(QString::fromUtf8(texto))) << texto;
    EXPECT_FALSE(paginas[0].contains("Porca 13"));
}
