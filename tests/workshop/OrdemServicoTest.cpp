/*
 * Checks the service order's rules from the single item line up to storage shared by two desks.
 * The first tests work in memory, on item text, totals and captions. Those of the Ordens fixture
 * save, read and delete orders in a test database, with a second connection playing the other
 * desk. Saving takes two calls in one transaction, the order first and its items next, because the
 * first may change the order's number. An order read back carries a retrato, and a change or
 * deletion based on an outdated one is refused with OrdemIndisponivel.
 */
#include "BancoDeTeste.h"
#include "ItensDaOrdem.h"
#include "Linhas.h"
#include "OutraMesa.h"

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/value/Clock.h"
#include "workshop/OrdemServico.h"

#include <gtest/gtest.h>

namespace {

// One unit whose price is also its total, so an order's sum can be read straight from the
// arguments.
ItemDaOrdem produto(const char* codigo, const char* total) {
    ItemDaOrdem item;
    item.codigo = QString::fromLatin1(codigo);
    item.quantidade = reais("1");
    item.valorUnitario = reais(total);
    item.valorTotal = reais(total);
    return item;
}

// A product with its discount as an amount: 2 x 25,50 = 51,00, less 5,00 gives 46,00. The total is
// set by hand, not calculated, and must be kept in step with the other fields.
ItemDaOrdem filtro() {
    ItemDaOrdem item;
    item.codigo = "00000123";
    item.nome = "Filtro de óleo";
    item.aplicacao = "Motor MWM";
    item.marca = "Tecfil";
    item.valorUnitario = reais("25,50");
    item.quantidade = reais("2");
    item.desconto = reais("5");
    item.descontoReal = true;
    item.valorTotal = reais("46");
    return item;
}

// A service, with a three-digit code and a mechanic, and its addition as a percentage: 1,5 x 80,00
// = 120,00, plus 10% gives 132,00.
ItemDaOrdem alinhamento() {
    ItemDaOrdem item;
    item.codigo = "012";
    item.nome = "Alinhamento";
    item.mecanico = 7;
    item.valorUnitario = reais("80");
    item.quantidade = reais("1,5");
    item.acrescimo = reais("10");
    item.valorTotal = reais("132");
    return item;
}

}  // namespace

TEST(LinhaDoItem, FieldsSitAtTheirFixedColumnsAndWideAmountsRunOnWhole) {
    ItemDaOrdem kit = produto("00000009", "1.234.567,89");
    kit.nome = "Kit de embreagem completo com rolamento e platô";
    kit.aplicacao = "Caminhões Mercedes-Benz 1620";
    kit.marca = "Sachs";
    kit.quantidade = reais("1000");
    kit.valorTotal = reais("1.234.567.890");
    // Texts are cut to their column, the kit's name at 36 characters and its application at 21,
    // but amounts are never cut, as a shortened one would read as another value. A whole quantity
    // has no decimals (2, 1.000), a broken one has two (1,50). The sign after an adjustment tells
    // a percentage (%) from an amount ($), and mechanic 7 is written 007.
    const std::pair<ItemDaOrdem, QString> casos[] = {
        {filtro(), "00000123 Filtro de óleo                       Motor MWM             Tecfil                25,50  "
                   "      2     0,00%     5,00$         46,00"},
        {alinhamento(), "012      Alinhamento                                                007                   "
                        "80,00     1,50    10,00%     0,00%        132,00"},
        {kit, "00000009 Kit de embreagem completo com rolame Caminhões Mercedes-Be Sachs            1.234.567,89    "
              "1.000     0,00%     0,00% 1.234.567.890,00"},
    };
    for (const auto& [item, linha] : casos) {
        EXPECT_EQ(LinhaDoItem(item), linha);
        // The kit's unit price and total are wider than their columns and make its line five
        // characters longer; the ordinary lines have equal lengths and so stay aligned in a list.
        EXPECT_EQ(LinhaDoItem(item).size(), item.codigo == "00000009" ? 143 : 138);
    }
}

TEST(TotaisDaOrdem, AdjustmentsApplyToTheItemsSumAsPercentagesOrAmounts) {
    struct Caso {
        bool acrescimoReal;
        const char* acrescimo;
        bool descontoReal;
        const char* desconto;
        const char* acrescimos;
        const char* descontos;
        const char* total;
    };
    // Both percentages are taken from the items' sum of 100. In the third case 5% and 10% give 100
    // + 5 - 10 = 95; a discount taken after the addition would be 10,50 and leave 94,50.
    const Caso casos[] = {
        {false, "0", false, "10", "0", "10", "90"},
        {false, "0", true, "10", "0", "10", "90"},
        {false, "5", false, "10", "5", "10", "95"},
        {true, "2,5", true, "0", "2,5", "0", "102,5"},
    };
    for (const Caso& c : casos) {
        OrdemDeServico ordem;
        ordem.itens = {produto("00000001", "60"), produto("00000002", "40")};
        ordem.acrescimoReal = c.acrescimoReal;
        ordem.acrescimo = reais(c.acrescimo);
        ordem.descontoReal = c.descontoReal;
        ordem.desconto = reais(c.desconto);
        const TotaisDaOrdem t = CalculaTotais(ordem);
        EXPECT_EQ(t.subTotal, reais("100"));
        EXPECT_EQ(t.acrescimos, reais(c.acrescimos));
        EXPECT_EQ(t.descontos, reais(c.descontos));
        EXPECT_EQ(t.total, reais(c.total));
    }
}

TEST(TotaisDaOrdem, APercentageKeepsFourDecimalsAndAnEmptyOrderHasNoAdjustment) {
    OrdemDeServico ordem;
    ordem.itens = {produto("00000001", "33,33")};
    ordem.acrescimo = reais("5");
    // 5% of 33,33 is 1,6665, held as raw 16665 because a Currency counts ten-thousandths. Only the
    // text is rounded, to 1,67, so sums made from the value keep the full fraction.
    EXPECT_EQ(CalculaTotais(ordem).acrescimos, Currency::fromRaw(16665));
    EXPECT_EQ(CalculaTotais(ordem).acrescimos.toString(), "1,67");

    // Without items, even a discount given as an amount is left out; otherwise the order would
    // total 10 below zero.
    ordem.itens.clear();
    ordem.descontoReal = true;
    ordem.desconto = reais("10");
    const TotaisDaOrdem vazia = CalculaTotais(ordem);
    EXPECT_EQ(vazia.total, Currency());
    EXPECT_EQ(vazia.descontos, Currency());
}

TEST(TotaisDaOrdem, KitsCountAsProductsAndTheCaptionSaysHowManyOfEach) {
    OrdemDeServico ordem;
    // The two eight-digit codes count as products, the kit 00000009 among them, and the
    // three-digit 012 as a service.
    ordem.itens = {produto("00000001", "1"), produto("00000009", "1"), alinhamento()};
    const TotaisDaOrdem t = CalculaTotais(ordem);
    EXPECT_EQ(t.produtos, 2);
    EXPECT_EQ(t.servicos, 1);
    // A kind with none is left out of the caption, each noun follows its own number, and
    // "incluído" turns plural as soon as the two counts together exceed one.
    const std::tuple<int, int, QString> legendas[] = {
        {0, 0, "Nenhum item incluído."},
        {1, 0, "1 produto incluído."},
        {0, 1, "1 serviço incluído."},
        {1, 1, "1 produto e 1 serviço incluídos."},
        {2, 1, "2 produtos e 1 serviço incluídos."},
        {0, 3, "3 serviços incluídos."},
    };
    for (const auto& [produtos, servicos, legenda] : legendas) EXPECT_EQ(LegendaDosItens(produtos, servicos), legenda);
}

namespace {

// Gives each test a database of its own, a fixed time and the catalogue rows behind filtro() and
// alinhamento().
class Ordens : public ::testing::Test {
protected:
    void SetUp() override {
        // Saving stamps the order with the current time, so a moving clock would make the expected
        // 14:25 impossible to compare.
        Clock::fix(QDateTime(QDate(2009, 3, 10), QTime(14, 25)));
        // The texts match those of filtro() and alinhamento(), so a line built from the stored
        // order can equal the one built in memory.
        grava(banco(), "Produto", {{"Codigo", "00000123"}, {"Produto", "Filtro de óleo"}, {"Aplicacao", "Motor MWM"},
                                   {"DescMarca", "Tecfil"}});
        grava(banco(), "Servicos", {{"Codigo", "012"}, {"Descricao", "Alinhamento"}, {"Valor", "80,00"}});
    }
    // The fixed time is shared by the whole process and would otherwise stay in force for later
    // tests.
    void TearDown() override { Clock::release(); }
    db::Database& banco() { return teste.banco(); }

    // Its items come to 46 + 132 = 178, and the discount of 8 leaves 170. The date is the day
    // before the fixed clock, which shows that the stored date comes from the order and not from
    // the clock.
    OrdemDeServico ordem(const QString& codigo) {
        OrdemDeServico o;
        o.codigo = codigo;
        o.data = QDate(2009, 3, 9);
        o.veiculo = "ABC1234";
        o.kilometragem = "120500";
        o.cliente = "0001";
        o.vendedor = "002";
        o.descontoReal = true;
        o.desconto = reais("8");
        o.observacao = "Cliente aguarda";
        o.acessorios = "Rádio";
        o.itens = {filtro(), alinhamento()};
        return o;
    }
    // Takes the order by reference because SalvaDados may give it another number, under which the
    // items must then be stored; hence the order of the two calls. If either throws, commit is not
    // reached and neither part is kept.
    void salva(OrdemDeServico& o, bool novo) {
        db::Transaction escrita(banco());
        SalvaDados(banco(), o, novo, "ana");
        SalvaDadosItens(banco(), o);
        escrita.commit();
    }
    QStringList itens(const QString& codigo) {
        return linhasDe(banco(), QString("SELECT Item, Mecanico, DescontoReal, Desconto, ValorTotal FROM "
                                         "OrdemServicoItens WHERE Codigo = '%1' ORDER BY Item")
                                     .arg(codigo));
    }
    // Goes through the second connection, so the order in the test's hands knows nothing of the
    // change.
    void finalizaEmOutraMesa(const QString& codigo) {
        teste.outraEstacao().execute("UPDATE OrdemServico SET Finalizado = 'S' WHERE Codigo = ?", {codigo});
    }

    BancoDeTeste teste;
};

}  // namespace

TEST_F(Ordens, NumbersFollowTheHighestStoredNumberTakenAsANumber) {
    // With no order stored, numbering starts at 1.
    EXPECT_EQ(ProximoCodigoOS(banco()), 1);
    grava(banco(), "OrdemServico", {{"Codigo", "000999"}, {"Finalizado", "N"}});
    grava(banco(), "OrdemServico", {{"Codigo", "001000"}, {"Finalizado", "N"}});
    // Stored last but not the highest: the next number follows 001000, not the row written most
    // recently.
    grava(banco(), "OrdemServico", {{"Codigo", "000123"}, {"Finalizado", "N"}});
    EXPECT_EQ(ProximoCodigoOS(banco()), 1001);
}

TEST_F(Ordens, KitsAvailableAreTheWholeKitsTheScarcestPartAllows) {
    struct Parte {
        const char* codigo;
        const char* quantidade;
        const char* estoque;  // nullptr: no stock row
    };
    struct Caso {
        std::vector<Parte> partes;
        int kits;
    };
    // The scarcest part decides, rounded down: 10 / 2 allows 5 kits, but 7 / 2 only 3. A part
    // without a stock row counts as none in stock. A zero or empty quantity gives no kits instead
    // of a division by zero, and so does a kit without parts.
    const Caso casos[] = {
        {{{"00000001", "2", "10"}, {"00000002", "2", "7"}}, 3},
        {{{"00000001", "2", "10"}, {"00000002", "2", "1"}}, 0},
        {{{"00000001", "1,50", "4,5"}}, 3},
        // In double precision 20.436.053,33 / 0,11 is 185.782.302,99999997.
        {{{"00000001", "0,11", "20436053,33"}}, 185782303},
        {{{"00000001", "1", "10"}, {"00000002", "1", nullptr}}, 0},
        {{{"00000001", "0", "10"}}, 0},
        {{{"00000001", "", "10"}}, 0},
        {{}, 0},
    };
    for (const Caso& c : casos) {
        // Every case describes the same kit, so parts or stock left by the one before would change
        // its count.
        banco().execute("DELETE FROM Sistema");
        banco().execute("DELETE FROM EstoqueAtual");
        for (const Parte& p : c.partes) {
            grava(banco(), "Sistema", {{"Codigo", "00000009"}, {"CodProduto", p.codigo}, {"Quantidade", p.quantidade}});
            if (p.estoque) grava(banco(), "EstoqueAtual", {{"Codigo", p.codigo}, {"Atual", p.estoque}});
        }
        EXPECT_EQ(QtdeDisponivelSistema(banco(), "00000009"), c.kits) << c.partes.size();
    }
}

TEST_F(Ordens, AnOrderSavedAndReadBackIsTheSameOrderWithTheSameLines) {
    OrdemDeServico o = ordem("000001");
    salva(o, true);
    // Data comes from the order, Hora from the fixed clock, and the totals are worked out on
    // saving. A new order is stored as not finished, "N".
    EXPECT_EQ(linhasDe(banco(), "SELECT Codigo, Data, Hora, SubTotal, Descontos, Total, Finalizado, Usuario FROM "
                                "OrdemServico"),
              QStringList{"000001|09/03/2009|14:25|178|8|170|N|ana"});
    // The product has no mechanic and that field reads as empty, not as 0; the third field tells
    // the discount of 5 as an amount from one given as a percentage.
    EXPECT_EQ(itens("000001"), QStringList({"00000123||true|5|46", "012|7|false|0|132"}));

    const auto lida = LeOrdem(banco(), "000001");
    ASSERT_TRUE(lida);
    EXPECT_FALSE(lida->finalizada);
    const OrdemDeServico& l = lida->ordem;
    EXPECT_EQ(QStringList({l.veiculo, l.kilometragem, l.cliente, l.vendedor, l.observacao, l.acessorios}),
              QStringList({"ABC1234", "120500", "0001", "002", "Cliente aguarda", "Rádio"}));
    EXPECT_TRUE(l.descontoReal);
    EXPECT_EQ(l.desconto, reais("8"));
    ASSERT_EQ(l.itens.size(), 2u);
    // The printed line brings together code, name, adjustments, quantity and amounts, so one
    // comparison covers them all, the catalogue's texts included.
    EXPECT_EQ(LinhaDoItem(l.itens[0]), LinhaDoItem(o.itens[0]));
    EXPECT_EQ(LinhaDoItem(l.itens[1]), LinhaDoItem(o.itens[1]));
    EXPECT_FALSE(LeOrdem(banco(), "000002"));
}

// Every member the order's row keeps comes back as it was written, the
// addition and the date too; a date left empty comes back empty.
TEST_F(Ordens, EveryMemberTheOrdersRowKeepsComesBackAsWritten) {
    OrdemDeServico o = ordem("000003");
    // ordem() leaves the addition unset, so it gets a value here; a field lost on the way would
    // otherwise equal its default and pass unnoticed.
    o.acrescimoReal = true;
    o.acrescimo = reais("12,5");
    salva(o, true);
    const OrdemDeServico l = LeOrdem(banco(), "000003")->ordem;
    EXPECT_EQ(QStringList({l.codigo, l.veiculo, l.kilometragem, l.cliente, l.vendedor, l.observacao, l.acessorios}),
              QStringList({o.codigo, o.veiculo, o.kilometragem, o.cliente, o.vendedor, o.observacao, o.acessorios}));
    EXPECT_EQ(l.data, o.data);
    EXPECT_EQ(std::tuple(l.acrescimoReal, l.acrescimo, l.descontoReal, l.desconto),
              std::tuple(o.acrescimoReal, o.acrescimo, o.descontoReal, o.desconto));

    OrdemDeServico semData = ordem("000004");
    semData.data = QDate();
    salva(semData, true);
    // Asks for NULL itself, since the text of an empty field would not tell it from an empty
    // string.
    EXPECT_EQ(linhasDe(banco(), "SELECT Data IS NULL FROM OrdemServico WHERE Codigo = '000004'"), QStringList{"1"});
    EXPECT_FALSE(LeOrdem(banco(), "000004")->ordem.data.isValid());
}

TEST_F(Ordens, ANewOrderWhoseNumberAnotherDeskTookIsStoredUnderTheNextNumber) {
    // The other desk has already committed 000005 when this one saves its own new order under that
    // number.
    grava(teste.outraEstacao(), "OrdemServico", {{"Codigo", "000005"}, {"Cliente", "0009"}, {"Finalizado", "N"}});
    OrdemDeServico o = ordem("000005");
    salva(o, true);
    // The caller's order is changed to the number really used; a screen that went on with 000005
    // would be pointing at the other desk's order.
    EXPECT_EQ(o.codigo, "000006");
    EXPECT_EQ(linhasDe(banco(), "SELECT Codigo, Cliente FROM OrdemServico ORDER BY Codigo"),
              QStringList({"000005|0009", "000006|0001"}));
    EXPECT_EQ(itens("000006").size(), 2);
}

TEST_F(Ordens, SavingAgainRewritesTheItemsAndDropsThoseNoLongerListed) {
    OrdemDeServico o = ordem("000001");
    salva(o, true);
    o.itens[0].valorTotal = reais("40");
    // Takes the service off the list; its stored row has to go with it, or the items would no
    // longer add up to the order's total.
    o.itens.pop_back();
    // The same object is saved again without being read back, so a successful save leaves it fit
    // for the next one.
    salva(o, false);
    EXPECT_EQ(itens("000001"), QStringList{"00000123||true|5|40"});
    o.itens.clear();
    salva(o, false);
    EXPECT_TRUE(itens("000001").isEmpty());
    // Without items the two totals are stored as empty fields, not as zeros, hence the bare
    // separator.
    EXPECT_EQ(linhasDe(banco(), "SELECT SubTotal, Total FROM OrdemServico"), QStringList{"|"});
}

TEST_F(Ordens, AnOrderFinishedOrDeletedElsewhereIsNeitherWrittenOverNorDeleted) {
    OrdemDeServico o = ordem("000001");
    salva(o, true);
    // Kept for comparison: the refused save below has one item fewer, so a partial write would
    // show.
    const QStringList antes = itens("000001");
    finalizaEmOutraMesa("000001");
    o.itens.pop_back();
    EXPECT_THROW(salva(o, false), OrdemIndisponivel);
    EXPECT_THROW(
        {
            db::Transaction exclusao(banco());
            ExcluiOrdem(banco(), "000001", {});
        },
        OrdemIndisponivel);
    EXPECT_EQ(itens("000001"), antes);
    EXPECT_EQ(linhasDe(banco(), "SELECT Finalizado FROM OrdemServico"), QStringList{"S"});

    teste.outraEstacao().execute("DELETE FROM OrdemServico");
    // A change to an order that is gone is refused and does not bring it back as a new one.
    EXPECT_THROW(salva(o, false), OrdemIndisponivel);
    EXPECT_TRUE(linhasDe(banco(), "SELECT Codigo FROM OrdemServico").isEmpty());
}

TEST_F(Ordens, DeletingAnOpenOrderRemovesItAndItsItems) {
    OrdemDeServico o = ordem("000001");
    salva(o, true);
    db::Transaction exclusao(banco());
    // The deletion asks for the retrato of the order as last read, and it joins the caller's
    // transaction, so it holds only after the commit.
    ExcluiOrdem(banco(), "000001", LeOrdem(banco(), "000001")->ordem.retrato);
    exclusao.commit();
    EXPECT_TRUE(linhasDe(banco(), "SELECT Codigo FROM OrdemServico").isEmpty());
    EXPECT_TRUE(itens("000001").isEmpty());
}

// Desk A shows the order; desk B changes it and commits while A's write
// waits; A's change or deletion is refused and B's change stands.
TEST_F(Ordens, AnOrderChangedElsewhereSinceItWasShownIsNeitherWrittenOverNorDeleted) {
    OrdemDeServico gravada = ordem("000001");
    salva(gravada, true);
    // The second change touches an item row only, so the check must cover the items as well as the
    // order's own row. It expects the first change's text because both run on the same stored
    // order.
    const std::pair<const char*, const char*> mudancas[] = {
        {"UPDATE OrdemServico SET Observacao = 'Trocar correia' WHERE Codigo = '000001'", "Trocar correia"},
        {"UPDATE OrdemServicoItens SET Desconto = 1 WHERE Codigo = '000001' AND Item = '012'", "Trocar correia"},
    };
    const QString recusa =
        "Atenção!!! A ordem de serviço 000001 foi alterada em outra estação depois de exibida nesta tela. Verifique.";
    for (const auto& [mudanca, observacao] : mudancas) {
        // Read anew for each change, so that only the change made during this round can make it
        // outdated.
        OrdemDeServico mostrada = LeOrdem(banco(), "000001")->ordem;
        mostrada.observacao = "Desta mesa";
        enquantoOutraMesaEscreve(
            teste, [mudanca](const db::Database& outra) { outra.execute(mudanca); },
            [&] {
                // A try block instead of EXPECT_THROW, because the wording shown to the clerk is
                // checked too; the ADD_FAILURE is reached only if the save went through.
                try {
                    salva(mostrada, false);
                    ADD_FAILURE() << mudanca;
                } catch (const OrdemIndisponivel& erro) {
                    EXPECT_EQ(erro.mensagem(), recusa);
                }
            });
        EXPECT_EQ(linhasDe(banco(), "SELECT Observacao FROM OrdemServico"), QStringList{observacao}) << mudanca;
        // The deletion is tried after the other desk has finished, with the retrato from before
        // its change: being outdated is enough for the refusal, without any collision in time.
        EXPECT_THROW(
            {
                db::Transaction exclusao(banco());
                ExcluiOrdem(banco(), "000001", mostrada.retrato);
            },
            OrdemIndisponivel);
        // Both items are still there, so neither the refused save nor the refused deletion removed
        // any.
        EXPECT_EQ(linhasDe(banco(), "SELECT COUNT(*) FROM OrdemServicoItens"), QStringList{"2"});
    }
    // Read again, the order is written over.
    OrdemDeServico relida = LeOrdem(banco(), "000001")->ordem;
    // The fresh reading brings a retrato that includes the other desk's changes, and the same edit
    // that was refused above is now accepted.
    relida.observacao = "Desta mesa";
    salva(relida, false);
    EXPECT_EQ(linhasDe(banco(), "SELECT Observacao FROM OrdemServico"), QStringList{"Desta mesa"});
}
