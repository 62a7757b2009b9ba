#pragma once

#include "core/BancoDados.h"
#include "core/Session.h"
#include "platform/db/Database.h"
#include "schema/Esquema.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <ctime>

// The CPU time of this thread since the stopwatch was made: other work on a
// shared machine does not count.
struct Cronometro {
    timespec inicio{};
    Cronometro() { clock_gettime(CLOCK_THREAD_CPUTIME_ID, &inicio); }
    double ms() const {
        timespec agora{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &agora);
        return double(agora.tv_sec - inicio.tv_sec) * 1e3 + double(agora.tv_nsec - inicio.tv_nsec) / 1e6;
    }
};

// A new database of this build's layout, Banco.mdb in the folder.
inline db::Database CriaBancoVazio(const QString& pasta) {
    db::OpenOptions criar;
    criar.create = true;
    db::Database banco = db::Database::open(QDir(pasta).filePath("Banco.mdb"), criar);
    EsquemaDoBanco().create(banco);
    return banco;
}

// A new session of the program on the database in the folder, as the
// program finds it: through the Servidor.ini beside it.
inline void AbreSessaoNoBanco(const QString& pasta, const QString& banco) {
    QFile ini(QDir(pasta).filePath("Servidor.ini"));
    if (ini.open(QIODevice::WriteOnly | QIODevice::Text))
        ini.write(QStringLiteral("[DataBase]\nPathName=%1\n").arg(banco).toUtf8());
    ini.close();
    ReiniciaSessao();
    DefinePastaPrograma(pasta);
    AbreBancoDados();
}
