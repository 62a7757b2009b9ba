#include "DbFixture.h"

#include "platform/value/Currency.h"

TEST_F(DbTest, SqlComparesTextWithoutRegardToCaseAndTypedTextNeedsNoEscaping) {
    addPessoa("0001", "São Paulo");
    addPessoa("0002", "O'Brien");
    addPessoa("0003", "100% Algodão");
    auto count = [&](const QString& where, const QVariantList& params) {
        return database.openRecordset("SELECT Codigo FROM Pessoa WHERE " + where, params).recordCount();
    };
    EXPECT_EQ(count("Nome = ?", {"SÃO PAULO"}), 1);
    EXPECT_EQ(count("Nome = ?", {"SAO PAULO"}), 0);
    EXPECT_EQ(count("Nome LIKE ?", {"são p%"}), 1);
    EXPECT_EQ(count("Nome LIKE ?", {"%ALGODÃO"}), 1);
    EXPECT_EQ(count("Nome = ?", {"o'brien"}), 1);
    EXPECT_EQ(count("Nome LIKE ? ESCAPE '\\'", {"100\\%%"}), 1);
    EXPECT_EQ(count("Nome LIKE ? ESCAPE '\\'", {"10\\%%"}), 0);
    EXPECT_EQ(count("UPPER(Nome) = ?", {"SÃO PAULO"}), 1);
}

TEST_F(DbTest, MaxOfATextColumnIgnoresCase) {
    addPessoa("0001", "abc");
    addPessoa("0002", "ABD");
    EXPECT_EQ(database.openRecordset("SELECT MAX(Nome) FROM Pessoa").field(0).toString(), "ABD");
}

TEST_F(DbTest, CCurAndIsNumericReadAmountsKeptAsText) {
    struct Case { QString text; bool numeric; qint64 raw; };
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
    EXPECT_EQ(rs.field(2).toCurrency(), Currency::fromRaw(107500));
    EXPECT_EQ(errorOf([&] { rs.edit(); }), 3251);
    EXPECT_EQ(database.openRecordset("SELECT * FROM Pessoa WHERE Nascimento = ?", {QDate(2020, 1, 31)}).recordCount(), 2);
}
