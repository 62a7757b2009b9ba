/*
 * Runs report::installDefinitions between temporary folders and checks that .rpt files are copied
 * over older ones, other files stay behind, and a missing target folder makes it return false.
 */
#include "platform/report/Install.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// ASSERT_TRUE returns from this helper alone; the test that called it goes on.
void escreve(const QString& caminho, const QByteArray& texto) {
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(texto);
}

// A file that cannot be opened reads as empty, so the contents compared here must be non-empty to
// prove that a copy arrived.
QByteArray le(const QString& caminho) {
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

}  // namespace

TEST(InstalacaoDeRelatorios, CopiesEveryDefinitionAndOnlyThemReplacingOlderCopies) {
    QTemporaryDir origem, destino;
    escreve(origem.filePath("RelGrupo.rpt"), "nova");
    escreve(origem.filePath("Fatura.rpt"), "fatura");
    escreve(origem.filePath("notas.txt"), "x");
    escreve(destino.filePath("RelGrupo.rpt"), "antiga");
    EXPECT_TRUE(report::installDefinitions(origem.path(), destino.path()));
    EXPECT_EQ(le(destino.filePath("RelGrupo.rpt")), "nova");
    EXPECT_EQ(le(destino.filePath("Fatura.rpt")), "fatura");
    EXPECT_FALSE(QFile::exists(destino.filePath("notas.txt")));

    // The same folder on both sides is left as it is.
    EXPECT_TRUE(report::installDefinitions(origem.path(), origem.path()));
    EXPECT_EQ(le(origem.filePath("RelGrupo.rpt")), "nova");

    EXPECT_FALSE(report::installDefinitions(origem.path(), destino.filePath("nao-existe")));
}
