#include "BancoDeTeste.h"

#include "core/BancoDados.h"
#include "core/Senhas.h"
#include "core/Session.h"
#include "platform/report/Install.h"
#include "schema/Esquema.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The database the schema step makes on a new file, made once for the test
// program: each test's database is a copy of it, as the step would make it
// again, without the time the step takes.
const QString& bancoNovo() {
    static const QTemporaryDir pasta;
    static const QString caminho = [] {
        const QString arquivo = pasta.filePath(QStringLiteral("Banco.mdb"));
        db::OpenOptions criar;
        criar.create = true;
        EsquemaDoBanco().create(db::Database::open(arquivo, criar));
        return arquivo;
    }();
    return caminho;
}

}  // namespace

BancoDeTeste::BancoDeTeste() {
    ReiniciaSessao();
    UsaCustoMinimoDeSenha(true);
    caminho_ = dir_.filePath("Dados/Banco.mdb");
    QDir().mkpath(dir_.filePath("Dados"));
    DeclaraEsquemaDasConexoes();
    QFile::copy(bancoNovo(), caminho_);
    report::installDefinitions(QStringLiteral(PASTA_RELATORIOS), dir_.filePath("Dados"));
    QFile ini(dir_.filePath("Servidor.ini"));
    if (ini.open(QIODevice::WriteOnly | QIODevice::Text))
        ini.write(QStringLiteral("[DataBase]\nPathName=%1\n").arg(caminho_).toUtf8());
    DefinePastaPrograma(dir_.path());
}

BancoDeTeste::~BancoDeTeste() {
    ReiniciaSessao();
    DefinePastaPrograma(QString());
}

db::Database BancoDeTeste::outraEstacao() const {
    db::OpenOptions options;
    options.busyTimeoutMs = 50;
    return db::Database::open(caminho_, options);
}

db::Database& BancoDeTeste::banco() {
    if (!Sessao().BancoDados.isOpen()) AbreBancoDados();
    return Sessao().BancoDados;
}
