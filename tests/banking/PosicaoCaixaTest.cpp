/*
 * Pins the cash-position sums and the receipt description to worked results over small seeded
 * tables. A parameterised test runs a case's seeding lambda against its own BancoDeTeste, calls
 * the case's sum for a fixed day and compares the result with a parsed amount. The row builders
 * write through contas::grava, and three shared dates place a row before, on or after the day
 * asked for. The last test stands apart: it loops over receipts, writing the same sales and notes
 * each time while the items and the customer's name vary.
 */
#include "BancoDeTeste.h"
#include "Contas.h"

#include "banking/HistoricoBaixa.h"
#include "banking/PosicaoCaixa.h"
#include "platform/db/Database.h"

#include <QDate>
#include <functional>
#include <gtest/gtest.h>

namespace {

using contas::grava;

// A fixed date keeps the totals independent of the clock. The two neighbours derive from it, so it
// has to stay defined first: statics in one file initialise in order of definition.
const QDate Dia(2026, 3, 10);
const QDate Antes = Dia.addDays(-1);
const QDate Depois = Dia.addDays(1);

// Puts a Currency in the variant, not its text. The text has to be one Currency::parse accepts,
// such as "50" or "100,00", since value() is taken directly.
QVariant reais(const char* texto) { return QVariant::fromValue(Currency::parse(QString::fromLatin1(texto)).value()); }

// Valor goes in as raw text rather than through reais, which lets a case store something that is
// not an amount. Bank, branch and account are constant, so numero alone tells cheques apart. The
// entry date comes before the due date; both are QDate, so swapping them still compiles.
void cheque(const db::Database& banco, int numero, const char* valor, const QDate& entrada, const QDate& vencimento,
            const char* baixado, const QVariant& pagamento = QVariant()) {
    grava(banco, "ChequeC",
          {{"Codigo", "001"}, {"Agencia", "1"}, {"Conta", "1"}, {"Cheque", QString::number(numero)}, {"Valor", valor},
           {"Processamento", entrada}, {"Vencimento", vencimento}, {"Baixado", baixado}, {"Pagamento", pagamento}});
}

// codigo is padded to six digits, so 1 is stored as 000001.
void caixa(const db::Database& banco, int codigo, const char* historico, const char* valor, const QDate& dia) {
    grava(banco, "LancCaixa",
          {{"Codigo", QString::number(codigo).rightJustified(6, '0')}, {"Historico", historico}, {"Valor", reais(valor)},
           {"Processamento", dia}});
}

// tipo is the D or C that some sums turn into a sign: in the antesDe case D subtracts and C adds.
void historico(const db::Database& banco, const char* codigo, const char* tipo) {
    grava(banco, "Historico", {{"Codigo", codigo}, {"Descricao", codigo}, {"Tipo", tipo}});
}

using Soma = std::function<Currency(const db::Database&, const QDate&)>;

// nome ends up in the generated test name, so it must be unique in the list and hold just letters,
// digits or underscores.
struct Caso {
    const char* nome;
    std::function<void(const db::Database&)> semeia;
    Soma soma;
    const char* esperado;
};

class Somas : public ::testing::TestWithParam<Caso> {};

}  // namespace

// The seeding must run before the sum, which reads the same database. The day passed is always
// Dia; cases move the rows' dates instead.
TEST_P(Somas, AddTheRowsOfTheirDayAndLeaveTheRestOut) {
    BancoDeTeste teste;
    const Caso& caso = GetParam();
    caso.semeia(teste.banco());
    EXPECT_EQ(caso.soma(teste.banco(), Dia), Currency::parse(QString::fromLatin1(caso.esperado)).value());
}

// Amounts within a case mostly differ in magnitude, so a wrong total points at its row: in
// carteira, 4023,00 instead of 23,00 would mean cheque 4 had been counted.
INSTANTIATE_TEST_SUITE_P(
    PosicaoCaixa, Somas,
    ::testing::Values(
        Caso{"nada", [](const db::Database&) {}, SaldoCaixaAte, "0"},
        Caso{"nadaAntes", [](const db::Database&) {}, SaldoCaixaAntesDe, "0"},
        // Entered and settled on the day: gone; settled the day after: still held.
        Caso{"carteira",
             [](const db::Database& b) {
                 cheque(b, 1, "100,00", Antes, Dia, "S", Dia);
                 cheque(b, 2, "20,00", Antes, Depois, "S", Depois);
                 cheque(b, 3, "3,00", Dia, Depois, "N");
                 // Already due, but entered after the day, so not yet held.
                 cheque(b, 4, "4000,00", Depois, Antes, "N");
                 // Text that is no amount adds nothing and must not make the sum fail.
                 cheque(b, 5, "abc", Antes, Antes, "N");
             },
             ChequesEmCarteiraAte, "23,00"},
        Caso{"paraDeposito",
             [](const db::Database& b) {
                 // Counted in carteira but not here: it falls due after the day and is flagged S.
                 cheque(b, 2, "20,00", Antes, Depois, "S", Depois);
                 cheque(b, 3, "3,00", Dia, Dia, "N");
                 // Counts although entered the day after: this sum does not hold a due cheque back
                 // by its entry date, hence 3 + 4000.
                 cheque(b, 4, "4000,00", Depois, Antes, "N");
             },
             ChequesParaDepositoAte, "4003,00"},
        Caso{"preDatados",
             [](const db::Database& b) {
                 // Due on the day itself, so no longer post-dated.
                 cheque(b, 1, "1,00", Dia, Dia, "N");
                 cheque(b, 2, "2,00", Dia, Depois, "N");
                 // Settled after the day, yet out: the S flag is enough here, whereas carteira
                 // also weighs the payment date.
                 cheque(b, 3, "30,00", Antes, Depois, "S", Depois);
             },
             ChequesPreDatadosAte, "2,00"},
        // The till's histories by their code, whatever their type; others and later days out.
        Caso{"caixaAte",
             [](const db::Database& b) {
                 // 016 is added in spite of its D: 100 + 10 - 1 - 2 - 3 + 50 - 7 = 147.
                 historico(b, "016", "D");
                 caixa(b, 1, "013", "100,00", Antes);
                 caixa(b, 2, "016", "10,00", Dia);
                 caixa(b, 3, "006", "1,00", Dia);
                 caixa(b, 4, "014", "2,00", Dia);
                 caixa(b, 5, "015", "3,00", Dia);
                 caixa(b, 6, "099", "500,00", Dia);
                 caixa(b, 7, "013", "900,00", Depois);
                 grava(b, "NotaBaixa", {{"Codigo", "000001"}, {"Processamento", Dia}, {"Dinheiro", reais("50")}});
                 // With no Dinheiro set, the row counts as nothing instead of spoiling the total;
                 // the second ContaPagarBaixa row does the same for EmDinheiro.
                 grava(b, "NotaBaixa", {{"Codigo", "000002"}, {"Processamento", Dia}});
                 grava(b, "ContaPagarBaixa", {{"Codigo", "000001"}, {"Data", Dia}, {"EmDinheiro", reais("7")}});
                 grava(b, "ContaPagarBaixa", {{"Codigo", "000002"}, {"Data", Dia}});
             },
             SaldoCaixaAte, "147,00"},
        // Before the day only, each cash-book and bank row by its history's type.
        Caso{"antesDe",
             [](const db::Database& b) {
                 // -10 + 20 + (100 - 30 - 5) - (1 + 2 + 3) + 40 = 109.
                 historico(b, "016", "D");
                 historico(b, "017", "C");
                 historico(b, "040", "C");
                 historico(b, "010", "C");
                 caixa(b, 1, "016", "10,00", Antes);
                 caixa(b, 2, "017", "20,00", Antes);
                 // 013 has no Historico row in this case, so no type gives the amount a sign and
                 // it stays out.
                 caixa(b, 3, "013", "999,00", Antes);
                 caixa(b, 4, "017", "999,00", Dia);
                 grava(b, "NotaBaixa", {{"Codigo", "000001"}, {"Processamento", Antes}, {"Valor", reais("100")},
                                        {"Deposito", reais("30")}, {"Desconto", reais("5")}});
                 grava(b, "NotaBaixa", {{"Codigo", "000002"}, {"Processamento", Dia}, {"Valor", reais("100")}});
                 grava(b, "ContaPagarBaixa", {{"Codigo", "000001"}, {"Data", Antes}, {"EmDinheiro", reais("1")},
                                              {"EmOutros", reais("2")}, {"EmCheque", reais("3")}, {"EmBanco", reais("900")}});
                 grava(b, "LancContaCorrente", {{"Historico", "040"}, {"Data", Antes}, {"Valor", reais("40")}});
                 // 010 is type C just like 040, yet its bank row stays out: the type alone does
                 // not admit a bank row.
                 grava(b, "LancContaCorrente", {{"Historico", "010"}, {"Data", Antes}, {"Valor", reais("800")}});
                 grava(b, "LancContaCorrente", {{"Historico", "013"}, {"Data", Antes}, {"Valor", reais("700")}});
             },
             SaldoCaixaAntesDe, "109,00"},
        Caso{"antesDoFechamento",
             [](const db::Database& b) {
                 // -10 + 50 + (1 + 2) - 4 = 39.
                 historico(b, "040", "D");
                 historico(b, "015", "C");
                 caixa(b, 1, "040", "10,00", Antes);
                 // Left out although 015 has a type and the date qualifies.
                 caixa(b, 2, "015", "99,00", Antes);
                 grava(b, "Venda", {{"Codigo", "000001"}, {"Data", Antes}, {"Valor1", reais("50")}, {"Dinheiro1", true}});
                 // Dinheiro1 is false, so these 60 are not cash.
                 grava(b, "Venda", {{"Codigo", "000002"}, {"Data", Antes}, {"Valor1", reais("60")}, {"Dinheiro1", false}});
                 // Carteira is ignored here, while the movimento case counts it.
                 grava(b, "NotaBaixa", {{"Codigo", "000001"}, {"Processamento", Antes}, {"Dinheiro", reais("1")},
                                        {"Cheque", reais("2")}, {"Carteira", reais("400")}});
                 grava(b, "ContaPagarBaixa", {{"Codigo", "000001"}, {"Data", Antes}, {"EmDinheiro", reais("4")},
                                              {"EmOutros", reais("300")}});
             },
             SaldoCaixaAntesDoFechamento, "39,00"},
        Caso{"pagasNoDia",
             [](const db::Database& b) {
                 // Cash and cheque make 4 + 5 = 9; EmOutros stays out, though antesDe subtracts
                 // it.
                 grava(b, "ContaPagarBaixa", {{"Codigo", "000001"}, {"Data", Dia}, {"EmDinheiro", reais("4")},
                                              {"EmCheque", reais("5")}, {"EmOutros", reais("300")}});
                 grava(b, "ContaPagarBaixa", {{"Codigo", "000002"}, {"Data", Antes}, {"EmDinheiro", reais("70")}});
             },
             ContasPagasNoDia, "9,00"},
        Caso{"aPagar",
             [](const db::Database& b) {
                 grava(b, "ContaPagar", {{"Controle", "000001"}, {"Data", Dia}, {"ValorAtual", reais("8")}, {"Baixado", "N"}});
                 grava(b, "ContaPagar", {{"Controle", "000002"}, {"Data", Dia}, {"ValorAtual", reais("9")}, {"Baixado", "S"}});
                 grava(b, "ContaPagar",
                       {{"Controle", "000003"}, {"Data", Depois}, {"ValorAtual", reais("10")}, {"Baixado", "N"}});
             },
             ContasAPagarAte, "8,00"},
        Caso{"aReceber",
             [](const db::Database& b) {
                 // What is still owed is Valor + Juros - ValorPago: 100 + 5 - 30 = 75. The next
                 // note sets neither Juros nor ValorPago and still brings its full 7, making 82.
                 grava(b, "Nota", {{"Codigo", "000001"}, {"Vencimento", Antes}, {"Valor", reais("100")},
                                   {"Juros", reais("5")}, {"ValorPago", reais("30")}, {"Baixado", "N"}});
                 grava(b, "Nota", {{"Codigo", "000002"}, {"Vencimento", Antes}, {"Valor", reais("7")}, {"Baixado", "N"}});
                 grava(b, "Nota", {{"Codigo", "000003"}, {"Vencimento", Depois}, {"Valor", reais("50")}, {"Baixado", "N"}});
             },
             ContasAReceberAte, "82,00"},
        Caso{"movimento",
             [](const db::Database& b) {
                 // 50 + 400 - 40 = 410, with EmNota subtracting.
                 grava(b, "Venda", {{"Codigo", "000001"}, {"Data", Dia}, {"Valor1", reais("50")}, {"Dinheiro1", true}});
                 grava(b, "NotaBaixa", {{"Codigo", "000001"}, {"Processamento", Dia}, {"Carteira", reais("400")}});
                 grava(b, "ContaPagarBaixa", {{"Codigo", "000001"}, {"Data", Dia}, {"EmNota", reais("40")}});
                 grava(b, "ContaPagarBaixa", {{"Codigo", "000002"}, {"Data", Depois}, {"EmNota", reais("1")}});
             },
             SaldoMovimentoAte, "410,00"},
        Caso{"somadoAoCaixa",
             [](const db::Database& b) {
                 // Not a running total: the 026 row of the day before is out, as is the other code
                 // on the day.
                 caixa(b, 1, "026", "12,00", Dia);
                 caixa(b, 2, "026", "1,00", Antes);
                 caixa(b, 3, "025", "3,00", Dia);
             },
             TotalSomadoAoCaixaNoDia, "12,00"}),
    [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

// An item is named by its sale's Pedido, by the sale's code when Pedido is blank, or by the note's
// own code when no sale is found.
TEST(HistoricoBaixa, NamesTheOrdersSalesAndNotesPaidAndTheCustomer) {
    struct Item {
        const char* nota;
        const char* pago;
    };
    struct CasoBaixa {
        const char* nome;
        std::vector<Item> itens;
        const char* fantasia;
        const char* esperado;
    };
    // Note 000001 gets T because 100 covers ValorPago 90 plus Juros 10; 000002 gets P for 10
    // against 90. With no items the list is empty, which leaves two spaces before "de".
    const CasoBaixa casos[] = {
        {"pedidos", {{"000001", "100"}, {"000002", "10"}}, "Oficina", "Recebimento pedidos T1 P2 de Oficina"},
        {"vendaENota", {{"000003", "50"}, {"000124", "5"}}, "Oficina", "Recebimento venda T000030, nota P000124 de Oficina"},
        {"semParcelas", {{"000004", "20"}}, "", "Recebimento nota P000004"},
        {"semItens", {}, "Oficina", "Recebimento  de Oficina"},
    };
    for (const CasoBaixa& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Constructed inside the loop because each pass writes the same codes again.
        BancoDeTeste teste;
        const db::Database& b = teste.banco();
        grava(b, "Venda", {{"Codigo", "000010"}, {"Pedido", "1"}});
        grava(b, "Venda", {{"Codigo", "000020"}, {"Pedido", "2"}});
        grava(b, "Venda", {{"Codigo", "000030"}, {"Pedido", ""}});
        grava(b, "Nota", {{"Codigo", "000001"}, {"CodigoVenda", "000010"}, {"ValorPago", reais("90")},
                          {"Juros", reais("10")}, {"QParcela", 1}});
        grava(b, "Nota", {{"Codigo", "000002"}, {"CodigoVenda", "000020"}, {"ValorPago", reais("90")}, {"QParcela", 1}});
        // No row is written for note 000124, which vendaENota still expects to be named by its
        // code, with P.
        grava(b, "Nota", {{"Codigo", "000003"}, {"CodigoVenda", "000030"}, {"ValorPago", reais("50")}, {"QParcela", 2}});
        // With QParcela 0 and no CodigoVenda, the expected mark is P even though the 20 paid
        // equals ValorPago.
        grava(b, "Nota", {{"Codigo", "000004"}, {"ValorPago", reais("20")}, {"QParcela", 0}});
        // An empty Fantasia drops the closing "de" as well as the name.
        grava(b, "Clientes", {{"Codigo", "0001"}, {"Fantasia", caso.fantasia}});
        grava(b, "NotaBaixa", {{"Codigo", "000050"}, {"Cliente", "0001"}});
        for (const Item& item : caso.itens)
            grava(b, "NotaBaixaItens", {{"Codigo", "000050"}, {"Nota", item.nota}, {"Valor", reais(item.pago)}});
        EXPECT_EQ(HistoricoBaixa(b, "000050"), QString::fromUtf8(caso.esperado));
    }
}
