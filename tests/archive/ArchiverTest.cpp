/*
 * Runs the archiver end to end on files in temporary folders, so the system's zip, unzip and
 * Python 3 are needed. The tests build their input with escreve or arquivoHostil, call add,
 * entries or extract, and then look at the returned names, the thrown archive::Error and what is
 * left on disk. Refusals are checked both by the exception and by an empty destination, since an
 * error raised after a partial extraction would still have left files behind. Tests share no
 * state, and their folders vanish with each QTemporaryDir.
 */
#include "platform/archive/Archiver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Creates missing parent folders and replaces earlier content. The ASSERT needs a void function
// and leaves only this helper, so the calling test carries on after a failure here.
void escreve(const QString& caminho, const QByteArray& conteudo) {
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile file(caminho);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(conteudo);
}

// An unreadable file gives the same empty result as an empty one, so compare only with content
// that is not empty.
QByteArray le(const QString& caminho) {
    QFile file(caminho);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An archive written entry by entry, as a hostile sender could make it:
// each entry is a name and either content or, after "->", a link target.
void arquivoHostil(const QString& caminho, const QStringList& entradas) {
    // Python's zipfile stores names such as ../x unaltered. For a link, the attributes mark the
    // entry as a Unix symbolic link and its content is the target: 'atalho->/tmp/x' becomes the
    // entry atalho pointing to /tmp/x.
    const char* script = R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], 'w') as z:
    for entry in sys.argv[2:]:
        name, _, target = entry.partition('->')
        if target:
            info = zipfile.ZipInfo(name)
            info.create_system = 3
            info.external_attr = 0o120777 << 16
            z.writestr(info, target)
        else:
            z.writestr(name, 'conteudo')
)";
    QProcess python;
    // The system's interpreter starts faster than a version manager's shim.
    python.start(QFileInfo::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3", QStringList{"-c", script, caminho} + entradas);
    // Also false when the interpreter could not be started, so the exit code below is read only
    // after a real run.
    ASSERT_TRUE(python.waitForFinished());
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
}

}  // namespace

TEST(Archiver, AFileGoesInUnderItsOwnNameAndComesBackWhole) {
    QTemporaryDir pasta;
    // Brackets and spaces would be patterns or separate words to a careless caller.
    const QString arquivo = pasta.filePath("cópias [1]/15-12-2026 tarde.zip");
    const QString banco = pasta.filePath("origem/Banco.mdb");
    escreve(banco, "primeira versão");
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    // A decoy: read as a pattern, [1] matches the plain 1 in this path, so an unescaped name could
    // reach this file, which is not even a zip.
    escreve(pasta.filePath("cópias 1/15-12-2026 tarde.zip"), "outro arquivo com nome parecido");

    const archive::Archiver arquivador;
    // Only the archive's folder exists so far, so this first call has to create the archive
    // itself.
    arquivador.add(arquivo, banco);
    escreve(banco, "segunda versão");
    arquivador.add(arquivo, banco);  // an existing archive is updated, not doubled
    EXPECT_EQ(arquivador.entries(arquivo), QStringList{"Banco.mdb"});

    const QString destino = pasta.filePath("extraido");
    QDir().mkpath(destino);
    EXPECT_EQ(arquivador.extract(arquivo, destino), QStringList{"Banco.mdb"});
    EXPECT_EQ(le(destino + "/Banco.mdb"), "segunda versão");
}

TEST(Archiver, EntryNamesThatLeaveTheFolderAreUnsafe) {
    struct Caso { QString nome; bool seguro; };
    // Dots count only as a whole path step, so a..b.mdb passes, while dados/../../x goes down one
    // level and up two. Backslashes and drive letters are refused on every system, with or without
    // a slash after the colon.
    const Caso casos[] = {
        {"Banco.mdb", true},        {"dados/Banco.mdb", true}, {"a..b.mdb", true},
        {"../x", false},            {"dados/../../x", false},  {"..\\x", false},
        {"/etc/passwd", false},     {"\\x", false},            {"C:/x", false},
        {"c:x", false},             {"", false},               {"a\nb", false},
    };
    for (const Caso& c : casos) EXPECT_EQ(archive::isSafeEntryName(c.nome), c.seguro) << c.nome.toStdString();
}

TEST(Archiver, AnArchiveThatWouldWriteOutsideTheFolderIsRefusedAndNothingIsWritten) {
    struct Caso { const char* descricao; QStringList entradas; };
    // Where Banco.mdb comes first, an extractor that stopped only at the bad entry would already
    // have written it, and the empty destination check would fail.
    const Caso casos[] = {
        {"parent step", {"Banco.mdb", "../fora.txt"}},
        {"absolute path", {"Banco.mdb", "/%1/fora.txt"}},
        {"link", {"Banco.mdb", "atalho->%1"}},
        {"file through a link", {"atalho->%1", "atalho/fora.txt"}},
    };
    for (const Caso& c : casos) {
        QTemporaryDir pasta;
        const QString fora = pasta.filePath("fora");
        QDir().mkpath(fora);
        QStringList entradas;
        // The outside folder is known only at run time, so %1 stands for it; entries without the
        // mark skip arg, which would warn about them.
        for (const QString& e : c.entradas) entradas << (e.contains("%1") ? e.arg(fora) : e);
        const QString arquivo = pasta.filePath("hostil.zip");
        arquivoHostil(arquivo, entradas);
        // Two levels deep, so that ../fora.txt would land in trabalho, still inside the temporary
        // folder, where the check below finds it.
        const QString destino = pasta.filePath("trabalho/extraido");
        QDir().mkpath(destino);

        EXPECT_THROW(archive::Archiver().extract(arquivo, destino), archive::Error) << c.descricao;
        EXPECT_TRUE(QDir(destino).isEmpty()) << c.descricao;
        EXPECT_TRUE(QDir(fora).isEmpty()) << c.descricao;
        EXPECT_FALSE(QFileInfo::exists(pasta.filePath("trabalho/fora.txt"))) << c.descricao;
        EXPECT_FALSE(QFileInfo::exists(pasta.filePath("fora.txt"))) << c.descricao;
    }
}

TEST(Archiver, AnArchiverThatFailsOrIsMissingIsReported) {
    QTemporaryDir pasta;
    const QString banco = pasta.filePath("Banco.mdb");
    escreve(banco, "dados");
    const QString arquivo = pasta.filePath("copia.zip");

    // The false command starts normally and exits with a nonzero status, so this covers failure by
    // exit code, unlike the programs below that never start.
    const archive::Archiver falha({"false", "false"});
    EXPECT_THROW(falha.add(arquivo, banco), archive::Error);
    // A sound archive is made with the real program, so the next two errors can come only from the
    // failing one.
    archive::Archiver().add(arquivo, banco);
    EXPECT_THROW(falha.entries(arquivo), archive::Error);
    QDir().mkpath(pasta.filePath("destino"));
    EXPECT_THROW(falha.extract(arquivo, pasta.filePath("destino")), archive::Error);
    EXPECT_TRUE(QDir(pasta.filePath("destino")).isEmpty());

    try {
        archive::Archiver({"/nao/existe/zip", "unzip"}).add(arquivo, banco);
        ADD_FAILURE() << "a missing archiver must not pass as a success";
    } catch (const archive::Error& erro) {
        EXPECT_TRUE(erro.description().contains("não foi encontrado")) << erro.description().toStdString();
    }
    // A file marked runnable that is no program: the system refuses to start it.
    const QString estragado = pasta.filePath("zip-estragado");
    // The literal is split because E is a hexadecimal digit and would be swallowed by the \x7f
    // escape. The explicit lengths give 4 + 60 = 64 bytes, zeros included.
    escreve(estragado, QByteArray("\x7f" "ELF", 4) + QByteArray(60, '\0'));
    // Done after writing, since this drops the write permission.
    QFile(estragado).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    try {
        archive::Archiver({estragado, "unzip"}).add(arquivo, banco);
        ADD_FAILURE() << "an archiver that cannot start must not pass as a success";
    } catch (const archive::Error& erro) {
        EXPECT_EQ(erro.description(), "Não foi possível iniciar o arquivador '" + estragado +
                                          "': o sistema não conseguiu executá-lo.");
    }
    EXPECT_TRUE(archive::findProgram("/nao/existe/zip").isEmpty());
    EXPECT_FALSE(archive::findProgram("unzip").isEmpty());
}

TEST(Archiver, AMissingOrDamagedArchiveIsReported) {
    QTemporaryDir pasta;
    escreve(pasta.filePath("danificado.zip"), "isto não é um arquivo zip");
    QDir().mkpath(pasta.filePath("destino"));
    EXPECT_THROW(archive::Archiver().entries(pasta.filePath("nao-existe.zip")), archive::Error);
    EXPECT_THROW(archive::Archiver().extract(pasta.filePath("danificado.zip"), pasta.filePath("destino")), archive::Error);
}

// A damaged archive is reported in the program's words, naming the file the
// user chose and none of the temporary copies the archiver was given.
TEST(Archiver, AFailureIsToldInTheProgramsOwnWords) {
    QTemporaryDir pasta;
    const QString danificado = pasta.filePath("danificado.zip");
    escreve(danificado, "isto não é um arquivo zip");
    QDir().mkpath(pasta.filePath("destino"));
    try {
        archive::Archiver().extract(danificado, pasta.filePath("destino"));
        ADD_FAILURE() << "a damaged archive must not pass";
    } catch (const archive::Error& erro) {
        // Compared whole rather than by a fragment, so a temporary path or raw archiver output
        // anywhere in the message fails the test.
        EXPECT_EQ(erro.description(), "Não foi possível ler o arquivo '" + danificado +
                                          "': ele não é um arquivo compactado válido ou está danificado.");
    }
}

// An entry larger than the bound is refused before anything is extracted.
TEST(Archiver, AnEntryBeyondTheBoundIsRefusedBeforeExtracting) {
    QTemporaryDir pasta;
    const QString grande = pasta.filePath("Banco.mdb");
    // Zeros compress to far less than 4096 bytes, so the bound has to be held against the unpacked
    // size.
    escreve(grande, QByteArray(5000, '\0'));
    escreve(pasta.filePath("leia.txt"), "pequeno");
    const QString arquivo = pasta.filePath("copia.zip");
    // The small file goes in first, so extracting entry by entry would write it before meeting the
    // large one.
    archive::Archiver().add(arquivo, pasta.filePath("leia.txt"));
    archive::Archiver().add(arquivo, grande);
    const QString destino = pasta.filePath("destino");
    QDir().mkpath(destino);

    archive::Programs limitado;
    limitado.maxEntryBytes = 4096;
    try {
        archive::Archiver(limitado).extract(arquivo, destino);
        ADD_FAILURE() << "an oversized entry must be refused";
    } catch (const archive::Error& erro) {
        EXPECT_TRUE(erro.description().contains("'Banco.mdb'")) << erro.description().toStdString();
    }
    EXPECT_TRUE(QDir(destino).isEmpty());
    // The bound is inclusive: 5000 bytes pass a limit of 5000. The names come back with Banco.mdb
    // first although it was added last.
    limitado.maxEntryBytes = 5000;
    EXPECT_EQ(archive::Archiver(limitado).extract(arquivo, destino), (QStringList{"Banco.mdb", "leia.txt"}));
}
