/*
 * Checks how an entry moves the four running figures of a bank account, and how the counter behind
 * generated codes hands out its numbers. Each test gets a new fixture with the same starting
 * figures, so an expected list is those figures plus or minus the amounts posted. After refused or
 * uncommitted writes the figures are read again, to show that nothing of them stayed.
 */
#include "BancoDeTeste.h"
#include "Contas.h"
#include "OutraMesa.h"

#include "banking/GeraCodigo.h"
#include "banking/MovimentoConta.h"
#include "core/RecusaDoPrograma.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// Matches the account the fixture stores; the refusal test changes only the last part, to 999, to
// miss it.
const ContaBancaria Conta{"001", "12a", "500-1"};

// The text must be a valid amount, as the parse result is dereferenced without a check.
Currency reais(const char* texto) { return *Currency::parse(QString::fromLatin1(texto)); }

class Servicos : public ::testing::Test {
public:
    void SetUp() override { contas::cadastros(teste.banco()); }
    BancoDeTeste teste;
};

}  // namespace

// The one rule: each movement of an entry of 100,00 under each kind of
// history, from 50,00 current, 20,00 reconciled, 10,00 credits, 5,00 debits.
TEST_F(Servicos, EachMovementMovesItsFiguresByTheHistorysSign) {
    struct Caso {
        Movimento movimento;
        const char* historico;
        QStringList figuras;
    };
    // Lancamento of a credit gives 50 + 100 = 150 current and 10 + 100 = 110 credits; of a debit,
    // 50 - 100 = -50 current and 5 + 100 = 105 debits. Exclusao takes the same steps backwards.
    // Conciliacao and Extorno touch the reconciled figure alone, with opposite signs: a credit
    // gives 20 + 100 = 120 under the first and 20 - 100 = -80 under the second.
    const Caso casos[] = {
        {Movimento::Lancamento, "010", {"150,00", "20,00", "110,00", "5,00"}},
        {Movimento::Lancamento, "020", {"-50,00", "20,00", "10,00", "105,00"}},
        {Movimento::Lancamento, "099", {"-50,00", "20,00", "10,00", "105,00"}},  // no such history: a debit
        {Movimento::Lancamento, "030", {"-50,00", "20,00", "10,00", "105,00"}},  // type "c": a debit
        {Movimento::Exclusao, "010", {"-50,00", "20,00", "-90,00", "5,00"}},
        {Movimento::Exclusao, "020", {"150,00", "20,00", "10,00", "-95,00"}},
        {Movimento::Exclusao, "099", {"150,00", "20,00", "10,00", "-95,00"}},
        {Movimento::Conciliacao, "010", {"50,00", "120,00", "10,00", "5,00"}},
        {Movimento::Conciliacao, "020", {"50,00", "-80,00", "10,00", "5,00"}},
        {Movimento::Conciliacao, "030", {"50,00", "-80,00", "10,00", "5,00"}},
        {Movimento::Extorno, "010", {"50,00", "-80,00", "10,00", "5,00"}},
        {Movimento::Extorno, "020", {"50,00", "120,00", "10,00", "5,00"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(int(caso.movimento)).arg(caso.historico).toStdString());
        const db::Database& banco = teste.banco();
        // Never committed: it is rolled back when the loop body ends, so the figures must be read
        // before that, on the same connection.
        db::Transaction transacao(banco);
        MovimentaConta(banco, Conta, caso.movimento, caso.historico, reais("100"));
        EXPECT_EQ(contas::figuras(banco), caso.figuras);
        // Nothing of a case stays for the next one.
    }
    EXPECT_EQ(contas::figuras(teste.banco()), QStringList({"50,00", "20,00", "10,00", "5,00"}));
}

// An account not stored refuses the write it is part of: the entry never
// stays without its figures.
TEST_F(Servicos, AnAccountNotStoredOrAFigureThatIsNoAmountRefuses) {
    const db::Database& banco = teste.banco();
    for (const Movimento movimento : {Movimento::Lancamento, Movimento::Exclusao, Movimento::Conciliacao}) {
        try {
            // Declared inside the try block, so that the exception destroys it uncommitted and the
            // entry is undone before the table is read below.
            db::Transaction transacao(banco);
            grava(banco, "LancContaCorrente", {{"Banco", "001"}, {"Agencia", "12a"}, {"Conta", "999"}, {"Documento", "1"}});
            MovimentaConta(banco, {"001", "12a", "999"}, movimento, "010", reais("1"));
            transacao.commit();
            FAIL() << "an account not stored took a movement";
        } catch (const RecusaDoPrograma& recusa) {
            // The program's own refusal, in its own words: no engine error
            // whose number would have it told as a row another desk deleted.
            EXPECT_EQ(recusa.mensagem(), QStringLiteral("A conta corrente 001 / 12a / 999 não está cadastrada."));
        }
        EXPECT_TRUE(banco.openRecordset("SELECT * FROM LancContaCorrente").eof());
    }
    EXPECT_EQ(contas::figuras(banco), QStringList({"50,00", "20,00", "10,00", "5,00"}));
    banco.execute("UPDATE ContaCorrente SET saldoatual = 'abc'");
    try {
        MovimentaConta(banco, Conta, Movimento::Lancamento, "010", reais("1"));
        FAIL() << "an amount was added to text that is none";
    } catch (const db::Error& erro) {
        EXPECT_EQ(erro.number(), db::ErrTypeConversion);
    }
    // No transaction surrounds this call, yet the credits are still 10,00 and not 11,00: the
    // failed movement changed none of the four figures.
    EXPECT_EQ(contas::figuras(banco), QStringList({"abc", "20,00", "10,00", "5,00"}));
}

// The other desk's posting waits for nobody's screen: both are counted.
TEST_F(Servicos, TwoDesksPostingToOneAccountAreBothCounted) {
    enquantoOutraMesaEscreve(
        teste, [](const db::Database& outra) { MovimentaConta(outra, Conta, Movimento::Lancamento, "010", reais("30")); },
        [&] {
            db::Transaction transacao(teste.banco());
            MovimentaConta(teste.banco(), Conta, Movimento::Lancamento, "020", reais("5"));
            transacao.commit();
        });
    // 50 + 30 - 5 = 75 current, 10 + 30 = 40 credits and 5 + 5 = 10 debits. Had one posting
    // overwritten the other, the current figure would be 45,00 or 80,00.
    EXPECT_EQ(contas::figuras(teste.banco()), QStringList({"75,00", "20,00", "40,00", "10,00"}));
}

TEST_F(Servicos, TheCounterCountsOnPastValuesTakenMeanwhileAndStopsAtItsLast) {
    const db::Database& banco = teste.banco();
    // Asking for the next value reserves nothing: the call after it still gets 1.
    EXPECT_EQ(ProximoValorGeraCodigo(banco), 1);
    EXPECT_EQ(TiraGeraCodigo(banco), 1);
    grava(banco, "GeraCodigo", {{"Codigo", "000041"}});
    EXPECT_EQ(TiraGeraCodigo(banco), 42);
    // A number shown before its save: another desk recorded it meanwhile.
    const qint64 mostrado = ProximoValorGeraCodigo(banco);
    grava(teste.outraEstacao(), "GeraCodigo", {{"Codigo", "000043"}});
    // The number shown was 43, which the other station has stored since, so the next free one is
    // recorded and returned. The caller must go on with the returned number, not the one it
    // showed.
    EXPECT_EQ(RegistraGeraCodigo(banco, mostrado), 44);
    EXPECT_EQ(TiraGeraCodigo(banco), 45);
    grava(banco, "GeraCodigo", {{"Codigo", "999999"}});
    // With 999999 stored the counter gives no value, and the list below shows that it neither
    // wraps nor fills the gap after 000001.
    EXPECT_EQ(TiraGeraCodigo(banco), std::nullopt);

    db::Recordset rs = banco.openRecordset("SELECT Codigo FROM GeraCodigo ORDER BY Codigo");
    QStringList gravados;
    for (; !rs.eof(); rs.moveNext()) gravados << rs.field(0).toString();
    EXPECT_EQ(gravados, QStringList({"000001", "000041", "000042", "000043", "000044", "000045", "999999"}));

    // Day, month and number are joined without padding the number: 15, 12 and 7 give 15127. The
    // year is not part of it.
    EXPECT_EQ(DocumentoGerado(QDate(2026, 12, 15), 7), "15127");
    EXPECT_EQ(DocumentoGerado(QDate(2026, 12, 15), 42), "151242");
    EXPECT_EQ(DocumentoGerado(QDate(2026, 12, 16), 43), "161243");
}
