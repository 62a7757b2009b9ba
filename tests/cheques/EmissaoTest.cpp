/*
 * Checks what storing and deleting an issued cheque does to the tables around it: the bank entry
 * and account balance, the payable titles it pays, the supplier's sheet and the settlement rows. A
 * test prepares the rows, takes the readings a window would hold, often lets a second connection
 * change something, and then saves or deletes. Those readings are compared with the stored rows at
 * the save, so they must be taken before the other desk acts. A refused operation is expected to
 * leave the tables and the balance as they were.
 */
#include "BancoDeTeste.h"
#include "Cheques.h"
#include "Impressao.h"
#include "OutraMesa.h"

#include "cheques/EmissaoCheque.h"
#include "core/Session.h"
#include "payables/BaixaTitulo.h"
#include "payables/ExtornoBaixa.h"
#include "platform/db/Error.h"
#include "platform/value/Clock.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace cheques;

// Each test starts with the base registrations and a clock stopped at 10/03/2026. The account
// begins at 1.000,00 with 200,00 of debits, the figures from which the expected balances below are
// worked out.
class Emissao : public ::testing::Test {
public:
    void SetUp() override {
        Clock::fix(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
        cadastros(banco());
    }
    // The clock is global to the program, so it has to be released or the fixed date would reach
    // tests outside this fixture.
    void TearDown() override { Clock::release(); }

    db::Database& banco() { return teste.banco(); }
    // The recordset stands on its first row when it comes back, so fields can be read directly; a
    // test that expects more rows moves on itself.
    db::Recordset linha(const QString& sql, const QVariantList& valores = {}) { return banco().openRecordset(sql, valores); }

    BancoDeTeste teste;
};

TEST_F(Emissao, ACheckStoresItsRowItsEntryAndMovesTheBalance) {
    // The default mode writes the bank entry and pays no titles, which is why the settlement table
    // is still empty at the end.
    GravaCheque(banco(), cheque(), {});
    db::Recordset c = linha("SELECT * FROM Cheque");
    EXPECT_EQ(c["Banco"].toString(), "001");
    EXPECT_EQ(c["Cheque"].toString(), "000123");
    EXPECT_EQ(c["Vencimento"].toDate(), QDate(2026, 3, 20));
    EXPECT_EQ(c["Valor"].toCurrency().toString(2), "150,50");
    EXPECT_EQ(c["TipoGrupo"].toString(), "D");
    EXPECT_EQ(c["Correntista"].toString(), "Transportes Silva");
    db::Recordset e = linha("SELECT * FROM LancContaCorrente");
    EXPECT_EQ(e["Historico"].toString(), "001");
    EXPECT_EQ(e["DescHistorico"].toString(), "CHEQUE");
    EXPECT_EQ(e["Documento"].toString(), "000123");
    // The bank entry is dated by the cheque's due date, the 20th, and not by the day it was
    // processed, the 10th, which has a field of its own.
    EXPECT_EQ(e["Data"].toDate(), QDate(2026, 3, 20));
    EXPECT_EQ(e["Processamento"].toDate(), QDate(2026, 3, 10));
    EXPECT_EQ(e["Controle"].toString(), "99999");
    EXPECT_EQ(e["Conciliacao"].toString(), "N");
    EXPECT_EQ(e["DescConta"].toString(), "Transportes Silva");
    // 1.000,00 less 150,50 leaves 849,50, and the debits grow from 200,00 to 350,50 by the same
    // amount.
    EXPECT_EQ(saldos(banco()), QStringList({"849,50", "350,50"}));
    EXPECT_EQ(linhas(banco(), "ContaPagarBaixa"), 0);
}

TEST_F(Emissao, ANewEntryKeepsSixtyCharactersOfTheObservationARewrittenOneAll) {
    ChequeDigitado c = cheque();
    c.observacao = QString(75, u'a');
    GravaCheque(banco(), c, {});
    EXPECT_EQ(linha("SELECT Observacao FROM LancContaCorrente")["Observacao"].toString().size(), 60);
    // Only the cheque goes; its bank entry stays behind. The next save under the same number
    // therefore finds an entry to rewrite instead of adding one.
    banco().execute("DELETE FROM Cheque");
    // Raw amounts count ten-thousandths, so this is 200,00. The balance already carries 150,50 for
    // the entry and moves by a further 49,50, from 849,50 to 800,00.
    c.valor = Currency::fromRaw(2000000);
    // The entry is read just before the save and handed over with it. Without that reading an
    // existing unreconciled entry is taken as one the clerk has not seen, and the save is refused.
    GravaCheque(banco(), c, {.lancamento = LancamentoComoEsta(banco(), {c.banco, c.agencia, c.conta, c.cheque})});
    EXPECT_EQ(linha("SELECT Observacao FROM LancContaCorrente")["Observacao"].toString().size(), 75);
    // The rewritten entry moves the balance by the difference only.
    EXPECT_EQ(saldos(banco()), QStringList({"800,00", "400,00"}));
    EXPECT_EQ(linhas(banco(), "LancContaCorrente"), 1);
}

// An unreconciled entry under the number is rewritten only as the window read
// it when the number was sought: one another desk changed since, or stored
// there since, or one under a number never sought, refuses the save naming
// the cheque, nothing stored and the other desk's entry kept.
TEST_F(Emissao, AnEntryUnderTheNumberChangedSinceTheNumberWasSoughtIsNotWrittenOver) {
    struct Caso {
        const char* caso;
        bool haviaLancamento;      // when the number was sought
        const char* outraMesa;     // what the other desk does afterwards
        bool procurado = true;     // whether the number was sought at all
        const char* fica = nullptr;  // the entry's amount afterwards; none: the cheque's
    };
    // In raw amounts 990000 is 99,00 and 1500000 is 150,00. In the second case the entry read at
    // 99,00 has become 150,00 by the time of the save, so the cheque's 150,50 must not replace it.
    // The third has no entry when the number is sought and one when the cheque is saved.
    const Caso casos[] = {
        {"unchanged", true, nullptr},
        {"its amount changed", true, "UPDATE LancContaCorrente SET Valor = 1500000", true, "150,00"},
        {"stored since", false,
         "INSERT INTO LancContaCorrente (Banco, Agencia, Conta, Historico, Documento, Valor, Conciliacao) VALUES "
         "('001', '12a', '500-1', '001', '000123', 1500000, 'N')",
         true, "150,00"},
        {"never sought", true, nullptr, false, "99,00"},
    };
    const ChequeDigitado c = cheque();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // The account is not reset between the cases, so this test compares entries and leaves the
        // balance out.
        for (const char* tabela : {"Cheque", "LancContaCorrente"}) banco().execute(QStringLiteral("DELETE FROM %1").arg(tabela));
        if (caso.haviaLancamento)
            banco().execute("INSERT INTO LancContaCorrente (Banco, Agencia, Conta, Historico, Documento, Valor, Conciliacao) "
                            "VALUES ('001', '12a', '500-1', '001', '000123', 990000, 'N')");
        ModoDaEmissao modo;
        // A number that was sought but had no entry still gives a reading. That is how "stored
        // since" differs from "never sought", where the mode carries no reading at all.
        if (caso.procurado) modo.lancamento = LancamentoComoEsta(banco(), {c.banco, c.agencia, c.conta, c.cheque});
        if (caso.outraMesa) teste.outraEstacao().execute(caso.outraMesa);
        if (caso.fica) {
            try {
                GravaCheque(banco(), c, modo);
                ADD_FAILURE() << "the save is refused";
            } catch (const LancamentoDoChequeAlterado& recusa) {
                EXPECT_EQ(recusa.mensagem().toStdString(),
                          "Atenção!!! O lançamento do cheque 000123 no conta corrente foi alterado depois de digitado o "
                          "número nesta tela. Confira o lançamento antes de gravar o cheque.");
            }
            EXPECT_EQ(linhas(banco(), "Cheque"), 0);
        } else {
            GravaCheque(banco(), c, modo);
            EXPECT_EQ(linhas(banco(), "Cheque"), 1);
        }
        EXPECT_EQ(linhas(banco(), "LancContaCorrente"), 1);
        // A refused save leaves the amount named by the case; an accepted one leaves the cheque's
        // 150,50. The row count before it rules out a second entry beside the first.
        EXPECT_EQ(linha("SELECT Valor FROM LancContaCorrente")["Valor"].toCurrency().toString(2), caso.fica ? caso.fica : "150,50");
    }
}

// No reading of the entry is passed for the second save, yet it is not refused: a reconciled entry
// is not going to be rewritten, so there is nothing to compare.
TEST_F(Emissao, AReconciledEntryUnderTheNumberIsLeftAlone) {
    GravaCheque(banco(), cheque(), {});
    banco().execute("UPDATE LancContaCorrente SET Conciliacao = 'S'");
    banco().execute("DELETE FROM Cheque");
    ChequeDigitado c = cheque();
    c.valor = Currency::fromUnits(999);
    GravaCheque(banco(), c, {});
    // The new cheque is for 999,00, but both the entry and the balance still reflect the first one
    // of 150,50.
    EXPECT_EQ(linha("SELECT Valor FROM LancContaCorrente")["Valor"].toCurrency().toString(2), "150,50");
    EXPECT_EQ(saldos(banco()), QStringList({"849,50", "350,50"}));
}

TEST_F(Emissao, FromThePayablesWindowNoEntryIsWrittenAndNoBalanceMoves) {
    titulo(banco(), "00001", "100,00");
    seleciona(banco(), "00001");
    // With false the mode pays the picked titles but writes no bank entry. The cheque of 150,50
    // also pays a title of 100,00 here, so the save does not require the two amounts to match.
    GravaCheque(banco(), cheque(), pagandoOsListados(banco(), false));
    EXPECT_EQ(linhas(banco(), "LancContaCorrente"), 0);
    EXPECT_EQ(saldos(banco()), QStringList({"1.000,00", "200,00"}));
    EXPECT_EQ(linha("SELECT Baixado FROM ContaPagar")["Baixado"].toString(), "S");
}

TEST_F(Emissao, AnAccountNoLongerStoredIsRefused) {
    ChequeDigitado c = cheque();
    // Bank and agency remain registered ones, so it is the account number alone that finds no row.
    c.conta = "nenhuma";
    EXPECT_THROW(GravaCheque(banco(), c, {}), RecusaDoCheque);
    EXPECT_EQ(linhas(banco(), "Cheque"), 0);
}

// The title pays what it still owes, interest added: its earlier payment stays
// counted. Each title paid gets its row on the supplier's sheet, whether or
// not the sheet carries its debt.
TEST_F(Emissao, EachPickedTitleIsSettledInFullWithItsLedgerAndSettlementRows) {
    // 500,00 plus 10,00 of interest less 100,00 already paid leaves the 410,00 that the cheque has
    // to settle.
    titulo(banco(), "00001", "500,00", {{"Juros", "10,00"}, {"ValorPago", "100,00"}, {"ValorAtual", "410,00"}});
    titulo(banco(), "00002", "80,00");
    // Gives the first title a debt row and leaves the second without one. It also sets the highest
    // sheet code to 400001, from which the two payment rows take 400002 and 400003.
    naFicha(banco(), "00001", "400001");
    seleciona(banco(), "00001");
    seleciona(banco(), "00002");
    ChequeDigitado c = cheque();
    c.observacao.clear();
    GravaCheque(banco(), c, pagandoOsListados(banco()));

    db::Recordset t = linha("SELECT * FROM ContaPagar WHERE Controle = '00001'");
    // The paid amount is a running total: the earlier 100,00 plus the 410,00 of this cheque. It
    // therefore ends at the full 510,00, interest included.
    EXPECT_EQ(t["ValorPago"].toCurrency().toString(2), "510,00");
    EXPECT_EQ(t["ValorAtual"].toCurrency().toString(2), "0,00");
    EXPECT_EQ(t["Juros"].toCurrency().toString(2), "10,00");
    EXPECT_EQ(t["Baixado"].toString(), "S");
    EXPECT_EQ(t["DataPagamento"].toDate(), QDate(2026, 3, 10));
    EXPECT_EQ(t["Observacao"].toString(), "Pneus novos");

    // The filter leaves out the debt row, which has history 020. Ordering by code brings the
    // payments back in the order in which the titles were settled.
    db::Recordset f = linha("SELECT * FROM LancFornecedor WHERE Historico = '021' ORDER BY Codigo2");
    EXPECT_EQ(f["Codigo2"].toString(), "400002");
    EXPECT_EQ(f["Valor"].toCurrency().toString(2), "410,00");
    EXPECT_EQ(f["Historico"].toString(), "021");
    EXPECT_EQ(f["DescHistorico"].toString(), "Pagamento Fornecedor");
    EXPECT_EQ(f["CodigoVenda"].toString(), "00001");
    EXPECT_EQ(f["Cliente"].toString(), "00012");
    EXPECT_EQ(f["Responsavel"].toString(), "001");
    // The cheque was saved with no observation typed, and the payment row carries this fixed text;
    // the title keeps the observation it had.
    EXPECT_EQ(f["Observacoes"].toString(), "Pagamento de Título");
    f.moveNext();
    ASSERT_FALSE(f.eof());
    EXPECT_EQ(f["Codigo2"].toString(), "400003");
    EXPECT_EQ(f["Valor"].toCurrency().toString(2), "80,00");
    EXPECT_EQ(f["CodigoVenda"].toString(), "00002");

    db::Recordset b = linha("SELECT * FROM ContaPagarBaixa ORDER BY Codigo");
    EXPECT_EQ(b["Codigo"].toString(), "000001");
    EXPECT_EQ(b["Controle"].toString(), "00001");
    EXPECT_EQ(b["Data"].toDate(), QDate(2026, 3, 10));
    // The settlement row records this payment alone, 410,00, not the 510,00 paid in total. Its
    // interest is zero because the 10,00 already belongs to what the title owed and is not charged
    // again.
    EXPECT_EQ(b["Valor"].toCurrency().toString(2), "410,00");
    EXPECT_EQ(b["EmBanco"].toCurrency().toString(2), "410,00");
    EXPECT_EQ(b["Juros"].toCurrency().toString(2), "0,00");
    EXPECT_EQ(b["Desconto"].toCurrency().toString(2), "0,00");
    // The whole amount goes under the bank column. The other two means of payment stay null, not
    // zero.
    EXPECT_TRUE(b["EmDinheiro"].isNull());
    EXPECT_TRUE(b["EmCheque"].isNull());
    EXPECT_EQ(b["Historico"].toString(), "001");
    EXPECT_EQ(b["Documento"].toString(), "000123");
    EXPECT_EQ(b["Autoriza"].toString(), "001");
    // Holds the code of the payment row on the supplier's sheet, which ties each settlement to its
    // own row there.
    EXPECT_EQ(b["CodigoFornecedor"].toString(), "400002");
    b.moveNext();
    EXPECT_EQ(b["Codigo"].toString(), "000002");
    EXPECT_EQ(b["Valor"].toCurrency().toString(2), "80,00");
    EXPECT_EQ(b["CodigoFornecedor"].toString(), "400003");
}

TEST_F(Emissao, CodesFollowTheHighestStored) {
    // This row belongs to another title and has the highest code. The new payment must become
    // 500008; counting on from the paid title's own 500003 would give 500004 and could later run
    // into a code already in use.
    grava(banco(), "LancFornecedor", {{"Codigo2", "500007"}, {"Historico", "020"}, {"CodigoVenda", "00009"}});
    grava(banco(), "ContaPagarBaixa", {{"Codigo", "000041"}, {"Controle", "00009"}});
    titulo(banco(), "00001", "100,00");
    naFicha(banco(), "00001", "500003");
    seleciona(banco(), "00001");
    GravaCheque(banco(), cheque(), pagandoOsListados(banco()));
    EXPECT_EQ(linha("SELECT MAX(Codigo2) AS m FROM LancFornecedor")["m"].toString(), "500008");
    EXPECT_EQ(linha("SELECT MAX(Codigo) AS m FROM ContaPagarBaixa")["m"].toString(), "000042");
}

TEST_F(Emissao, AFailureInTheLastRowLeavesNothing) {
    titulo(banco(), "00001", "100,00");
    seleciona(banco(), "00001");
    // The trigger aborts the insertion of the settlement row, while writes to the other tables go
    // through. What they stored has to be undone with it, so the empty tables below show that the
    // save is a single transaction.
    banco().execute("CREATE TRIGGER falha BEFORE INSERT ON ContaPagarBaixa BEGIN SELECT RAISE(ABORT, 'recusada'); END");
    EXPECT_THROW(GravaCheque(banco(), cheque(), pagandoOsListados(banco())), FalhaNaEtapa);
    for (const char* tabela : {"Cheque", "LancContaCorrente", "LancFornecedor", "ContaPagarBaixa"})
        EXPECT_EQ(linhas(banco(), tabela), 0) << tabela;
    EXPECT_EQ(saldos(banco()), QStringList({"1.000,00", "200,00"}));
    EXPECT_EQ(linha("SELECT Baixado FROM ContaPagar")["Baixado"].toString(), "N");
}

// Another desk settled the title after this one picked it: it is not paid twice.
TEST_F(Emissao, ATitleNoLongerOpenRefusesTheWholeSave) {
    titulo(banco(), "00001", "100,00");
    seleciona(banco(), "00001");
    // Taken while the title is still open. Read after the other desk's update, the list would
    // already show it settled and the test would no longer cover a stale window.
    const ModoDaEmissao listados = pagandoOsListados(banco());
    teste.outraEstacao().execute("UPDATE ContaPagar SET Baixado = 'S'");
    try {
        GravaCheque(banco(), cheque(), listados);
        FAIL() << "saved";
    } catch (const RecusaDoCheque& recusa) {
        EXPECT_TRUE(recusa.mensagem().contains("00001"));
    }
    EXPECT_EQ(linhas(banco(), "Cheque"), 0);
}

// Desk A picks two titles of 100.000,00 for a cheque of 200.000,00; before it
// saves, desk B pays, changes or deletes the first. A's save re-reads each
// title inside its write: it is refused, naming the title, and nothing of the
// cheque stays. The last case has B's write still open when A saves, so that
// A has to wait for it.
TEST_F(Emissao, ATitleChangedSincePickedRefusesTheChequeNamingIt) {
    // Each case gives what desk B does to title 00001 and whether A must save while B's write is
    // open. In raw amounts 1200000000 is 120.000,00, and the last case stores 10,00 as paid with
    // 99.990,00 left owing.
    const struct {
        const char* caso;
        std::function<void(const db::Database&)> mesaB;
        bool esperaAOutra;
    } casos[] = {
        {"paid in part", [](const db::Database& b) {
             // This case goes through the real payment posting instead of a bare update, so it
             // also leaves a settlement row of its own: 10,00 in cash against the 100.000,00 owed.
             PagamentoDigitado p;
             p.controle = "00001";
             p.devidoAgora = Currency::fromUnits(100000);
             p.pagamento = QDate(2026, 3, 10);
             p.valorPago = Currency::fromUnits(10);
             p.emDinheiro = Currency::fromUnits(10);
             PostaBaixa(b, p);
         }, false},
        {"paid in full", [](const db::Database& b) { b.execute("UPDATE ContaPagar SET Baixado = 'S' WHERE Controle = '00001'"); }, false},
        {"amount changed", [](const db::Database& b) {
             b.execute("UPDATE ContaPagar SET Valor = 1200000000, ValorAtual = 1200000000 WHERE Controle = '00001'");
         }, false},
        {"deleted", [](const db::Database& b) { b.execute("DELETE FROM ContaPagar WHERE Controle = '00001'"); }, false},
        // What the list shows of the title, or the settlement copies from it.
        {"supplier renamed", [](const db::Database& b) {
             b.execute("UPDATE ContaPagar SET DescFornecedor = 'Pneus Norte' WHERE Controle = '00001'");
         }, false},
        {"observation rewritten", [](const db::Database& b) {
             b.execute("UPDATE ContaPagar SET Observacao = 'Recapagem' WHERE Controle = '00001'");
         }, false},
        {"paid in part while A waits", [](const db::Database& b) {
             b.execute("UPDATE ContaPagar SET ValorPago = 100000, ValorAtual = 999900000 WHERE Controle = '00001'");
         }, true},
    };
    for (const auto& caso : casos) {
        // Clears what a case can leave behind, including the rows of desk B's payment. The cheque
        // and bank entry tables are not in the list because each refusal must already have left
        // them empty.
        for (const char* tabela : {"ContaPagar", "ContaSelecionada", "ContaPagarBaixa", "LancFornecedor", "LancCaixa"})
            banco().execute(QStringLiteral("DELETE FROM %1").arg(tabela));
        titulo(banco(), "00001", "100.000,00");
        titulo(banco(), "00002", "100.000,00");
        seleciona(banco(), "00001");
        seleciona(banco(), "00002");
        ChequeDigitado c = cheque();
        c.valor = Currency::fromUnits(200000);
        const ModoDaEmissao listados = pagandoOsListados(banco());
        // One save with its checks, used both after B has finished and while B is still writing.
        // It takes the amounts as listed before B acted, whichever way it is run.
        const auto salva = [&] {
            try {
                GravaCheque(banco(), c, listados);
                ADD_FAILURE() << caso.caso << ": saved";
            } catch (const RecusaDoCheque& recusa) {
                EXPECT_TRUE(recusa.mensagem().contains("00001")) << caso.caso << ": " << recusa.mensagem().toStdString();
            }
        };
        if (caso.esperaAOutra) {
            // The helper gets both actions because they have to overlap. Running them one after
            // the other would not show that A reads the title after its wait and not before.
            enquantoOutraMesaEscreve(teste, caso.mesaB, salva);
        } else {
            caso.mesaB(teste.outraEstacao());
            salva();
        }
        for (const char* tabela : {"Cheque", "LancContaCorrente"}) EXPECT_EQ(linhas(banco(), tabela), 0) << caso.caso << tabela;
        // Counts by the cheque's number, since desk B's own payment may rightly have left a
        // settlement row in this table.
        EXPECT_EQ(linha("SELECT COUNT(*) AS n FROM ContaPagarBaixa WHERE Documento = '000123'")["n"].toInt(), 0) << caso.caso;
        EXPECT_EQ(saldos(banco()), QStringList({"1.000,00", "200,00"})) << caso.caso;
        // Title 00002 was not changed by anyone, yet it stays open too: one stale title refuses
        // the payment of both.
        EXPECT_EQ(linha("SELECT Baixado FROM ContaPagar WHERE Controle = '00002'")["Baixado"].toString(), "N") << caso.caso;
    }
}

// Another desk rewrote what the cheque window neither lists nor copies (the
// title's document): the cheque pays the titles, and the other
// desk's document stays.
TEST_F(Emissao, ATitleChangedOnlyWhereTheListDoesNotShowItIsPaid) {
    titulo(banco(), "00001", "100,00");
    seleciona(banco(), "00001");
    const ModoDaEmissao listados = pagandoOsListados(banco());
    // The document is outside what the window listed, so the comparison passes. The settlement
    // must then write its own fields without putting back an older copy of the row, or this number
    // would be lost.
    teste.outraEstacao().execute("UPDATE ContaPagar SET Documento = 'NF 778' WHERE Controle = '00001'");
    GravaCheque(banco(), cheque(), listados);
    db::Recordset t = linha("SELECT Baixado, Documento FROM ContaPagar");
    EXPECT_EQ(t["Baixado"].toString(), "S");
    EXPECT_EQ(t["Documento"].toString(), "NF 778");
}

// A title picked that the window never listed (its list unread) is no title
// the clerk saw the amount of: the save refuses it.
TEST_F(Emissao, APickedTitleTheWindowNeverListedRefusesTheSave) {
    titulo(banco(), "00001", "100,00");
    seleciona(banco(), "00001");
    try {
        // The title is picked in the table, but the mode carries no listed titles. The save cannot
        // tell which amount was on the screen and must refuse, not fall back on the stored one.
        GravaCheque(banco(), cheque(), {.baixaTitulos = true});
        FAIL() << "saved";
    } catch (const RecusaDoCheque& recusa) {
        EXPECT_TRUE(recusa.mensagem().contains("00001"));
    }
    EXPECT_EQ(linhas(banco(), "Cheque"), 0);
    EXPECT_EQ(linha("SELECT Baixado FROM ContaPagar")["Baixado"].toString(), "N");
}

// A title stored by an earlier build without its open amount owes its whole
// amount: the cheque settles exactly that, no more.
TEST_F(Emissao, ATitleWithoutOpenAmountIsSettledForItsAmount) {
    // The extra fields are written after the standard ones, so the null replaces the open amount
    // that the helper had just set to 100,00.
    titulo(banco(), "00001", "100,00", {{"ValorAtual", QVariant()}});
    seleciona(banco(), "00001");
    ChequeDigitado c = cheque();
    c.valor = Currency::fromUnits(100);
    GravaCheque(banco(), c, pagandoOsListados(banco()));
    db::Recordset t = linha("SELECT * FROM ContaPagar");
    EXPECT_EQ(t["ValorPago"].toCurrency().toString(2), "100,00");
    EXPECT_EQ(t["ValorAtual"].toCurrency().toString(2), "0,00");
    EXPECT_EQ(t["Baixado"].toString(), "S");
    EXPECT_EQ(linha("SELECT Valor FROM ContaPagarBaixa")["Valor"].toCurrency().toString(2), "100,00");
}

TEST_F(Emissao, EachDeskSettlesOnlyWhatItPicked) {
    titulo(banco(), "00001", "100,00");
    titulo(banco(), "00002", "70,00");
    db::Database outra = teste.outraEstacao();
    seleciona(banco(), "00001");
    seleciona(outra, "00002");
    // Both desks have a pick stored at this point. If the save did not keep to its own desk's
    // picks, the first cheque would settle title 00002 as well and leave the second with nothing
    // to pay.
    GravaCheque(banco(), cheque("1"), pagandoOsListados(banco()));
    GravaCheque(outra, cheque("2"), pagandoOsListados(outra));
    db::Recordset b = linha("SELECT Controle, Documento FROM ContaPagarBaixa ORDER BY Controle");
    // Title and cheque number are joined into one text: "00001" with "1" gives "000011", so a
    // single comparison shows which cheque paid which title.
    EXPECT_EQ(b["Controle"].toString() + b["Documento"].toString(), "000011");
    b.moveNext();
    EXPECT_EQ(b["Controle"].toString() + b["Documento"].toString(), "000022");
}

TEST_F(Emissao, DeletingTakesBackTheEntryTheBalanceAndOnlyThisChequesSettlements) {
    // The title already has 100,00 paid on 01/03 and owes 410,00. These are the values to which
    // deleting the cheque must bring it back, not to a title with nothing paid.
    titulo(banco(), "00001", "500,00", {{"Juros", "10,00"}, {"ValorPago", "100,00"}, {"ValorAtual", "410,00"},
                                        {"DataPagamento", "01/03/2026"}});
    // The earlier payment was in cash and names no document, so it cannot be taken for one made by
    // the cheque.
    grava(banco(), "ContaPagarBaixa", {{"Codigo", "000001"}, {"Controle", "00001"}, {"Data", "01/03/2026"},
                                       {"Valor", "100,00"}, {"EmDinheiro", "100,00"}});
    grava(banco(), "LancFornecedor", {{"Codigo2", "500001"}, {"Historico", "020"}, {"CodigoVenda", "00001"}});
    grava(banco(), "LancFornecedor", {{"Codigo2", "500002"}, {"Historico", "021"}, {"CodigoVenda", "00001"}, {"Valor", "100,00"}});
    seleciona(banco(), "00001");
    GravaCheque(banco(), cheque(), pagandoOsListados(banco()));
    // A second cheque on the same account, paying no title. After both saves the balance is
    // 699,00, and deleting the first must give back 150,50 and no more, leaving 849,50.
    GravaCheque(banco(), cheque("777"), {});

    // Deletion needs two readings: the cheque row as a window showed it and a picture of what the
    // cheque had posted. Both are compared with the tables before anything is removed.
    ExcluiCheque(banco(), mostrado(banco()), RetratoDoLancadoPeloCheque(banco(), chave()));

    db::Recordset t = linha("SELECT * FROM ContaPagar");
    EXPECT_EQ(t["Baixado"].toString(), "N");
    EXPECT_EQ(t["ValorPago"].toCurrency().toString(2), "100,00");
    EXPECT_EQ(t["ValorAtual"].toCurrency().toString(2), "410,00");
    EXPECT_EQ(t["Juros"].toCurrency().toString(2), "10,00");
    // The payment date goes back to that of the settlement that remains, 01/03, instead of being
    // emptied or left at the 10th.
    EXPECT_EQ(t["DataPagamento"].toDate(), QDate(2026, 3, 1));
    // The debt and the earlier payment remain; the payment row added by the cheque is gone.
    EXPECT_EQ(linha("SELECT COUNT(*) AS n FROM LancFornecedor")["n"].toInt(), 2);
    EXPECT_EQ(linha("SELECT Codigo FROM ContaPagarBaixa")["Codigo"].toString(), "000001");
    EXPECT_EQ(linhas(banco(), "ContaPagarBaixa"), 1);
    // Cheque 777 and its entry stay.
    EXPECT_EQ(linha("SELECT Cheque FROM Cheque")["Cheque"].toString(), "777");
    EXPECT_EQ(linhas(banco(), "LancContaCorrente"), 1);
    EXPECT_EQ(saldos(banco()), QStringList({"849,50", "350,50"}));
}

TEST_F(Emissao, DeletingAChequeFromThePayablesWindowStillGivesItsEntryBack) {
    // Sets up by hand the bank entry that a payment would have posted, since the cheque saved
    // below writes none itself.
    grava(banco(), "LancContaCorrente", {{"Banco", "001"}, {"Agencia", "12a"}, {"Conta", "500-1"}, {"Historico", "001"},
                                         {"Documento", "000123"}, {"Valor", "150,50"}, {"Conciliacao", "N"}});
    db::Recordset conta = banco().openTable("ContaCorrente");
    // The index has to be chosen before the seek, as it decides which fields the three values are
    // matched against. The account is then edited to agree with the entry: 150,50 less in the
    // balance and 150,50 more in the debits.
    conta.setIndex("ContaCorrente3");
    conta.seek({"001", "12a", "500-1"});
    conta.edit();
    conta["SaldoAtual"] = "849,50";
    conta["TotalDebito"] = "350,50";
    conta.update();
    // Both switches are off, so only the cheque row is stored. The entry is tied to it by the
    // account and the number alone, and that is enough for the deletion to find it and return its
    // 150,50.
    GravaCheque(banco(), cheque(), {false, false});
    ExcluiCheque(banco(), mostrado(banco()), RetratoDoLancadoPeloCheque(banco(), chave()));
    EXPECT_EQ(saldos(banco()), QStringList({"1.000,00", "200,00"}));
    EXPECT_EQ(linhas(banco(), "LancContaCorrente"), 0);
}

TEST_F(Emissao, DeletingIsRefusedWithoutAnOpenEntryOrForAChequeNotAsShown) {
    // Each case is one statement run by the other desk after the cheque was shown, with a part of
    // the message it must cause. The different texts show which check stopped the deletion: a
    // reconciled entry, a missing entry, a missing or changed cheque, or changed postings.
    const struct {
        const char* preparo;
        const char* motivo;
    } casos[] = {
        {"UPDATE LancContaCorrente SET Conciliacao = 'S'", "conciliado"},
        // The title it paid would be opened again with no money back.
        {"DELETE FROM LancContaCorrente", "Não foi encontrado o lançamento"},
        {"DELETE FROM Cheque", "já foi deletado por outro usuário"},
        // Deleted and typed again at another desk since it was shown.
        {"UPDATE Cheque SET Nominal = 'Outro'", "alterado por outro usuário"},
        // What it posted, changed at another desk since the cheque was shown.
        {"UPDATE LancContaCorrente SET Observacao = 'Outra mesa'", "O lançamento ou as baixas do cheque 000123 foram alterados"},
        {"UPDATE ContaPagarBaixa SET Valor = 1000000", "O lançamento ou as baixas do cheque 000123 foram alterados"},
        {"UPDATE LancFornecedor SET Valor = 1000000 WHERE Historico = '021'",
         "O lançamento ou as baixas do cheque 000123 foram alterados"},
    };
    for (const auto& caso : casos) {
        // The account is not among the tables reset, so its balance drifts from case to case. This
        // is why the test compares it with a reading taken in the same case and not with fixed
        // figures.
        for (const char* tabela : {"Cheque", "LancContaCorrente", "ContaPagar", "ContaPagarBaixa", "ContaSelecionada"})
            banco().execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(tabela)));
        titulo(banco(), "00001", "150,50");
        seleciona(banco(), "00001");
        GravaCheque(banco(), cheque(), pagandoOsListados(banco()));
        // The cheque and its postings are read before the other desk's statement runs. Taken
        // afterwards, the readings would match the changed rows and the last cases would not be
        // refused.
        const LinhaMostrada visto = mostrado(banco());
        const QString lancado = RetratoDoLancadoPeloCheque(banco(), chave());
        teste.outraEstacao().execute(caso.preparo);
        // Taken after the other desk's change, so that the comparison below covers what the
        // refused deletion did and not what that desk did.
        const QStringList antes = saldos(banco());
        const QStringList baixas = linhasDe(banco(), "SELECT * FROM ContaPagarBaixa");
        try {
            ExcluiCheque(banco(), visto, lancado);
            ADD_FAILURE() << caso.preparo;
        } catch (const RecusaDoPrograma& recusa) {
            EXPECT_TRUE(recusa.mensagem().contains(QString::fromUtf8(caso.motivo))) << recusa.mensagem().toStdString();
        }
        EXPECT_EQ(saldos(banco()), antes);
        EXPECT_EQ(linhasDe(banco(), "SELECT * FROM ContaPagarBaixa"), baixas) << caso.preparo;
    }
}

// Issued for a payment of the payables entry, whose reversal took the bank
// entry and the settlement away while its clerk kept the cheque: nothing is
// left to undo, and the cheque is deleted alone.
TEST_F(Emissao, AChequeKeptByThePaymentsReversalIsDeletedAlone) {
    titulo(banco(), "00001", "150,50");
    PagamentoDigitado p;
    p.controle = "00001";
    p.fornecedor = "00012";
    p.pagamento = Clock::today();
    // The payment covers exactly what the title owes and is made wholly through the bank. It
    // therefore settles the title and posts a bank entry under the document number that the cheque
    // will have.
    p.devidoAgora = p.valorPago = p.emBanco = Currency::parse("150,50");
    p.banco = "001";
    p.agencia = "12a";
    p.conta = "500-1";
    p.historico = "001";
    p.documentoP = "000123";
    p.conciliar = "N";
    // The code of the settlement is kept because the reversal below has to name the payment it
    // undoes.
    const QString baixa = PostaBaixa(banco(), p).codigoBaixa;
    // The payment has already written the entry and settled the title, so the cheque is stored by
    // itself; posting again would debit the account twice.
    GravaCheque(banco(), cheque(), {false, false});
    ExtornaTitulo(banco(), {"00001", "00012", baixa, false, {}});
    // Both conditions must hold for the test to mean anything: with the entry still there this
    // would be an ordinary deletion, and without the cheque there would be nothing to delete.
    ASSERT_EQ(linhas(banco(), "LancContaCorrente"), 0);
    ASSERT_EQ(linhas(banco(), "Cheque"), 1);
    const QStringList antes = saldos(banco());

    // A missing bank entry refuses the deletion while the cheque's settlement still stands. Here
    // the settlement is gone as well, so no title would be reopened without its money, and the
    // deletion goes ahead with the balance unmoved.
    ExcluiCheque(banco(), mostrado(banco()), RetratoDoLancadoPeloCheque(banco(), chave()));
    EXPECT_EQ(linhas(banco(), "Cheque"), 0);
    EXPECT_EQ(saldos(banco()), antes);
    EXPECT_EQ(linha("SELECT Baixado FROM ContaPagar")["Baixado"].toString(), "N");
}

}  // namespace
