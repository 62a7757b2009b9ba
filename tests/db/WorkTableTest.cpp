/*
 * Checks work tables, which belong to a connection and not to the database file. SetUp declares
 * them for connections opened afterwards, so the tests fill and seek them through ones from
 * second() rather than the fixture's own. Each connection has its own rows, and the schema upgrade
 * passes over these tables.
 */
#include "DbFixture.h"

#include "platform/db/Check.h"

namespace {

// A schema with one file table and one work table, as the program declares them.
db::Schema schemaComEscolha() {
    db::Schema schema;
    schema.table("Lugar").text("Codigo", 4).uniqueIndex("Lugar1", {"Codigo"});
    schema.workTable("Escolha").text("Codigo", 4).text("Valor", 20).uniqueIndex("Escolha1", {"Codigo"});
    return schema;
}

class WorkTableTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db::declareWorkTables(schemaComEscolha());
    }
    // The declaration is not tied to a connection, so an empty schema replaces it before the next
    // test opens any.
    void TearDown() override { db::declareWorkTables(db::Schema()); }

    static void escolhe(const db::Database& banco, const QString& codigo) {
        db::Recordset rs = banco.openTable("Escolha");
        rs.addNew();
        rs["Codigo"] = codigo;
        rs.update();
    }
    static int escolhas(const db::Database& banco) {
        return banco.openRecordset("SELECT COUNT(*) AS N FROM Escolha")["N"].toInt();
    }
};

TEST_F(WorkTableTest, EachConnectionKeepsItsOwnRowsAndIndexes) {
    const db::Database mesa1 = second();
    const db::Database mesa2 = second();
    escolhe(mesa1, "0001");
    escolhe(mesa1, "0002");
    escolhe(mesa2, "0007");

    EXPECT_EQ(escolhas(mesa1), 2);
    EXPECT_EQ(escolhas(mesa2), 1);
    // Emptying one desk's choice leaves the other's.
    mesa2.execute("DELETE FROM Escolha");
    EXPECT_EQ(escolhas(mesa1), 2);

    db::Recordset rs = mesa1.openTable("escolha");
    rs.setIndex("Escolha1");
    rs.seek({"0002"});
    EXPECT_FALSE(rs.noMatch());
    // The unique index holds in a work table too: mesa1 already has 0001.
    EXPECT_EQ(errorOf([&] { escolhe(mesa1, "0001"); }), db::ErrDuplicateKey);
}

TEST_F(WorkTableTest, TheFileNeverHoldsThemAndNeedsNone) {
    const db::Schema schema = schemaComEscolha();
    const db::Database nova = second();
    // The fixture's connection opened before the declaration: it has no work table.
    EXPECT_EQ(database.table("Escolha"), nullptr);
    EXPECT_NE(nova.table("Escolha"), nullptr);
    // Only Lugar is missing from the fixture's file; Escolha is declared in the same schema yet is
    // no gap.
    EXPECT_EQ(db::schemaGaps(nova, schema).tables, QStringList({"Lugar"}));
    db::upgradeSchema(nova, schema);
    EXPECT_FALSE(db::schemaGaps(nova, schema).needsUpgrade());
    // sqlite_schema lists what the database file itself holds, so a temporary table does not show
    // there.
    EXPECT_TRUE(nova.openRecordset("SELECT name FROM sqlite_schema WHERE name = 'Escolha'").eof());
    EXPECT_NE(schema.find("ESCOLHA"), nullptr);
}

}  // namespace
