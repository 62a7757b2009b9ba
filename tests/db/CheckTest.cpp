#include "DbFixture.h"

#include "platform/db/Check.h"
#include "platform/db/TableInfo.h"

#include <QFile>

namespace {

// The layout of a later build: Pessoa with one field and one index more,
// and a table the file has never had.
db::Schema layoutNovo() {
    db::Schema schema;
    schema.table("Pessoa")
        .text("Codigo", 4).text("Nome", 20).text("Cidade", 20)
        .currency("Saldo").date("Nascimento").integer("Filhos").boolean("Ativo").dbl("Peso").memo("Obs")
        .text("Apelido", 15).defaultsTo("-")
        .uniqueIndex("Pessoa1", {"Codigo"})
        .index("Pessoa2", {"Nome"})
        .index("Pessoa3", {"Cidade", "Nome"})
        .index("Pessoa4", {"Apelido"});
    schema.table("Cidade").text("Nome", 30).uniqueIndex("Cidade1", {"Nome"});
    return schema;
}

}  // namespace

// A file of an earlier build gains what a later build declares; its rows,
// and what it has beyond the layout, stay as they were.
TEST_F(DbTest, AnUpgradeAddsWhatTheFileLacksAndKeepsEveryRow) {
    addPessoa("0001", "Ana", "Recife");
    addPessoa("0002", QString::fromUtf8("João"), "Natal");
    database.execute("CREATE TABLE Avulsa (x INTEGER)");

    const db::SchemaGaps gaps = db::schemaGaps(database, layoutNovo());
    EXPECT_EQ(gaps.tables, QStringList{"Cidade"});
    EXPECT_EQ(gaps.fields, QStringList{"Pessoa.Apelido"});
    EXPECT_EQ(gaps.indexes, QStringList{"Pessoa.Pessoa4"});

    const db::SchemaGaps added = db::upgradeSchema(database, layoutNovo());
    EXPECT_EQ(added.tables, gaps.tables);
    EXPECT_TRUE(db::schemaGaps(database, layoutNovo()).isEmpty());
    EXPECT_TRUE(db::upgradeSchema(database, layoutNovo()).isEmpty());  // a second run finds nothing to do

    db::Recordset rs = database.openTable("Pessoa");
    rs.setIndex("Pessoa1");
    rs.seek({"0002"});
    ASSERT_FALSE(rs.noMatch());
    EXPECT_EQ(rs["Nome"].toString(), QString::fromUtf8("João"));
    EXPECT_EQ(rs["Cidade"].toString(), "Natal");
    EXPECT_EQ(rs["Apelido"].toString(), "-");
    EXPECT_EQ(rs.recordCount(), 2);
    rs.setIndex("Pessoa4");
    rs.seek({"-"});
    EXPECT_FALSE(rs.noMatch());
    EXPECT_NE(database.table("Avulsa"), nullptr);
    EXPECT_NE(database.table("Cidade"), nullptr);
    EXPECT_TRUE(db::integrityProblems(database).isEmpty());
}

// An addition that cannot be made leaves the file exactly as it was.
TEST_F(DbTest, AnUpgradeThatCannotFinishChangesNothing) {
    addPessoa("0001", "Ana");
    addPessoa("0002", "ana");  // one name to the program's text comparison
    db::Schema comUnico;
    comUnico.table("Pessoa").text("Codigo", 4).text("Nome", 20).text("Apelido", 15).uniqueIndex("Pessoa5", {"Nome"});
    comUnico.table("Extra").text("Nome", 5);
    EXPECT_EQ(errorOf([&] { db::upgradeSchema(database, comUnico); }), db::ErrDuplicateKey);
    EXPECT_EQ(database.table("Extra"), nullptr);
    EXPECT_EQ(database.table("Pessoa")->column("Apelido"), -1);
    EXPECT_EQ(database.openTable("Pessoa").recordCount(), 2);
}

// The engine's check reads indexes in the program's text order, and finds
// damaged pages.
TEST_F(DbTest, TheIntegrityCheckFindsDamagedPages) {
    for (int i = 0; i < 400; ++i) addPessoa(QString::number(i), QStringLiteral("Nome %1 Ção").arg(i), "Cidade");
    EXPECT_TRUE(db::integrityProblems(database).isEmpty());
    EXPECT_TRUE(db::quickCheckProblems(database).isEmpty());
    database = db::Database();
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_GT(file.size(), 8 * 4096);
        file.seek(3 * 4096);
        file.write(QByteArray(4 * 4096, '\x5a'));
    }
    database = second();
    EXPECT_FALSE(db::integrityProblems(database).isEmpty());
}
