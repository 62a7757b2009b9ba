/*
 * Runs the settlement of a payable against a test database and reads the tables back to see what
 * was written. A payment is typed into a PagamentoDigitado and handed to PostaBaixa, which updates
 * the title and adds the settlement, supplier ledger, cash-book, bank and cheque rows that its
 * parts call for. ConfereTotais is tested on plain amounts without a database, and GeraRecibo on
 * the receipt row it stores. The amount due carried in the payment must match the title's at
 * posting time, so tests that post repeatedly either read it again or reset the title first. The
 * refusal and error tests check that a posting that throws leaves no rows behind.
 */
#include "BancoDeTeste.h"
#include "Baixas.h"

#include "core/DevidoDoTitulo.h"
#include "core/Session.h"
#include "payables/BaixaTitulo.h"
#include "payables/ExtornoBaixa.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/value/Clock.h"

#include <gtest/gtest.h>

namespace {

// Googletest builds a new fixture for each test, so each starts with its own BancoDeTeste holding
// the registries and title 00001 with 100,00 open.
class Baixa : public ::testing::Test {
public:
    void SetUp() override {
        // The clock is fixed before anything is typed because baixas::pagamento takes its payment
        // date from Clock::today(), and the tests expect 17/12/2026 in the rows.
        Clock::fix(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
        baixas::cadastros(banco());
        baixas::titulo(banco(), "00001", "100,00");
    }
    // The fixed time is set through static calls and would outlast the fixture, so it is given
    // back here.
    void TearDown() override { Clock::release(); }

    db::Database& banco() { return teste.banco(); }
    // Opens the table and seeks again on each call, so a caller sees the row as the last posting
    // left it and not an earlier copy.
    db::Recordset titulo() {
        db::Recordset rs = banco().openTable("ContaPagar");
        rs.setIndex("ContaPagar1");
        rs.seek({"00001"});
        return rs;
    }
    // The due amount must come from the row as it is now: after 60,00 is paid of 100,00, the next
    // payment has to carry 40,00 or PostaBaixa refuses it.
    QString devidoAgora() { return DevidoPeloTitulo(titulo()).toString(); }
    // Pays the title in cash, its open amount read as the window shows it.
    BaixaPostada paga(const QString& valor, const QString& juros = "0,00", const QString& desconto = "0,00") {
        PagamentoDigitado p = baixas::pagamento(devidoAgora());
        p.emDinheiro = Currency::parse(valor);
        p.valorPago = Currency::parse(valor);
        p.juros = Currency::parse(juros);
        p.desconto = Currency::parse(desconto);
        return PostaBaixa(banco(), p);
    }
    // Marks a null field with its own text, so that a field left empty can be told from one
    // holding an empty string or 0,00.
    static QString texto(const db::Field& f) { return f.isNull() ? QStringLiteral("<nulo>") : f.toString(); }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

}  // namespace

TEST(TotaisDaBaixa, FollowTheOpenAmountInterestDiscountAndParts) {
    // The first five amounts and texts are typed input in the order due, interest, discount, cash,
    // cheque, and then bank and other; the rest is what ConfereTotais must answer.
    struct Caso {
        const char *atual, *juros, *desconto, *dinheiro, *cheque, *banco, *outros;
        const char *total, *pago, *restante;
        bool excede;
    } casos[] = {
        {"100,00", "2,00", "0,50", "60,00", "", "", "", "101,50", "60,00", "41,50", false},
        {"100,00", "2,00", "0,50", "60,00", "", "41,50", "", "101,50", "101,50", "0,00", false},
        {"100,00", "2,00", "0,50", "60,00", "", "", "50,00", "101,50", "110,00", "-8,50", true},
        {"100,00", "", "", "", "100,01", "", "", "100,00", "100,01", "-0,01", true},
        {"100,00", "abc", "200,00", "", "", "", "", "-100,00", "0,00", "-100,00", true},
        {"1.234,50", "0,00", "0,00", "1.000,00", "234,50", "", "", "1.234,50", "1.234,50", "0,00", false},
    };
    for (const Caso& c : casos) {
        PagamentoDigitado p;
        p.devidoAgora = Currency::parse(c.atual);
        p.juros = Currency::parse(c.juros);
        p.desconto = Currency::parse(c.desconto);
        p.emDinheiro = Currency::parse(c.dinheiro);
        p.emCheque = Currency::parse(c.cheque);
        p.emBanco = Currency::parse(c.banco);
        p.emOutros = Currency::parse(c.outros);
        const TotaisDaBaixa t = ConfereTotais(p);
        EXPECT_EQ(t.total.toString(), c.total) << c.atual << ' ' << c.dinheiro;
        EXPECT_EQ(t.pago.toString(), c.pago) << c.atual << ' ' << c.dinheiro;
        EXPECT_EQ(t.restante.toString(), c.restante) << c.atual << ' ' << c.dinheiro;
        EXPECT_EQ(t.excede(), c.excede) << c.atual << ' ' << c.dinheiro;
    }
}

TEST_F(Baixa, PartialPaymentsAddUpUntilTheTitleIsSettled) {
    pagar::fichaDoTitulo(banco(), "500000", "00001");
    // The first three texts are what is typed for one payment; the others are the title's running
    // sums after it, not that payment's own figures.
    struct Passo {
        const char *pago, *juros, *desconto;
        const char *tJuros, *tDesconto, *tPago, *tAtual, *baixado;
    } passos[] = {
        {"60,00", "0,00", "0,00", "0,00", "0,00", "60,00", "40,00", "N"},
        {"40,00", "2,00", "0,00", "2,00", "0,00", "100,00", "2,00", "N"},
        {"2,00", "0,00", "0,00", "2,00", "0,00", "102,00", "0,00", "S"},
    };
    int n = 0;
    for (const Passo& p : passos) {
        const BaixaPostada postada = paga(p.pago, p.juros, p.desconto);
        // Settlement codes run in sequence from 000001. The five fixed zeros give six digits as
        // long as n stays below ten.
        EXPECT_EQ(postada.codigoBaixa, QString("00000%1").arg(++n));
        const db::Recordset t = titulo();
        EXPECT_EQ(baixas::valor(t["Juros"]), p.tJuros) << p.pago;
        EXPECT_EQ(baixas::valor(t["Desconto"]), p.tDesconto) << p.pago;
        EXPECT_EQ(baixas::valor(t["ValorPago"]), p.tPago) << p.pago;
        EXPECT_EQ(baixas::valor(t["ValorAtual"]), p.tAtual) << p.pago;
        EXPECT_EQ(t["Baixado"].toString(), p.baixado) << p.pago;
        EXPECT_EQ(t["DataPagamento"].toDate(), QDate(2026, 12, 17));
        // The title's note is replaced by the payment's observacaoOutros, "Pago", while the ledger
        // rows below keep "NF 123" from the payment's observacao.
        EXPECT_EQ(t["Observacao"].toString(), "Pago");
    }
    // Restricts the ledger to history 021, the one the settlement writes, and orders by code so
    // that the rows come in posting order.
    db::Recordset fichas = banco().openRecordset(
        "SELECT Codigo2, Cliente, Valor, Historico, DescHistorico, CodigoVenda, Observacoes, Responsavel FROM LancFornecedor "
        "WHERE Historico = '021' ORDER BY Codigo2");
    QStringList vistas;
    for (; !fichas.eof(); fichas.moveNext())
        vistas << QStringList{fichas["Codigo2"].toString(), fichas["Cliente"].toString(), baixas::valor(fichas["Valor"]),
                              fichas["Historico"].toString(), fichas["DescHistorico"].toString(),
                              fichas["CodigoVenda"].toString(), fichas["Observacoes"].toString(),
                              fichas["Responsavel"].toString()}
                      .join('|');
    // One ledger row per payment, each with the amount paid that time (60,00, 40,00 and 2,00) and
    // the title's number in CodigoVenda. The codes follow on from the 500000 given at the top.
    EXPECT_EQ(vistas, QStringList({"500001|00012|60,00|021|Pagamento Fornecedor|00001|NF 123|001",
                                   "500002|00012|40,00|021|Pagamento Fornecedor|00001|NF 123|001",
                                   "500003|00012|2,00|021|Pagamento Fornecedor|00001|NF 123|001"}));
}

TEST_F(Baixa, DiscountAndOverpaymentSettleWithTheRestTheyLeave) {
    struct Caso {
        const char *pago, *juros, *desconto, *atual, *baixado;
    } casos[] = {
        {"90,00", "0,00", "10,00", "0,00", "S"},
        {"110,00", "0,00", "0,00", "-10,00", "S"},
        {"99,99", "0,00", "0,00", "0,01", "N"},
    };
    for (const Caso& c : casos) {
        // Puts the title back to unpaid before each case, since postings add to the sums already
        // there. Without it the second case would start from an open amount of 0,00.
        banco().execute("UPDATE ContaPagar SET ValorAtual = Valor, Baixado = 'N', Juros = NULL, Desconto = NULL, ValorPago = NULL");
        paga(c.pago, c.juros, c.desconto);
        const db::Recordset t = titulo();
        EXPECT_EQ(baixas::valor(t["ValorAtual"]), c.atual) << c.pago;
        EXPECT_EQ(t["Baixado"].toString(), c.baixado) << c.pago;
    }
}

TEST_F(Baixa, TheSettlementRowKeepsPartsNotPaidEmpty) {
    const BaixaPostada postada = paga("100,00");
    db::Recordset b = banco().openRecordset("SELECT * FROM ContaPagarBaixa WHERE Codigo = ?", {postada.codigoBaixa});
    EXPECT_EQ(b["Controle"].toString(), "00001");
    EXPECT_EQ(baixas::valor(b["Valor"]), "100,00");
    EXPECT_EQ(baixas::valor(b["EmDinheiro"]), "100,00");
    // Parts that were not paid are stored as null, not as 0,00, and so are the bank details that
    // go with them.
    for (const char* campo : {"EmCheque", "EmBanco", "EmOutros", "Banco", "Agencia", "Conta", "Documento", "Historico",
                              "EmNota", "NotaBaixa"})
        EXPECT_EQ(texto(b[campo]), "<nulo>") << campo;
    // Only the "other" part makes a cash-book row, so a payment wholly in cash returns no
    // cash-book code.
    EXPECT_TRUE(postada.codigoLancCaixa.isEmpty());
    EXPECT_EQ(baixas::linhas(banco(), "LancCaixa"), 0);
    EXPECT_EQ(baixas::linhas(banco(), "LancContaCorrente"), 0);
}

TEST_F(Baixa, TheOtherPartGoesToTheCashBook) {
    struct Caso {
        const char* outros;
        int linhasNoCaixa;
    } casos[] = {{"", 0}, {"0,00", 0}, {"0,01", 1}};
    for (const Caso& c : casos) {
        banco().execute("DELETE FROM LancCaixa");
        // The title must be open at 100,00 again, because the payment below states that amount as
        // due instead of reading it from the row.
        banco().execute("UPDATE ContaPagar SET ValorAtual = Valor, Baixado = 'N', Juros = NULL, Desconto = NULL, ValorPago = NULL");
        PagamentoDigitado p = baixas::pagamento("100,00");
        p.emOutros = Currency::parse(c.outros);
        p.emDinheiro = Currency::parse("10,00");
        p.valorPago = Currency::parse("10,01");
        PostaBaixa(banco(), p);
        EXPECT_EQ(baixas::linhas(banco(), "LancCaixa"), c.linhasNoCaixa) << c.outros;
    }
    // Reads the row left by the last case, the one of 0,01, so that case has to stay last in the
    // table. Its code is 500001 because the cases before it wrote none.
    db::Recordset caixa = banco().openRecordset("SELECT * FROM LancCaixa");
    EXPECT_EQ(caixa["Codigo"].toString(), "500001");
    EXPECT_EQ(baixas::valor(caixa["Valor"]), "0,01");
    // Code 019 and its description match the history that baixas::cadastros registers.
    EXPECT_EQ(caixa["Historico"].toString(), "019");
    EXPECT_EQ(caixa["DescHistorico"].toString(), "Baixa Contas a Pagar Outros");
    EXPECT_EQ(caixa["Responsavel"].toString(), "001");
    EXPECT_EQ(caixa["DescResponsavel"].toString(), "Carlos");
    EXPECT_EQ(caixa["Processamento"].toDate(), QDate(2026, 12, 17));
    EXPECT_EQ(caixa["Observacoes"].toString(), "Baixa de contas a pagar na forma OUTROS.");
}

// A payment dated back is made today: the settlement and its cash-book row
// keep the payment's date and are dated as made today, the day whose page
// lists them.
TEST_F(Baixa, APaymentDatedBackIsMadeToday) {
    const QDate hoje = Clock::today();
    PagamentoDigitado p = baixas::pagamento(devidoAgora());
    // Ten days before the fixed day, 07/12/2026, which keeps the payment's date distinct from the
    // 17/12/2026 on which it is posted.
    p.pagamento = hoje.addDays(-10);
    p.emDinheiro = Currency::parse("90,00");
    p.emOutros = Currency::parse("10,00");
    p.valorPago = Currency::parse("100,00");
    const BaixaPostada postada = PostaBaixa(banco(), p);
    db::Recordset b = banco().openRecordset("SELECT * FROM ContaPagarBaixa WHERE Codigo = ?", {postada.codigoBaixa});
    EXPECT_EQ(b["Data"].toDate(), hoje.addDays(-10));
    EXPECT_EQ(b["DataLancamento"].toDate(), hoje);
    // The code is filled in here because 10,00 of the payment went to the "other" part.
    db::Recordset caixa = banco().openRecordset("SELECT * FROM LancCaixa WHERE Codigo = ?", {postada.codigoLancCaixa});
    EXPECT_EQ(caixa["Processamento"].toDate(), hoje.addDays(-10));
    EXPECT_EQ(caixa["DataLancamento"].toDate(), hoje);
}

TEST_F(Baixa, TheBankPartDebitsTheAccountReconciledOrNot) {
    struct Caso {
        const char* conciliar;
        QStringList figuras;
        const char* conciliacao;
        QVariant dataConciliacao;
    } casos[] = {
        {"S", {"8.765,44", "6.765,44", "1.734,56"}, "S", QDate(2026, 12, 17)},
        {"N", {"8.765,44", "8.000,00", "1.734,56"}, "N", QVariant()},
    };
    for (const Caso& c : casos) {
        banco().execute("UPDATE ContaCorrente SET saldoatual = '10.000,00', saldocatual = '8.000,00', totaldebito = '500,00'");
        // Both cases post history 001 with document 4711 on the same account. The first entry has
        // to go, or the second posting would be refused as a duplicate.
        banco().execute("DELETE FROM LancContaCorrente");
        banco().execute("UPDATE ContaPagar SET ValorAtual = '1.234,56', Valor = '1.234,56', Baixado = 'N', ValorPago = NULL");
        PagamentoDigitado p = baixas::pagamento("1.234,56");
        baixas::pelaConta(p, "1.234,56", "001", "4711");
        p.valorPago = Currency::parse("1.234,56");
        p.conciliar = c.conciliar;
        PostaBaixa(banco(), p);
        EXPECT_EQ(baixas::figuras(banco()), c.figuras) << c.conciliar;
        db::Recordset e = banco().openRecordset("SELECT * FROM LancContaCorrente");
        EXPECT_EQ(e["Controle"].toString(), "00001");
        EXPECT_EQ(e["Documento"].toString(), "4711");
        EXPECT_EQ(baixas::valor(e["Valor"]), "1.234,56");
        EXPECT_EQ(e["TipoGrupo"].toString(), "D");
        EXPECT_EQ(e["Data"].toDate(), QDate(2026, 12, 17));
        EXPECT_EQ(e["Conciliacao"].toString(), c.conciliacao);
        // An entry not reconciled has no reconciliation date, so the field must be null; a
        // reconciled one takes the payment's day.
        EXPECT_EQ(e["DataConciliacao"].value(), c.dataConciliacao) << c.conciliar;
    }
    // Two settlements exist by now, one for each case; descending order puts the latest on the
    // first row.
    db::Recordset b = banco().openRecordset("SELECT * FROM ContaPagarBaixa ORDER BY Codigo DESC");
    EXPECT_EQ(QStringList({b["Banco"].toString(), b["Agencia"].toString(), b["Conta"].toString(),
                           b["Historico"].toString(), b["Documento"].toString()}),
              QStringList({"001", "12a", "500-1", "001", "4711"}));
}

// A credit history leaves the account debited all the same.
TEST_F(Baixa, APaymentNeverCreditsTheAccount) {
    PagamentoDigitado p = baixas::pagamento("100,00");
    // History 010 is registered with type "C", yet the figures move as for a debit: 10.000,00 -
    // 100,00 = 9.900,00 and 500,00 + 100,00 = 600,00. The reconciled balance stays because the
    // payment carries "N".
    baixas::pelaConta(p, "100,00", "010", "9");
    p.valorPago = Currency::parse("100,00");
    PostaBaixa(banco(), p);
    EXPECT_EQ(baixas::figuras(banco()), QStringList({"9.900,00", "8.000,00", "600,00"}));
}

TEST_F(Baixa, OnlyTheChequesThisDeskPickedAreMarkedPaid) {
    using pagar::grava;
    for (const char* numero : {"1", "2", "3"})
        grava(banco(), "ChequeC", {{"Codigo", "237"}, {"Agencia", "10"}, {"Conta", "77"}, {"Cheque", numero},
                                   {"Valor", "10,00"}, {"Baixado", "N"}});
    grava(banco(), "ChequeSelecionado", {{"Codigo", "237"}, {"Agencia", "10"}, {"Conta", "77"}, {"Cheque", "1"}, {"Valor", "10,00"}, {"Baixado", "N"}});
    grava(banco(), "ChequeSelecionado", {{"Codigo", "237"}, {"Agencia", "10"}, {"Conta", "77"}, {"Cheque", "2"}, {"Valor", "10,00"}, {"Baixado", "N"}});
    // Cheque 3 is picked through another desk's connection. The selection is kept apart for each
    // desk, so this desk's total is 10,00 + 10,00 = 20,00 and cheque 3 must stay open.
    const db::Database outra = teste.outraEstacao();
    grava(outra, "ChequeSelecionado", {{"Codigo", "237"}, {"Agencia", "10"}, {"Conta", "77"}, {"Cheque", "3"}, {"Valor", "10,00"}, {"Baixado", "N"}});
    EXPECT_EQ(TotalChequesSelecionados(banco()).toString(), "20,00");

    PagamentoDigitado p = baixas::pagamento("100,00");
    p.emCheque = Currency::parse("20,00");
    p.valorPago = Currency::parse("20,00");
    const BaixaPostada postada = PostaBaixa(banco(), p);

    db::Recordset c = banco().openRecordset("SELECT * FROM ChequeC ORDER BY Cheque");
    QStringList vistos;
    for (; !c.eof(); c.moveNext())
        vistos << QStringList{c["Cheque"].toString(), c["Baixado"].toString(), texto(c["Pagamento"]),
                              texto(c["DataBaixa"]), texto(c["Destino"]), texto(c["BaixaCP"])}
                      .join('|');
    // A cheque marked paid gets the payment day, a destination made of "Pagamento" and the
    // supplier's name, and the code of the settlement that used it, which ties it back to that
    // row.
    EXPECT_EQ(vistos, QStringList({"1|S|17/12/2026|17/12/2026|Pagamento Pneus Sul|" + postada.codigoBaixa,
                                   "2|S|17/12/2026|17/12/2026|Pagamento Pneus Sul|" + postada.codigoBaixa,
                                   "3|N|<nulo>|<nulo>|<nulo>|<nulo>"}));
}

TEST_F(Baixa, ADocumentAnotherDeskPostedMeanwhileRefusesTheWholeSettlement) {
    // The other desk's entry has the same account, history and document number as the payment
    // below, and that combination may exist only once.
    pagar::grava(teste.outraEstacao(), "LancContaCorrente",
                 {{"Banco", "001"}, {"Agencia", "12a"}, {"Conta", "500-1"}, {"Historico", "001"}, {"Documento", "4711"},
                  {"Valor", "5,00"}, {"Conciliacao", "N"}});
    PagamentoDigitado p = baixas::pagamento("100,00");
    baixas::pelaConta(p, "50,00", "001", "4711");
    // The "other" part would add a cash-book row, so its absence afterwards shows that the refusal
    // covers the whole settlement and not just the bank entry.
    p.emOutros = Currency::parse("50,00");
    p.valorPago = Currency::parse("100,00");
    try {
        PostaBaixa(banco(), p);
        FAIL() << "posted";
    } catch (const RecusaNaBaixa& recusa) {
        EXPECT_EQ(recusa.mensagem(), "Atenção!!! Este histórico com este número de documento já existe no conta corrente.");
    }
    for (const char* tabela : {"ContaPagarBaixa", "LancCaixa", "LancFornecedor"}) EXPECT_EQ(baixas::linhas(banco(), tabela), 0) << tabela;
    // The one entry left is the other desk's.
    EXPECT_EQ(baixas::linhas(banco(), "LancContaCorrente"), 1);
    EXPECT_EQ(titulo()["Baixado"].toString(), "N");
    EXPECT_TRUE(titulo()["ValorPago"].isNull());
    EXPECT_EQ(baixas::figuras(banco()), QStringList({"10.000,00", "8.000,00", "500,00"}));
}

TEST_F(Baixa, ATitlePaidOrDeletedElsewhereSinceShownIsRefused) {
    PagamentoDigitado p = baixas::pagamento("100,00");
    p.emDinheiro = p.valorPago = Currency::parse("100,00");
    // The title now owes 40,00 while the payment still says 100,00 was due. PostaBaixa compares
    // the two and refuses, as it does below when the title is gone.
    banco().execute("UPDATE ContaPagar SET ValorAtual = '40,00', ValorPago = '60,00'");
    EXPECT_THROW(PostaBaixa(banco(), p), RecusaNaBaixa);
    banco().execute("DELETE FROM ContaPagar");
    EXPECT_THROW(PostaBaixa(banco(), p), RecusaNaBaixa);
    EXPECT_EQ(baixas::linhas(banco(), "ContaPagarBaixa"), 0);
    EXPECT_EQ(baixas::linhas(banco(), "LancFornecedor"), 0);
}

TEST_F(Baixa, AnEngineErrorNamesItsStepAndLeavesNothing) {
    // A balance that is not a number makes the account update fail inside the engine. That
    // surfaces as FalhaNaEtapa, which carries the step reached, and not as a RecusaNaBaixa.
    banco().execute("UPDATE ContaCorrente SET saldoatual = 'muito'");
    PagamentoDigitado p = baixas::pagamento("100,00");
    baixas::pelaConta(p, "100,00", "001", "4711");
    p.valorPago = Currency::parse("100,00");
    try {
        PostaBaixa(banco(), p);
        FAIL() << "posted";
    } catch (const FalhaNaEtapa& falha) {
        EXPECT_EQ(falha.etapa, EtapaDaBaixa::LancaContaCorrente);
        // The message has a heading naming the step, the engine's own text between quotes, and a
        // question whether to try again. Only the fixed ends are compared, as the middle depends
        // on the engine.
        EXPECT_TRUE(TextoDaFalha(falha).startsWith("Atenção!!!\r\rOcorreu um erro no lançamento na conta corrente.\r\r'"));
        EXPECT_TRUE(TextoDaFalha(falha).endsWith("'\r\rDeseja tentar novamente?"));
    }
    for (const char* tabela : {"ContaPagarBaixa", "LancContaCorrente", "LancFornecedor"})
        EXPECT_EQ(baixas::linhas(banco(), tabela), 0) << tabela;
    // The title is unchanged too, so the same payment could be posted again after the cause is
    // removed.
    EXPECT_EQ(titulo()["Baixado"].toString(), "N");
}

TEST_F(Baixa, TheReceiptNamesTheCompanyAsPayerAndTheSupplierAsPayee) {
    PagamentoDigitado p = baixas::pagamento("100,00");
    // The receipt is made out for the amount paid, 1.234,56, although the payment states 100,00 as
    // due; GeraRecibo does not compare the two.
    p.emDinheiro = p.valorPago = Currency::parse("1.234,56");
    EXPECT_EQ(GeraRecibo(banco(), p), "00001");
    // Each call stores a new receipt under the next number, even for the same payment.
    EXPECT_EQ(GeraRecibo(banco(), p), "00002");
    db::Recordset r = banco().openRecordset("SELECT * FROM Recibo WHERE Codigo = '00001'");
    EXPECT_EQ(r["Nome"].toString(), "Transportes Silva Ltda");
    EXPECT_EQ(r["Endereco"].toString(), "Av. Brasil, 1");
    EXPECT_EQ(baixas::valor(r["Valor"]), "1.234,56");
    EXPECT_EQ(r["Extenso"].toString(), "Um mil, duzentos e trinta e quatro reais e cinqüenta e seis centavos");
    EXPECT_EQ(r["Proveniente"].toString(), "NF 123");
    // The receipt carries the processing date, 01/12/2026, and not the payment day, 17/12/2026.
    EXPECT_EQ(r["Data"].toDate(), QDate(2026, 12, 1));
    EXPECT_EQ(r["Nome2"].toString(), "Pneus Sul");
    EXPECT_EQ(r["Endereco2"].toString(), "Rua das Rodas, 10");
    EXPECT_TRUE(r["OptCnpj"].toBool());
    EXPECT_FALSE(r["OptCpf"].toBool());
    // The registry holds the bare digits 11222333000181; the receipt stores them punctuated as a
    // CNPJ.
    EXPECT_EQ(r["CpfCnpj"].toString(), "11.222.333/0001-81");

    // With this supplier code GeraRecibo answers with an empty number and stores nothing, so the
    // count stays at the two receipts made above.
    p.fornecedor = "00099";
    EXPECT_TRUE(GeraRecibo(banco(), p).isEmpty());
    EXPECT_EQ(baixas::linhas(banco(), "Recibo"), 2);
}
