/*
 * Runs the closing of a workshop order against a test database and compares the stored rows with
 * literal values. The tests share one fixture, which stores the products, stock and release, and
 * builds the same 400,00 order and its closing data for them. FinalizaOS is driven through its
 * success path and through its refusals: a failing statement, short stock, an order already
 * finished and instalments off the total. In the refusals the tables are read before and after, so
 * a partial write shows up as a difference. ConfereEstoque is also tested alone, and the last test
 * carries a closed sale on through a settlement and the customer sheet.
 */
#include "BancoDeTeste.h"
#include "Impressao.h"
#include "ItensDaOrdem.h"
#include "Linhas.h"
#include "OutraMesa.h"
#include "Typing.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"
#include "receivables/BaixaDeNotas.h"
#include "receivables/FrmFichaCliente.h"
#include "receivables/FrmFichaClienteV.h"
#include "workshop/FechamentoOS.h"
#include "workshop/Janelas.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Two parts sold alone and in a kit (3 of the filter and 1 of the belt a kit),
// a service, a vehicle, a salesman and a customer with a credit release.
class Fechamento : public ::testing::Test {
protected:
    void SetUp() override {
        // The sale's Hora is taken from this fixed clock, which is why the first test can expect
        // 09:05. Its Data is the order's own date, two days earlier.
        Clock::fix(QDateTime(QDate(2009, 3, 12), QTime(9, 5)));
        const std::tuple<const char*, const char*, bool> produtos[] = {
            {"00000001", "Filtro", false}, {"00000002", "Correia", false}, {"00000009", "Kit Revisão", true}};
        // The kit is the one product with Sistema true, and it gets no EstoqueAtual row below: its
        // availability comes from its parts, listed in the Sistema table.
        for (const auto& [codigo, nome, sistema] : produtos)
            grava(banco(), "Produto", {{"Codigo", codigo}, {"Produto", nome}, {"Sistema", sistema}});
        grava(banco(), "EstoqueAtual", {{"Codigo", "00000001"}, {"Atual", "20"}});
        grava(banco(), "EstoqueAtual", {{"Codigo", "00000002"}, {"Atual", "10"}});
        grava(banco(), "Sistema", {{"Codigo", "00000009"}, {"CodProduto", "00000001"}, {"Quantidade", "3"}});
        grava(banco(), "Sistema", {{"Codigo", "00000009"}, {"CodProduto", "00000002"}, {"Quantidade", "1"}});
        grava(banco(), "Servicos", {{"Codigo", "012"}, {"Descricao", "Alinhamento"}});
        grava(banco(), "Veiculo", {{"Placa", "ABC1234"}, {"Caminhao", "Scania 113"}});
        grava(banco(), "Vendedor", {{"Codigo", "002"}, {"Nome", "Joaquim"}});
        // Customer 0001 starts with a release of 500,00, so the first test can show that a closing
        // uses it up.
        grava(banco(), "Bloqueio", {{"Codigo", "0001"}, {"Liberado", true}, {"Valor", "500,00"}, {"UltimaLiberada", "ana"}});
    }
    // The fixed time is global to Clock, so it has to be released or it would carry over into
    // tests that run later in the same process.
    void TearDown() override { Clock::release(); }
    db::Database& banco() { return teste.banco(); }

    OrdemDeServico ordem() {
        OrdemDeServico o;
        o.codigo = "000007";
        o.data = QDate(2009, 3, 10);
        o.veiculo = "ABC1234";
        o.kilometragem = "120500";
        o.cliente = "0001";
        o.vendedor = "002";
        // The last argument is the price of the whole line, not of one unit: 2 filters for 60, 2
        // kits for 300 and the service for 40 make the 400 that the instalments must add up to.
        o.itens = {item("00000001", "2", "60"), item("00000009", "2", "300"), item("012", "1", "40")};
        return o;
    }
    DadosDoFechamento dados() {
        DadosDoFechamento d;
        d.formaPagamento = "03";
        d.descPagamento = "30/60/90";
        d.dataFinalizacao = QDate(2009, 3, 12);
        d.observacao = "Pago em três vezes";
        d.usuario = "ana";
        // The due dates lie 30, 60 and 90 days after the order's date of 10/03, not after the
        // closing on 12/03. The last instalment carries the odd cent: 133,33 + 133,33 + 133,34 =
        // 400,00.
        d.parcelas = {{reais("133,33"), QDate(2009, 4, 9)},
                      {reais("133,33"), QDate(2009, 5, 9)},
                      {reais("133,34"), QDate(2009, 6, 8)}};
        return d;
    }
    // Snapshot of the tables a closing touches, compared before and after a refused one. Each
    // table's name goes in ahead of its rows, so the same row in a different table still makes the
    // lists differ. A table that the closing starts writing to must be added here, or its
    // leftovers would go unnoticed.
    QStringList tudo() {
        QStringList linhas;
        for (const char* tabela : {"OrdemServico", "OrdemServicoItens", "Venda", "VendaItens", "EstoqueAtual",
                                   "LancVeiculo", "Nota", "Bloqueio"})
            linhas << QString::fromLatin1(tabela) << linhasDe(banco(), QString("SELECT * FROM %1").arg(tabela));
        return linhas;
    }
    QStringList estoque() { return linhasDe(banco(), "SELECT Codigo, Atual FROM EstoqueAtual ORDER BY Codigo"); }

    BancoDeTeste teste;
};

}  // namespace

TEST_F(Fechamento, AClosingFromEmptyTablesWritesTheSaleItsItemsStockLedgerAndNotesAndFinishesTheOrder) {
    OrdemDeServico o = ordem();
    EXPECT_EQ(FinalizaOS(banco(), o, true, dados()), "000001");

    // Venda has twelve value and due date pairs in one row. Three are filled and the other nine
    // read back empty, which gives two separators for each.
    const QString pares = "133,33|09/04/2009|133,33|09/05/2009|133,34|08/06/2009" + QString("||").repeated(9);
    QStringList campos{"Codigo", "Data", "Hora", "Cliente", "Vendedor", "Parcelas", "DescParcelas", "SubTotal",
                       "Total", "Dinheiro1", "Nota1", "Observacao", "Usuario", "Pedido"};
    // The columns are added in the same order as the pairs above, value first and then due date.
    for (int i = 1; i <= 12; ++i) campos << QString("Valor%1").arg(i) << QString("Vencimento%1").arg(i);
    EXPECT_EQ(linhasDe(banco(), "SELECT " + campos.join(", ") + " FROM Venda"),
              QStringList{"000001|10/03/2009|09:05|0001|002|03|30/60/90|400|400|false|true|Pago em três vezes|ana||" +
                          pares});
    EXPECT_EQ(linhasDe(banco(), "SELECT Codigo, Item, Quantidade, ValorTotal FROM VendaItens ORDER BY Item"),
              QStringList({"000001|00000001|2|60", "000001|00000009|2|300", "000001|012|1|40"}));
    // The filter: 2 alone and 3 in each of 2 kits; the belt: 1 in each kit.
    EXPECT_EQ(estoque(), QStringList({"00000001|12", "00000002|8"}));
    EXPECT_EQ(linhasDe(banco(), "SELECT Codigo2, Placa, DescVeiculo, Valor, Processamento, Responsavel, "
                                "DescResponsavel, Historico, DescHistorico, CodigoVenda FROM LancVeiculo"),
              QStringList{"500001|ABC1234|Scania 113|400,00|10/03/2009|002|Joaquim|003|OS|000001"});
    EXPECT_EQ(linhasDe(banco(), "SELECT Codigo, Cliente, Valor, Processamento, Vencimento, CodigoVenda, NParcela, "
                                "QParcela, Juros, Baixado, ValorPago FROM Nota ORDER BY Codigo"),
              QStringList({"000001|0001|133,33|10/03/2009|09/04/2009|000001|1|3||N|",
                           "000002|0001|133,33|10/03/2009|09/05/2009|000001|2|3||N|",
                           "000003|0001|133,34|10/03/2009|08/06/2009|000001|3|3||N|"}));
    EXPECT_EQ(linhasDe(banco(), "SELECT Codigo, Finalizado, DataFinalizacao, CodigoVenda FROM OrdemServico"),
              QStringList{"000007|S|12/03/2009|000001"});
    // The release is spent by the closing: Liberado turns false, and the amount and the name of
    // who gave it are cleared.
    EXPECT_EQ(linhasDe(banco(), "SELECT Codigo, Liberado, Valor, UltimaLiberada FROM Bloqueio"),
              QStringList{"0001|false||"});
}

TEST_F(Fechamento, NumbersFollowTheRowsAlreadyStored) {
    grava(banco(), "Venda", {{"Codigo", "000041"}});
    grava(banco(), "LancVeiculo", {{"Codigo2", "500120"}});
    grava(banco(), "Nota", {{"Codigo", "000099"}, {"Baixado", "N"}});
    // The order's number is already taken by another customer's order. Since the order is closed
    // as a new one, it must move on to 000008 and leave that row untouched.
    grava(banco(), "OrdemServico", {{"Codigo", "000007"}, {"Cliente", "0005"}, {"Finalizado", "S"}});
    OrdemDeServico o = ordem();
    DadosDoFechamento d = dados();
    d.parcelas = {{reais("400"), QDate(2009, 4, 9)}};
    EXPECT_EQ(FinalizaOS(banco(), o, true, d), "000042");
    // The number actually stored is written back into the caller's order, so o has to be read
    // after the call.
    EXPECT_EQ(o.codigo, "000008");
    EXPECT_EQ(linhasDe(banco(), "SELECT Codigo2, CodigoVenda FROM LancVeiculo ORDER BY Codigo2"),
              QStringList({"500120|", "500121|000042"}));
    EXPECT_EQ(linhasDe(banco(), "SELECT Codigo, CodigoVenda, NParcela, QParcela FROM Nota ORDER BY Codigo"),
              QStringList({"000099|||", "000100|000042|1|1"}));
    EXPECT_EQ(linhasDe(banco(), "SELECT Codigo, Finalizado, CodigoVenda FROM OrdemServico ORDER BY Codigo"),
              QStringList({"000007|S|", "000008|S|000042"}));
}

// Each trigger makes SQLite abort one statement of the closing, and the exception must name the
// step it belongs to. Several conditions strike late on purpose: the third note fails after two
// were inserted, and item 012 fails after the two items before it, so there is earlier work to
// undo.
TEST_F(Fechamento, AFailureAtAnyStepLeavesEveryTableAsItWas) {
    const std::pair<EtapaDoFechamento, const char*> falhas[] = {
        {EtapaDoFechamento::Ordem, "BEFORE INSERT ON OrdemServico"},
        {EtapaDoFechamento::Itens, "BEFORE INSERT ON OrdemServicoItens"},
        {EtapaDoFechamento::Venda, "BEFORE INSERT ON Venda"},
        {EtapaDoFechamento::Estoque, "BEFORE UPDATE ON EstoqueAtual WHEN NEW.Codigo = '00000002'"},
        {EtapaDoFechamento::Estoque, "BEFORE INSERT ON VendaItens WHEN NEW.Item = '012'"},
        {EtapaDoFechamento::Lancamento, "BEFORE INSERT ON LancVeiculo"},
        {EtapaDoFechamento::Duplicatas, "BEFORE INSERT ON Nota WHEN NEW.NParcela = 3"},
        {EtapaDoFechamento::Finalizacao, "BEFORE UPDATE OF Finalizado ON OrdemServico"},
        {EtapaDoFechamento::Finalizacao, "BEFORE UPDATE ON Bloqueio"},
    };
    // A note stored beforehand proves that the rollback keeps existing rows, not just that the
    // tables end up empty.
    grava(banco(), "Nota", {{"Codigo", "000001"}, {"Cliente", "0003"}, {"Baixado", "N"}});
    const QStringList antes = tudo();
    for (const auto& [etapa, gatilho] : falhas) {
        // The trigger has the same name in each round, so it must be dropped at the end of the
        // loop body or the next CREATE would fail.
        banco().execute(QString("CREATE TRIGGER falha %1 BEGIN SELECT RAISE(ABORT, 'disco cheio'); END").arg(gatilho));
        OrdemDeServico o = ordem();
        try {
            FinalizaOS(banco(), o, true, dados());
            ADD_FAILURE() << gatilho;
        } catch (const FalhaNoFechamento& falha) {
            EXPECT_EQ(falha.etapa, etapa) << gatilho;
        }
        // The caller's order must keep its number too, since nothing was stored under another one.
        EXPECT_EQ(o.codigo, "000007") << gatilho;
        EXPECT_EQ(tudo(), antes) << gatilho;
        banco().execute("DROP TRIGGER falha");
    }
}

TEST_F(Fechamento, TheStockCheckFindsTheFirstItemShortAsEachItemTakesWhatTheOnesBeforeLeft) {
    grava(banco(), "Produto", {{"Codigo", "00000003"}, {"Produto", "Lona"}});
    grava(banco(), "Produto", {{"Codigo", "00000004"}, {"Produto", "Vela"}});
    grava(banco(), "EstoqueAtual", {{"Codigo", "00000004"}});
    const QString falta = "Atenção!!! O produto '%1' será excluído desta venda, pois %2";
    struct Caso {
        std::vector<ItemDaOrdem> itens;
        int indice;  // -1: nothing short
        QString mensagem;
    };
    // Stock is 20 filters and 10 belts. Services take none, and using up exactly what is there
    // passes. Lona has no stock row, while Vela has one without a quantity, hence the two
    // different messages. Seven kits need 21 filters. After 15 filters only 5 are left, and 2 kits
    // need 6: the kit is reported, although the 99 belts behind it are short as well. Five kits
    // leave 5 belts, too few for 6.
    const Caso casos[] = {
        {{item("012", "50", "1"), item("00000001", "20", "1"), item("00000002", "10", "1")}, -1, {}},
        {{item("00000003", "1", "1")}, 0, falta.arg("Lona", "não foi dado entrada dele no estoque.")},
        {{item("00000004", "1", "1")}, 0, falta.arg("Vela", "não tem estoque definido corretamente.")},
        {{item("00000001", "21", "1")}, 0, falta.arg("Filtro", "não tem estoque suficiente para tal.")},
        {{item("00000009", "7", "1")}, 0, falta.arg("Kit Revisão", "não tem estoque suficiente para tal.")},
        {{item("00000001", "15", "1"), item("00000009", "2", "1"), item("00000002", "99", "1")}, 1,
         falta.arg("Kit Revisão", "não tem estoque suficiente para tal.")},
        {{item("00000009", "5", "1"), item("00000002", "6", "1")}, 1,
         falta.arg("Correia", "não tem estoque suficiente para tal.")},
    };
    for (const Caso& c : casos) {
        const auto achada = ConfereEstoque(banco(), c.itens);
        EXPECT_EQ(achada ? achada->indice : -1, c.indice) << c.mensagem.toStdString();
        if (achada) {
            EXPECT_EQ(achada->mensagem, c.mensagem);
        }
    }
    // The check works out what each item leaves without writing it: the stored stock is unchanged
    // after all the cases.
    EXPECT_EQ(estoque(), QStringList({"00000001|20", "00000002|10", "00000004|"}));
}

TEST_F(Fechamento, StockAnotherDeskTookAfterTheCheckRefusesTheClosingAndStoresNothing) {
    OrdemDeServico o = ordem();
    ASSERT_FALSE(ConfereEstoque(banco(), o.itens));
    // The other station leaves 1 belt after the check has passed. The order's 2 kits need 2, so
    // the closing itself must look at the stock again and refuse item 1, the kit.
    teste.outraEstacao().execute("UPDATE EstoqueAtual SET Atual = ? WHERE Codigo = '00000002'",
                                 {QVariant::fromValue(reais("1"))});
    // Taken after the other station's update, so the comparison expects its 1 belt to stay.
    const QStringList antes = tudo();
    try {
        FinalizaOS(banco(), o, true, dados());
        ADD_FAILURE();
    } catch (const EstoqueInsuficiente& erro) {
        EXPECT_EQ(erro.falta.indice, 1);
        EXPECT_EQ(erro.mensagem(),
                  "Atenção!!! O produto 'Kit Revisão' será excluído desta venda, pois não tem estoque suficiente para tal.");
    }
    EXPECT_EQ(tudo(), antes);
}

TEST_F(Fechamento, AnOrderAnotherDeskFinishedFirstIsNotClosedAgain) {
    grava(banco(), "OrdemServico", {{"Codigo", "000007"}, {"Cliente", "0001"}, {"Finalizado", "N"}});
    const QStringList estoqueAntes = estoque();
    // The first function is the other desk's write, the second the closing that competes with it.
    // The order was open when stored above, so the refusal has to come from the state the other
    // desk leaves.
    enquantoOutraMesaEscreve(
        teste,
        [](const db::Database& outra) {
            outra.execute("UPDATE OrdemServico SET Finalizado = 'S', CodigoVenda = '000050' WHERE Codigo = '000007'");
        },
        [&] {
            OrdemDeServico o = ordem();
            EXPECT_THROW(FinalizaOS(banco(), o, false, dados()), OrdemIndisponivel);
        });
    // The other desk's sale number must survive; overwriting it would detach the order from the
    // sale it was closed into.
    EXPECT_EQ(linhasDe(banco(), "SELECT Finalizado, CodigoVenda FROM OrdemServico"), QStringList{"S|000050"});
    EXPECT_TRUE(linhasDe(banco(), "SELECT Codigo FROM Venda").isEmpty());
    EXPECT_TRUE(linhasDe(banco(), "SELECT Codigo FROM Nota").isEmpty());
    EXPECT_EQ(estoque(), estoqueAntes);
}

// The sums are 316,67, 466,67, 399,99 and nothing at all. One cent short is refused like a large
// difference, and so is an empty list.
TEST_F(Fechamento, InstalmentsThatDoNotMakeTheTotalAreRefusedAndNothingIsStored) {
    // The order totals 400,00.
    const std::vector<std::vector<const char*>> casos = {
        {"50,00", "133,33", "133,34"}, {"200,00", "133,33", "133,34"}, {"133,33", "133,33", "133,33"}, {}};
    const QStringList antes = tudo();
    for (const auto& valores : casos) {
        DadosDoFechamento d = dados();
        d.parcelas.clear();
        for (const char* v : valores) d.parcelas.push_back({reais(v), QDate(2009, 4, 9)});
        OrdemDeServico o = ordem();
        EXPECT_THROW(FinalizaOS(banco(), o, true, d), ParcelasForaDoTotal) << valores.size();
        EXPECT_EQ(tudo(), antes);
    }
}

// A note of the closing settled at the desk: its settlement's line in the
// customer sheet opens the sale the order was closed into.
TEST_F(Fechamento, TheSettlementOfTheClosingsNoteLeadsFromTheCustomerSheetToTheSale) {
    RegistraJanelasOficina();
    grava(banco(), "Clientes", {{"Codigo", "0001"}, {"Nome", "Transportes Lima"}});
    OrdemDeServico o = ordem();
    const QString venda = FinalizaOS(banco(), o, true, dados());

    DadosDaBaixa baixa;
    baixa.cliente = "0001";
    baixa.data = QDate(2009, 3, 12);
    db::Recordset nota = banco().openRecordset("SELECT * FROM Nota WHERE Codigo = '000001'");
    // The first note is paid in full: the 133,33 in cash equals both its value and the amount
    // settled.
    baixa.notas = {LeNotaEmAberto(nota, false)};
    baixa.dinheiro = reais("133,33");
    baixa.valorBaixado = reais("133,33");
    ui::ScriptedDesktop mesa;
    LancamentosDaBaixa gravados;
    ASSERT_EQ(EfetuaBaixa(banco(), baixa, &gravados), FimDaBaixa::Baixada);

    QString mostrada;
    // Both handlers have to be in place before CmdVideo_Click, which opens the sheet. The sale's
    // window opens from within the sheet's handler, through the double click.
    mesa.onModal("FrmMostraVenda", [&](ui::Form& janela) { mostrada = janela.windowTitle(); });
    mesa.onModal("FrmFichaClienteV", [&](ui::Form& janela) {
        auto& ficha = static_cast<FrmFichaClienteV&>(janela);
        QStringList linhas;
        for (int i = 0; i < ficha.LstLanc->count(); ++i) linhas << ficha.LstLanc->item(i)->text();
        // The settlement's number is looked for at the fourteenth character, because the sale and
        // the note are both 000001 and a match elsewhere in the line could pick the wrong one.
        // This indexOf needs the whole text to match, hence the trailing wildcard.
        const int linha = int(linhas.indexOf(QRegularExpression("^.{13}" + gravados.baixa + ".*")));
        // A failed ASSERT leaves just this lambda, not the test; the window list checked at the
        // end then fails as well.
        ASSERT_GE(linha, 0) << linhas.join('\n').toStdString();
        ficha.LstLanc->setCurrentRow(linha);
        ficha.LstLanc_DblClick();
    });
    FrmFichaCliente selecao;
    selecao.showModeless();
    ASSERT_TRUE(typing::showActive(selecao));
    selecao.TxtCliente->setFocus();
    selecao.TxtCliente->setText("1");
    typing::press(Qt::Key_Return);
    // The period has to include 12/03/2009, the settlement's date, for its line to be listed.
    selecao.TxtDataInicial->setText("01/03/2009");
    selecao.TxtDataFinal->setFocus();
    selecao.TxtDataFinal->setText("31/03/2009");
    selecao.CmdVideo_Click();
    selecao.unload();
    EXPECT_EQ(mesa.modalWindows(), (QStringList{"FrmFichaClienteV", "FrmMostraVenda"}));
    EXPECT_EQ(mostrada, "Venda N.º " + venda);
}
