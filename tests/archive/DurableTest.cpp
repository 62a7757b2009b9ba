#include "platform/archive/Durable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void escreve(const QString& caminho, const QByteArray& conteudo) {
    QFile file(caminho);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(conteudo);
}

QByteArray conteudo(const QString& caminho) {
    QFile file(caminho);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// A sync that could not be made is said, so that a restore or a backup never
// reports as lasting what only reached the cache.
TEST(Durable, SyncsWhatIsThereAndSaysSoWhenItCannot) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString arquivo = dir.filePath("banco.mdb");
    escreve(arquivo, "dados");

    EXPECT_TRUE(archive::syncFile(arquivo));
    EXPECT_TRUE(archive::syncFolder(dir.path()));
    EXPECT_TRUE(archive::syncFolderOf(arquivo));

    EXPECT_FALSE(archive::syncFile(dir.filePath("nenhum.mdb")));
    EXPECT_FALSE(archive::syncFolder(dir.filePath("nenhuma")));
    EXPECT_FALSE(archive::syncFolder(arquivo));
    EXPECT_FALSE(archive::syncFolderOf(dir.filePath("nenhuma/banco.mdb")));
}

// The second name of a file never takes a name another file has, and a file
// put in another's place takes its name over whole.
TEST(Durable, ACopyKeepsItsOwnNameAndAReplacementTakesTheNameOver) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString banco = dir.filePath("banco.mdb");
    escreve(banco, "antigo");
    const QString outro = dir.filePath("outro.mdb");
    escreve(outro, "de outro");

    EXPECT_TRUE(archive::keepCopy(banco, dir.filePath("anterior.mdb")));
    EXPECT_EQ(conteudo(dir.filePath("anterior.mdb")), "antigo");
    EXPECT_FALSE(archive::keepCopy(banco, outro));
    EXPECT_EQ(conteudo(outro), "de outro");
    EXPECT_FALSE(archive::keepCopy(dir.filePath("nenhum.mdb"), dir.filePath("copia.mdb")));
    EXPECT_FALSE(QFile::exists(dir.filePath("copia.mdb")));

    const QString novo = dir.filePath("novo.mdb");
    escreve(novo, "novo");
    EXPECT_TRUE(archive::replaceFile(novo, banco));
    EXPECT_EQ(conteudo(banco), "novo");
    EXPECT_FALSE(QFile::exists(novo));
    EXPECT_EQ(conteudo(dir.filePath("anterior.mdb")), "antigo");
}
