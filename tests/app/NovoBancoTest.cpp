/*
 * Runs the database tool as a separate process and judges it by its exit code, its output and its
 * error text. Each test works in a temporary folder and hands the tool a path through `executa`,
 * or through `atualiza`, which puts the upgrade switch before it. What the tool says is then
 * compared with what it left on disk, so that a right message over a wrong file still fails.
 */
#include "LayoutAnterior.h"

#include "platform/db/Database.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The database tool: the upgrade, as scripts/run.sh runs it before every
// start, and the making of a new database.

namespace {

// The -1 stays when the tool gives no result in time; it matches neither the 0 nor the 1 that the
// tests expect, so such a run fails them.
struct Execucao {
    int status = -1;
    QStringList saida;
    QString erro;
};

// The tool run with those arguments, no answer given to any question it asks.
Execucao executa(const QStringList& argumentos) {
    QProcess tool;
    tool.start(QStringLiteral(NOVOBANCO), argumentos);
    // With its input closed, a question the tool asks meets end of input instead of waiting for an
    // answer.
    tool.closeWriteChannel();
    // False when the tool does not start or is still running after 60 seconds.
    if (!tool.waitForFinished(60000)) return {};
    // Skipping empty parts drops the piece after the last newline: "a\nb\n" gives two lines, not
    // three. The error text is kept whole, which is why the texts expected of it end in a newline.
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
            QString::fromUtf8(tool.readAllStandardError())};
}

Execucao atualiza(const QString& caminho) { return executa({QStringLiteral("--atualiza"), caminho}); }

QByteArray conteudo(const QString& caminho) {
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

}  // namespace

TEST(NovoBanco, UpgradesADatabaseOfAnEarlierVersionOnceAndThenSaysThereIsNothingToDo) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath("Dados.mdb");
    CriaBancoAnterior(caminho);

    const Execucao primeira = atualiza(caminho);
    EXPECT_EQ(primeira.status, 0) << primeira.erro.toStdString();
    // The lists are compared in order and in number, so a step reported twice, or out of turn,
    // fails here.
    EXPECT_EQ(primeira.saida, (QStringList{"Acrescentado ao banco de dados: tabela Vendedor",
                                           "Acrescentado ao banco de dados: campo Usuario.Nivel",
                                           "Acrescentado ao banco de dados: índice Parametros.Parametros1",
                                           "Acrescentado ao banco de dados: consulta FilhosPorConta",
                                           "Refeito como esta versão o declara: índice Usuario.Usuario2",
                                           "Banco de dados verificado: " + caminho}));
    EXPECT_TRUE(LayoutDeBancoNovo(db::Database::open(caminho)));

    // The same file again: this run depends on the first having changed it.
    const Execucao segunda = atualiza(caminho);
    EXPECT_EQ(segunda.status, 0);
    EXPECT_EQ(segunda.saida, (QStringList{"Nada a atualizar: o banco de dados já tem o formato desta versão.",
                                          "Banco de dados verificado: " + caminho}));
}

TEST(NovoBanco, LeavesAFileThatIsNotThisSystemsAsItWas) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath("Outro.db");
    db::OpenOptions criar;
    criar.create = true;
    db::Database::open(caminho, criar).execute("CREATE TABLE Alheia (x INTEGER)");
    const QByteArray antes = conteudo(caminho);

    const Execucao execucao = atualiza(caminho);
    EXPECT_EQ(execucao.status, 1);
    EXPECT_EQ(execucao.erro, "O banco de dados '" + caminho + "' tem a tabela 'Alheia', que não é deste sistema.\nNada foi alterado.\n");
    EXPECT_TRUE(execucao.saida.isEmpty());
    EXPECT_EQ(conteudo(caminho), antes);
}

TEST(NovoBanco, RefusesAPathItCannotUseBeforeAskingAnything) {
    QTemporaryDir pasta;
    const QString existente = pasta.filePath("ArqXXX.mdb");
    QFile arquivo(existente);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("dados da empresa");
    // Closing writes out the buffered bytes, so the tool meets the file complete.
    arquivo.close();
    // A folder that is there, which the program would open cut at 79 characters.
    const QString longo = pasta.filePath(QString(80, u'x') + ".mdb");
    // The long name has 84 characters before its folder is added, so it passes 79 wherever the
    // temporary folder lies.
    const struct {
        const char* caso;
        QString caminho;
        QString erro;
    } casos[] = {
        {"a file already there", existente, "O arquivo " + existente + " já existe.\n"},
        {"a folder there", pasta.path(), "O arquivo " + pasta.path() + " já existe.\n"},
        {"a folder that is missing", pasta.filePath("falta/Dados.mdb"),
         "A pasta " + pasta.filePath("falta") + " não existe.\n"},
        {"a path longer than the program reads", longo,
         "O caminho " + longo + " tem " + QString::number(longo.size()) +
             " caracteres: o programa lê no máximo 79 caracteres do caminho do banco de dados. Escolha uma pasta de "
             "caminho mais curto.\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const Execucao execucao = executa({c.caminho});
        EXPECT_EQ(execucao.status, 1);
        EXPECT_EQ(execucao.erro, c.erro);
        // A question would have shown up in the output, so an empty one means the refusal came
        // first.
        EXPECT_TRUE(execucao.saida.isEmpty()) << execucao.saida.join('|').toStdString();
    }
    // Looked at after all the cases, since no refused path may be overwritten or created, its
    // folder included.
    EXPECT_EQ(conteudo(existente), "dados da empresa");
    EXPECT_FALSE(QFile::exists(pasta.filePath("falta")));
    EXPECT_FALSE(QFile::exists(longo));
}
