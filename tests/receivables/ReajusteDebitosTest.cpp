/*
 * Runs ReajustarDebitos on a test database and checks its two results: the interest in Juros of a
 * customer's open overdue notes, and a single LancCliente row with Historico 071 holding their
 * sum. Interest is open amount x days x rate / 30 / 100, rounded to the cent. The fixture helpers
 * seed notes by days overdue and read results back as text: juros gives an amount or Null,
 * lancamentos gives code|amount for a row. The later tests cover replacing the old row, a code
 * clash, a zero or missing rate, and rollback.
 */
#include "CarteiraDeTeste.h"

#include "OutraMesa.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ScriptedDesktop.h"
#include "receivables/ReajusteDebitos.h"

namespace {

class ReajusteDebitos : public CarteiraDeTeste {};

TEST_F(ReajusteDebitos, InterestOfEachOverdueOpenNoteAndOneRowWithTheTotal) {
    struct Caso {
        const char* codigo;
        int dias;
        const char* valor;
        QVariant pago;
        QVariant juros;  // stored before
        const char* baixado;
        const char* esperado;
    };
    // The ledger total is the sum of the four reckoned notes: 24,00 + 0,20 - 1,00 + 0,01 = 23,21.
    // The 9,99 and 7,00 already stored on untouched notes stay out of it.
    const Caso casos[] = {
        {"000001", 45, "1.000,00", "200,00", QVariant(), "N", "24,00"},  // 800 x 45 x 2/30 / 100
        {"000002", 1, "300,00", QVariant(), QVariant(), "N", "0,20"},    // one day, ValorPago Null: all of it
        {"000003", 0, "500,00", QVariant(), "9,99", "N", "9,99"},        // due today: untouched, not counted
        {"000004", -10, "500,00", QVariant(), QVariant(), "N", "Null"},  // not yet due
        {"000005", 30, "500,00", "500,00", "7,00", "S", "7,00"},         // settled: untouched
        {"000006", 30, "100,00", "150,00", QVariant(), "N", "-1,00"},    // overpaid: negative interest
        {"000007", 3, "2,50", QVariant(), QVariant(), "N", "0,01"},       // 0,005: half a cent goes up
    };
    for (const Caso& c : casos) nota(c.codigo, c.dias, c.valor, c.pago, c.juros, Cliente, c.baixado);
    nota("000008", 30, "100,00", QVariant(), QVariant(), "0002");  // another customer's note

    ui::ScriptedDesktop mesa;
    EXPECT_TRUE(::ReajustarDebitos(banco(), Cliente));
    EXPECT_TRUE(mesa.messages().empty());
    for (const Caso& c : casos) EXPECT_EQ(juros(c.codigo), c.esperado) << c.codigo;
    EXPECT_EQ(juros("000008"), "Null");
    EXPECT_EQ(lancamentos("071"), QStringList{"500001|23,21"});

    db::Recordset linha = banco().openRecordset("SELECT * FROM LancCliente WHERE Historico = '071'");
    EXPECT_EQ(linha["Cliente"].toString(), "0001");
    EXPECT_EQ(linha["DescCliente"].toString(), "Transportes Lima");
    EXPECT_EQ(linha["Cidade"].toString(), "Curitiba");
    EXPECT_EQ(linha["DescHistorico"].toString(), "Reajuste de Débitos Vencidos");
    EXPECT_EQ(linha["Processamento"].toDate(), Hoje);
    EXPECT_TRUE(linha["Responsavel"].isNull());
    EXPECT_TRUE(linha["Observacoes"].isNull());
    EXPECT_TRUE(linha["Codigo"].isNull());
}

// Interest lands on the cent, halves away from zero, whichever side of zero
// the open amount is and however the double would have stored the half.
TEST_F(ReajusteDebitos, HalfACentOfInterestGoesAwayFromZero) {
    const struct {
        double taxa;
        int dias;
        const char* valor;
        QVariant pago;
        const char* esperado;
    } casos[] = {
        {2, 3, "2,50", QVariant(), "0,01"},           // 0,005
        {2, 3, "2,49", QVariant(), "0,00"},           // 0,00498
        {2, 3, "100,00", "102,50", "-0,01"},          // overpaid: -0,005
        {2, 3, "1.237,50", QVariant(), "2,48"},       // 2,475, below it as a double
        {2, 1, "7,50", QVariant(), "0,01"},           // one day
        {1.5, 1, "10,00", QVariant(), "0,01"},        // a rate with a fraction
        {2, 45, "1.234.567,89", QVariant(), "37.037,04"},  // large amounts keep the cents
        {9.53, 200, "628.012,50", QVariant(), "398.997,28"},  // 398.997,275, a half no double holds
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.valor) + " over " + std::to_string(c.dias) + " days");
        // Notes of earlier cases would otherwise join the total. The ledger row needs no clearing,
        // since a run replaces the customer's old one.
        banco().execute("DELETE FROM Nota");
        taxa(c.taxa);
        nota("000001", c.dias, c.valor, c.pago);
        ASSERT_TRUE(::ReajustarDebitos(banco(), Cliente));
        EXPECT_EQ(juros("000001"), c.esperado);
        // section drops the ledger code and keeps the amount; with a single note the total must
        // equal that note's interest.
        EXPECT_EQ(lancamentos("071").value(0).section(u'|', 1), c.esperado);
    }
}

TEST_F(ReajusteDebitos, TheOldRowsGiveWayToOneNewRowEachRun) {
    nota("000001", 45, "1.000,00", "200,00");
    // Amounts are stored in ten-thousandths: 50000 reads back as 5,00. The new row takes the code
    // after the highest one stored, 500003, which is another customer's. The second run gets
    // 500004 again, since its own earlier row is gone by the time the code is chosen.
    banco().execute("INSERT INTO LancCliente (Codigo2, Cliente, Historico, Valor) VALUES "
                    "('500001', '0001', '071', 30000), ('500002', '0001', '071', 40000), ('500003', '0002', '071', 50000)");
    EXPECT_TRUE(::ReajustarDebitos(banco(), Cliente));
    EXPECT_EQ(lancamentos("071"), QStringList{"500004|24,00"});
    EXPECT_TRUE(::ReajustarDebitos(banco(), Cliente));
    EXPECT_EQ(lancamentos("071"), QStringList{"500004|24,00"}) << "a second run: one row, the same amount";
    EXPECT_EQ(juros("000001"), "24,00");
    EXPECT_EQ(lancamentos("071", "0002"), QStringList{"500003|5,00"}) << "other customers keep theirs";
}

TEST_F(ReajusteDebitos, ALedgerCodeAnotherDeskIsStoringGivesWayToTheNext) {
    nota("000001", 45, "1.000,00", "200,00");
    // The other desk takes 500001, the code an empty ledger would give, so this run must store its
    // row under 500002 and leave the other desk's row as it is.
    enquantoOutraMesaEscreve(
        teste,
        [](const db::Database& outra) {
            outra.execute("INSERT INTO LancCliente (Codigo2, Cliente, Historico, Valor) VALUES ('500001', '0002', '002', 10000)");
        },
        [&] { EXPECT_TRUE(::ReajustarDebitos(banco(), Cliente)); });
    EXPECT_EQ(lancamentos("071"), QStringList{"500002|24,00"});
    EXPECT_EQ(lancamentos("002", "0002"), QStringList{"500001|1,00"});
}

TEST_F(ReajusteDebitos, NothingOverdueRemovesTheRowAndWritesNone) {
    // A note due today is not overdue and the other one is settled, so nothing is reckoned. The
    // old row still has to go, and the call returns true.
    nota("000001", 0, "100,00");
    nota("000002", 20, "100,00", "100,00", QVariant(), Cliente, "S");
    banco().execute("INSERT INTO LancCliente (Codigo2, Cliente, Historico, Valor) VALUES ('500001', '0001', '071', 30000)");
    EXPECT_TRUE(::ReajustarDebitos(banco(), Cliente));
    EXPECT_TRUE(lancamentos("071").isEmpty());
}

// Zero is a valid rate: the stored 5,00 becomes 0,00 and a row is written, unlike the Null rate in
// the next test.
TEST_F(ReajusteDebitos, RateZeroStillWritesTheRow) {
    taxa(0);
    nota("000001", 40, "100,00", QVariant(), "5,00");
    EXPECT_TRUE(::ReajustarDebitos(banco(), Cliente));
    EXPECT_EQ(juros("000001"), "0,00");
    EXPECT_EQ(lancamentos("071"), QStringList{"500001|0,00"});
}

// With no rate in the settings no interest is reckoned: the notes carry none
// and no row is written, not a row of 0,00.
TEST_F(ReajusteDebitos, NoRateWritesNoRow) {
    taxa(QVariant());
    nota("000001", 40, "100,00", QVariant(), "5,00");
    banco().execute("INSERT INTO LancCliente (Codigo2, Cliente, Historico, Valor) VALUES ('500001', '0001', '071', 30000)");
    EXPECT_TRUE(::ReajustarDebitos(banco(), Cliente));
    EXPECT_EQ(juros("000001"), "Null");
    EXPECT_TRUE(lancamentos("071").isEmpty());
}

TEST_F(ReajusteDebitos, AFailureIsToldAndChangesNothing) {
    nota("000001", 45, "1.000,00", "200,00", "1,00");
    banco().execute("INSERT INTO LancCliente (Codigo2, Cliente, Historico, Valor) VALUES ('500001', '0001', '071', 30000)");
    // Created after the seed row, which the trigger would reject too. It aborts the insert of the
    // new ledger row, so the 3,00 row and the 1,00 interest must read as they did before the call.
    // The trigger's own text must not reach the user.
    banco().execute("CREATE TRIGGER falha BEFORE INSERT ON LancCliente BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    ui::ScriptedDesktop mesa;
    EXPECT_FALSE(::ReajustarDebitos(banco(), Cliente));
    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(mesa.messages()[0].style, 48);
    EXPECT_TRUE(mesa.messages()[0].text.startsWith(
        "Atenção!!!\r\rOcorreu um erro no reajuste débitos do cliente e não foi possível completá-lo.\r\r'"));
    EXPECT_TRUE(mesa.messages()[0].text.contains("Erro no banco de dados."));
    EXPECT_FALSE(mesa.messages()[0].text.contains("disco cheio"));
    EXPECT_EQ(lancamentos("071"), QStringList{"500001|3,00"});
    EXPECT_EQ(juros("000001"), "1,00");
    EXPECT_EQ(banco().transactionDepth(), 0);
}

TEST_F(ReajusteDebitos, TheCustomerCodeIsAValueNeverStatementText) {
    nota("000001", 45, "1.000,00");
    // Pasted into the SQL text, this code would make the condition true for every note. Bound as a
    // value it matches no customer, so nothing changes and the call still returns true.
    EXPECT_TRUE(::ReajustarDebitos(banco(), "0001' OR '1'='1"));
    EXPECT_EQ(juros("000001"), "Null");
    EXPECT_TRUE(lancamentos("071").isEmpty());
}

}  // namespace
