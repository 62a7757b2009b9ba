#include "shell/CopiaDeSeguranca.h"

#include "core/BancoDados.h"
#include "core/Session.h"
#include "platform/db/Backup.h"
#include "platform/db/Error.h"
#include "platform/value/Clock.h"
#include "shell/JanelaDeBackUp.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The files the engine keeps beside a database while it is in use.
const QStringList Companheiros = {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};

QString nomeDoBanco() {
    const db::Database& banco = Sessao().BancoDados;
    return QFileInfo(banco.isOpen() ? banco.name() : PathDataBase()).fileName();
}

QString bancoExtraido(const QTemporaryDir& pasta, const QStringList& extraidos, const QString& arquivo) {
    const QString nome = nomeDoBanco();
    for (const QString& extraido : extraidos)
        if (extraido.compare(nome, Qt::CaseInsensitive) == 0) return pasta.filePath(extraido);
    throw archive::Error(QStringLiteral("O BackUp '%1' não contém o banco de dados '%2'.").arg(arquivo, nome));
}

void verificaBanco(const QString& caminho, const QString& arquivo) {
    try {
        const db::Database banco = db::Database::open(caminho);
        if (banco.table(QStringLiteral("Parametros"))) return;
    } catch (const db::Error&) {
    }
    throw archive::Error(QStringLiteral("O BackUp '%1' não contém um banco de dados deste sistema.").arg(arquivo));
}

// Moves the database with the engine's files beside it; false, with nothing
// moved, when the database itself cannot be moved.
bool move(const QString& de, const QString& para) {
    if (QFileInfo::exists(de) && !QFile::rename(de, para)) return false;
    for (const QString& sufixo : Companheiros)
        if (QFileInfo::exists(de + sufixo)) QFile::rename(de + sufixo, para + sufixo);
    return true;
}

void fechaSessao() {
    Sessao().TabelaParametros = db::Recordset();
    Sessao().BancoDados = db::Database();
}

void troca(const QString& novo, const QString& atual) {
    const bool estavaAberto = Sessao().BancoDados.isOpen();
    const QString anterior = NomeDaCopiaAnterior(atual, Clock::now());
    fechaSessao();
    const bool guardado = move(atual, anterior);
    if (guardado && QFile::rename(novo, atual)) return;
    if (guardado) move(anterior, atual);
    if (estavaAberto) AbreBancoDados();
    throw archive::Error(QStringLiteral("Não foi possível substituir o banco de dados '%1'.").arg(atual));
}

}  // namespace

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
}

void RestauraBancoDados(const QString& arquivo, const QString& pastaDestino, const archive::Programs& programas) {
    const QString pasta = ComBarraFinal(pastaDestino);
    // Beside the database, so that the swap is a rename on one disk.
    const QTemporaryDir temporaria(pasta + QStringLiteral("restauracao-XXXXXX"));
    if (!temporaria.isValid())
        throw archive::Error(QStringLiteral("Não foi possível criar uma pasta temporária em '%1'.").arg(pasta));
    const QStringList extraidos = archive::Archiver(programas).extract(arquivo, temporaria.path());
    const QString novo = bancoExtraido(temporaria, extraidos, arquivo);
    verificaBanco(novo, arquivo);
    troca(novo, pasta + nomeDoBanco());
}
