/*
 * Replaces the definitions one by one, reporting any failure only at the end.
 */
#include "platform/report/Install.h"

#include <QDir>
#include <QFile>

namespace report {

bool installDefinitions(const QString& from, const QString& to) {
    const QDir origem(from);
    const QDir destino(to);
    // In one shared folder, the removal below would delete the source itself.
    if (origem.canonicalPath() == destino.canonicalPath()) return true;
    bool copiou = true;
    for (const QString& nome : origem.entryList({QStringLiteral("*.rpt")}, QDir::Files)) {
        const QString alvo = destino.filePath(nome);
        // QFile::copy refuses to overwrite an existing file.
        QFile::remove(alvo);
        // Copy stands left of &&, so an earlier failure skips no file.
        copiou = QFile::copy(origem.filePath(nome), alvo) && copiou;
    }
    return copiou;
}

}  // namespace report
