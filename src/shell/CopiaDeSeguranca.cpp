#include "shell/CopiaDeSeguranca.h"

#include "core/BancoDados.h"
#include "core/Session.h"
#include "platform/archive/Durable.h"
#include "platform/db/Backup.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Presence.h"
#include "platform/value/Clock.h"
#include "shell/JanelaDeBackUp.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <chrono>
#include <stdexcept>

namespace {

// The files the engine keeps beside a database while it is in use.
const QStringList Companheiros = {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};

// A restore works in a folder of its own beside the database: the extracted
// files in a subfolder, and the presence of the desk restoring, which tells
// a later start or restore, at this desk or another, whether the restore
// that made the folder is still running.
const QString PrefixoRestauracao = QStringLiteral("restauracao-");
const QString NomeDaTrava = QStringLiteral("trava");
const QString NomeDoConteudo = QStringLiteral("conteudo");
// Earlier builds locked a file of that name with the desk's process number,
// which a later process may be given again; such a lock of a desk that
// cannot be asked is left over past this.
constexpr std::chrono::hours TravaAbandonada{12};

bool travaAntigaLivre(const QString& trava) {
    QLockFile antiga(trava);
    qint64 processo = 0;
    QString maquina, programa;
    // This process restores nothing while it looks: its own number there was
    // a killed process's, given again.
    if (antiga.getLockInfo(&processo, &maquina, &programa) && processo == QCoreApplication::applicationPid()
        && maquina == QSysInfo::machineHostName())
        return true;
    antiga.setStaleLockTime(TravaAbandonada);
    if (!antiga.tryLock(0)) return false;
    antiga.unlock();
    return true;
}

// A folder a restore made (it holds the restore's presence, or an earlier
// build's lock) whose restore no desk runs any more.
bool restauracaoDeixada(const QDir& restauracao) {
    const QString trava = restauracao.filePath(NomeDaTrava);
    if (restauracao.entryList({NomeDaTrava + u'*'}, QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty()) return false;
    if (QFileInfo(trava).isFile()) return travaAntigaLivre(trava);
    return !db::Presence::anyAlive(trava);
}

// The folders beside the database of restores that ended midway (the
// program killed during one), with what they extracted.
void removeRestauracoesInterrompidas(const QDir& pasta) {
    const QStringList restauracoes =
        pasta.entryList({PrefixoRestauracao + QStringLiteral("??????")}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& nome : restauracoes) {
        QDir restauracao(pasta.filePath(nome));
        if (restauracaoDeixada(restauracao)) restauracao.removeRecursively();
    }
}

ConferenciaDaRestauracao& conferenciaDaRestauracao() {
    static ConferenciaDaRestauracao conferencia;
    return conferencia;
}

QString nomeDoBanco() {
    const db::Database& banco = Sessao().BancoDados;
    return QFileInfo(banco.isOpen() ? banco.name() : PathDataBase()).fileName();
}

QString bancoExtraido(const QString& pasta, const QStringList& extraidos, const QString& arquivo) {
    const QString nome = nomeDoBanco();
    for (const QString& extraido : extraidos)
        if (extraido.compare(nome, Qt::CaseInsensitive) == 0) return QDir(pasta).filePath(extraido);
    throw archive::Error(QStringLiteral("O BackUp '%1' não contém o banco de dados '%2'.").arg(arquivo, nome));
}

[[noreturn]] void recusaBackUp(const QString& arquivo, const QString& motivo) {
    throw archive::Error(
        QStringLiteral("O BackUp '%1' não contém um banco de dados deste sistema: o arquivo %2.").arg(arquivo, motivo));
}

// The extracted database must be this system's and sound to the last index.
// One of an earlier version is brought to today's layout by the check the
// program handed over, before the swap, so that an upgrade that fails leaves
// the database in use as it was.
void preparaBanco(const QString& caminho, const QString& arquivo) {
    const ConferenciaDaRestauracao& conferencia = conferenciaDaRestauracao();
    // Restoring what nothing has looked at could replace the database in use with any file.
    if (!conferencia) throw std::logic_error("the restore has no check of the extracted database");
    db::Database banco;
    try {
        banco = db::Database::open(caminho);
    } catch (const db::Error&) {
        recusaBackUp(arquivo, QStringLiteral("não é um banco de dados"));
    }
    std::optional<QString> motivo;
    try {
        motivo = conferencia(banco);
    } catch (const db::Error& erro) {
        throw archive::Error(QStringLiteral("O banco de dados do BackUp '%1' não pôde ser atualizado para esta versão do programa: %2")
                                 .arg(arquivo, erro.description()));
    }
    if (motivo) recusaBackUp(arquivo, *motivo);
}

// Moves the engine's files beside a database along with it.
void moveCompanheiros(const QString& de, const QString& para) {
    for (const QString& sufixo : Companheiros)
        if (QFileInfo::exists(de + sufixo)) QFile::rename(de + sufixo, para + sufixo);
}

void fechaSessao() {
    Sessao().TabelaParametros = db::Recordset();
    Sessao().BancoDados = db::Database();
}

[[noreturn]] void naoSubstituiu(const QString& atual) {
    throw archive::Error(QStringLiteral("Não foi possível substituir o banco de dados '%1'.").arg(atual));
}

// The database kept under `anterior` back under its name, whichever file the
// name holds by now; the second name goes only once the first holds it again.
void volta(const QString& anterior, const QString& atual) {
    if (archive::replaceFile(anterior, atual)) QFile::remove(anterior);
    moveCompanheiros(anterior, atual);
}

// The restored file reaches the disk whole before it takes the database's
// name, and the database it replaces is kept under a second name on the disk
// before that, so that the name never goes: the restored file then takes it
// over in one rename. A power cut leaves either the old database or the whole
// new one under that name. On a failure (the folder's sync after the rename
// too) the database in use is put back under its name and opened again.
void troca(const QString& novo, const QString& atual) {
    if (!archive::syncFile(novo)) naoSubstituiu(atual);
    const bool estavaAberto = Sessao().BancoDados.isOpen();
    const QString anterior = NomeDaCopiaAnterior(atual, Clock::now());
    fechaSessao();
    // A folder without the database has none to keep.
    const bool guarda = QFileInfo::exists(atual);
    if (!guarda || archive::keepCopy(atual, anterior)) {
        moveCompanheiros(atual, anterior);
        if (archive::replaceFile(novo, atual)) return;
        if (guarda) volta(anterior, atual);
    }
    if (estavaAberto) AbreBancoDados();
    naoSubstituiu(atual);
}

}  // namespace

void DefineConferenciaDaRestauracao(ConferenciaDaRestauracao conferencia) {
    conferenciaDaRestauracao() = std::move(conferencia);
}

QString NomeDaCopiaAnterior(const QString& caminho, const QDateTime& momento) {
    const QFileInfo banco(caminho);
    const QString sufixo = banco.suffix().isEmpty() ? QString() : QStringLiteral(".") + banco.suffix();
    return banco.dir().filePath(banco.completeBaseName() + QStringLiteral("-anterior-")
                                + momento.toString(QStringLiteral("dd-MM-yyyy-HHmmss")) + sufixo);
}

void GravaBackUp(const QString& banco, const QString& arquivo, const archive::Programs& programas) {
    const QFileInfo origem(banco);
    const QTemporaryDir temporaria(ComBarraFinal(origem.absolutePath()) + QStringLiteral("backup-XXXXXX"));
    if (!temporaria.isValid())
        throw archive::Error(QStringLiteral("Não foi possível criar uma pasta temporária em '%1'.").arg(origem.absolutePath()));
    const QString copia = temporaria.filePath(origem.fileName());
    db::backupTo(Sessao().BancoDados, copia);
    archive::Archiver(programas).add(arquivo, copia);
    // Often a removable drive, taken away as soon as the window says the copy is made.
    if (!archive::syncFile(arquivo) || !archive::syncFolderOf(arquivo))
        throw archive::Error(QStringLiteral("Não foi possível gravar o arquivo '%1'.").arg(arquivo));
}

void RestauraBancoDados(const QString& arquivo, const QString& pastaDestino, const archive::Programs& programas) {
    const QString pasta = ComBarraFinal(pastaDestino);
    removeRestauracoesInterrompidas(QDir(pasta));
    // Beside the database, so that the swap is a rename on one disk.
    const QTemporaryDir temporaria(pasta + PrefixoRestauracao + QStringLiteral("XXXXXX"));
    if (!temporaria.isValid())
        throw archive::Error(QStringLiteral("Não foi possível criar uma pasta temporária em '%1'.").arg(pasta));
    // The system lets it go however the program ends, killed included.
    const db::Presence restaurando = db::Presence::hold(temporaria.filePath(NomeDaTrava));
    const QString conteudo = temporaria.filePath(NomeDoConteudo);
    QDir().mkpath(conteudo);
    const QStringList extraidos = archive::Archiver(programas).extract(arquivo, conteudo);
    const QString novo = bancoExtraido(conteudo, extraidos, arquivo);
    preparaBanco(novo, arquivo);
    troca(novo, pasta + nomeDoBanco());
}

void RemoveRestauracoesInterrompidas() {
    removeRestauracoesInterrompidas(QFileInfo(CaminhoDoBancoConfigurado()).absoluteDir());
}
