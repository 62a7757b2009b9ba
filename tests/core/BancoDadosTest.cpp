/*
 * Checks how the database is found and opened: PathDataBase reads Servidor.ini, AbreBancoDados
 * opens that file and fills the session with the connection and the title, and PastaBancoDados
 * gives the folder part of the path. The cases steer this by rewriting or removing the ini file in
 * the test folder and by changing the Parametros table.
 */
#include "BancoDeTeste.h"

#include "core/BancoDados.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Truncate replaces what an earlier call wrote. A failed ASSERT leaves only this helper, not the
// test that called it.
void escreveIni(const QString& pasta, const QByteArray& conteudo) {
    QFile ini(pasta + "/Servidor.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(conteudo);
}

// The title is a QVariant so that a Null can be stored too.
void gravaTitulo(db::Database& banco, const QVariant& titulo) {
    db::Recordset p = banco.openTable("Parametros");
    p.addNew();
    p["Titulo"] = titulo;
    p.update();
}

}  // namespace

TEST(PathDataBase, ReadsServidorIniWithItsDefaultsAndLimit) {
    BancoDeTeste teste;
    struct Caso { QByteArray ini; QString caminho; };
    const QString longo(100, 'x');
    // Names match in any case and blanks around the value are dropped; a wrong section gives the
    // default name, and a path of 100 characters is cut to its first 79.
    const Caso casos[] = {
        {"[DataBase]\nPathName=C:\\Dados\\Arq.mdb\n", "C:\\Dados\\Arq.mdb"},
        {"[database]\npathname = /dados/arq.mdb \n", "/dados/arq.mdb"},
        {"[Outra]\nPathName=/x.mdb\n", "ArqXXX.mdb"},
        {"[DataBase]\nPathName=" + longo.toUtf8() + "\n", longo.left(79)},
    };
    for (const auto& c : casos) {
        escreveIni(teste.pasta(), c.ini);
        EXPECT_EQ(PathDataBase(), c.caminho) << c.ini.toStdString();
    }
    QFile::remove(teste.pasta() + "/Servidor.ini");
    EXPECT_EQ(PathDataBase(), "ArqXXX.mdb");
}

TEST(AbreBancoDados, ReadsTheTitleAndKeepsTheConnectionWhenThePathIsTheSame) {
    BancoDeTeste teste;
    AbreBancoDados();
    EXPECT_EQ(Sessao().MsgTitulo, "BRELMAX SOFTWARES");
    // Kept to compare connections: the second opening must read the new title without replacing
    // the connection.
    db::Database primeira = Sessao().BancoDados;
    gravaTitulo(primeira, "Transportadora Modelo");
    AbreBancoDados();
    EXPECT_EQ(Sessao().MsgTitulo, "Transportadora Modelo");
    EXPECT_EQ(Sessao().BancoDados.connection(), primeira.connection());
    EXPECT_EQ(PastaBancoDados(), teste.pasta() + "/Dados/");
    EXPECT_EQ(QDir::currentPath(), teste.pasta());
}

TEST(AbreBancoDados, ANullTitleGivesTheEmptyTitle) {
    BancoDeTeste teste;
    // A row with a Null title gives an empty title, unlike a table without a row, which gives the
    // built-in one.
    gravaTitulo(teste.banco(), QVariant());
    AbreBancoDados();
    EXPECT_EQ(Sessao().MsgTitulo, "");
}

TEST(AbreBancoDados, AMissingFileOrTableReachesTheCaller) {
    BancoDeTeste teste;
    escreveIni(teste.pasta(), "[DataBase]\nPathName=nada.mdb\n");
    try {
        AbreBancoDados();
        // FAIL leaves the test at once, so an opening that does not throw cannot pass unnoticed.
        FAIL() << "a missing file opened";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.number(), db::ErrCannotOpen);
        EXPECT_TRUE(e.description().contains("nada.mdb"));
    }
    // Points back at the real file, so that the missing table is the only thing left to fail.
    escreveIni(teste.pasta(), QStringLiteral("[DataBase]\nPathName=%1\n").arg(teste.caminho()).toUtf8());
    teste.banco().execute("DROP TABLE Parametros");
    try {
        AbreBancoDados();
        FAIL() << "opened without Parametros";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.number(), db::ErrObjectNotFound);
    }
}

TEST(PastaBancoDados, IsEmptyForAPathWithoutFolders) {
    BancoDeTeste teste;
    // Without the ini file the default name applies, so a database has to exist under it; the bare
    // name has no folder part to return.
    QFile::copy(teste.caminho(), teste.pasta() + "/ArqXXX.mdb");
    QFile::remove(teste.pasta() + "/Servidor.ini");
    AbreBancoDados();
    EXPECT_EQ(Sessao().BancoDados.name(), "ArqXXX.mdb");
    EXPECT_EQ(PastaBancoDados(), "");
}
