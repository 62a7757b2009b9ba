/*
 * Reads the installation's settings from an ini file and opens the database they name into the
 * session. Each setting is read from the file again at every call, so an edit takes effect at the
 * next one. Opening runs in a fixed order: the program's folder becomes the current directory, the
 * file is opened if needed, and then the settings row gives the window title.
 */
#include "core/BancoDados.h"
#include "core/CidadeEmissao.h"

#include "core/Session.h"
#include "platform/db/FirstRow.h"
#include "platform/ui/BusyCursor.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

// The static is built at the first call, and the reference returned lets DefinePastaPrograma write
// to it. While it is empty, the application's own folder is used.
QString& pastaDefinida() {
    static QString pasta;
    return pasta;
}

// The private-profile read of the old platform: sections and keys without
// regard to case, the value as written after "=", backslashes untouched.
QString leIni(const QString& arquivo, const QString& secao, const QString& chave, const QString& padrao) {
    QFile file(arquivo);
    // A file that cannot be opened gives the default, just as a missing key does.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return padrao;
    QTextStream in(&file);
    bool naSecao = false;
    while (!in.atEnd()) {
        const QString linha = in.readLine().trimmed();
        if (linha.startsWith('[')) {
            naSecao = linha.mid(1, linha.indexOf(']') - 1).trimmed().compare(secao, Qt::CaseInsensitive) == 0;
            continue;
        }
        const int igual = linha.indexOf('=');
        // Lines outside the wanted section or without an equals sign are passed over; the first
        // matching key wins.
        if (!naSecao || igual < 0) continue;
        if (linha.left(igual).trimmed().compare(chave, Qt::CaseInsensitive) != 0) continue;
        // The split is at the first equals sign, so the value itself may contain others.
        QString valor = linha.mid(igual + 1).trimmed();
        // One surrounding pair of quotes is dropped; the size test keeps a lone quote from
        // counting as both ends.
        if (valor.size() >= 2 && valor.startsWith('"') && valor.endsWith('"')) valor = valor.mid(1, valor.size() - 2);
        return valor;
    }
    return padrao;
}

// A value of Servidor.ini, beside the program.
QString Servidor(const QString& secao, const QString& chave, const QString& padrao) {
    QString ini = PastaPrograma();
    if (!ini.endsWith('/') && !ini.endsWith('\\')) ini += '/';
    ini += "Servidor.ini";
    return leIni(ini, secao, chave, padrao);
}

}  // namespace

QString PastaPrograma() {
    return pastaDefinida().isEmpty() ? QCoreApplication::applicationDirPath() : pastaDefinida();
}

void DefinePastaPrograma(const QString& pasta) { pastaDefinida() = pasta; }

QString CidadeEmissao() { return Servidor("Cheques", "CidadeEmissao", QString()); }

QString PathDataBase() { return Servidor("DataBase", "PathName", "ArqXXX.mdb").left(MaiorCaminhoDoBanco); }

QString ConexaoDosRelatorios() {
    return QStringLiteral("; UID=Admin; PSW=") + Servidor("Relatorios", "Senha", QString()) + QStringLiteral(";");
}

QString ArquivoLogomarca() {
    const QString arquivo = Servidor("Relatorios", "Logomarca", QString());
    // An empty name is answered first, because absoluteFilePath would turn it into the folder
    // itself.
    return arquivo.isEmpty() ? QString() : QDir(PastaPrograma()).absoluteFilePath(arquivo);
}

QString CaminhoDoBancoConfigurado() { return QDir(PastaPrograma()).absoluteFilePath(PathDataBase()); }

QString PastaBancoDados() {
    const QString nome = Sessao().BancoDados.name();
    // Either separator may come last, and a missing one counts as -1. For C:\dados\x.mdb the last
    // is at 8, so the first nine characters, C:\dados\, are returned.
    const int ultima = std::max(nome.lastIndexOf('/'), nome.lastIndexOf('\\'));
    return ultima < 0 ? QString() : nome.left(ultima + 1);
}

namespace {

void AbreArquivo() {
    Session& s = Sessao();
    // A relative PathName is resolved against the current directory, so this must come before the
    // open. It changes the directory for the whole process.
    QDir::setCurrent(PastaPrograma());
    const QString caminho = PathDataBase();
    if (!s.BancoDados.isOpen() || s.BancoDados.name() != caminho)
        s.BancoDados = db::Database::open(caminho);
}

void LeParametros() {
    Session& s = Sessao();
    // Another desk holding the file keeps the title shown until the settings
    // are read again; the table opens itself when next used.
    if (!s.BancoDados.openTableOrDefer(s.TabelaParametros, "Parametros", "Parametros1")) return;
    // An empty settings table has no row to read Titulo from, so a fixed title is used.
    if (!db::moveFirstIfAny(s.TabelaParametros)) {
        s.MsgTitulo = "BRELMAX SOFTWARES";
        return;
    }
    s.MsgTitulo = s.TabelaParametros["Titulo"].toString();
}

}  // namespace

void AbreBancoDados() {
    const ui::BusyCursor espera;
    AbreArquivo();
    LeParametros();
}

void AbreBancoDadosETabelas(const std::vector<std::function<void()>>& tabelas) {
    const ui::BusyCursor espera;
    AbreArquivo();
    // The settings are read first, ahead of the window's own tables. AbreArquivo stays outside the
    // list: if it throws, no table is tried.
    std::vector<std::function<void()>> aberturas{LeParametros};
    aberturas.insert(aberturas.end(), tabelas.begin(), tabelas.end());
    Sessao().BancoDados.openEach(aberturas);
}
