#include "DbFixture.h"

// A field the layout says other entries' writes recompute is told so by a
// table record set over it, in any letter case, once the schema is declared;
// any other field, and a query's, is not.
TEST_F(DbTest, AFieldTheLayoutSaysOtherWritesRecomputeIsToldByItsTable) {
    db::Schema schema = layout();
    schema.table("Conta").text("Codigo", 4).currency("Saldo").recomputedByOtherWrites().text("Titular", 20);
    database.execute("CREATE TABLE Conta (Codigo TEXT, Saldo INTEGER, Titular TEXT)");
    database.execute("INSERT INTO Conta VALUES ('0001', 10, 'Ana')");
    db::declareRecomputedFields(schema);
    const db::Recordset conta = database.openTable("conta");
    EXPECT_TRUE(conta["SALDO"].recomputedByOtherWrites());
    EXPECT_FALSE(conta["Titular"].recomputedByOtherWrites());
    EXPECT_FALSE(database.openTable("Pessoa")["Saldo"].recomputedByOtherWrites()) << "another table's of the name";
    EXPECT_FALSE(database.openRecordset("SELECT Saldo FROM Conta")["Saldo"].recomputedByOtherWrites());
    db::declareRecomputedFields(db::Schema());
    EXPECT_FALSE(conta["Saldo"].recomputedByOtherWrites());
}
