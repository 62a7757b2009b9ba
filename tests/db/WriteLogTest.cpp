#include "DbFixture.h"

#include "platform/db/Transaction.h"

#include <functional>
#include <ostream>

// A row read and marked, then written by this connection, by another or by
// both: the record set tells a row that became what it is through this
// connection's committed writes alone, as far as the fields followed go, from
// one another desk touched.

namespace {

const QStringList Seguidos{"Nome", "Cidade"};

struct Caso {
    const char* nome;
    // The writes after the row was read: this desk's, another's.
    std::function<void(db::Database& aqui, db::Database& outra)> escreve;
    bool soDaqui;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

void alteraNome(db::Database& banco, const char* nome) {
    banco.execute("UPDATE Pessoa SET Nome = ? WHERE Codigo = '0001'", {QString::fromUtf8(nome)});
}

const Caso casos[] = {
    {"this desk's UPDATE", [](db::Database& aqui, db::Database&) { alteraNome(aqui, "Ana Maria"); }, true},
    {"this desk's record set edit",
     [](db::Database& aqui, db::Database&) {
         db::Recordset rs = aqui.openTable("Pessoa");
         rs.setIndex("Pessoa1");
         rs.seek({"0001"});
         rs.edit();
         rs["Cidade"] = "Olinda";
         rs.update();
     },
     true},
    {"two changes of this desk, one after the other",
     [](db::Database& aqui, db::Database&) {
         alteraNome(aqui, "Ana Maria");
         aqui.execute("UPDATE Pessoa SET Cidade = 'Olinda', Nome = 'Ana Paula' WHERE Codigo = '0001'");
     },
     true},
    {"this desk's delete", [](db::Database& aqui, db::Database&) { aqui.execute("DELETE FROM Pessoa"); }, true},
    {"this desk's delete and a row stored anew under the same code",
     [](db::Database& aqui, db::Database&) {
         aqui.execute("DELETE FROM Pessoa");
         aqui.execute("INSERT INTO Pessoa (Codigo, Nome, Cidade) VALUES ('0001', 'Ana', 'Olinda')");
     },
     true},
    {"another desk's change of a field not followed after this desk's",
     [](db::Database& aqui, db::Database& outra) {
         alteraNome(aqui, "Ana Maria");
         outra.execute("UPDATE Pessoa SET Filhos = 3");
     },
     true},
    {"another desk's UPDATE", [](db::Database&, db::Database& outra) { alteraNome(outra, "Ana Maria"); }, false},
    {"another desk's delete", [](db::Database&, db::Database& outra) { outra.execute("DELETE FROM Pessoa"); }, false},
    {"another desk's change after this desk's",
     [](db::Database& aqui, db::Database& outra) {
         alteraNome(aqui, "Ana Maria");
         outra.execute("UPDATE Pessoa SET Cidade = 'Olinda'");
     },
     false},
    {"this desk's change after another's",
     [](db::Database& aqui, db::Database& outra) {
         outra.execute("UPDATE Pessoa SET Cidade = 'Olinda'");
         alteraNome(aqui, "Ana Maria");
     },
     false},
    {"this desk's change rolled back, another's the same",
     [](db::Database& aqui, db::Database& outra) {
         {
             db::Transaction desfeita(aqui);
             alteraNome(aqui, "Ana Maria");
         }
         alteraNome(outra, "Ana Maria");
     },
     false},
    {"this desk's change undone to its savepoint, the transaction committed, another's the same",
     [](db::Database& aqui, db::Database& outra) {
         db::Transaction escrita(aqui);
         aqui.execute("UPDATE Pessoa SET Filhos = 1");
         aqui.beginTrans();
         alteraNome(aqui, "Ana Maria");
         aqui.rollback();
         escrita.commit();
         alteraNome(outra, "Ana Maria");
     },
     false},
    {"this desk's statement that failed halfway, its transaction committed, another's the same",
     [](db::Database& aqui, db::Database& outra) {
         aqui.execute("INSERT INTO Pessoa (Codigo, Nome) VALUES ('0002', 'Bia')");
         db::Transaction escrita(aqui);
         // The first row takes the code, the second cannot: neither is written.
         EXPECT_THROW(aqui.execute("UPDATE Pessoa SET Nome = 'Ana Maria', Codigo = '0009'"), db::Error);
         escrita.commit();
         alteraNome(outra, "Ana Maria");
     },
     false},
};

class CadaEscrita : public DbTest, public ::testing::WithParamInterface<Caso> {};

}  // namespace

TEST_P(CadaEscrita, TellsARowChangedOnlyByThisDesksCommittedWrites) {
    addPessoa("0001", "Ana", "Recife");
    db::Recordset rs = database.openTable("Pessoa");
    rs.setIndex("Pessoa1");
    rs.seek({"0001"});
    const db::RowMark marca = rs.mark();
    const QVariantList mostrados{rs["Nome"].value(), rs["Cidade"].value()};
    db::Database outra = second();

    GetParam().escreve(database, outra);

    rs.seek({"0001"});
    EXPECT_EQ(rs.changedOnlyHere(marca, Seguidos, &mostrados), GetParam().soDaqui);
}

INSTANTIATE_TEST_SUITE_P(WriteLog, CadaEscrita, ::testing::ValuesIn(casos));

// A row sought and not found, then stored: by this desk, or by another.
TEST_F(DbTest, ARowShownAsNotStoredIsStoredHereOnlyByThisDesksOwnInsert) {
    db::Recordset rs = database.openTable("Pessoa");
    rs.setIndex("Pessoa1");
    rs.seek({"0001"});
    const db::RowMark marca = rs.mark();
    addPessoa("0001", "Ana", "Recife");
    rs.seek({"0001"});
    EXPECT_TRUE(rs.changedOnlyHere(marca, Seguidos, nullptr));

    rs.seek({"0002"});
    const db::RowMark outraMarca = rs.mark();
    second().execute("INSERT INTO Pessoa (Codigo, Nome) VALUES ('0002', 'Bia')");
    rs.seek({"0002"});
    EXPECT_FALSE(rs.changedOnlyHere(outraMarca, Seguidos, nullptr));
}

// A query's row names no stored row: nothing written of it is ever this desk's.
TEST_F(DbTest, AQuerysRowIsNeverTakenForOneThisDeskWrote) {
    addPessoa("0001", "Ana", "Recife");
    const db::Recordset consulta = database.openRecordset("SELECT Nome, Cidade FROM Pessoa");
    const db::RowMark marca = consulta.mark();
    const QVariantList mostrados{"Ana", "Recife"};
    alteraNome(database, "Ana Maria");
    db::Recordset rs = database.openTable("Pessoa");
    rs.setIndex("Pessoa1");
    rs.seek({"0001"});
    EXPECT_FALSE(rs.changedOnlyHere(marca, Seguidos, &mostrados));
}

// A row read again inside the write that changed it, as a window shows what
// it stored: that write is no later one, and what this desk writes after it
// follows on from the row as shown.
TEST_F(DbTest, ARowReadInsideTheWriteThatChangedItIsMarkedAfterThatWrite) {
    addPessoa("0001", "Ana", "Recife");
    db::Recordset rs = database.openTable("Pessoa");
    rs.setIndex("Pessoa1");
    db::RowMark marca;
    QVariantList mostrados;
    {
        db::Transaction escrita(database);
        alteraNome(database, "Ana Maria");
        rs.seek({"0001"});
        marca = rs.mark();
        mostrados = {rs["Nome"].value(), rs["Cidade"].value()};
        escrita.commit();
    }
    database.execute("UPDATE Pessoa SET Cidade = 'Olinda'");
    rs.seek({"0001"});
    EXPECT_TRUE(rs.changedOnlyHere(marca, Seguidos, &mostrados));
}

// A job over a whole table writes thousands of rows in one transaction: its
// rows are not kept one by one, so a row read before it is taken as written
// elsewhere, while one read after it is followed as ever.
TEST_F(DbTest, AfterATransactionOfThousandsOfRowsARowReadBeforeItIsTakenAsWrittenElsewhere) {
    addPessoa("0001", "Ana", "Recife");
    db::Recordset rs = database.openTable("Pessoa");
    rs.setIndex("Pessoa1");
    rs.seek({"0001"});
    const db::RowMark antes = rs.mark();
    const QVariantList mostrados{rs["Nome"].value(), rs["Cidade"].value()};
    {
        db::Transaction lote(database);
        alteraNome(database, "Ana Maria");
        for (int i = 2; i <= 2500; ++i)
            database.execute("INSERT INTO Pessoa (Codigo, Nome) VALUES (?, 'Lote')", {QString::number(i)});
        lote.commit();
    }
    rs.seek({"0001"});
    EXPECT_FALSE(rs.changedOnlyHere(antes, Seguidos, &mostrados));

    const db::RowMark depois = rs.mark();
    const QVariantList agora{rs["Nome"].value(), rs["Cidade"].value()};
    database.execute("UPDATE Pessoa SET Cidade = 'Olinda' WHERE Codigo = '0001'");
    rs.seek({"0001"});
    EXPECT_TRUE(rs.changedOnlyHere(depois, Seguidos, &agora));
}
