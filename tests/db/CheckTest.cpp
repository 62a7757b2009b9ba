#include "DbFixture.h"

#include "platform/db/Check.h"
#include "platform/db/TableInfo.h"

#include <QFile>

namespace {

// The layout of a later build: Pessoa with one field and one index more, an
// index over its keys in another order, one unique now, Obs a short text
// instead of a memo; a table the file has never had; a saved query the file
// lacks and one it holds with another statement.
db::Schema layoutNovo() {
    db::Schema schema;
    schema.table("Pessoa")
        .text("Codigo", 4).text("Nome", 20).text("Cidade", 20)
        .currency("Saldo").date("Nascimento").integer("Filhos").boolean("Ativo").dbl("Peso").text("Obs", 40)
        .text("Apelido", 15).defaultsTo("-")
        .uniqueIndex("Pessoa1", {"Codigo"})
        .uniqueIndex("Pessoa2", {"Nome"})
        .index("Pessoa3", {"Nome", "Cidade"})
        .index("Pessoa4", {"Apelido"});
    schema.table("Cidade").text("Nome", 30).uniqueIndex("Cidade1", {"Nome"});
    schema.query("PorCidade", "SELECT Cidade, COUNT(*) AS Pessoas FROM Pessoa GROUP BY Cidade");
    schema.query("Nomes", "SELECT Nome FROM Pessoa");
    return schema;
}

QStringList keys(const db::TableInfo& table, const QString& index) {
    QStringList names;
    for (int column : table.index(index)->columns) names << table.columns[size_t(column)].name;
    return names;
}

}  // namespace

// A file of an earlier build gains what a later build declares and has its
// indexes and saved queries made again as declared; its rows, its fields of
// another type and what it has beyond the layout stay as they were.
TEST_F(DbTest, AnUpgradeBringsWhatTheFileLacksOrHoldsOtherwiseAndKeepsEveryRow) {
    addPessoa("0001", "Ana", "Recife");
    addPessoa("0002", QString::fromUtf8("João"), "Natal");
    database.execute("CREATE TABLE Avulsa (x INTEGER)");
    database.createQuery({"PorCidade", "SELECT Cidade FROM Pessoa"});

    const db::SchemaGaps gaps = db::schemaGaps(database, layoutNovo());
    EXPECT_EQ(gaps.tables, QStringList{"Cidade"});
    EXPECT_EQ(gaps.fields, QStringList{"Pessoa.Apelido"});
    EXPECT_EQ(gaps.indexes, QStringList{"Pessoa.Pessoa4"});
    EXPECT_EQ(gaps.queries, QStringList{"Nomes"});
    EXPECT_EQ(gaps.otherIndexes, (QStringList{"Pessoa.Pessoa2", "Pessoa.Pessoa3"}));
    EXPECT_EQ(gaps.otherQueries, QStringList{"PorCidade"});
    EXPECT_EQ(gaps.otherFields, QStringList{"Pessoa.Obs"});
    EXPECT_EQ(gaps.extraTables, QStringList{"Avulsa"});
    EXPECT_TRUE(gaps.laterObjects.isEmpty());

    EXPECT_EQ(db::upgradeSchema(database, layoutNovo()).otherIndexes, gaps.otherIndexes);
    const db::SchemaGaps after = db::schemaGaps(database, layoutNovo());
    EXPECT_FALSE(after.needsUpgrade());
    EXPECT_EQ(after.otherFields, QStringList{"Pessoa.Obs"});
    EXPECT_FALSE(db::upgradeSchema(database, layoutNovo()).needsUpgrade());  // a second run finds nothing to do

    const db::TableInfo& pessoa = *database.table("Pessoa");
    EXPECT_EQ(keys(pessoa, "Pessoa3"), (QStringList{"Nome", "Cidade"}));
    EXPECT_TRUE(pessoa.index("Pessoa2")->unique);
    EXPECT_EQ(pessoa.columns[size_t(pessoa.column("Obs"))].type, db::FieldType::Memo);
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
    EXPECT_EQ(database.openRecordset("SELECT Pessoas FROM PorCidade WHERE Cidade = 'Natal'")["Pessoas"].toInt(), 1);
    EXPECT_EQ(database.openRecordset("SELECT COUNT(*) FROM Nomes").field(0).toInt(), 2);
    EXPECT_NE(database.table("Avulsa"), nullptr);
    EXPECT_TRUE(db::integrityProblems(database).isEmpty());
}

// Every field an upgrade adds is filled from the rows as the file held them:
// two that each read the other (added by the same upgrade) find it empty,
// and a field the file had, as it was, whichever is filled first.
TEST_F(DbTest, AnUpgradeFillsEachAddedFieldFromTheRowsAsTheFileHeldThem) {
    addPessoa("0001", "Ana", "Recife");
    db::Schema comPreenchidos;
    db::TableDef& pessoa = comPreenchidos.table("Pessoa") = layout().tables().front();
    pessoa.text("Apelido", 20).filledOnUpgradeBy("COALESCE(Rotulo, Nome)");
    pessoa.text("Rotulo", 30).filledOnUpgradeBy("COALESCE(Apelido, 'sem apelido') || ' de ' || Cidade");
    db::upgradeSchema(database, comPreenchidos);
    db::Recordset rs = database.openRecordset("SELECT Apelido, Rotulo FROM Pessoa");
    EXPECT_EQ(rs["Apelido"].toString(), "Ana");
    EXPECT_EQ(rs["Rotulo"].toString(), "sem apelido de Recife");
    // What the fills were worked out into goes with the upgrade.
    EXPECT_TRUE(database.openRecordset("SELECT name FROM sqlite_temp_schema WHERE name LIKE '%Preenchimento%'").eof());
}

// A build must not take a file laid out by a later build for an old one: the
// file names what it was brought to, and this build finds there objects it
// does not declare. A file of a build that kept no such record names nothing.
TEST_F(DbTest, AFileOfALaterLayoutNamesWhatThisBuildDoesNotKnow) {
    database.execute("DROP TABLE _Layout");
    EXPECT_TRUE(db::schemaGaps(database, layoutNovo()).laterObjects.isEmpty());
    db::upgradeSchema(database, layoutNovo());
    EXPECT_TRUE(db::schemaGaps(database, layoutNovo()).laterObjects.isEmpty());
    EXPECT_EQ(db::schemaGaps(database, layout()).laterObjects,
              (QStringList{"Pessoa.Apelido", "Pessoa.Pessoa4", "Cidade", "Cidade.Nome", "Cidade.Cidade1", "PorCidade", "Nomes"}));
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
    EXPECT_TRUE(db::schemaGaps(database, layout()).laterObjects.isEmpty());  // the record too is as it was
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
