/*
 * Checks that a query declared in a schema is stored along with its tables and can be read by name
 * like one of them: the helper writes both into a new file, and the test counts rows through the
 * query from two connections.
 */
#include "DbFixture.h"

#include "platform/db/TableInfo.h"

namespace {

// A new file with one table and one saved query over it.
db::Database comConsulta(const QString& caminho) {
    db::Schema schema;
    schema.table("Conta").text("Codigo", 4).text("Pai", 4).longInt("Nivel").uniqueIndex("Conta1", {"Codigo"});
    // COALESCE puts rows with a null Pai and rows with an empty one in the same group.
    schema.query("Familias", "SELECT Nivel, COUNT(*) AS Filhos FROM Conta GROUP BY COALESCE(Pai, ''), Nivel");
    db::OpenOptions options;
    options.create = true;
    db::Database banco = db::Database::open(caminho, options);
    schema.create(banco);
    EXPECT_NE(schema.findQuery("FAMILIAS"), nullptr);
    EXPECT_EQ(schema.findQuery("Conta"), nullptr);
    return banco;
}

}  // namespace

TEST(SavedQuery, IsCreatedWithTheTablesAndReadByNameSeeingEveryWriteSinceFromAnyDesk) {
    QTemporaryDir pasta;
    db::Database banco = comConsulta(pasta.filePath("consulta.db"));
    for (const auto& [codigo, pai, nivel] : {std::tuple{"0001", "", 1}, {"0002", "", 1}, {"0003", "0001", 2}})
        banco.execute("INSERT INTO Conta (Codigo, Pai, Nivel) VALUES (?, ?, ?)", {codigo, pai, nivel});
    db::Recordset maior = banco.openRecordset("SELECT MAX(Filhos) AS MaxFilhos FROM familias WHERE Nivel = ?", {1});
    EXPECT_EQ(maior["MaxFilhos"].toLongLong(), 2);

    db::Database outra = db::Database::open(pasta.filePath("consulta.db"));
    outra.execute("INSERT INTO Conta (Codigo, Pai, Nivel) VALUES ('0004', '0001', 2)");
    // Rows 0003 and 0004 share Pai 0001 at level 2, the second written by the other connection.
    EXPECT_EQ(banco.openRecordset("SELECT Filhos FROM Familias WHERE Nivel = 2")["Filhos"].toLongLong(), 2);
    ASSERT_NE(banco.table("FAMILIAS"), nullptr);
    // Columns count from zero in SELECT order: Nivel is 0, Filhos 1.
    EXPECT_EQ(banco.table("Familias")->column("filhos"), 1);
}
