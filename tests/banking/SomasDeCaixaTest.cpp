/*
 * Stores a few rows for each case, asks one cash, cheque, payable or receivable sum for a fixed
 * day and compares the total; a second part does the same with the sentence that describes a
 * settlement. Small helpers build the rows, so a case states just the dates and amounts that
 * matter to it. Every case works on a database of its own. Rows that must stay out mostly carry
 * amounts that would show plainly in a wrong total.
 */
#include "BancoDeTeste.h"
#include "Linhas.h"

#include "banking/HistoricoBaixa.h"
#include "banking/SomasDeCaixa.h"
#include "platform/db/Database.h"
#include "platform/value/Currency.h"

#include <QDate>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The day asked for and its two neighbours are enough to test the limits: sums up to the day take
// Antes and Dia, balances before the day take Antes alone, and Depois falls outside both.
const QDate Dia(2026, 3, 10);
const QDate Antes = Dia.addDays(-1);
const QDate Depois = Dia.addDays(1);

// Wraps the amount for storing in a row. Text that is no amount throws here through value(), so
// such text has to reach a table as a plain string or by SQL.
QVariant reais(const char* texto) { return QVariant::fromValue(Currency::parse(QString::fromUtf8(texto)).value()); }

// One row for grava. A column that a case leaves out is simply not named, which is how the cases
// try rows without an amount.
struct Linha {
    QString tabela;
    QVariantMap campos;
};

// A case: the rows stored, statements for what no window could store (an
// amount that is no number), the sum and what it must come to.
struct Caso {
    // The name is shown by SCOPED_TRACE when a case fails. The expected amount is parsed before it
    // is compared, so "150" and "150,00" mean the same.
    const char* nome;
    std::vector<Linha> linhas;
    QStringList sql;
    std::function<Currency(const QDate&)> soma;
    const char* esperado;
};

// Where a sum goes by type, C adds and D subtracts. A code without such a row counts nothing in
// the statement balance, as with 042 in the cash book and 099 in the bank entries, though an
// account movement treats an unknown history as a debit.
Linha historico(const char* codigo, const char* tipo, const char* descricao = "H") {
    return {"Historico", {{"Codigo", codigo}, {"Tipo", tipo}, {"Descricao", descricao}}};
}
// The static counter gives each row its own six-digit code for the whole run, so a case may hold
// several entries of one history and day. Both date columns get the same day; these cases
// therefore cannot tell which of them a sum reads.
Linha caixa(const char* historico, const QDate& dia, const char* valor) {
    static int codigo = 0;
    return {"LancCaixa",
            {{"Codigo", QString::number(++codigo).rightJustified(6, u'0')}, {"Historico", historico},
             {"Processamento", dia}, {"DataLancamento", dia}, {"Valor", reais(valor)}}};
}
// All entries belong to one account and differ by their document number, counted on through the
// run.
Linha banco(const char* historico, const QDate& dia, const char* valor) {
    static int documento = 0;
    return {"LancContaCorrente",
            {{"Banco", "001"}, {"Agencia", "1"}, {"Conta", "1"}, {"Documento", QString::number(++documento)},
             {"Historico", historico}, {"Data", dia}, {"DataLancamento", dia}, {"Valor", reais(valor)}}};
}
// Takes the map by value and adds the two dates last, so a date given by the case under these keys
// would be replaced. The amount columns are left to the case, since the sums pick different ones
// from the same row.
Linha baixa(const QDate& dia, QVariantMap valores) {
    valores["Processamento"] = dia;
    valores["DataLancamento"] = dia;
    return {"NotaBaixa", valores};
}
// Payables keep their day in Data, where note settlements use Processamento. Which amounts count
// depends on the sum: with 10,00 in EmDinheiro, 2,00 in EmCheque and 5,00 in EmOutros, the
// statement balance falls by 17,00 but the closing balance by 12,00. Cash on hand leaves EmCheque
// out.
Linha paga(const QDate& dia, QVariantMap valores) {
    valores["Data"] = dia;
    valores["DataLancamento"] = dia;
    return {"ContaPagarBaixa", valores};
}
// The amount is stored as text, unlike in the helpers above, which lets a case hold "abc" (counted
// as 0) or "1.234,56". A null payment date stands for a cheque not settled. For a settled one the
// date decides, not the S alone: settled after the day, it still counts as held.
Linha cheque(const QDate& entrada, const QDate& vencimento, const char* baixado, const QVariant& pagamento,
             const char* valor) {
    static int numero = 0;
    return {"ChequeC",
            {{"Codigo", "001"}, {"Agencia", "1"}, {"Conta", "1"}, {"Cheque", QString::number(++numero)},
             {"Processamento", entrada}, {"DataLancamento", entrada}, {"Vencimento", vencimento}, {"Baixado", baixado},
             {"Pagamento", pagamento}, {"DataBaixa", pagamento}, {"Valor", valor}}};
}
// The flag says whether Valor1 was paid in cash; the sums tested take the amount only when it is
// set, so 40,00 in cash counts and 99,00 otherwise does not.
Linha venda(const QDate& dia, bool dinheiro, const char* pago) {
    static int codigo = 0;
    return {"Venda",
            {{"Codigo", QString::number(++codigo)}, {"Data", dia}, {"Dinheiro1", dinheiro}, {"Valor1", reais(pago)}}};
}

using namespace ExtratoDoDia;
namespace Fechamento = FechamentoDoCaixa;

// SaldoCaixaAntesDe without a prefix and the one under Fechamento are two functions with different
// rules, so the prefix matters in this table. The first leaves out bank history 010 and cash-book
// history 013: bank entries of +100 and -30 give 70. The second leaves out cash-book history 014:
// 20 - 5 - 12 paid gives 3. Cash on hand goes by code instead: 013 and 016 add, 006, 014 and 015
// subtract and 017 is ignored, so 100 + 7 - 40 - 10 - 5 = 52.
const std::vector<Caso>& casos() {
    static const std::vector<Caso> todos = {
        {"cash on hand takes the cash of note settlements up to the day",
         {baixa(Antes, {{"Codigo", "1"}, {"Dinheiro", reais("100")}}),
          baixa(Dia, {{"Codigo", "2"}, {"Dinheiro", reais("50")}}),
          baixa(Depois, {{"Codigo", "3"}, {"Dinheiro", reais("70")}}), baixa(Dia, {{"Codigo", "4"}})},
         {"INSERT INTO NotaBaixa (Codigo, Processamento, DataLancamento, Dinheiro) VALUES ('5', '2026-03-10', '2026-03-10', 'x')"},
         SaldoCaixaAte, "150"},
        {"cash on hand gives back the cash paid for payables",
         {paga(Dia, {{"Codigo", "1"}, {"EmDinheiro", reais("30")}, {"EmCheque", reais("9")}}),
          paga(Depois, {{"Codigo", "2"}, {"EmDinheiro", reais("20")}}), paga(Dia, {{"Codigo", "3"}})},
         {},
         SaldoCaixaAte, "-30"},
        // 013 has no history row and 016 a debit type: the code alone decides here.
        {"cash on hand signs the till's histories by their code",
         {historico("016", "D"), historico("017", "D"), caixa("013", Dia, "100"), caixa("006", Antes, "40"),
          caixa("014", Dia, "10"), caixa("015", Dia, "5"), caixa("016", Dia, "7"), caixa("017", Dia, "1000"),
          caixa("013", Depois, "99")},
         {},
         SaldoCaixaAte, "52"},
        {"statement balance before the day: settlements net of deposit and discount",
         {baixa(Antes, {{"Codigo", "1"}, {"Valor", reais("100")}, {"Deposito", reais("30")}, {"Desconto", reais("10")}}),
          baixa(Dia, {{"Codigo", "2"}, {"Valor", reais("500")}}), baixa(Antes, {{"Codigo", "3"}, {"Deposito", reais("5")}})},
         {},
         SaldoCaixaAntesDe, "55"},
        {"statement balance before the day: its cash-book histories by their type",
         {historico("016", "D"), historico("026", "C"), historico("013", "C"), caixa("016", Antes, "7"),
          caixa("026", Antes, "20"), caixa("013", Antes, "100"), caixa("042", Antes, "50"), caixa("026", Dia, "1000")},
         {},
         SaldoCaixaAntesDe, "13"},
        {"statement balance before the day: payables paid in cash, cheque and otherwise",
         {paga(Antes, {{"Codigo", "1"}, {"EmDinheiro", reais("10")}, {"EmOutros", reais("5")}, {"EmCheque", reais("2")},
                       {"EmBanco", reais("100")}, {"EmNota", reais("50")}}),
          paga(Dia, {{"Codigo", "2"}, {"EmDinheiro", reais("1000")}})},
         {},
         SaldoCaixaAntesDe, "-17"},
        // 013 stays out of the day's list but counts in the balance of the days after it.
        {"statement balance before the day: bank entries but for the excluded histories",
         {historico("010", "C"), historico("013", "C"), historico("050", "D"), banco("010", Antes, "500"),
          banco("013", Antes, "100"), banco("050", Antes, "30"), banco("099", Antes, "1000"), banco("013", Dia, "9")},
         {},
         SaldoCaixaAntesDe, "70"},
        {"closing balance before the day: cash sales and everything received for notes",
         {venda(Antes, true, "40"), venda(Antes, false, "99"), venda(Dia, true, "1000"),
          baixa(Antes, {{"Codigo", "1"}, {"Dinheiro", reais("1")}, {"Cheque", reais("2")}, {"Cartao", reais("3")},
                        {"Deposito", reais("4")}, {"Outros", reais("5")}, {"Carteira", reais("100")}})},
         {},
         Fechamento::SaldoCaixaAntesDe, "55"},
        {"closing balance before the day: cash book but its own exclusions, less payables",
         {historico("014", "C"), historico("026", "C"), historico("050", "D"), caixa("014", Antes, "300"),
          caixa("026", Antes, "20"), caixa("050", Antes, "5"),
          paga(Antes, {{"Codigo", "1"}, {"EmDinheiro", reais("10")}, {"EmCheque", reais("2")}, {"EmOutros", reais("5")}})},
         {},
         Fechamento::SaldoCaixaAntesDe, "3"},
        // Settled on the day: no longer held; settled after it: still held at its end.
        {"cheques held at the end of the day",
         {cheque(Dia, Dia, "S", Dia, "1"), cheque(Dia, Dia, "S", Depois, "100"), cheque(Antes, Depois, "N", {}, "10"),
          cheque(Depois, Antes, "N", {}, "1000"), cheque(Antes, Antes, "N", {}, "abc"),
          cheque(Antes, Antes, "N", {}, "1.234,56")},
         {},
         ChequesEmCarteiraAte, "1344,56"},
        // One made after the day, though due before it, was not there at its end.
        {"held cheques due by the day, made by it",
         {cheque(Antes, Antes, "N", {}, "25"), cheque(Depois, Antes, "N", {}, "1000"), cheque(Antes, Depois, "N", {}, "10"),
          cheque(Antes, Dia, "S", Antes, "7")},
         {},
         ChequesParaDepositoAte, "25"},
        // Settled after the day: still held, and post-dated, at its end.
        {"post-dated cheques: held at the day's end and due after their entry",
         {cheque(Antes, Antes, "N", {}, "3"), cheque(Antes, Depois, "N", {}, "8"), cheque(Antes, Depois, "S", Dia, "5"),
          cheque(Antes, Depois, "S", Depois, "20"), cheque(Depois, Depois.addDays(1), "N", {}, "9")},
         {},
         ChequesPreDatadosAte, "28"},
        {"returned cheques registered by the day less what was paid on them, net of the surcharge",
         {{"Devolvido", {{"Valor", "300,00"}, {"Recadastramento", Antes}}},
          {"Devolvido", {{"Valor", "abc"}, {"Recadastramento", Dia}}},
          {"Devolvido", {{"Valor", "1.000,00"}, {"Recadastramento", Depois}}},
          {"DevolvidoBaixa", {{"DataPagamento", Dia}, {"ValorLiquidar", "110,00"}, {"Acrescimo", "10,00"}}},
          {"DevolvidoBaixa", {{"DataPagamento", Depois}, {"ValorLiquidar", "50,00"}}}},
         {},
         ChequesDevolvidosAte, "200"},
        {"open payables due by the day",
         {{"ContaPagar", {{"Controle", "1"}, {"Data", Antes}, {"Baixado", "N"}, {"Valor", reais("10")}, {"ValorAtual", reais("10")}}},
          // part paid: its amount with its interest, less its discount and what it was paid
          {"ContaPagar", {{"Controle", "2"}, {"Data", Dia}, {"Baixado", "N"}, {"Valor", reais("8")}, {"Juros", reais("2")},
                          {"Desconto", reais("1")}, {"ValorPago", reais("4")}, {"ValorAtual", reais("5")}}},
          {"ContaPagar", {{"Controle", "3"}, {"Data", Depois}, {"Baixado", "N"}, {"Valor", reais("100")}}},
          {"ContaPagar", {{"Controle", "4"}, {"Data", Antes}, {"Baixado", "S"}, {"Valor", reais("50")}}},
          // stored by an earlier build without its open amount: it owes its whole amount
          {"ContaPagar", {{"Controle", "5"}, {"Data", Dia}, {"Baixado", "N"}, {"Valor", reais("7")}}}},
         {},
         ContasAPagarAte, "22"},
        {"open notes due by the day, interest included",
         {{"Nota", {{"Codigo", "1"}, {"Vencimento", Dia}, {"Baixado", "N"}, {"Valor", reais("100")},
                    {"Juros", reais("10")}, {"ValorPago", reais("30")}}},
          {"Nota", {{"Codigo", "2"}, {"Vencimento", Dia}, {"Baixado", "N"}, {"Juros", reais("10")}}},
          {"Nota", {{"Codigo", "3"}, {"Vencimento", Antes}, {"Baixado", "N"}, {"Valor", reais("5")}}},
          {"Nota", {{"Codigo", "4"}, {"Vencimento", Depois}, {"Baixado", "N"}, {"Valor", reais("70")}}}},
         {},
         ContasAReceberAte, "85"},
        {"receipts less payments up to the day",
         {venda(Dia, true, "10"), venda(Dia, false, "99"),
          baixa(Dia, {{"Codigo", "1"}, {"Dinheiro", reais("1")}, {"Cheque", reais("1")}, {"Cartao", reais("1")},
                      {"Deposito", reais("1")}, {"Carteira", reais("1")}, {"Outros", reais("1")}}),
          paga(Dia, {{"Codigo", "1"}, {"EmDinheiro", reais("1")}, {"EmCheque", reais("1")}, {"EmNota", reais("1")},
                     {"EmOutros", reais("1")}, {"EmBanco", reais("100")}}),
          venda(Depois, true, "500")},
         {},
         SaldoMovimentoAte, "12"},
        {"cash and cheques paid for payables on the day",
         {paga(Dia, {{"Codigo", "1"}, {"EmDinheiro", reais("3")}, {"EmCheque", reais("4")}, {"EmOutros", reais("100")}}),
          paga(Antes, {{"Codigo", "2"}, {"EmDinheiro", reais("50")}})},
         {},
         Fechamento::ContasPagasNoDia, "7"},
        {"the day's cash-book entries of the history added into the till",
         {caixa("026", Dia, "20"), caixa("026", Antes, "5"), caixa("013", Dia, "100")},
         {},
         Fechamento::TotalHistorico026NoDia, "20"},
    };
    // The table is static, so the reference stays valid for the caller's loop. Some totals of its
    // later cases: open payables are 10 + (8 + 2 - 1 - 4) + 7 = 22, and open notes (100 + 10 - 30)
    // + 5 = 85, where a note with interest but no amount adds nothing. Returned cheques come to
    // 300 - (110 - 10) = 200, as the surcharge does not reduce what is owed.
    return todos;
}

}  // namespace

// A new database for each case keeps the rows of one from entering the sum of the next, which
// matters because nearly all cases share the same three days.
TEST(SomasDeCaixa, EachSumCountsItsRowsOfTheDay) {
    for (const Caso& caso : casos()) {
        SCOPED_TRACE(caso.nome);
        BancoDeTeste teste;
        for (const Linha& linha : caso.linhas) grava(teste.banco(), linha.tabela, linha.campos);
        for (const QString& sql : caso.sql) teste.banco().execute(sql);
        // Both sides go through Currency and back to text, so a failure prints readable amounts.
        EXPECT_EQ(caso.soma(Dia).toString(), Currency::parse(QString::fromUtf8(caso.esperado))->toString());
    }
}

// An empty table must give zero and not an error. The list holds plain function pointers, which
// works because all these sums share one signature; a new sum with that signature can just be
// added.
TEST(SomasDeCaixa, ADayWithoutMovementsIsZeroEverywhere) {
    BancoDeTeste teste;
    // The sums receive only the day and no database, so the test's own is asked for before they
    // run.
    teste.banco();
    for (const auto& soma : {SaldoCaixaAntesDe, ChequesEmCarteiraAte, ChequesParaDepositoAte, ChequesPreDatadosAte,
                             ChequesDevolvidosAte, SaldoCaixaAte, ContasAPagarAte, ContasAReceberAte, SaldoMovimentoAte,
                             Fechamento::SaldoCaixaAntesDe, Fechamento::ContasPagasNoDia,
                             Fechamento::TotalHistorico026NoDia})
        EXPECT_TRUE(soma(Dia).isZero());
}

// ---- the settlement in words ---------------------------------------------------

namespace {

// One note paid by the settlement and the amount that the settlement put towards it, which is not
// the total stored on the note.
struct Item {
    const char* nota;
    const char* valor;
};

// The items are given in the order they are stored, which need not be the order in which the
// sentence names them. The customer is a code, looked up for the name at the end of the sentence.
struct CasoDeBaixa {
    const char* nome;
    std::vector<Item> itens;
    const char* cliente;
    const char* esperado;
};

// Notes and the sales they belong to: 1 and 2 of sales with orders "1" and
// "2", 3 of a sale without order, 124 of no sale; 5 paid in full in a series
// of no instalments, 6 with an interest that is no number.
void notas(const db::Database& banco) {
    // The second customer has an empty name, for the case in which the sentence must end without
    // "de".
    grava(banco, "Clientes", {{"Codigo", "0001"}, {"Nome", "Loja Azul"}});
    grava(banco, "Clientes", {{"Codigo", "0002"}, {"Nome", ""}});
    grava(banco, "Venda", {{"Codigo", "000001"}, {"Pedido", "1"}});
    grava(banco, "Venda", {{"Codigo", "000002"}, {"Pedido", "2"}});
    grava(banco, "Venda", {{"Codigo", "000046"}});
    // Juros and ValorPago decide between T and P in the expected text: an item that matches their
    // sum reads T, a smaller one P. Note 000002 has 100 + 5, so an item of 100,00 gives P2 and one
    // of 105,00 gives T2.
    const auto nota = [&](const char* codigo, const char* venda, int parcelas, const char* juros, const char* pago) {
        grava(banco, "Nota", {{"Codigo", codigo}, {"CodigoVenda", venda}, {"QParcela", parcelas},
                              {"Juros", reais(juros)}, {"ValorPago", reais(pago)}});
    };
    nota("000001", "000001", 1, "0", "100");
    nota("000002", "000002", 1, "5", "100");
    nota("000003", "000046", 3, "10", "90");
    nota("000124", "", 1, "0", "50");
    nota("000005", "", 0, "0", "80");
    // Written by SQL because the helper above parses its interest and would throw on "x".
    banco.execute("INSERT INTO Nota (Codigo, QParcela, Juros, ValorPago) VALUES ('000006', 1, 'x', 400000)");
}

}  // namespace

TEST(HistoricoBaixa, DescribesWhatTheSettlementPaidAndByWhom) {
    // Each note is named by the best reference it has: the order of its sale, else the sale's
    // code, else its own code, in that order of groups whatever the order of the items. Two orders
    // make "pedidos". A note not stored is still named, as P. Without items the fixed words
    // remain, which leaves two spaces before "de"; a customer without a name, or not stored, drops
    // "de" and what follows it.
    const std::vector<CasoDeBaixa> casos = {
        {"an order paid in full and a note without sale in part", {{"000001", "100"}, {"000124", "20"}}, "0001",
         "Recebimento pedido T1, nota P000124 de Loja Azul"},
        {"two orders take the plural", {{"000001", "100"}, {"000002", "100"}}, "0001",
         "Recebimento pedidos T1 P2 de Loja Azul"},
        {"orders, sales and notes in that order",
         {{"000124", "50"}, {"000003", "100"}, {"000002", "105"}}, "0001",
         "Recebimento pedido T2, venda T000046, nota T000124 de Loja Azul"},
        {"a series of no instalments is never paid in full", {{"000005", "80"}}, "0001",
         "Recebimento nota P000005 de Loja Azul"},
        {"an interest that is no number counts 0", {{"000006", "40"}}, "0001", "Recebimento nota T000006 de Loja Azul"},
        {"a note that is not stored", {{"000999", "10"}}, "0001", "Recebimento nota P000999 de Loja Azul"},
        {"no items", {}, "0001", "Recebimento  de Loja Azul"},
        {"a customer without trade name", {{"000124", "50"}}, "0002", "Recebimento nota T000124"},
        {"a customer that is not stored", {}, "0009", "Recebimento "},
    };
    for (const CasoDeBaixa& caso : casos) {
        SCOPED_TRACE(caso.nome);
        BancoDeTeste teste;
        notas(teste.banco());
        // The settlement under test has the same code in every case; only its customer and its
        // items change.
        grava(teste.banco(), "NotaBaixa", {{"Codigo", "000001"}, {"Cliente", caso.cliente}});
        // A second settlement is there to be ignored. If its item were read too, the sentence for
        // no items would also name sale 000046.
        grava(teste.banco(), "NotaBaixa", {{"Codigo", "000002"}, {"Cliente", "0001"}});
        grava(teste.banco(), "NotaBaixaItens", {{"Codigo", "000002"}, {"Nota", "000003"}, {"Valor", reais("1")}});
        for (const Item& item : caso.itens)
            grava(teste.banco(), "NotaBaixaItens", {{"Codigo", "000001"}, {"Nota", item.nota}, {"Valor", reais(item.valor)}});
        // Only the settlement's code is passed: customer, items, notes and sales must all be
        // stored before this call.
        EXPECT_EQ(HistoricoBaixa("000001"), QString::fromUtf8(caso.esperado));
    }
}
