/*
 * Drives the backup, restore and import windows against a temporary database and judges them by
 * what is left on disk. The shared fixture fixes the clock, counts requests to end the program and
 * keeps a marker title in the database, so that a test can tell which copy it is reading. Answers
 * to message boxes are queued before the click that asks for them. Later tests restore damaged,
 * foreign, older and newer databases, then kill a restore midway and fail single steps of the file
 * swap, checking that the database in use survives.
 */
#include "BancoDeTeste.h"
#include "LayoutAnterior.h"
#include "Typing.h"

#include "core/BancoDados.h"
#include "core/Session.h"
#include "platform/archive/Archiver.h"
#include "platform/archive/Durable.h"
#include "platform/db/Presence.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"
#include "schema/Conferencia.h"
#include "schema/Esquema.h"
#include "shell/CopiaDeSeguranca.h"
#include "shell/FrmBackUp.h"
#include "shell/FrmBackUp2.h"
#include "shell/FrmImportarBD.h"
#include "shell/Janelas.h"
#include "shell/ListasDeArquivos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The day SetUp fixes the clock to, written as the windows name an archive. The two must change
// together, or the expected file names no longer match.
const QString Hoje = "15-12-2026";
const QString Aviso = "Atenção!!! Este processo requer que todos os terminais do sistema não estejam processando.\n"
                      "Deseja continuar?";

// Makes the missing folders of the path and replaces what the file held. The function returns void
// because a fatal assertion needs it; a failure here ends only this function, and the calling test
// goes on.
void escreve(const QString& caminho, const QByteArray& conteudo) {
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile file(caminho);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(conteudo);
}

// Reads the title by which the tests tell databases apart: "Antes" is what SetUp writes, "Depois"
// what a test writes after the backup, "Antiga" what a database of the earlier layout holds.
QString titulo(const db::Database& banco) {
    db::Recordset rs = banco.openTable("Parametros");
    rs.moveFirst();
    return rs["Titulo"].toString();
}

class BackUp : public ::testing::Test {
protected:
    void SetUp() override {
        // Both parts of the moment end up in file names: the day in the proposed archive name, the
        // day and the time to the second in the name the replaced database is kept under.
        Clock::fix(QDateTime(QDate(2026, 12, 15), QTime(10, 30, 0)));
        // A backup or restore that succeeds asks for the program to end. Counting the request
        // instead keeps the test process alive and lets a test check that a refused or failed
        // operation asked for nothing.
        DefineEncerramento([this] { ++encerramentos; });
        DefineConferenciaDaRestauracao(PreparaBancoRestaurado);
        ini("");
        escreveTitulo("Antes");
    }
    // The two callbacks and the fixed clock outlive a test unless they are cleared, and the first
    // callback holds a pointer to this fixture, which is destroyed right after.
    void TearDown() override {
        DefineEncerramento({});
        DefineConferenciaDaRestauracao({});
        Clock::release();
    }

    // Servidor.ini with the database and the lines given.
    void ini(const QString& linhas) {
        QFile file(teste.pasta() + "/Servidor.ini");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        // The file is written anew on each call, so a test's call replaces what SetUp wrote. The
        // given lines come last and can therefore open a section of their own, such as
        // [Arquivador]. One arg call with three values fills the markers in a single pass, so a
        // percent sign in a path is not taken for a marker.
        file.write(QStringLiteral("[DataBase]\nPathName=%1\n[BackUp]\nRemovivel=%2\n%3")
                       .arg(teste.caminho(), removivel(), linhas)
                       .toUtf8());
    }
    // A plain folder plays the removable drive. SetUp names it in Servidor.ini but does not make
    // it, so the drive cannot be read until a test creates the folder.
    QString removivel() const { return teste.pasta() + "/Pendrive"; }
    QString pastaDados() const { return QFileInfo(teste.caminho()).absolutePath(); }
    QString pastaBackUp() const { return pastaDados() + "/BackUp"; }
    // What lies in the database's folder besides the report definitions.
    QStringList conteudoDados() const {
        // The names come sorted, ignoring case, so tests compare the whole list in order: BackUp,
        // Banco-anterior-..., Banco.mdb, origem. Comparing all of it is what shows that no work
        // folder or temporary copy was left behind.
        QStringList nomes = QDir(pastaDados()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        nomes.removeIf([](const QString& nome) { return nome.endsWith(".rpt"); });
        return nomes;
    }

    void escreveTitulo(const QString& texto) {
        db::Recordset rs = teste.banco().openTable("Parametros");
        // The table is kept at one row: being at both ends at once means it is empty and a row is
        // added, otherwise the row there is overwritten.
        if (rs.bof() && rs.eof()) rs.addNew();
        else rs.edit();
        rs["Titulo"] = texto;
        rs.update();
    }

    // A backup of today's database through the window, answering Yes.
    void fazBackUp() {
        FrmBackUp janela;
        janela.showModeless();
        janela.TxtNomeBck->setFocus();
        // Enter (13) in the empty name box fills in the day's name. Without this step the start
        // button would only complain that no name was typed.
        int enter = 13;
        janela.TxtNomeBck_KeyPress(enter);
        mesa.queueAnswer(6);
        janela.CmdIniciar_Click();
    }

    // The restore of the first archive listed, answering Yes to both questions.
    static void restauraPrimeiro(FrmBackUp2& janela, ui::ScriptedDesktop& desk) {
        janela.showModeless();
        janela.LstBackUp->setCurrentRow(0);
        // Both answers (6 is Yes) must be queued before the click, which runs through the two
        // questions to the end. They are messages 0 and 1 of the desk, so an error is message 2,
        // where the tests below look for it.
        desk.queueAnswer(6);
        desk.queueAnswer(6);
        janela.CmdIniciar_Click();
    }

    // Members are destroyed in reverse order, so the desk goes before the database and its folder.
    // Keep this one first.
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    int encerramentos = 0;
};

}  // namespace

TEST_F(BackUp, TheDayNameTakesTheFirstFreeCounter) {
    struct Caso { QStringList existentes; QString proposto; };
    QStringList todos{Hoje};
    // Takes the plain name and every counter from 2 to 100. With none free the proposal stops at
    // the last one, -100, although that archive exists.
    for (int i = 2; i <= 100; ++i) todos << Hoje + "-" + QString::number(i);
    const Caso casos[] = {
        {{}, Hoje},
        {{Hoje}, Hoje + "-2"},
        {{Hoje, Hoje + "-2"}, Hoje + "-3"},
        {{Hoje + "-2"}, Hoje},
        {{"14-12-2026", Hoje + ".txt"}, Hoje},
        {todos, Hoje + "-100"},
    };
    for (const Caso& c : casos) {
        QTemporaryDir pasta;
        // The extension is added to every name, so the case with ".txt" makes 15-12-2026.txt.zip.
        // It begins like the day's archive but does not occupy its name, and the plain day is
        // still proposed.
        for (const QString& nome : c.existentes) escreve(pasta.filePath(nome + ".zip"), "x");
        EXPECT_EQ(ProximoNomeDeBackUp(pasta.path(), QDate(2026, 12, 15)), c.proposto) << c.existentes.size();
    }
}

// The archive written first takes the plain day name, so Enter in the empty box must give the
// second one, 15-12-2026-2. The same key pressed over "mensal" must leave what the user typed.
TEST_F(BackUp, EnterProposesTheNameOnlyInAnEmptyBox) {
    escreve(pastaBackUp() + "/" + Hoje + ".zip", "x");
    FrmBackUp janela;
    janela.showModeless();
    EXPECT_EQ(janela.TxtDestino->text(), pastaDados() + "/BackUp/");
    EXPECT_EQ(janela.TxtNome->text(), "Banco.mdb");
    int enter = 13;
    janela.TxtNomeBck_KeyPress(enter);
    EXPECT_EQ(janela.TxtNomeBck->text(), Hoje + "-2");
    janela.TxtNomeBck->setText("mensal");
    janela.TxtNomeBck_KeyPress(enter);
    EXPECT_EQ(janela.TxtNomeBck->text(), "mensal");
    EXPECT_EQ(janela.TxtNomeBck->maxLength(), 40);
}

// The first-run tool makes ArqXXX.mdb beside the program, without Servidor.ini.
TEST_F(BackUp, ADatabaseNamedWithoutAFolderIsBackedUpFromTheProgramsFolder) {
    QFile::copy(teste.caminho(), teste.pasta() + "/ArqXXX.mdb");
    // With the file gone, AbreBancoDados falls back to a database name that has no folder in it.
    // The windows must then show the program's folder, here the test's, as source and as restore
    // target, with BackUp below it for the archives.
    QFile::remove(teste.pasta() + "/Servidor.ini");
    AbreBancoDados();
    FrmBackUp backup;
    backup.showModeless();
    EXPECT_EQ(backup.TxtOrigem->text(), teste.pasta() + "/");
    EXPECT_EQ(backup.TxtDestino->text(), teste.pasta() + "/BackUp/");
    backup.unload();
    FrmBackUp2 restauro;
    restauro.showModeless();
    EXPECT_EQ(restauro.TxtDestino->text(), teste.pasta() + "/");
}

TEST_F(BackUp, NamesThatAreNoFileNameAreRefused) {
    struct Caso { QString nome; QString mensagem; };
    // An empty name and one of blanks only count as not typed; a path separator, a reserved sign
    // or a tab counts as an invalid character. The two groups get different messages.
    const Caso casos[] = {
        {"", "Você deve digitar o nome do BackUp."},
        {"   ", "Você deve digitar o nome do BackUp."},
        {"a/b", "Você digitou alguns caracteres inválidos."},
        {"a\\b", "Você digitou alguns caracteres inválidos."},
        {"a|b", "Você digitou alguns caracteres inválidos."},
        {"a\"b", "Você digitou alguns caracteres inválidos."},
        {"a\tb", "Você digitou alguns caracteres inválidos."},
    };
    FrmBackUp janela;
    janela.showModeless();
    for (const Caso& c : casos) {
        // A desk of its own for each name receives that name's message, so the count of exactly
        // one holds for every turn of the loop.
        ui::ScriptedDesktop desk;
        janela.TxtNomeBck->setText(c.nome);
        janela.CmdIniciar_Click();
        ASSERT_EQ(desk.messages().size(), 1u) << c.nome.toStdString();
        EXPECT_EQ(desk.messages()[0].text, c.mensagem);
        EXPECT_EQ(desk.messages()[0].style, 16);
        EXPECT_EQ(desk.messages()[0].title, "Atenção!!!");
    }
    // The name is checked before anything is written: after seven refusals not even the archive
    // folder exists.
    EXPECT_FALSE(QFileInfo::exists(pastaBackUp()));
}

TEST_F(BackUp, BackUpThenRestoreBringsTheDatabaseBackAndKeepsTheReplacedOne) {
    fazBackUp();
    EXPECT_EQ(encerramentos, 1);
    EXPECT_EQ(mesa.messageTexts(), QStringList{Aviso});
    ASSERT_TRUE(QFileInfo::exists(pastaBackUp() + "/" + Hoje + ".zip"));

    // Changed after the archive was made, so the restored database (Antes) and the one it replaced
    // (Depois) can be told apart below.
    escreveTitulo("Depois");
    FrmBackUp2 janela;
    janela.showModeless();
    EXPECT_EQ(janela.TxtOrigem->text(), pastaBackUp() + "/");
    ASSERT_EQ(janela.LstBackUp->count(), 1);
    janela.LstBackUp->setCurrentRow(0);
    mesa.queueAnswer(6);
    mesa.queueAnswer(6);
    janela.CmdIniciar_Click();

    EXPECT_EQ(encerramentos, 2);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_FALSE(Sessao().BancoDados.isOpen());
    EXPECT_EQ(titulo(db::Database::open(teste.caminho())), "Antes");
    // Built from the fixed clock: 15/12/2026 at 10:30:00 gives 15-12-2026-103000.
    const QString guardado = pastaDados() + "/Banco-anterior-15-12-2026-103000.mdb";
    ASSERT_TRUE(QFileInfo::exists(guardado));
    EXPECT_EQ(titulo(db::Database::open(guardado)), "Depois");
    EXPECT_EQ(conteudoDados(),
              (QStringList{"BackUp", "Banco-anterior-15-12-2026-103000.mdb", "Banco.mdb"}));
    // The database opened again after the swap commits as durably as before it.
    AbreBancoDados();
    // SQLite keeps this setting for each connection and not in the file, so opening the database
    // has to set it every time. It is read through the session's own connection for that reason; 3
    // is EXTRA.
    db::Recordset sincronia = Sessao().BancoDados.openRecordset("PRAGMA synchronous");
    EXPECT_EQ(sincronia.field(0).toInt(), 3);
}

TEST_F(BackUp, AnExistingArchiveIsKeptUnlessTheUserAsksToUpdateIt) {
    // The content is no real archive. Plain text is enough to show at the end that not a byte of
    // the file was touched.
    escreve(pastaBackUp() + "/" + Hoje + ".zip", "anterior");
    FrmBackUp janela;
    janela.showModeless();
    // Typed by hand, because Enter would step past the existing archive and propose the name
    // ending in -2.
    janela.TxtNomeBck->setText(Hoje);
    janela.CmdIniciar_Click();  // the default answer is No
    ASSERT_EQ(mesa.messages().size(), 1u);
    // 308 is 52, the style of the warning in the next test, plus 256, which makes the second
    // button, No, the default. That is why an unanswered question keeps the old archive.
    EXPECT_EQ(mesa.messages()[0].style, 308);
    EXPECT_EQ(mesa.messages()[0].text, "Já existe um BackUp com mesmo nome e local. Deseja atualizar o BackUp "
                                       "existente?\n( Recomendável <<Não>> atualizar )");
    EXPECT_TRUE(janela.isVisible());
    EXPECT_EQ(encerramentos, 0);
    QFile anterior(pastaBackUp() + "/" + Hoje + ".zip");
    ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
    EXPECT_EQ(anterior.readAll(), "anterior");
}

TEST_F(BackUp, TheSystemFolderIsMadeBeforeTheLastQuestionAndNoWritesNothing) {
    FrmBackUp janela;
    janela.showModeless();
    janela.TxtNomeBck->setText(Hoje);
    mesa.queueAnswer(7);
    janela.CmdIniciar_Click();
    EXPECT_EQ(mesa.messageTexts(), QStringList{Aviso});
    EXPECT_EQ(mesa.messages()[0].style, 52);
    // The folder is made before the warning is answered, but stays empty after a No (7). This No
    // also closes the window, unlike the No to replacing an existing archive, which leaves it open
    // for another name.
    EXPECT_TRUE(QFileInfo(pastaBackUp()).isDir());
    EXPECT_TRUE(QDir(pastaBackUp()).isEmpty());
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(encerramentos, 0);
}

TEST_F(BackUp, AFailingArchiverIsReportedAndTheProgramGoesOn) {
    // The command false exists but does nothing except end with a failure code. The window
    // therefore opens without complaining of a missing program, and the error comes only when the
    // archiver is run.
    ini("[Arquivador]\nCompactador=false\nExtrator=false\n");
    FrmBackUp janela;
    janela.showModeless();
    janela.TxtNomeBck->setText(Hoje);
    mesa.queueAnswer(6);
    janela.CmdIniciar_Click();
    // The warning, answered Yes, and then the error. Only the start of the error text is compared,
    // since the rest carries the details of the failure.
    ASSERT_EQ(mesa.messages().size(), 2u);
    EXPECT_TRUE(mesa.messages()[1].text.startsWith("Ocorreu um erro inesperado neste proccedimento.\n"));
    EXPECT_EQ(mesa.messages()[1].style, 48);
    EXPECT_EQ(mesa.messages()[1].title, "Brelmax Softwares");
    EXPECT_TRUE(janela.isVisible());
    EXPECT_EQ(encerramentos, 0);
    EXPECT_FALSE(QFileInfo::exists(pastaBackUp() + "/" + Hoje + ".zip"));
    // Only the archive folder is left beside the database: the copy taken for the archiver is gone.
    EXPECT_EQ(conteudoDados(), (QStringList{"BackUp", "Banco.mdb"}));
}

TEST_F(BackUp, AMissingArchiverLeavesOnlyTheCloseButton) {
    struct Caso { QString linha; QString janela; QString titulo; };
    // Each case breaks only the program its window runs: backing up needs the compressor,
    // restoring and importing need the extractor.
    const Caso casos[] = {
        {"Compactador=/nao/existe/zip", "FrmBackUp", "Brelmax Softwares"},
        {"Extrator=/nao/existe/unzip", "FrmBackUp2", "Brelmax Softwares"},
        {"Extrator=/nao/existe/unzip", "FrmImportarBD", "BRELMAX SOFTWARES"},
    };
    for (const Caso& c : casos) {
        ini("[Arquivador]\n" + c.linha + "\n");
        ui::ScriptedDesktop desk;
        std::unique_ptr<JanelaDeBackUp> janela;
        if (c.janela == "FrmBackUp") janela = std::make_unique<FrmBackUp>();
        else if (c.janela == "FrmBackUp2") janela = std::make_unique<FrmBackUp2>();
        else janela = std::make_unique<FrmImportarBD>();
        janela->showModeless();
        // Takes what follows the equals sign and then its last part: /nao/existe/zip becomes zip.
        // The message names the program without its path.
        const QString programa = QFileInfo(c.linha.section('=', 1)).fileName();
        ASSERT_EQ(desk.messages().size(), 1u) << c.janela.toStdString();
        EXPECT_EQ(desk.messages()[0].text, "O executável '" + programa + "' não foi encontrado.");
        EXPECT_EQ(desk.messages()[0].title, c.titulo);
        EXPECT_FALSE(janela->CmdIniciar->isEnabled());
        janela->CmdFechar_Click();
        EXPECT_FALSE(janela->isVisible());
    }
}

TEST_F(BackUp, RestoreAsksTwiceAndNeedsAChosenArchive) {
    escreve(pastaBackUp() + "/a.zip", "x");
    escreve(pastaBackUp() + "/b.ZIP", "x");
    escreve(pastaBackUp() + "/c.mdb", "x");
    FrmImportarBD janela;
    janela.showModeless();
    EXPECT_EQ(janela.windowTitle(), "Importar Banco de Dados Externo");
    // The list takes a.zip and b.ZIP, whatever the case of the extension, and leaves out c.mdb.
    ASSERT_EQ(janela.LstBackUp->count(), 2);
    janela.LstBackUp->setCurrentRow(-1);
    janela.CmdIniciar_Click();
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Você deve selecionar algum BackUp na lista ao lado."});

    janela.LstBackUp->setCurrentRow(0);
    // A No to the first question returns to the window, so the choice can be made again. In the
    // next round a Yes and then a No to the warning closes it, still without a restore.
    mesa.queueAnswer(7);
    janela.CmdIniciar_Click();
    EXPECT_TRUE(janela.isVisible());
    mesa.queueAnswer(6);
    mesa.queueAnswer(7);
    janela.CmdIniciar_Click();
    EXPECT_FALSE(janela.isVisible());
    // The first message, about choosing an archive, is skipped. What remains is the first question
    // asked twice, once for each click, and the warning asked once, since the first round never
    // got that far.
    EXPECT_EQ(mesa.messageTexts().mid(1), (QStringList{"Você tem certeza que deseja fazer a RESTAURAÇÃO DO BACKUP?",
                                                       "Você tem certeza que deseja fazer a RESTAURAÇÃO DO BACKUP?", Aviso}));
    EXPECT_EQ(encerramentos, 0);
    EXPECT_TRUE(Sessao().BancoDados.isOpen());
}

TEST_F(BackUp, ARestoreThatCannotBeTrustedLeavesTheDatabaseInUse) {
    struct Caso { const char* descricao; QStringList entradas; QString motivo; };
    // The first archive also holds a Banco.mdb, so it is the other entry's path that must be
    // reported. In the second the name is right but the content is only the word "texto"; in the
    // third the expected name is absent.
    const Caso casos[] = {
        {"entry outside the folder", {"Banco.mdb", "../../fora.txt"}, "seria gravada fora da pasta"},
        {"no database of this program", {"Banco.mdb"}, "não contém um banco de dados deste sistema"},
        {"no database file at all", {"Outro.mdb"}, "não contém o banco de dados 'Banco.mdb'"},
    };
    for (const Caso& c : casos) {
        QDir(pastaBackUp()).removeRecursively();
        const QString arquivo = pastaBackUp() + "/hostil.zip";
        QDir().mkpath(pastaBackUp());
        QProcess python;
        // Python's zipfile stores an entry under the very name it is given, which is how an entry
        // starting with ../../ gets into the archive.
        python.start(QFileInfo::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3",
                     QStringList{"-c",
                                 "import sys, zipfile\n"
                                 "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                                 "    for name in sys.argv[2:]: z.writestr(name, 'texto')\n",
                                 arquivo} + c.entradas);
        ASSERT_TRUE(python.waitForFinished());
        ASSERT_EQ(python.exitCode(), 0);
        ui::ScriptedDesktop desk;
        FrmBackUp2 janela;
        restauraPrimeiro(janela, desk);

        ASSERT_EQ(desk.messages().size(), 3u) << c.descricao;
        EXPECT_TRUE(desk.messages()[2].text.startsWith("Ocorreu um erro inesperado neste proccedimento.\n")) << c.descricao;
        EXPECT_TRUE(desk.messages()[2].text.contains(c.motivo)) << desk.messages()[2].text.toStdString();
        EXPECT_TRUE(janela.isVisible()) << c.descricao;
        EXPECT_EQ(encerramentos, 0) << c.descricao;
        // A refused restore must leave the session usable: the database is open, still holds the
        // old title, and its folder lists nothing new.
        EXPECT_TRUE(Sessao().BancoDados.isOpen()) << c.descricao;
        EXPECT_EQ(titulo(Sessao().BancoDados), "Antes") << c.descricao;
        EXPECT_FALSE(QFileInfo::exists(teste.pasta() + "/fora.txt")) << c.descricao;
        EXPECT_EQ(conteudoDados(),
                  (QStringList{"BackUp", "Banco.mdb"})) << c.descricao;
        janela.unload();
    }
}

TEST_F(BackUp, AnUnreadableRemovableDriveFallsBackToTheSystemFolder) {
    // One Cancel for each window: the restore window uses the first, the backup window the second.
    // The last part of the test, where the drive exists, must ask nothing, so the message count
    // stays at two.
    mesa.queueAnswer(ui::vbCancel);
    mesa.queueAnswer(ui::vbCancel);
    FrmBackUp2 restauro;
    restauro.showModeless();
    restauro.OptA_GotFocus();
    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(mesa.messages()[0].text, "O disco '" + removivel() + "/' não pode ser lido.");
    EXPECT_EQ(mesa.messages()[0].style, 21);
    EXPECT_EQ(mesa.messages()[0].title, "Atenção!!!");
    EXPECT_TRUE(restauro.OptSis->isChecked());
    EXPECT_EQ(restauro.TxtOrigem->text(), pastaBackUp() + "/");

    FrmBackUp backup;
    backup.showModeless();
    backup.OptA->setChecked(true);
    backup.OptA_GotFocus();
    // Choosing the drive only changes the destination here. The backup window reads the drive when
    // Enter looks for a free name, and then falls back to the system folder and proposes nothing,
    // whereas the restore window lists archives and so reads it at once.
    EXPECT_EQ(backup.TxtDestino->text(), removivel() + "/");
    int enter = 13;
    backup.TxtNomeBck_KeyPress(enter);
    EXPECT_EQ(mesa.messages().size(), 2u);
    EXPECT_EQ(backup.TxtDestino->text(), pastaBackUp() + "/");
    EXPECT_TRUE(backup.TxtNomeBck->text().isEmpty());

    QDir().mkpath(removivel());
    escreve(removivel() + "/disquete.zip", "x");
    restauro.OptA_GotFocus();
    EXPECT_EQ(mesa.messages().size(), 2u);
    ASSERT_EQ(restauro.LstBackUp->count(), 1);
    EXPECT_EQ(restauro.LstBackUp->item(0)->text(), "disquete.zip");
}

TEST_F(BackUp, SpaceWalksDownAndBackUpTheFolderList) {
    QTemporaryDir raiz;
    QDir().mkpath(raiz.filePath("a/filha"));
    QDir().mkpath(raiz.filePath("b"));
    FrmBackUp janela;
    janela.showModeless();
    ASSERT_TRUE(janela.DirList->setPath(raiz.path()));
    // Indexes from 0 up are the subfolders, sorted a and b, so 1 is b. Negative ones go up the
    // path: -1 is the open folder itself, and a press on it leads to its parent.
    janela.DirList->setListIndex(1);
    int espaco = 32;
    janela.DirList_KeyDown(espaco);
    EXPECT_EQ(janela.DirList->path(), raiz.filePath("b"));
    EXPECT_EQ(janela.TxtDestino->text(), raiz.filePath("b") + "/");
    janela.DirList->setListIndex(-1);
    espaco = 32;
    janela.DirList_KeyDown(espaco);
    EXPECT_EQ(janela.DirList->path(), raiz.path());
    EXPECT_EQ(janela.DirList->listIndex(), 1);  // the way back, highlighted
    // Counts back to the root. For a folder such as /tmp/x there are two slashes, giving -3: -1 is
    // /tmp/x, -2 is /tmp and -3 is the root.
    janela.DirList->setListIndex(-(QDir::cleanPath(raiz.path()).count('/') + 1));
    espaco = 32;
    janela.DirList_KeyDown(espaco);
    EXPECT_EQ(janela.DirList->path(), "/");
}

TEST_F(BackUp, TheMenusOpenTheWindowsByName) {
    RegistraJanelasShell();
    QStringList legendas;
    for (const char* nome : {"FrmBackUp", "FrmBackUp2", "FrmImportarBD"}) {
        // The callback gets the window that was opened by its registered name and notes its
        // caption, so the final comparison shows that each name leads to its own window, in the
        // order asked.
        mesa.onModal(nome, [&legendas](ui::Form& janela) { legendas << janela.windowTitle(); });
        EXPECT_TRUE(ui::showModalForm(nome));
    }
    EXPECT_EQ(legendas, (QStringList{"Fazer BackUp do Sistema", "Restaurar BackUp do Sistema",
                                     "Importar Banco de Dados Externo"}));
}

TEST_F(BackUp, EnterLeadsFromTheLocationsToTheStartAndEscCloses) {
    FrmBackUp2 janela;
    janela.showModeless();
    // The test sends real key presses and reads the focused widget, and both need an active
    // window. Without one the checks below would mean nothing.
    ASSERT_TRUE(typing::showActive(janela));
    janela.OptSis->setFocus();
    typing::press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), janela.LstBackUp);
    typing::press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), janela.CmdIniciar);
    typing::press(Qt::Key_F3);
    EXPECT_TRUE(mesa.modalWindows().isEmpty());
    typing::press(Qt::Key_Escape);
    EXPECT_FALSE(janela.isVisible());
}

namespace {

// An archive holding one database file named as the program's, made in a
// folder of its own from `prepara`, which gets the file's path.
QString arquivoCom(const QString& pasta, const std::function<void(const QString&)>& prepara) {
    const QString banco = pasta + "/origem/Banco.mdb";
    // QFile::copy does not overwrite, so a file left by the preceding case would stay in place of
    // the new one. The folder made here remains beside the database, which is why the listings of
    // the tests using this function include "origem".
    QDir(pasta + "/origem").removeRecursively();
    QDir().mkpath(pasta + "/origem");
    prepara(banco);
    const QString arquivo = pasta + "/BackUp/copia.zip";
    QFile::remove(arquivo);
    QDir().mkpath(pasta + "/BackUp");
    archive::Archiver().add(arquivo, banco);
    return arquivo;
}

}  // namespace

// Damaged pages, a file of another program (a table that is not this
// system's, one of its names without the fields its rows are known by, no
// users) or the database of a later version never take the place of the one
// in use, neither through the restore nor through the import.
TEST_F(BackUp, ARestoredDatabaseMustBeSoundAndThisSystemsInThisLayoutOrAnEarlierOne) {
    struct Caso { const char* descricao; std::function<void(const QString&)> prepara; QString motivo; };
    // Returns a preparer that copies the database in use and alters the copy. The commands are cut
    // at each semicolon, so none may contain one in a text. The copy's connection closes when the
    // preparer returns, before the file is archived.
    auto copiaCom = [this](const QString& sql) {
        return [this, sql](const QString& banco) {
            QFile::copy(teste.caminho(), banco);
            const db::Database copia = db::Database::open(banco);
            for (const QString& comando : sql.split(';')) copia.execute(comando);
        };
    };
    const Caso casos[] = {
        {"damaged pages",
         [this](const QString& banco) {
             QFile::copy(teste.caminho(), banco);
             QFile file(banco);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             // The 8192 bytes written from offset 16384 must fall inside the file, so it has to be
             // longer than 24576. The beginning, with SQLite's header, stays intact: the file
             // still looks like a database and the damage has to be found further in.
             ASSERT_GT(file.size(), 6 * 4096);
             file.seek(4 * 4096);
             file.write(QByteArray(2 * 4096, '\x5a'));
         },
         "o arquivo está danificado"},
        {"not a database", [](const QString& banco) { escreve(banco, QByteArray(8192, 'x')); }, "o arquivo não é um banco de dados."},
        {"another program's file",
         [](const QString& banco) {
             db::OpenOptions criar;
             criar.create = true;
             db::Database::open(banco, criar).execute("CREATE TABLE Parametros (Titulo TEXT)");
         },
         "o arquivo não tem a tabela 'Usuario'."},
        {"a table that is not ours", copiaCom("CREATE TABLE Alheia (x INTEGER)"),
         "o arquivo tem a tabela 'Alheia', que não é deste sistema."},
        {"one of our tables without its key", copiaCom("DROP TABLE Cor;CREATE TABLE Cor (Descricao TEXT)"),
         "o arquivo não tem o campo-chave 'Cor.Codigo'."},
        {"a later version's database",
         [](const QString& banco) {
             db::Schema futuro = EsquemaDoBanco();
             futuro.table("Futura").text("Codigo", 3);
             db::OpenOptions criar;
             criar.create = true;
             futuro.create(db::Database::open(banco, criar));
         },
         "o arquivo é de uma versão mais nova do programa (tem 'Futura', 'Futura.Codigo', que esta versão não conhece)."},
    };
    for (const Caso& c : casos) {
        // Both windows get every case with the archive made afresh, since the import must refuse
        // exactly what the restore refuses.
        for (const bool importa : {false, true}) {
            arquivoCom(pastaDados(), c.prepara);
            ui::ScriptedDesktop desk;
            std::unique_ptr<FrmBackUp2> janela = importa ? std::make_unique<FrmImportarBD>() : std::make_unique<FrmBackUp2>();
            restauraPrimeiro(*janela, desk);

            ASSERT_EQ(desk.messages().size(), 3u) << c.descricao;
            const QString mensagem = desk.messages()[2].text;
            EXPECT_TRUE(mensagem.contains("O BackUp '" + pastaDados() + "/BackUp/copia.zip' não contém um banco de dados deste sistema: "
                                          + c.motivo))
                << c.descricao << ": " << mensagem.toStdString();
            EXPECT_EQ(encerramentos, 0) << c.descricao;
            EXPECT_EQ(titulo(Sessao().BancoDados), "Antes") << c.descricao;
            EXPECT_EQ(conteudoDados(), (QStringList{"BackUp", "Banco.mdb", "origem"})) << c.descricao;
            janela->unload();
        }
    }
}

// A backup taken before an upgrade is this system's: it comes back in
// today's layout with every row, by the restore and by the import alike.
TEST_F(BackUp, ABackUpOfAnEarlierVersionIsRestoredInTodaysLayout) {
    for (const bool importa : {false, true}) {
        arquivoCom(pastaDados(), CriaBancoAnterior);
        ui::ScriptedDesktop desk;
        std::unique_ptr<FrmBackUp2> janela = importa ? std::make_unique<FrmImportarBD>() : std::make_unique<FrmBackUp2>();
        restauraPrimeiro(*janela, desk);

        EXPECT_EQ(desk.messages().size(), 2u) << desk.messageTexts().join('|').toStdString();
        // The counter belongs to the fixture and is not reset between turns: the restore brings it
        // to 1, the import to 2.
        EXPECT_EQ(encerramentos, importa ? 2 : 1);
        const db::Database restaurado = db::Database::open(teste.caminho());
        EXPECT_TRUE(LayoutDeBancoNovo(restaurado));
        EXPECT_EQ(titulo(restaurado), "Antiga");
        EXPECT_EQ(restaurado.openTable("Cor").recordCount(), 2);
        EXPECT_EQ(restaurado.openTable("Usuario").recordCount(), 1);
        AbreBancoDados();
        // The database in use now holds "Antiga". The title is put back so that the second turn
        // must bring "Antiga" again by itself.
        escreveTitulo("Antes");
        Clock::fix(Clock::now().addSecs(1));  // the next restore keeps the replaced database under a name of its own
    }
}

// A backup of an earlier version whose rows break an index of today's layout
// cannot be upgraded: the database in use stays as it was and the message says why.
TEST_F(BackUp, AnUpgradeThatFailsLeavesTheDatabaseInUseAsItWas) {
    arquivoCom(pastaDados(), [](const QString& banco) {
        CriaBancoAnterior(banco);
        const db::Database anterior = db::Database::open(banco);
        // With the unique index in place the second row of code 001 could not be inserted. The
        // upgrade then fails when it builds that index over both rows.
        anterior.execute("DROP INDEX Cor_Cor1");
        anterior.execute("INSERT INTO Cor (Codigo, Descricao) VALUES ('001', 'Outro azul')");
    });
    FrmBackUp2 janela;
    restauraPrimeiro(janela, mesa);

    ASSERT_EQ(mesa.messages().size(), 3u);
    const QString mensagem = mesa.messages()[2].text;
    EXPECT_TRUE(mensagem.contains("O banco de dados do BackUp '" + pastaDados()
                                  + "/BackUp/copia.zip' não pôde ser atualizado para esta versão do programa: "
                                    "As alterações não foram bem-sucedidas porque criariam valores duplicados no índice."))
        << mensagem.toStdString();
    EXPECT_TRUE(janela.isVisible());
    EXPECT_EQ(encerramentos, 0);
    EXPECT_TRUE(Sessao().BancoDados.isOpen());
    EXPECT_EQ(titulo(Sessao().BancoDados), "Antes");
    // The database in use still has today's layout and its own title, so the failed upgrade
    // touched only what came out of the archive.
    EXPECT_TRUE(LayoutDeBancoNovo(Sessao().BancoDados));
    EXPECT_EQ(conteudoDados(), (QStringList{"BackUp", "Banco.mdb", "origem"}));
}

// The folders of restores beside the database.
QStringList restauracoes(const QString& pasta) {
    return QDir(pasta).entryList({"restauracao-*"}, QDir::Dirs | QDir::NoDotAndDotDot);
}
std::string listadas(const QString& pasta) { return restauracoes(pasta).join(' ').toStdString(); }

// The desk of the test below that restores until it is killed: its archiver
// lists the archive as unzip does, extracts a first part of the database and
// goes on extracting for as long as its desk lives. Runs only as that test's
// child process.
TEST(RestauracaoDaOutraMesa, RestauraAteSerMorta) {
    // The variable carries three lines: the archive, the database's folder and the extractor to
    // run. When it is unset, splitting the empty text gives one item, so an ordinary run of the
    // whole suite skips this test.
    const QStringList pedido = QString::fromUtf8(qgetenv("RESTAURACAO_DA_OUTRA_MESA")).split('\n');
    if (pedido.size() != 3) GTEST_SKIP() << "the other desk of TheFolderOfARestoreKilledMidwayIsRemovedOnlyOnceItsDeskIsGone";
    RestauraBancoDados(pedido[0], pedido[1], {.unzip = pedido[2]});
}

// Another desk restores, and is killed midway: while it runs, a start at
// this desk leaves its folder; once it is gone, the next start removes the
// folder, and the database is as it was.
TEST_F(BackUp, TheFolderOfARestoreKilledMidwayIsRemovedOnlyOnceItsDeskIsGone) {
    fazBackUp();
    const QString arquivo = pastaBackUp() + "/" + Hoje + ".zip";
    ASSERT_TRUE(QFileInfo::exists(arquivo));
    const QString lento = teste.pasta() + "/unzip-lento";
    // A call starting with -Z, the listing, goes to the real unzip. Otherwise the script takes its
    // last argument as the target folder, writes a partial Banco.mdb there and waits. Signal 0
    // only asks whether the parent process exists, so the script ends by itself soon after the
    // parent is killed.
    escreve(lento, "#!/bin/sh\n"
                   "case \"$1\" in -Z*) exec unzip \"$@\" ;; esac\n"
                   "eval pasta=\\${$#}\n"
                   "printf 'meio extraído' >\"$pasta/Banco.mdb\"\n"
                   "while kill -0 $PPID 2>/dev/null; do sleep 0.05; done\n");
    QFile::setPermissions(lento, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess outraMesa;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("RESTAURACAO_DA_OUTRA_MESA", QStringList{arquivo, pastaDados(), lento}.join('\n'));
    // The archiver's own copy of the archive stays in the test's folder.
    ambiente.insert("TMPDIR", teste.pasta());
    outraMesa.setProcessEnvironment(ambiente);
    // The other desk is this same test program in a second process, limited to the one test that
    // restores. It must be a real process, because the test kills it in the middle of its work.
    outraMesa.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=RestauracaoDaOutraMesa.*"});
    const auto meioExtraido = [&] {
        const QStringList emCurso = restauracoes(pastaDados());
        return emCurso.size() == 1 && QFileInfo::exists(pastaDados() + "/" + emCurso[0] + "/conteudo/Banco.mdb");
    };
    // Nothing can be judged until the partial file exists. If it does not appear within 60
    // seconds, the child's output is shown as the reason.
    ASSERT_TRUE(QTest::qWaitFor(meioExtraido, 60000)) << outraMesa.readAllStandardOutput().toStdString();

    RemoveRestauracoesInterrompidas();
    EXPECT_TRUE(meioExtraido()) << "the other desk's restore lost its folder";

    outraMesa.kill();
    ASSERT_TRUE(outraMesa.waitForFinished());
    // Shows that the kill by itself removed nothing, so the empty list further down is the work of
    // the second cleaning call.
    ASSERT_TRUE(meioExtraido()) << "a restore killed midway leaves its folder";
    RemoveRestauracoesInterrompidas();
    EXPECT_EQ(listadas(pastaDados()), "");
    EXPECT_EQ(conteudoDados(), (QStringList{"BackUp", "Banco.mdb"}));
    EXPECT_EQ(titulo(teste.banco()), "Antes");
}

// What restores that ended midway left, by the start or the restore that
// comes next: the folders of restores no desk runs (an earlier build's
// included) go, a restore running at another desk keeps its folder, and
// folders of that name that no restore made stay.
TEST_F(BackUp, TheNextStartOrRestoreRemovesOnlyWhatRestoresEndedMidwayLeft) {
    const std::pair<const char*, std::function<void()>> seguintes[] = {
        {"start", [] { RemoveRestauracoesInterrompidas(); }},
        {"restore",
         [this] {
             FrmBackUp2 janela;
             restauraPrimeiro(janela, mesa);
         }},
    };
    // Gives the second way, a full restore, an archive to work on. The leftovers are written again
    // at the start of each turn, so both ways face the same folders.
    fazBackUp();
    for (const auto& [seguinte, faz] : seguintes) {
        SCOPED_TRACE(seguinte);
        const QString pasta = pastaDados() + "/";
        escreve(pasta + "restauracao-AbC123/trava.mesas/mesa-que-morreu.mesa", "");
        escreve(pasta + "restauracao-AbC123/conteudo/Banco.mdb", "meio extraído");
        // Earlier builds' locks, of a process that ended and of one whose
        // number this process was given again.
        escreve(pasta + "restauracao-DeF456/trava", "2147483647\n\n\n");
        escreve(pasta + "restauracao-DeF456/conteudo/Banco.mdb", "meio extraído");
        // The lock names this very process, with its program and host, all of them alive and
        // matching. The folder must go all the same, so a living process number does not count as
        // a running restore.
        escreve(pasta + "restauracao-GhI012/trava", QByteArray::number(QCoreApplication::applicationPid()) + "\n"
                                                        + QCoreApplication::applicationName().toUtf8() + "\n"
                                                        + QSysInfo::machineHostName().toUtf8() + "\n");
        QDir().mkpath(pasta + "restauracao-XyZ789");
        // The lock is held for as long as this variable lives, that is, to the end of the turn. As
        // a mere temporary it would be released before the cleaning ran.
        const db::Presence emCurso = db::Presence::hold(pasta + "restauracao-XyZ789/trava");
        // Fotos1 has six characters after the hyphen, just like AbC123, but nothing inside that a
        // restore makes. The form of the name is therefore not enough for a folder to be removed.
        escreve(pasta + "restauracao-Fotos1/x", "não é desta restauração");
        escreve(pasta + "restauracao-de-outra-coisa/x", "não é desta restauração");

        faz();

        // Sorted ignoring case, hence "de" before "Fotos1" before "XyZ789".
        EXPECT_EQ(listadas(pastaDados()), "restauracao-de-outra-coisa restauracao-Fotos1 restauracao-XyZ789");
        EXPECT_TRUE(QFileInfo::exists(pasta + "restauracao-Fotos1/x"));
        EXPECT_TRUE(db::Presence::anyAlive(pasta + "restauracao-XyZ789/trava"));
    }
}

// A power cut between any two steps of the swap finds the database's name in
// its folder, on the disk too: the replaced database has its second name
// synced before the restored one takes the name over in one rename, and the
// folder is synced after, before the restore is done.
TEST_F(BackUp, ARestoreNeverLeavesTheFolderWithoutTheDatabase) {
    fazBackUp();
    escreveTitulo("Depois");
    const QString banco = pastaDados() + "/Banco.mdb";
    // Indexed by the value of archive::Step, so the names must follow the order of that
    // enumeration.
    const QString nomes[] = {"SyncFile", "SyncFolder", "Link", "Copy", "Rename"};
    QStringList passosNaPasta;
    archive::watchSteps([&](archive::Step passo, const QString& caminho) {
        const QString nome = nomes[int(passo)];
        EXPECT_TRUE(QFileInfo::exists(banco)) << "before " << nome.toStdString() << " " << caminho.toStdString();
        const QFileInfo onde(caminho);
        // Notes a step on the data folder itself by its name alone, and a step on a file directly
        // in it with the file's name. Steps deeper down, in the restore's own work folder, are
        // left out of the expected sequence.
        if (onde.absoluteFilePath() == pastaDados()) passosNaPasta << nome;
        else if (onde.absolutePath() == pastaDados()) passosNaPasta << nome + " " + onde.fileName();
        return true;
    });
    FrmBackUp2 janela;
    restauraPrimeiro(janela, mesa);
    // The watcher refers to local variables of this test and must be removed before they go.
    archive::watchSteps({});

    EXPECT_EQ(titulo(db::Database::open(banco)), "Antes");
    EXPECT_EQ(titulo(db::Database::open(pastaDados() + "/Banco-anterior-15-12-2026-103000.mdb")), "Depois");
    EXPECT_EQ(passosNaPasta, (QStringList{"Link Banco-anterior-15-12-2026-103000.mdb", "SyncFolder", "Rename Banco.mdb",
                                          "SyncFolder"}));
}

// A step of the swap that the disk fails, the folder's sync after the rename
// too, fails the restore: the database in use stays under its name as it was,
// open, with nothing left beside it. A disk without hard links keeps a copy of
// the replaced database instead.
TEST_F(BackUp, ARestoreWhoseDiskFailsAStepLeavesTheDatabaseInUse) {
    fazBackUp();
    escreveTitulo("Depois");
    struct Caso { const char* descricao; archive::Step passo; int vez; bool restaura; };
    // The case without hard links stands last because it succeeds: it replaces the database and
    // leaves a kept copy, while the others expect the title "Depois" and a folder with nothing
    // added.
    const Caso casos[] = {
        {"the restored file's sync", archive::Step::SyncFile, 1, false},
        {"the kept name's sync", archive::Step::SyncFolder, 1, false},
        {"the rename", archive::Step::Rename, 1, false},
        {"the folder's sync after the rename", archive::Step::SyncFolder, 2, false},
        {"a disk without hard links", archive::Step::Link, 1, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        int vezes = 0;
        // Returning false makes a step fail. Only steps of the chosen kind are counted, as the
        // first comparison ends the expression for the rest. With SyncFolder and 2, the first sync
        // passes (1 is not 2) and the second, after the rename, fails.
        archive::watchSteps([&](archive::Step passo, const QString&) { return passo != c.passo || ++vezes != c.vez; });
        const int antes = encerramentos;
        ui::ScriptedDesktop desk;
        FrmBackUp2 janela;
        restauraPrimeiro(janela, desk);
        archive::watchSteps({});

        if (c.restaura) {
            EXPECT_EQ(encerramentos, antes + 1);
            EXPECT_EQ(titulo(db::Database::open(teste.caminho())), "Antes");
            EXPECT_EQ(titulo(db::Database::open(pastaDados() + "/Banco-anterior-15-12-2026-103000.mdb")), "Depois");
            continue;
        }
        ASSERT_EQ(desk.messages().size(), 3u);
        EXPECT_TRUE(desk.messages()[2].text.contains("Não foi possível substituir o banco de dados"))
            << desk.messages()[2].text.toStdString();
        EXPECT_EQ(encerramentos, antes);
        ASSERT_TRUE(Sessao().BancoDados.isOpen());
        // In the case of the sync after the rename the restored file already had the database's
        // name, so finding "Depois" here means that the swap was undone.
        EXPECT_EQ(titulo(Sessao().BancoDados), "Depois");
        EXPECT_EQ(conteudoDados(), (QStringList{"BackUp", "Banco.mdb"}));
        janela.unload();
    }
}
