/*
 * Drives settlements of one payable title and their reversal against a test database, then
 * compares title fields, row counts and account figures with what stood before. The fixture enters
 * title 00001 at 100,00 and offers short helpers that post a settlement and return its code, which
 * the tests hand back to the reversal. A reversal can end in three ways here: true when done,
 * false when there is nothing to reverse, or a RecusaNaBaixa thrown with the text for the user.
 * Later tests run the reversal inside a transaction held by the caller, directly and through the
 * hook for note maintenance.
 */
#include "BancoDeTeste.h"
#include "Baixas.h"

#include "core/Session.h"
#include "payables/BaixaTitulo.h"
#include "payables/ExtornoBaixa.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/value/Clock.h"
#include "receivables/ExtornoContasPagar.h"

#include <gtest/gtest.h>

namespace {

// Shared by two tests because the same refusal arrives by two routes: as the message of a thrown
// RecusaNaBaixa, and as a message box shown by the hook's prepara.
const QString Conciliado = "Atenção!!! O pagamento desta conta já se encontra conciliado em conta corrente. Para extornar o "
                           "pagamento, deverá ser efetuado o extorno da conciliação em conta corrente.";

// GoogleTest builds a new fixture for each test, so settlement codes and balances start afresh.
// The fixed clock and the registered hook live outside the fixture and have to be undone in
// TearDown.
class Extorno : public ::testing::Test {
public:
    void SetUp() override {
        Clock::fix(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
        baixas::cadastros(banco());
        baixas::titulo(banco(), "00001", "100,00");
    }
    void TearDown() override {
        Clock::release();
        // An empty definition replaces the hook that the note maintenance test registers, so it
        // does not carry over into the next test.
        DefineExtornoContasPagar({});
    }

    db::Database& banco() { return teste.banco(); }
    // Reads the title afresh from the table on each call, so lists taken before and after a step
    // can be compared whole. The order matters to callers that index it: 0 Juros, 1 Desconto, 2
    // ValorPago, 3 ValorAtual, 4 Baixado, 5 DataPagamento. A null shows as <nulo>, which keeps it
    // distinct from 0,00.
    QStringList titulo() {
        db::Recordset rs = banco().openTable("ContaPagar");
        rs.setIndex("ContaPagar1");
        rs.seek({"00001"});
        return {baixas::valor(rs["Juros"]), baixas::valor(rs["Desconto"]), baixas::valor(rs["ValorPago"]),
                baixas::valor(rs["ValorAtual"]), rs["Baixado"].toString(),
                rs["DataPagamento"].isNull() ? "<nulo>" : rs["DataPagamento"].toDate().toString("dd/MM/yyyy")};
    }
    // What is still owed, used as the starting amount of the next payment. After 60,00 paid on
    // 100,00 with 2,00 interest it gives 42,00. A null ValorAtual counts as the full 100,00.
    QString aberto() {
        const QStringList t = titulo();
        return t[3] == "<nulo>" ? "100,00" : t[3];
    }
    BaixaPostada paga(PagamentoDigitado p) { return PostaBaixa(banco(), p); }
    BaixaPostada pagaEmDinheiro(const QString& valor, const QString& juros, const QString& desconto) {
        PagamentoDigitado p = baixas::pagamento(aberto());
        p.emDinheiro = p.valorPago = Currency::parse(valor);
        p.juros = Currency::parse(juros);
        p.desconto = Currency::parse(desconto);
        return paga(p);
    }
    // Pays the full 100,00 through the bank account. Passing "S" yields a reconciled entry, whose
    // reversal is refused; "N" leaves it reversible. The number 4711 is the one the Cheque rows in
    // later tests must carry to be matched with this payment.
    BaixaPostada pagaPelaConta(const QString& conciliar) {
        PagamentoDigitado p = baixas::pagamento(aberto());
        baixas::pelaConta(p, "100,00", "001", "4711");
        p.valorPago = Currency::parse("100,00");
        p.conciliar = conciliar;
        return paga(p);
    }
    // The code names the settlement the caller believes to be the newest; an older one is refused.
    // By default an issued cheque is left in place.
    bool extorna(const QString& codigo, bool excluiCheque = false) {
        return ExtornaTitulo(banco(), {"00001", "00012", codigo, excluiCheque});
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

}  // namespace

TEST_F(Extorno, StepsBackOneSettlementAtATimeToTheSavedTitle) {
    const QStringList salvo = titulo();
    pagaEmDinheiro("60,00", "2,00", "0,00");
    const QStringList depoisDoPrimeiro = titulo();
    // The second settlement gets a later day than the first, so the checks below can tell whether
    // the payment date really steps back from the 18th to the 17th.
    Clock::fix(QDateTime(QDate(2026, 12, 18), QTime(9, 0)));
    const BaixaPostada segunda = pagaEmDinheiro("30,00", "0,00", "5,00");
    // Interest and discount add up over the settlements: 100,00 + 2,00 - 60,00 leaves 42,00, then
    // 42,00 - 5,00 - 30,00 leaves 7,00. ValorPago is 60,00 + 30,00 = 90,00, and the title stays
    // open.
    EXPECT_EQ(titulo(), QStringList({"2,00", "5,00", "90,00", "7,00", "N", "18/12/2026"}));

    ASSERT_EQ(UltimaBaixaDoTitulo(banco(), "00001")->codigo, segunda.codigoBaixa);
    EXPECT_TRUE(extorna(segunda.codigoBaixa));
    EXPECT_EQ(titulo(), depoisDoPrimeiro);
    EXPECT_EQ(UltimaDataPagamento(banco(), "00001").toDate(), QDate(2026, 12, 17));

    // Newest first is the required order: the first settlement, coded 000001 in this fresh
    // database, can go only now that the second is gone.
    EXPECT_TRUE(extorna("000001"));
    // With no settlement left the amounts return to null, not to 0,00, just as the title was first
    // saved.
    EXPECT_EQ(titulo(), QStringList({"<nulo>", "<nulo>", "<nulo>", "100,00", "N", "<nulo>"}));
    EXPECT_EQ(titulo(), salvo);
    EXPECT_TRUE(UltimaDataPagamento(banco(), "00001").isNull());
    for (const char* tabela : {"ContaPagarBaixa", "LancFornecedor"}) EXPECT_EQ(baixas::linhas(banco(), tabela), 0) << tabela;
}

TEST_F(Extorno, GivesTheBankPartBackAndFreesTheCheques) {
    // The same cheque is entered in both tables under the same bank, branch, account and number,
    // still unsettled, before the payment uses it.
    pagar::grava(banco(), "ChequeC", {{"Codigo", "237"}, {"Agencia", "10"}, {"Conta", "77"}, {"Cheque", "1"}, {"Valor", "10,00"}, {"Baixado", "N"}});
    pagar::grava(banco(), "ChequeSelecionado", {{"Codigo", "237"}, {"Agencia", "10"}, {"Conta", "77"}, {"Cheque", "1"}, {"Valor", "10,00"}, {"Baixado", "N"}});
    PagamentoDigitado p = baixas::pagamento("100,00");
    baixas::pelaConta(p, "90,00", "020", "55");
    p.emCheque = Currency::parse("10,00");
    p.valorPago = Currency::parse("100,00");
    const BaixaPostada postada = paga(p);
    // Only the 90,00 paid through the account moves the figures: 10.000,00 falls to 9.910,00 and
    // 500,00 rises to 590,00. The 10,00 in cheques does not touch them.
    EXPECT_EQ(baixas::figuras(banco()), QStringList({"9.910,00", "8.000,00", "590,00"}));

    EXPECT_TRUE(extorna(postada.codigoBaixa));
    EXPECT_EQ(baixas::figuras(banco()), QStringList({"10.000,00", "8.000,00", "500,00"}));
    EXPECT_EQ(baixas::linhas(banco(), "LancContaCorrente"), 0);
    db::Recordset c = banco().openRecordset("SELECT * FROM ChequeC");
    EXPECT_EQ(c["Baixado"].toString(), "N");
    EXPECT_TRUE(c["Pagamento"].isNull());
    EXPECT_TRUE(c["DataBaixa"].isNull()) << "held again, as if never settled";
    EXPECT_EQ(c["Destino"].toString(), "");
    EXPECT_EQ(c["BaixaCP"].toString(), "");
}

TEST_F(Extorno, RefusalsLeaveEverythingAsItWas) {
    // One way a reversal is refused. The prepara lambdas run inside the loop, after the reset, so
    // each builds its own state on an open title.
    struct Caso {
        const char* nome;
        std::function<QString()> prepara;  // posts the settlement, returns its code
        QString mensagem;
        bool beep;
    } casos[] = {
        {"reconciled", [&] { return pagaPelaConta("S").codigoBaixa; }, Conciliado, true},
        {"bank entry gone",
         [&] {
             const QString codigo = pagaPelaConta("N").codigoBaixa;
             // Deleted through the second connection, as another desk would do it, so the
             // settlement is left pointing at a bank entry that no longer exists.
             teste.outraEstacao().execute("DELETE FROM LancContaCorrente");
             return codigo;
         },
         "Atenção!!! Não foi encontrado o lançamento em conta corrente do respectivo pagamento.", true},
        {"paid through notes",
         [&] {
             const QString codigo = pagaEmDinheiro("100,00", "0,00", "0,00").codigoBaixa;
             banco().execute("UPDATE ContaPagarBaixa SET NotaBaixa = '000010'");
             return codigo;
         },
         "Atenção!!! O pagamento desta conta foi efetuada mediante contas a receber. Portanto, só deve ser extornada na "
         "tela de manutenção de notas.",
         false},
        {"a newer one from another desk",
         [&] {
             // The older code is returned although a second settlement follows it. That stands for
             // a screen that still shows the first payment as the latest.
             const QString codigo = pagaEmDinheiro("50,00", "0,00", "0,00").codigoBaixa;
             pagaEmDinheiro("10,00", "0,00", "0,00");
             return codigo;
         },
         "Atenção!!! Os pagamentos deste título foram alterados por outro usuário depois de exibidos nesta tela. "
         "Consulte-o novamente.",
         true},
    };
    for (const Caso& c : casos) {
        for (const char* tabela : {"ContaPagarBaixa", "LancFornecedor", "LancContaCorrente"}) banco().execute(QString("DELETE FROM ") + tabela);
        // Puts the title back to its full open value, since the previous case left it settled.
        // Without this the next payment would start from the remainder of the last one.
        banco().execute("UPDATE ContaPagar SET ValorAtual = Valor, Baixado = 'N', Juros = NULL, Desconto = NULL, "
                        "ValorPago = NULL, DataPagamento = NULL");
        const QString codigo = c.prepara();
        // Taken after prepara, so the comparison is with the settled title and not with the open
        // one.
        const QStringList antes = titulo();
        const int baixasAntes = baixas::linhas(banco(), "ContaPagarBaixa");
        try {
            extorna(codigo);
            // Reached whenever no exception comes, so a reversal that merely returned false would
            // fail the case as well.
            ADD_FAILURE() << c.nome << ": reversed";
        } catch (const RecusaNaBaixa& recusa) {
            EXPECT_EQ(recusa.mensagem(), c.mensagem) << c.nome;
            EXPECT_EQ(recusa.beep(), c.beep) << c.nome;
        }
        EXPECT_EQ(titulo(), antes) << c.nome;
        EXPECT_EQ(baixas::linhas(banco(), "ContaPagarBaixa"), baixasAntes) << c.nome;
    }
}

TEST_F(Extorno, TheIssuedChequeGoesOnlyWhenTheUserSaidSo) {
    for (const bool exclui : {false, true}) {
        // The pass that keeps the cheque leaves its row behind; cleared here, the count below is
        // exactly 0 or 1 for the current pass.
        banco().execute("DELETE FROM Cheque");
        banco().execute("UPDATE ContaPagar SET ValorAtual = Valor, Baixado = 'N', Juros = NULL, Desconto = NULL, ValorPago = NULL");
        const QString codigo = pagaPelaConta("N").codigoBaixa;
        pagar::grava(banco(), "Cheque", {{"Banco", "001"}, {"Agencia", "12a"}, {"Conta", "500-1"}, {"Cheque", "4711"}, {"Valor", "100,00"}});
        EXPECT_TRUE(ChequeEmitidoNaBaixa(banco(), codigo));
        extorna(codigo, exclui);
        EXPECT_EQ(baixas::linhas(banco(), "Cheque"), exclui ? 0 : 1) << exclui;
        // The money comes back in both passes; the flag decides only about the cheque row.
        EXPECT_EQ(baixas::figuras(banco()), QStringList({"10.000,00", "8.000,00", "500,00"}));
    }
    PagamentoDigitado p = baixas::pagamento("100,00");
    // Same account and same number 4711 as the cheque row below, but "031" in place of "001": a
    // matching row alone does not make the payment one by issued cheque.
    baixas::pelaConta(p, "100,00", "031", "4711");
    p.valorPago = Currency::parse("100,00");
    pagar::grava(banco(), "Cheque", {{"Banco", "001"}, {"Agencia", "12a"}, {"Conta", "500-1"}, {"Cheque", "4711"}});
    EXPECT_FALSE(ChequeEmitidoNaBaixa(banco(), paga(p).codigoBaixa));
}

TEST_F(Extorno, TheLedgerRowIsFoundByItsAmount) {
    pagar::fichaDoTitulo(banco(), "500000", "00001");
    // The interest lifts the debt to 100,00 + 1.134,50 = 1.234,50, paid in full. The amount thus
    // has a thousands separator as well as decimals, and differs from the title's own 100,00.
    const BaixaPostada postada = pagaEmDinheiro("1.234,50", "1.134,50", "0,00");
    EXPECT_EQ(baixas::linhas(banco(), "LancFornecedor"), 2);
    EXPECT_TRUE(extorna(postada.codigoBaixa));
    // Of the two ledger rows, the one written by the settlement goes and the one that
    // fichaDoTitulo entered for the title stays.
    EXPECT_EQ(baixas::linhas(banco(), "LancFornecedor"), 1);

    // A title settled without a settlement row: nothing to reverse, no row to find.
    banco().execute("UPDATE ContaPagar SET ValorPago = '100,00', Baixado = 'S'");
    // Nothing to reverse is reported by false, without an exception, and the title keeps its
    // settled mark.
    EXPECT_FALSE(extorna(""));
    EXPECT_EQ(titulo()[4], "S");
}

TEST_F(Extorno, InsideAnotherWindowsTransactionItGoesWithItsRollback) {
    const QString codigo = pagaPelaConta("N").codigoBaixa;
    banco().beginTrans();
    // Called with a transaction already open, it must leave commit and rollback to the caller. If
    // it committed by itself, the rollback below could not bring the settlement back.
    ExtornarBaixa(banco(), codigo, false);
    EXPECT_EQ(baixas::linhas(banco(), "ContaPagarBaixa"), 0);
    banco().rollback();
    EXPECT_EQ(baixas::linhas(banco(), "ContaPagarBaixa"), 1);
    // The figures are again those after the payment, 9.900,00 and 600,00, so the bank part of the
    // reversal was undone together with the deleted row.
    EXPECT_EQ(baixas::figuras(banco()), QStringList({"9.900,00", "8.000,00", "600,00"}));
    EXPECT_EQ(titulo()[4], "S");
}

TEST_F(Extorno, TheNoteMaintenanceAsksFirstThenReversesInItsTransaction) {
    DefineExtornoDasBaixasPorNota();
    const ExtornoContasPagar& gancho = ExtornoContasPagarDefinido();
    const QString pelaConta = pagaPelaConta("N").codigoBaixa;
    pagar::grava(banco(), "Cheque", {{"Banco", "001"}, {"Agencia", "12a"}, {"Conta", "500-1"}, {"Cheque", "4711"}});
    banco().execute("UPDATE ContaPagarBaixa SET NotaBaixa = '000010'");

    // The reply has to be queued before prepara, which shows the question and reads the answer
    // during the call.
    mesa.queueAnswer(ui::vbYes);
    ASSERT_TRUE(gancho.prepara(banco(), {"000010"}));
    EXPECT_EQ(mesa.messageTexts(), QStringList({"Atenção!!! Foi detectado a emissão de cheque para este pagamento. Deseja "
                                                "excluir a emissão deste cheque?"}));
    banco().beginTrans();
    // No cheque choice is passed here: the yes given in prepara carries over, as the empty Cheque
    // table below confirms. The question is thus settled before the transaction opens.
    EXPECT_TRUE(gancho.extorna(banco(), "000010"));
    banco().commitTrans();
    EXPECT_EQ(baixas::linhas(banco(), "ContaPagarBaixa"), 0);
    EXPECT_EQ(baixas::linhas(banco(), "Cheque"), 0);
    EXPECT_EQ(titulo()[4], "N");
    EXPECT_NE(pelaConta, "");

    // A reconciled payment stops the reversal before it starts.
    pagaPelaConta("S");
    banco().execute("UPDATE ContaPagarBaixa SET NotaBaixa = '000011'");
    // At this stage a refusal is a message box and false. Inside the transaction the same
    // condition is thrown instead, so that the caller can roll back.
    EXPECT_FALSE(gancho.prepara(banco(), {"000011"}));
    EXPECT_EQ(mesa.messageTexts().last(), Conciliado);
    // Reconciled by another desk after the question: refused inside, rolled back by the caller.
    banco().execute("UPDATE LancContaCorrente SET Conciliacao = 'N'");
    // No reply is queued this time, because the issued cheque was deleted with the first reversal
    // and there is nothing to ask about.
    ASSERT_TRUE(gancho.prepara(banco(), {"000011"}));
    teste.outraEstacao().execute("UPDATE LancContaCorrente SET Conciliacao = 'S'");
    banco().beginTrans();
    EXPECT_THROW(gancho.extorna(banco(), "000011"), RecusaNaBaixa);
    banco().rollback();
    EXPECT_EQ(baixas::linhas(banco(), "ContaPagarBaixa"), 1);
}

// The till row goes with the settlement whose "other" part wrote it, even
// when another desk paid that settlement; the row of the settlement that
// stays is kept.
TEST_F(Extorno, TheTillRowOfTheOtherPartGoesWithItsSettlement) {
    auto emOutros = [this](const QString& valor) {
        PagamentoDigitado p = baixas::pagamento(aberto());
        p.emOutros = p.valorPago = Currency::parse(valor);
        return p;
    };
    const BaixaPostada primeira = paga(emOutros("60,00"));
    // Posted from the second connection but reversed from the first, so the till row has to be
    // found through the settlement and not through the desk that reverses it. The amount still
    // open is read at this point: 40,00, of which 30,00 is paid.
    const BaixaPostada segunda = PostaBaixa(teste.outraEstacao(), emOutros("30,00"));
    ASSERT_NE(primeira.codigoLancCaixa, segunda.codigoLancCaixa);
    ASSERT_EQ(baixas::linhas(banco(), "LancCaixa"), 2);

    EXPECT_TRUE(extorna(segunda.codigoBaixa));
    db::Recordset caixa = banco().openRecordset("SELECT Codigo FROM LancCaixa");
    ASSERT_FALSE(caixa.eof());
    EXPECT_EQ(caixa["Codigo"].toString(), primeira.codigoLancCaixa);
    // Moving on must reach the end: exactly one till row is left, and it is the one of the first
    // settlement.
    caixa.moveNext();
    EXPECT_TRUE(caixa.eof());

    EXPECT_TRUE(extorna(primeira.codigoBaixa));
    EXPECT_EQ(baixas::linhas(banco(), "LancCaixa"), 0);
}

// A till row deleted in the cash book leaves its code free for the next
// entry; reversing the settlement afterwards removes no entry it did not write.
TEST_F(Extorno, AReversalLeavesAnEntryThatTookItsTillRowsCode) {
    PagamentoDigitado p = baixas::pagamento(aberto());
    p.emOutros = p.valorPago = Currency::parse("60,00");
    const BaixaPostada baixa = paga(p);
    banco().execute("DELETE FROM LancCaixa WHERE Codigo = ?", {baixa.codigoLancCaixa});
    // The new entry has the same code and the same 60,00 as the deleted row, so neither is enough
    // to recognise the settlement's own row. Historico and Observacoes are what this entry sets
    // for itself.
    pagar::grava(teste.outraEstacao(), "LancCaixa",
          {{"Codigo", baixa.codigoLancCaixa}, {"Historico", "040"}, {"Observacoes", "Troco"},
           {"Valor", "60,00"}});

    // The missing till row does not stop the reversal: it still succeeds, and the other desk's
    // entry stays.
    EXPECT_TRUE(extorna(baixa.codigoBaixa));
    db::Recordset caixa = banco().openRecordset("SELECT Observacoes FROM LancCaixa");
    ASSERT_FALSE(caixa.eof());
    EXPECT_EQ(caixa["Observacoes"].toString(), "Troco");
}
