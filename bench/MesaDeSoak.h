#pragma once

// What every desk process of a soak does before it works: its program folder
// points at the shared database file, and all desks start at one moment, so
// that their writes overlap.

#include "core/BancoDados.h"

#include <QDateTime>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

inline bool ApontaParaOBanco(const QTemporaryDir& pasta, const QString& banco) {
    QFile ini(pasta.filePath("Servidor.ini"));
    if (!ini.open(QIODevice::WriteOnly)) return false;
    ini.write(QStringLiteral("[DataBase]\nPathName=%1\n").arg(banco).toUtf8());
    ini.close();
    DefinePastaPrograma(pasta.path());
    return true;
}

inline void EsperaAte(qint64 momentoMs) {
    const qint64 falta = momentoMs - QDateTime::currentMSecsSinceEpoch();
    if (falta > 0) QThread::msleep(quint64(falta));
}
