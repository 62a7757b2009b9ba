#include "DbFixture.h"

#include "platform/db/Connection.h"
#include "platform/db/FirstRow.h"
#include "platform/db/OneWait.h"
#include "platform/db/TableRows.h"
#include "platform/value/Currency.h"

#include <QDate>
#include <cmath>

#include <cstring>

namespace {

QStringList walk(db::Recordset& rs, bool backwards = false) {
    QStringList codes;
    if (rs.bof() && rs.eof()) return codes;
    backwards ? rs.moveLast() : rs.moveFirst();
    while (!(backwards ? rs.bof() : rs.eof())) {
        codes << rs["Codigo"].toString();
        backwards ? rs.movePrevious() : rs.moveNext();
    }
    return codes;
}

}  // namespace

TEST_F(DbTest, SeekComparesTextWithoutRegardToCaseButKeepsAccents) {
    addPessoa("0001", "São Paulo");
    addPessoa("0002", "Sao Paulo");
    db::Recordset rs = database.openTable("pessoa");
    rs.setIndex("PESSOA2");
    struct Case { QString typed; bool found; QString code; };
    const Case cases[] = {
        {"SÃO PAULO", true, "0001"}, {"são paulo", true, "0001"}, {"SAO PAULO", true, "0002"},
        {"São", false, ""}, {"São Paulo ", false, ""},
    };
    for (const auto& c : cases) {
        rs.seek({c.typed});
        EXPECT_EQ(!rs.noMatch(), c.found) << c.typed.toStdString();
        if (c.found) { EXPECT_EQ(rs["codigo"].toString(), c.code); }
    }
}

TEST_F(DbTest, SeekOnSeveralFieldsAndOnTheLeadingOnes) {
    addPessoa("0001", "Ana", "Recife");
    addPessoa("0002", "Bia", "Natal");
    addPessoa("0003", "Ana", "Natal");
    db::Recordset rs = database.openTable("Pessoa");
    rs.setIndex("Pessoa3");
    rs.seek({"natal", "ANA"});
    ASSERT_FALSE(rs.noMatch());
    EXPECT_EQ(rs["Codigo"].toString(), "0003");
    rs.seek({"Natal"});  // the first of the city in index order
    EXPECT_EQ(rs["Codigo"].toString(), "0003");
    rs.seek({"Natal", "Caio"});
    EXPECT_TRUE(rs.noMatch());
    EXPECT_EQ(errorOf([&] { rs["Codigo"].toString(); }), db::ErrNoCurrentRecord);
}

TEST_F(DbTest, MovesFollowTheIndexWithNullsFirstAndTiesInOrderOfEntry) {
    addPessoa("0001", "carla");
    addPessoa("0002", QVariant());
    addPessoa("0003", "Bruno");
    addPessoa("0004", "CARLA");
    addPessoa("0005", "");
    addPessoa("0006", QVariant());
    db::Recordset rs = database.openTable("Pessoa");
    rs.setIndex("Pessoa2");
    const QStringList forward{"0002", "0006", "0005", "0003", "0001", "0004"};
    EXPECT_EQ(walk(rs), forward);
    QStringList backward = forward;
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(walk(rs, true), backward);
    // From a null key, forward and back again.
    rs.setIndex("Pessoa1");
    rs.seek({"0006"});
    rs.setIndex("Pessoa2");
    rs.moveFirst();
    rs.moveNext();
    EXPECT_EQ(rs["Codigo"].toString(), "0006");
    rs.moveNext();
    EXPECT_EQ(rs["Codigo"].toString(), "0005");
    rs.movePrevious();
    rs.movePrevious();
    EXPECT_EQ(rs["Codigo"].toString(), "0002");
}

// A table's rows read at once come in the order a walk on the index gives,
// nulls first and ties in order of entry, with the fields asked for.
TEST_F(DbTest, TableRowsReadAtOnceKeepTheIndexOrder) {
    addPessoa("0001", "carla", "Recife");
    addPessoa("0002", QVariant());
    addPessoa("0003", "Bruno", "");
    addPessoa("0004", "CARLA");
    addPessoa("0005", "", QStringLiteral("Goiânia"));
    addPessoa("0006", QVariant());
    db::Recordset tabela = database.openTable("Pessoa");
    tabela.setIndex("Pessoa2");
    const QStringList ordem = walk(tabela);
    db::Recordset linhas = db::openTableRows(database, "Pessoa", "Pessoa2");
    EXPECT_EQ(walk(linhas), ordem);
    EXPECT_EQ(walk(linhas, true).size(), ordem.size());
    db::Recordset semIndice = db::openTableRows(database, "pessoa");
    EXPECT_EQ(walk(semIndice), (QStringList{"0001", "0002", "0003", "0004", "0005", "0006"}));

    db::Recordset campos = db::openTableRows(database, "Pessoa", "Pessoa3", {"cidade", "CODIGO"});
    EXPECT_EQ(campos.fieldCount(), 2);
    EXPECT_EQ(errorOf([&] { campos["Nome"].toString(); }), db::ErrItemNotFound);
    EXPECT_EQ(walk(campos), (QStringList{"0002", "0006", "0004", "0003", "0005", "0001"}));
    const QVariantList cidades{QVariant(), QVariant(), QVariant(), "", QStringLiteral("Goiânia"), "Recife"};
    campos.moveFirst();
    for (const QVariant& cidade : cidades) {
        EXPECT_EQ(campos["Cidade"].value(), cidade);
        campos.moveNext();
    }

    EXPECT_EQ(errorOf([&] { db::openTableRows(database, "Nada"); }), db::ErrObjectNotFound);
    EXPECT_EQ(errorOf([&] { db::openTableRows(database, "Pessoa", "Pessoa9"); }), db::ErrNotAnIndex);
    EXPECT_EQ(errorOf([&] { db::openTableRows(database, "Pessoa", {}, {"Codigo", "Nada"}); }), db::ErrItemNotFound);
}

TEST_F(DbTest, WalksPastTheRowsReadAheadAndThroughTheEnds) {
    database.beginTrans();
    for (int i = 200; i >= 1; --i) addPessoa(QString::number(i).rightJustified(4, '0'), QString("Nome %1").arg(i));
    database.commitTrans();
    db::Recordset rs = database.openTable("Pessoa");
    rs.setIndex("Pessoa1");
    const QStringList codes = walk(rs);
    ASSERT_EQ(codes.size(), 200);
    EXPECT_EQ(codes.first(), "0001");
    EXPECT_EQ(codes.last(), "0200");
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(errorOf([&] { rs.moveNext(); }), db::ErrNoCurrentRecord);
    rs.movePrevious();  // from past the end back onto the last row
    EXPECT_EQ(rs["Codigo"].toString(), "0200");
    EXPECT_EQ(walk(rs, true).size(), 200);
    EXPECT_EQ(rs.recordCount(), 200);
}

TEST_F(DbTest, AnEmptyTableIsAtBothEnds) {
    db::Recordset rs = database.openTable("Pessoa");
    rs.setIndex("Pessoa1");
    EXPECT_TRUE(rs.bof());
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(errorOf([&] { rs.moveFirst(); }), db::ErrNoCurrentRecord);
}

// A walk that starts with moveFirstIfAny meets an empty table or query as
// no rows, and finds the first row another desk wrote since the set opened.
TEST_F(DbTest, AWalkFromTheFirstRowIfAnyTakesAnEmptySetQuietly) {
    db::Recordset tabela = database.openTable("Pessoa");
    tabela.setIndex("Pessoa2");
    db::Recordset consulta = database.openRecordset("SELECT Codigo FROM Pessoa");
    for (db::Recordset* rs : {&tabela, &consulta}) {
        EXPECT_FALSE(db::moveFirstIfAny(*rs));
        EXPECT_TRUE(rs->bof());
        EXPECT_TRUE(rs->eof());
    }
    db::Database other = second();
    db::Recordset theirs = other.openTable("Pessoa");
    theirs.addNew();
    theirs["Codigo"] = "0009";
    theirs["Nome"] = "Zeca";
    theirs.update();
    addPessoa("0001", "Ana");
    ASSERT_TRUE(db::moveFirstIfAny(tabela));
    EXPECT_EQ(tabela["Codigo"].toString(), "0001");
    EXPECT_EQ(walk(tabela), QStringList({"0001", "0009"}));
    db::Recordset consultaCheia = database.openRecordset("SELECT Codigo FROM Pessoa");
    EXPECT_TRUE(db::moveFirstIfAny(consultaCheia));
}

TEST_F(DbTest, NullAndEmptyTextStayApart) {
    addPessoa("0001", "");
    addPessoa("0002", QVariant());
    db::Recordset rs = database.openTable("Pessoa");
    rs.setIndex("Pessoa1");
    rs.seek({"0001"});
    EXPECT_FALSE(rs["Nome"].isNull());
    EXPECT_EQ(rs["Nome"].value(), QVariant(QString("")));
    rs.seek({"0002"});
    EXPECT_TRUE(rs["Nome"].isNull());
    EXPECT_EQ(rs["Nome"].toString(), "");

    // An amount box that holds no number leaves its field Null.
    rs.edit();
    rs["Saldo"] = Currency::parse("1.234,56");
    rs["Peso"] = Currency::parse("abc");
    rs.update();
    rs.seek({"0002"});
    EXPECT_EQ(rs["Saldo"].toCurrency(), Currency::fromRaw(12345600));
    EXPECT_TRUE(rs["Peso"].isNull());
    // A sum never added to reads as nothing.
    EXPECT_EQ(rs["Peso"].toCurrency(), Currency());
}

TEST_F(DbTest, AssignedValuesTakeTheColumnsKindAsTheOfficeWritesThem) {
    db::Recordset rs = database.openTable("Pessoa");
    rs.addNew();
    rs["Codigo"] = 7;
    rs["Nome"] = 1234.5;
    rs["Saldo"] = "1.234,56";
    rs["Nascimento"] = "05/03/09";
    rs["Filhos"] = 0;  // a literal zero is the number, not a null text
    EXPECT_EQ(rs["Filhos"].value(), QVariant(0));
    rs["Filhos"] = "2,5";
    rs["Ativo"] = -1;
    rs["Peso"] = "72,25";
    rs.update();
    rs.setIndex("Pessoa1");
    rs.seek({"7"});
    ASSERT_FALSE(rs.noMatch());
    EXPECT_EQ(rs["Nome"].toString(), "1234,5");
    EXPECT_EQ(rs["Saldo"].toCurrency(), Currency::fromRaw(12345600));
    EXPECT_EQ(rs["Nascimento"].toDate(), QDate(2009, 3, 5));
    EXPECT_EQ(rs["Filhos"].toInt(), 2);  // halves to even
    EXPECT_TRUE(rs["Ativo"].toBool());
    EXPECT_DOUBLE_EQ(rs["Peso"].toDouble(), 72.25);

    struct Bad { const char* field; QVariant value; int error; };
    const Bad bad[] = {
        {"Saldo", "abc", db::ErrTypeConversion}, {"Saldo", "", db::ErrTypeConversion},
        {"Nascimento", "31/02/2009", db::ErrTypeConversion}, {"Filhos", 40000, db::ErrNumericOverflow},
        {"Codigo", "12345", db::ErrFieldTooSmall}, {"Nada", 1, db::ErrItemNotFound},
        {"Nascimento", "17/11/202", db::ErrTypeConversion},
        // A failed computation has no stored form in any column.
        {"Filhos", std::nan(""), db::ErrTypeConversion}, {"Filhos", HUGE_VAL, db::ErrNumericOverflow},
        {"Nome", std::nan(""), db::ErrTypeConversion}, {"Nome", -HUGE_VAL, db::ErrNumericOverflow},
        {"Peso", HUGE_VAL, db::ErrNumericOverflow}, {"Saldo", std::nan(""), db::ErrTypeConversion},
    };
    rs.edit();
    for (const auto& b : bad) EXPECT_EQ(errorOf([&] { rs[b.field] = b.value; }), b.error) << b.field;
    rs.cancelUpdate();
}

TEST_F(DbTest, EditUpdateDeleteAndTheirMisuse) {
    addPessoa("0001", "Ana");
    db::Recordset rs = database.openTable("Pessoa");
    rs.setIndex("Pessoa1");
    rs.seek({"0001"});
    EXPECT_EQ(errorOf([&] { rs["Nome"] = "x"; }), db::ErrUpdateWithoutEdit);
    EXPECT_EQ(errorOf([&] { rs.update(); }), db::ErrUpdateWithoutEdit);
    rs.edit();
    rs["Nome"] = "Ana Maria";
    EXPECT_EQ(rs["Nome"].toString(), "Ana Maria");
    rs.cancelUpdate();
    EXPECT_EQ(rs["Nome"].toString(), "Ana");
    rs.edit();
    rs["Nome"] = "Ana Maria";
    rs.update();
    EXPECT_EQ(rs["Nome"].toString(), "Ana Maria");
    rs.remove();
    EXPECT_EQ(errorOf([&] { rs["Nome"].toString(); }), db::ErrRecordDeleted);
    EXPECT_EQ(rs.recordCount(), 0);
}

TEST_F(DbTest, AUniqueIndexRefusesADuplicateAndKeepsWhatWasTyped) {
    addPessoa("0001", "Ana");
    db::Recordset rs = database.openTable("Pessoa");
    rs.addNew();
    rs["Codigo"] = "0001";
    EXPECT_EQ(errorOf([&] { rs.update(); }), db::ErrDuplicateKey);
    EXPECT_EQ(rs.editMode(), db::EditMode::AddNew);
    rs["Codigo"] = "0002";
    rs.update();
    EXPECT_EQ(rs.recordCount(), 2);
}

TEST_F(DbTest, MissingTablesIndexesAndFieldsRaiseTheirNumbers) {
    EXPECT_EQ(errorOf([&] { database.openTable("Nada"); }), db::ErrObjectNotFound);
    EXPECT_EQ(errorOf([&] { database.openRecordset("SELECT * FROM Nada"); }), db::ErrObjectNotFound);
    db::Recordset rs = database.openTable("Pessoa");
    EXPECT_EQ(errorOf([&] { rs.setIndex("Pessoa9"); }), db::ErrNotAnIndex);
    EXPECT_EQ(errorOf([&] { rs.field("Nada"); }), db::ErrItemNotFound);
}

TEST_F(DbTest, ATransactionCoversRecordSetAndSqlWritesAlike) {
    addPessoa("0001", "Ana");
    for (bool commit : {false, true}) {
        database.beginTrans();
        db::Recordset rs = database.openTable("Pessoa");
        rs.addNew();
        rs["Codigo"] = "0002";
        rs.update();
        database.execute("UPDATE Pessoa SET Nome = ? WHERE Codigo = ?", {"Ana Rosa", "0001"});
        database.beginTrans();  // a nested one rolled back alone
        database.execute("DELETE FROM Pessoa");
        database.rollback();
        commit ? database.commitTrans() : database.rollback();
        db::Recordset check = database.openRecordset("SELECT Nome FROM Pessoa WHERE Codigo = '0001'");
        EXPECT_EQ(check.field(0).toString(), commit ? "Ana Rosa" : "Ana");
        EXPECT_EQ(database.openTable("Pessoa").recordCount(), commit ? 2 : 1);
    }
}

TEST_F(DbTest, ARowBeingEditedIsLockedAgainstAnotherConnection) {
    addPessoa("0001", "Ana");
    db::Database other = second();
    db::Recordset mine = database.openTable("Pessoa");
    db::Recordset theirs = other.openTable("Pessoa");
    mine.edit();
    EXPECT_EQ(errorOf([&] { theirs.edit(); }), db::ErrRecordLocked);
    EXPECT_EQ(errorOf([&] { other.execute("DELETE FROM Pessoa"); }), db::ErrRecordLocked);
    EXPECT_EQ(theirs["Nome"].toString(), "Ana");  // reading goes on
    mine["Nome"] = "Ana Maria";
    mine.update();
    theirs.edit();  // the lock went with the update, and the edit starts from the stored row
    EXPECT_EQ(theirs["Nome"].toString(), "Ana Maria");
    theirs.cancelUpdate();
}

TEST_F(DbTest, ARowDeletedByAnotherConnectionCannotBeEditedOrDeleted) {
    addPessoa("0001", "Ana");
    db::Database other = second();
    db::Recordset theirs = other.openTable("Pessoa");
    database.execute("DELETE FROM Pessoa WHERE Codigo = ?", {"0001"});
    EXPECT_EQ(errorOf([&] { theirs.edit(); }), db::ErrRecordDeleted);
    EXPECT_EQ(errorOf([&] { theirs.remove(); }), db::ErrRecordDeleted);
    EXPECT_EQ(other.transactionDepth(), 0);  // the failed edit left no lock behind
}

TEST_F(DbTest, ADatabaseHeldByAnotherConnectionKeepsTablesFromOpening) {
    db::Database other = second();
    other.execute("PRAGMA locking_mode = EXCLUSIVE");
    other.execute("UPDATE Pessoa SET Nome = Nome");
    other.execute("BEGIN EXCLUSIVE");
    EXPECT_EQ(errorOf([&] { database.openTable("Pessoa"); }), db::ErrTableInUse);
    EXPECT_EQ(errorOf([&] { database.beginTrans(); }), db::ErrRecordLocked);
}

// A commit that meets another connection still reading the file stores
// nothing and raises what any write held by another desk raises.
TEST_F(DbTest, ACommitMeetingAnotherConnectionsReadIsAHeldWriteAndStoresNothing) {
    db::Database other = second();
    other.execute("BEGIN");
    other.openRecordset("SELECT COUNT(*) FROM Pessoa");
    database.beginTrans();
    addPessoa("0001", "Ana");
    EXPECT_EQ(errorOf([&] { database.commitTrans(); }), db::ErrRecordLocked);
    EXPECT_EQ(database.transactionDepth(), 0);
    other.execute("ROLLBACK");
    EXPECT_EQ(database.openTable("Pessoa").recordCount(), 0);
}

// A window opens its tables while another desk holds the file: each table
// left unopened opens itself, on its index, the first time it is used once the
// file is free; the opening goes on, and says that it left them.
TEST_F(DbTest, TablesKeptFromOpeningByAHeldFileOpenThemselvesWhenNextUsed) {
    addPessoa("0001", "Ana");
    db::Recordset primeira, segunda, sozinha;
    {
        db::Database other = second();
        other.execute("BEGIN EXCLUSIVE");
        const quint64 adiadas = database.deferredOpenings();
        EXPECT_EQ(errorOf([&] {
                      database.openEach({[&] { EXPECT_FALSE(database.openTableOrDefer(primeira, "Pessoa", "Pessoa1")); },
                                         [&] { EXPECT_FALSE(database.openTableOrDefer(segunda, "Pessoa", "Pessoa2")); }});
                  }),
                  0);
        EXPECT_EQ(errorOf([&] { EXPECT_FALSE(database.openTableOrDefer(sozinha, "Pessoa")); }), 0);
        EXPECT_EQ(database.deferredOpenings(), adiadas + 3);
        // Left to open when used, each is one its window goes on with.
        for (db::Recordset* rs : {&primeira, &segunda, &sozinha}) {
            EXPECT_TRUE(rs->isOpen());
            EXPECT_TRUE(rs->opensWhenUsed());
        }
        // Used while the file is still held: the file's busy error, and the table still waits.
        EXPECT_EQ(errorOf([&] { primeira.seek({"0001"}); }), db::ErrTableInUse);
        EXPECT_TRUE(primeira.opensWhenUsed());
        other.execute("ROLLBACK");
    }
    primeira.seek({"0001"});
    EXPECT_FALSE(primeira.noMatch());
    EXPECT_EQ(segunda.index(), "Pessoa2");
    EXPECT_EQ(sozinha["Nome"].toString(), "Ana");
    for (db::Recordset* rs : {&primeira, &segunda, &sozinha}) EXPECT_FALSE(rs->opensWhenUsed());
    db::Recordset agora;
    EXPECT_TRUE(database.openTableOrDefer(agora, "Pessoa"));
    // Any other failure leaves nothing to open later.
    db::Recordset ausente;
    EXPECT_EQ(errorOf([&] { database.openTableOrDefer(ausente, "Ausente"); }), db::ErrObjectNotFound);
    EXPECT_FALSE(ausente.opensWhenUsed());
}

// Within one wait (an opening, an event) a connection that gave up waiting
// for the held file gives up at once at every later statement that meets it,
// nested waits included, until a statement runs on the file free again;
// outside one, each statement waits its time.
TEST_F(DbTest, WithinOneWaitTheHeldFileIsWaitedForOnce) {
    int esperas = 0;
    db::Database other = holdTheFile(esperas);
    const auto le = [&] { return errorOf([&] { database.openRecordset("SELECT * FROM Pessoa"); }); };
    {
        const db::OneWait umaEspera;
        EXPECT_NE(le(), 0);
        EXPECT_NE(le(), 0);
        {
            const db::OneWait dentro;
            EXPECT_NE(le(), 0);
        }
        EXPECT_EQ(esperas, 1);
        other.execute("ROLLBACK");
        EXPECT_EQ(le(), 0);
        other.execute("BEGIN EXCLUSIVE");
        EXPECT_NE(le(), 0);
        EXPECT_EQ(esperas, 2) << "held anew after a statement ran: waited again";
    }
    EXPECT_NE(le(), 0);
    EXPECT_NE(le(), 0);
    EXPECT_EQ(esperas, 4);
    other.execute("ROLLBACK");
    database.connection()->restoreBusyWait();
    EXPECT_EQ(le(), 0);
}

// A span apart (a gesture in a window shown modally from within an event)
// waits of its own: the wait around it gave up, yet each span waits again
// once, and within it once only; the wait around it, resumed, still gives up
// at once.
TEST_F(DbTest, ASpanApartFromTheWaitInForceWaitsOfItsOwn) {
    int esperas = 0;
    db::Database other = holdTheFile(esperas);
    const auto le = [&] { return errorOf([&] { database.openRecordset("SELECT * FROM Pessoa"); }); };
    {
        const db::OneWait doEvento;
        EXPECT_NE(le(), 0);
        EXPECT_EQ(esperas, 1);
        for (int gesto = 1; gesto <= 2; ++gesto) {
            const db::OneWait::Apart naJanelaModal;
            const db::OneWait umaEspera;
            EXPECT_NE(le(), 0);
            {
                const db::OneWait dentro;
                EXPECT_NE(le(), 0);
            }
            EXPECT_EQ(esperas, 1 + gesto) << "each gesture in the window shown waits once";
        }
        EXPECT_NE(le(), 0);
        EXPECT_EQ(esperas, 3) << "the event around the window goes on having given up";
    }
    other.execute("ROLLBACK");
    database.connection()->restoreBusyWait();
}

TEST_F(DbTest, RowsWrittenElsewhereAreSeenByTheNextSeek) {
    db::Recordset rs = database.openTable("Pessoa");
    rs.setIndex("Pessoa1");
    rs.seek({"0009"});
    EXPECT_TRUE(rs.noMatch());
    db::Database other = second();
    db::Recordset theirs = other.openTable("Pessoa");
    theirs.addNew();
    theirs["Codigo"] = "0009";
    theirs.update();
    rs.seek({"0009"});
    EXPECT_FALSE(rs.noMatch());
}

TEST_F(DbTest, AFileThatIsNoDatabaseOrIsMissingDoesNotOpen) {
    EXPECT_EQ(errorOf([&] { db::Database::open(dir.filePath("nada.db")); }), db::ErrCannotOpen);
    QFile junk(dir.filePath("lixo.mdb"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    EXPECT_EQ(errorOf([&] { db::Database::open(junk.fileName()); }), db::ErrCannotOpen);
}

// A long walk takes only the fields read so far into the rows it reads ahead;
// a field first asked for later still reads right, Null and "" apart, and no
// statement stays open between moves, so another desk writes meanwhile.
TEST_F(DbTest, ALongWalkReadsEveryFieldRightAndLetsOtherDesksWrite) {
    auto cidadeDe = [](int i) { return i % 7 == 0 ? QVariant() : i % 5 == 0 ? QVariant(QString("")) : QVariant(QString("Cidade %1").arg(i)); };
    database.beginTrans();
    {
        db::Recordset rs = database.openTable("Pessoa");
        for (int i = 1; i <= 1500; ++i) {
            rs.addNew();
            rs["Codigo"] = QString::number(i).rightJustified(4, '0');
            rs["Nome"] = QString("Nome %1").arg(i);
            rs["Cidade"] = cidadeDe(i);
            rs["Saldo"] = Currency::fromRaw(i * 100);
            rs.update();
        }
    }
    database.commitTrans();
    db::Database other = second();
    db::Recordset rs = database.openTable("Pessoa");
    rs.setIndex("Pessoa1");
    int i = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        ++i;
        ASSERT_EQ(rs["Codigo"].toString(), QString::number(i).rightJustified(4, '0'));
        if (i > 300) {
            const QVariant cidade = cidadeDe(i);
            EXPECT_EQ(rs["Cidade"].isNull(), cidade.isNull()) << i;
            EXPECT_EQ(rs["Cidade"].value(), cidade) << i;
            EXPECT_EQ(rs["Saldo"].toCurrency().raw(), i * 100) << i;
        }
        if (i > 1100) { EXPECT_EQ(rs.field(QStringLiteral("nome")).toString(), QString("Nome %1").arg(i)) << i; }
        if (i % 250 == 0) { EXPECT_EQ(other.execute("UPDATE Pessoa SET Filhos = ? WHERE Codigo = '0001'", {i}), 1) << i; }
    }
    EXPECT_EQ(i, 1500);
}

// Every row of a query is kept with the others: each field of each row reads
// back as stored, texts, empty texts, nulls and numbers alike, from any row.
TEST_F(DbTest, AQueryKeepsEveryFieldOfEveryRow) {
    auto cidadeDe = [](int i) { return i % 7 == 0 ? QVariant() : i % 5 == 0 ? QVariant(QString("")) : QVariant(QStringLiteral("Cidade %1 ç").arg(i)); };
    database.beginTrans();
    for (int i = 1; i <= 1500; ++i) {
        addPessoa(QString::number(i).rightJustified(4, '0'), QString("Nome %1").arg(i), cidadeDe(i));
        database.execute("UPDATE Pessoa SET Saldo = ?, Peso = ? WHERE Codigo = ?",
                         {qlonglong(i) * 100, i / 4.0, QString::number(i).rightJustified(4, '0')});
    }
    database.commitTrans();
    db::Recordset rs = database.openRecordset("SELECT * FROM Pessoa ORDER BY Codigo DESC");
    ASSERT_EQ(rs.recordCount(), 1500);
    int i = 1500;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext(), --i) {
        ASSERT_EQ(rs["Codigo"].toString(), QString::number(i).rightJustified(4, '0'));
        EXPECT_EQ(rs["Nome"].toString(), QString("Nome %1").arg(i));
        EXPECT_EQ(rs["Cidade"].value(), cidadeDe(i)) << i;
        EXPECT_EQ(rs["Saldo"].toCurrency().raw(), i * 100) << i;
        EXPECT_EQ(rs["Peso"].toDouble(), i / 4.0) << i;
        EXPECT_TRUE(rs["Obs"].isNull());
    }
    EXPECT_EQ(i, 0);
}

// Long notes among short rows, a query open while another is read and one
// opened after others were closed: every row keeps its own values, the long
// ones whole, whatever memory the earlier queries left behind.
TEST_F(DbTest, QueriesOneAfterAnotherKeepLongAndShortRowsApart) {
    auto obsDe = [](int i) { return i % 50 == 0 ? QString(20000 + i, QChar(u'a' + i % 26)) : QStringLiteral("obs %1").arg(i); };
    database.beginTrans();
    for (int i = 1; i <= 400; ++i) {
        const QString codigo = QString::number(i).rightJustified(4, '0');
        addPessoa(codigo, QString("Nome %1").arg(i));
        database.execute("UPDATE Pessoa SET Obs = ? WHERE Codigo = ?", {obsDe(i), codigo});
    }
    database.commitTrans();
    auto confere = [&](db::Recordset& rs, bool descendo) {
        int i = descendo ? 400 : 1;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext(), i += descendo ? -1 : 1) {
            ASSERT_EQ(rs["Nome"].toString(), QString("Nome %1").arg(i));
            ASSERT_EQ(rs["Obs"].toString(), obsDe(i)) << i;
        }
        EXPECT_EQ(i, descendo ? 0 : 401);
    };
    db::Recordset subindo = database.openRecordset("SELECT Nome, Obs FROM Pessoa ORDER BY Codigo");
    {
        db::Recordset descendo = database.openRecordset("SELECT Nome, Obs FROM Pessoa ORDER BY Codigo DESC");
        confere(descendo, true);
    }
    db::Recordset outra = database.openRecordset("SELECT Nome, Obs FROM Pessoa ORDER BY Codigo DESC");
    confere(subindo, false);
    confere(outra, true);
}

// Query rows are read through when the query opens, so a value the engine
// cannot convert fails there, however late its row and whether or not
// anyone reads the field.
TEST_F(DbTest, AQueryMeetsTheEnginesConversionErrorsWhenItOpens) {
    database.beginTrans();
    for (int i = 1; i <= 1000; ++i) addPessoa(QString::number(i).rightJustified(4, '0'), QString("Nome %1").arg(i));
    database.execute("UPDATE Pessoa SET Obs = '1.234,50'");
    database.commitTrans();
    db::Recordset rs = database.openRecordset("SELECT Codigo, CCur(Obs) AS Valor FROM Pessoa ORDER BY Codigo");
    rs.moveLast();
    EXPECT_EQ(rs["Valor"].toCurrency(), Currency::fromRaw(12345000));
    database.execute("UPDATE Pessoa SET Obs = 'abc' WHERE Codigo = '0900'");
    EXPECT_EQ(errorOf([&] { database.openRecordset("SELECT Codigo, CCur(Obs) AS Valor FROM Pessoa"); }),
              db::ErrCriteriaMismatch);
}

// Field names are found by their spelling, whatever holds it and whatever
// case it is in, also when the same buffer names another field later.
TEST_F(DbTest, FieldNamesMatchInAnyCaseFromAnyText) {
    addPessoa("0001", "Ana", "Goiânia");
    db::Recordset rs = database.openTable("Pessoa");
    char nome[8] = "CODIGO";
    EXPECT_EQ(rs[nome].toString(), "0001");
    std::strcpy(nome, "cidade");
    EXPECT_EQ(rs[nome].toString(), QStringLiteral("Goiânia"));
    EXPECT_EQ(rs["nOmE"].toString(), "Ana");
    EXPECT_EQ(rs[QStringLiteral("Nome")].toString(), "Ana");
    std::strcpy(nome, "Nada");
    EXPECT_EQ(errorOf([&] { rs[nome].toString(); }), db::ErrItemNotFound);
    db::Recordset sql = database.openRecordset("SELECT Nome AS Quem FROM Pessoa");
    EXPECT_EQ(sql["quem"].toString(), "Ana");
}
