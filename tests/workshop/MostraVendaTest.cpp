/*
 * Checks how a recorded sale is read by LeVenda and shown by FrmMostraVenda. The fixture stores
 * one sale with the rows it refers to; the window learns which sale to show from
 * Sessao().VendaSelecionada, which must be set before it opens. Besides the plain reading and
 * display, the tests cover a file held by another desk, where the window stays and fills in later,
 * and a number without a sale, where it does not stay loaded.
 */
#include "AberturaContada.h"
#include "BancoDeTeste.h"
#include "Linhas.h"
#include "Typing.h"

#include "core/Session.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "workshop/FrmMostraVenda.h"
#include "workshop/VendaGravada.h"

#include <QDate>
#include <QWidget>
#include <utility>
#include <gtest/gtest.h>

namespace {

// Sale 000042 of customer 0007, closed from order 000015 of vehicle ABC1234:
// a product and a service, two instalments.
class MostraVenda : public ::testing::Test {
protected:
    void SetUp() override {
        Sessao().MsgTitulo = "Oficina";
        const db::Database& b = teste.banco();
        grava(b, "Clientes", {{"Codigo", "0007"}, {"Nome", "Joao Da Silva"}});
        grava(b, "Vendedor", {{"codigo", "002"}, {"nome", "Marta"}});
        grava(b, "Produto", {{"Codigo", "00000011"}, {"Produto", "Filtro De Oleo"}});
        grava(b, "Servicos", {{"Codigo", "005"}, {"Descricao", "Troca De Oleo"}});
        // The amounts agree with one another: items of 100,00 and 50,00 make 150,00, less 10,00 is
        // 140,00, paid as two instalments of 70,00.
        grava(b, "Venda", {{"Codigo", "000042"}, {"Data", QDate(2026, 5, 12)}, {"Hora", "10:30"}, {"Cliente", "0007"},
                           {"Vendedor", "002"}, {"DescParcelas", "30/60 dias"}, {"SubTotal", "150,00"},
                           {"Acrescimos", "0,00"}, {"Descontos", "10,00"}, {"Total", "140,00"}, {"Valor1", "70,00"},
                           {"Vencimento1", QDate(2026, 6, 11)}, {"Valor2", "70,00"}, {"Vencimento2", QDate(2026, 7, 11)},
                           {"Observacao", "Cliente Aguarda"}});
        grava(b, "VendaItens", {{"Codigo", "000042"}, {"Item", "00000011"}, {"ValorUnitario", "50,00"},
                                {"Quantidade", "2"}, {"ValorTotal", "100,00"}});
        // An item row carries only a code; the names come from Produto for 00000011 and from
        // Servicos for 005.
        grava(b, "VendaItens", {{"Codigo", "000042"}, {"Item", "005"}, {"ValorUnitario", "50,00"}, {"Quantidade", "1"},
                                {"ValorTotal", "50,00"}});
        // The link between sale and order is kept here, in CodigoVenda; the sale's own row does
        // not name the order.
        grava(b, "OrdemServico", {{"Codigo", "000015"}, {"Veiculo", "ABC1234"}, {"Finalizado", "S"}, {"CodigoVenda", "000042"}});
    }
    void TearDown() override {
        if (janela.isVisible()) janela.unload();
        // The session outlives the fixture, so a number left in it would reach the next test.
        Sessao().VendaSelecionada.clear();
    }
    void abre(const char* venda) {
        // Must come before showModeless, since the window takes the number from the session.
        Sessao().VendaSelecionada = venda;
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmMostraVenda janela;
};

TEST_F(MostraVenda, ReadsTheSaleWithItsItemsInstalmentsAndOrder) {
    const std::optional<VendaGravada> v = LeVenda(teste.banco(), "000042");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->nomeCliente, "Joao Da Silva");
    EXPECT_EQ(v->nomeVendedor, "Marta");
    EXPECT_EQ(v->ordemDeServico, "000015");
    EXPECT_EQ(v->veiculo, "ABC1234");
    // An ASSERT, because the lines below index into the list and must not run on a shorter one.
    ASSERT_EQ(v->itens.size(), 2u);
    EXPECT_EQ(v->itens[0].nome, "Filtro De Oleo");
    EXPECT_EQ(v->itens[1].nome, "Troca De Oleo");
    ASSERT_EQ(v->parcelas.size(), 2u);
    EXPECT_EQ(v->parcelas[1].vencimento, QDate(2026, 7, 11));
    // A number without a sale gives an empty optional, not a sale with blank fields.
    EXPECT_FALSE(LeVenda(teste.banco(), "000043"));
}

TEST_F(MostraVenda, ShowsTheSaleReadOnly) {
    abre("000042");
    EXPECT_EQ(janela.windowTitle(), "Venda N.º 000042");
    EXPECT_EQ(janela.LblCliente->text(), "0007 - Joao Da Silva");
    EXPECT_EQ(janela.LblData->text(), "12/05/2026  10:30");
    EXPECT_EQ(janela.LblVendedor->text(), "002 - Marta");
    EXPECT_EQ(janela.LblOrdem->text(), "000015  Veículo ABC1234");
    ASSERT_EQ(janela.LstItens->count(), 2);
    EXPECT_TRUE(janela.LstItens->item(0)->text().startsWith("00000011 Filtro De Oleo"));
    // Only the two ends of the line are compared, so the padding between name and quantity is left
    // open here.
    EXPECT_TRUE(janela.LstItens->item(0)->text().endsWith("2         50,00        100,00"));
    EXPECT_EQ(janela.LblTotais->text(), "SubTotal: 150,00   Acréscimos: 0,00   Descontos: 10,00   Total: 140,00");
    EXPECT_EQ(janela.LstParcelas->count(), 2);
    EXPECT_EQ(janela.LblObservacao->text(), "Cliente Aguarda");
    EXPECT_TRUE(mesa.messages().empty());
}

// Opened while another desk holds the file, the view says so once and stays;
// once the clerk has left it and comes back, with the file free, it shows
// the sale.
TEST_F(MostraVenda, OpenedOnAHeldFileItShowsTheSaleWhenTheClerkComesBack) {
    // Set directly, since abre would open the window before the file is held.
    Sessao().VendaSelecionada = "000042";
    const AberturaContada aberta = abreNoArquivoPreso(janela, teste, mesa);
    EXPECT_EQ(aberta.encontros, 1);
    EXPECT_EQ(aberta.ditas, QStringList{ArquivoOcupadoDito});
    ASSERT_TRUE(janela.isLoaded());
    ASSERT_TRUE(typing::showActive(janela));
    EXPECT_EQ(janela.windowTitle(), "Venda N.º 000042");
    // The title already has the number, which needs no reading, while the customer is still blank:
    // showing the window active this first time does not fill it.
    EXPECT_EQ(janela.LblCliente->text(), "");
    // A second window takes the activation away, so that the next showActive is a true return to
    // the sale; that return triggers the new reading.
    QWidget outra;
    ASSERT_TRUE(typing::showActive(outra));
    ASSERT_TRUE(typing::showActive(janela));
    EXPECT_EQ(janela.LblCliente->text(), "0007 - Joao Da Silva");
    EXPECT_EQ(janela.LstItens->count(), 2);
    // Still the one message from the opening; the successful reading adds none.
    EXPECT_EQ(mesa.messageTexts(), QStringList{ArquivoOcupadoDito});
}

// A number no sale is stored under (an invoice's) or none at all: the message
// says so and no empty sale window stays open.
TEST_F(MostraVenda, ANumberNoSaleIsStoredUnderIsSaidToBeSoAndOpensNothing) {
    for (const auto& [numero, texto] : {std::pair{"F-0042", "Não há venda cadastrada com o número F-0042."},
                                        std::pair{"", "Nenhuma venda foi indicada."}}) {
        Sessao().VendaSelecionada = numero;
        // Not through abre, which asserts that the window becomes active; here it must refuse to
        // stay.
        janela.showModeless();
        EXPECT_FALSE(janela.isLoaded()) << numero;
        EXPECT_FALSE(janela.isVisible()) << numero;
        ASSERT_FALSE(mesa.messages().empty());
        EXPECT_EQ(mesa.messages().back().text, QString::fromUtf8(texto));
        EXPECT_EQ(mesa.messages().back().style, 64);
    }
}

}  // namespace
