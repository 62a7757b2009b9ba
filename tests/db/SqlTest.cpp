/*
 * Runs SQL against the fixture's Pessoa table to pin how text is compared, how CCur and IsNumeric
 * read Brazilian amounts, which kind a query's columns keep and what an error's description says.
 * Amounts are followed along three paths, the field setter, the SQL functions and the value layer,
 * which have to agree. Raw amounts are integers in ten-thousandths, so 1,00 is 10000.
 */
#include "DbFixture.h"

#include "platform/value/BrazilianText.h"
#include "platform/value/Currency.h"

#include <QFile>
#include <functional>

TEST_F(DbTest, SqlComparesTextWithoutRegardToCaseAndTypedTextNeedsNoEscaping) {
    addPessoa("0001", "São Paulo");
    addPessoa("0002", "O'Brien");
    addPessoa("0003", "100% Algodão");
    auto count = [&](const QString& where, const QVariantList& params) {
        return database.openRecordset("SELECT Codigo FROM Pessoa WHERE " + where, params).recordCount();
    };
    EXPECT_EQ(count("Nome = ?", {"SÃO PAULO"}), 1);
    // Only case is folded, not accents: Ã and A stay different letters.
    EXPECT_EQ(count("Nome = ?", {"SAO PAULO"}), 0);
    EXPECT_EQ(count("Nome LIKE ?", {"são p%"}), 1);
    EXPECT_EQ(count("Nome LIKE ?", {"%ALGODÃO"}), 1);
    EXPECT_EQ(count("Nome = ?", {"o'brien"}), 1);
    // The C++ literal reaches SQL as 100\%%: the escaped % is the sign itself, the last one the
    // wildcard. The next pattern asks for 10% at the start, and the stored text has a 0 where that
    // sign should be.
    EXPECT_EQ(count("Nome LIKE ? ESCAPE '\\'", {"100\\%%"}), 1);
    EXPECT_EQ(count("Nome LIKE ? ESCAPE '\\'", {"10\\%%"}), 0);
    EXPECT_EQ(count("UPPER(Nome) = ?", {"SÃO PAULO"}), 1);
}

TEST_F(DbTest, MaxOfATextColumnIgnoresCase) {
    addPessoa("0001", "abc");
    addPessoa("0002", "ABD");
    // By byte value abc would win, since lower-case letters come after capitals; with case ignored
    // the third letter decides, and D is above C.
    EXPECT_EQ(database.openRecordset("SELECT MAX(Nome) FROM Pessoa").field(0).toString(), "ABD");
}

TEST_F(DbTest, CCurAndIsNumericReadAmountsKeptAsText) {
    struct Case { QString text; bool numeric; qint64 raw; };
    // Digits past the fourth decimal are rounded half to even: 0,00005 is half a unit and goes to
    // 0, 0,00015 is one and a half and goes to 2.
    const Case cases[] = {
        {"1.234,56", true, 12345600}, {"-12,5", true, -125000}, {"0,00005", true, 0},
        {"0,00015", true, 2}, {"abc", false, 0}, {"", false, 0},
    };
    for (const auto& c : cases) {
        db::Recordset rs = database.openRecordset("SELECT IsNumeric(?)", {c.text});
        EXPECT_EQ(rs.field(0).toBool(), c.numeric) << c.text.toStdString();
        if (!c.numeric) continue;
        db::Recordset amount = database.openRecordset("SELECT CCur(?)", {c.text});
        EXPECT_EQ(amount.field(0).toCurrency(), Currency::fromRaw(c.raw)) << c.text.toStdString();
    }
    EXPECT_EQ(errorOf([&] { database.openRecordset("SELECT CCur('abc')"); }), db::ErrCriteriaMismatch);
}

// A currency column, and CCur's own result, reach CCur as integers: each is
// read as the amount it holds, not as so many whole reais.
TEST_F(DbTest, CCurOfAnAmountHeldAsCurrencyIsThatAmount) {
    db::Recordset rs = database.openTable("Pessoa");
    rs.addNew();
    rs["Codigo"] = "0001";
    rs["Saldo"] = "1.234,56";
    rs.update();
    const Currency saldo = Currency::parse("1.234,56").value();
    EXPECT_EQ(database.openRecordset("SELECT CCur(Saldo) FROM Pessoa").field(0).toCurrency(), saldo);
    // The doubling is done in SQL, on the sum, and the result still has to read as money:
    // 2.469,12.
    EXPECT_EQ(database.openRecordset("SELECT SUM(CCur(Saldo)) * 2 FROM Pessoa").field(0).toCurrency(), saldo * 2);
    EXPECT_EQ(database.openRecordset("SELECT CCur(CCur('1.234,56'))").field(0).toCurrency(), saldo);
}

// One reading of amount text wherever it is converted: the field setter,
// CCur and IsNumeric agree on what is a number, what it is worth and what
// does not fit.
TEST_F(DbTest, AmountTextReadsTheSameInTheSetterCCurAndIsNumeric) {
    struct Case { QString text; int error; qint64 raw; };
    // An error of 0 means the text is accepted, and raw counts only then. A dot separates
    // thousands and needs three digits after it, so 955.86 is refused rather than read as a
    // decimal. 922337203685478 is well formed but just above the largest amount,
    // 922337203685477,5807.
    const Case cases[] = {
        {"1.234,56", 0, 12345600},
        {"1234,56", 0, 12345600},
        {"1.234.567", 0, 12345670000},
        {" 12 ", 0, 120000},
        {",5", 0, 5000},
        {"999.999.999.999.999", db::ErrNumericOverflow, 0},
        {"922337203685478", db::ErrNumericOverflow, 0},
        {"955.86", db::ErrTypeConversion, 0},
        {"4.9", db::ErrTypeConversion, 0},
        {".5", db::ErrTypeConversion, 0},
        {"1.", db::ErrTypeConversion, 0},
        {"12.3456.789", db::ErrTypeConversion, 0},
        {QString::fromUtf8("٣٤"), db::ErrTypeConversion, 0},
        {QString::fromUtf8("１２"), db::ErrTypeConversion, 0},
        {QString::fromUtf8("\u00a012,5\u00a0"), 0, 125000},
    };
    // One pending new row takes each text in turn and is cancelled at the end, so nothing is
    // stored.
    db::Recordset rs = database.openTable("Pessoa");
    rs.addNew();
    for (const auto& c : cases) {
        const std::string shown = c.text.toStdString();
        const int setter = errorOf([&] { rs["Saldo"] = c.text; });
        EXPECT_EQ(setter, c.error) << shown;
        if (c.error == 0) { EXPECT_EQ(rs["Saldo"].toCurrency(), Currency::fromRaw(c.raw)) << shown; }
        const bool numeric = database.openRecordset("SELECT IsNumeric(?)", {c.text}).field(0).toBool();
        // IsNumeric tells whether the text is a number, not whether it fits: an overflowing amount
        // still answers true.
        EXPECT_EQ(numeric, c.error != db::ErrTypeConversion) << shown;
        qint64 viaSql = 0;
        const int inSql = errorOf([&] { viaSql = database.openRecordset("SELECT CCur(?)", {c.text}).field(0).toCurrency().raw(); });
        // Text that is no number has one error in the setter and another in SQL; an overflow has
        // the same in both.
        EXPECT_EQ(inSql, c.error == db::ErrTypeConversion ? int(db::ErrCriteriaMismatch) : c.error) << shown;
        if (c.error == 0) { EXPECT_EQ(viaSql, c.raw) << shown; }
    }
    rs.cancelUpdate();
    // A number this time, not text: 1e18 in ten-thousandths is 1e22, past the 64-bit limit of
    // about 9.2e18.
    EXPECT_EQ(errorOf([&] { database.openRecordset("SELECT CCur(?)", {1e18}); }), db::ErrNumericOverflow);
}

// What CCur reads from the stored bytes is what the value layer reads from
// the same text, case by case.
TEST_F(DbTest, CCurInSqlAgreesWithTheValueLayer) {
    const QString texts[] = {"0,00005", "0,00015", "-0,00025", "1,5E3", "2,5e-2", "1E", "+7", "-", "1 2",
                             "\t3,25\n", "1,2,3", "00012,3400", "9.999.999,99995", "abc", "", "1e301",
                             "1.234,5678", "-0,0001", "-0", "000.123", "0000000000000000001,5", ",", "-,5", "1.234.",
                             "922.337.203.685.477,5807", "922.337.203.685.477,5808", "-922337203685477,5807",
                             "999999999999999", "1000000000000000", "12,", "+,25", QString::fromUtf8("1.234,5\u00a0")};
    for (const QString& text : texts) {
        // The expectation is computed, not listed: the test holds the two readings together
        // without saying which texts are amounts, so a rule changed on one side alone shows up
        // here.
        const auto expected = Currency::parse(text);
        std::optional<Currency> viaSql;
        const int error = errorOf([&] { viaSql = database.openRecordset("SELECT CCur(?)", {text}).field(0).toCurrency(); });
        EXPECT_EQ(error == 0, expected.has_value()) << text.toStdString();
        if (expected && viaSql) { EXPECT_EQ(*viaSql, *expected) << text.toStdString(); }
        // Compared with br::isNumeric and not with expected, because an amount too large is
        // numeric yet has no Currency.
        EXPECT_EQ(database.openRecordset("SELECT IsNumeric(?)", {text}).field(0).toBool(), br::isNumeric(text))
            << text.toStdString();
    }
}

TEST_F(DbTest, QueryColumnsKeepTheirKindAndSumsOfMoneyStayMoney) {
    for (const auto& [code, saldo] : {std::pair{"0001", "10,50"}, std::pair{"0002", "0,25"}}) {
        db::Recordset rs = database.openTable("Pessoa");
        rs.addNew();
        rs["Codigo"] = code;
        rs["Saldo"] = saldo;
        rs["Nascimento"] = QDate(2020, 1, 31);
        rs.update();
    }
    db::Recordset rs = database.openRecordset("SELECT Saldo, Nascimento, SUM(Saldo) OVER () FROM Pessoa ORDER BY Codigo");
    EXPECT_EQ(rs.field(0).toCurrency(), Currency::fromRaw(105000));
    EXPECT_EQ(rs.field(1).toDate(), QDate(2020, 1, 31));
    // The window sum covers both rows and stands on each of them: 10,50 + 0,25 = 10,75.
    EXPECT_EQ(rs.field(2).toCurrency(), Currency::fromRaw(107500));
    EXPECT_EQ(errorOf([&] { rs.edit(); }), 3251);
    EXPECT_EQ(database.openRecordset("SELECT * FROM Pessoa WHERE Nascimento = ?", {QDate(2020, 1, 31)}).recordCount(), 2);
}

// What a person reads of a failure is the Portuguese description alone; the
// engine's own English stays on the error, for whoever diagnoses it.
TEST_F(DbTest, TheEngineTextStaysOutOfTheDescription) {
    database.execute("INSERT INTO Pessoa (Codigo, Nome) VALUES ('0001', 'Ana')");
    const std::pair<const char*, std::function<void()>> casos[] = {
        {"duplicate key", [&] { database.execute("INSERT INTO Pessoa (Codigo, Nome) VALUES ('0001', 'Bia')"); }},
        {"missing table", [&] { database.execute("DELETE FROM Ninguem"); }},
        {"missing column", [&] { database.execute("UPDATE Pessoa SET Apelido = 'x'"); }},
        {"bad statement", [&] { database.execute("SELEC 1"); }},
        {"file that is no database", [&] {
             QFile lixo(dir.filePath("lixo.db"));
             ASSERT_TRUE(lixo.open(QIODevice::WriteOnly));
             lixo.write(QByteArray(4096, 'x'));
             // Closing writes the buffered bytes out, so open finds 4096 bytes that are no
             // database rather than an empty file.
             lixo.close();
             db::Database::open(lixo.fileName());
         }},
    };
    for (const auto& [caso, falha] : casos) {
        SCOPED_TRACE(caso);
        try {
            falha();
            ADD_FAILURE() << "no error";
        } catch (const db::Error& erro) {
            // An empty engine text counts as contained in any string, so the next check would fail
            // for a misleading reason; this one catches that case first.
            EXPECT_FALSE(erro.engineText().isEmpty());
            EXPECT_FALSE(erro.description().contains(erro.engineText())) << erro.description().toStdString();
            for (const char* ingles : {"constraint", "no such", "syntax", "near", "file is not"})
                EXPECT_FALSE(erro.description().contains(ingles, Qt::CaseInsensitive)) << erro.description().toStdString();
        }
    }
}
