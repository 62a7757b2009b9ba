#pragma once

#include "platform/print/Document.h"

#include <QMap>
#include <QStringList>

#include <cmath>

// The lines of a printed page as a line printer would show them: every text
// at the character column it stands at, in a fixed-pitch font.
inline QStringList LinhasImpressas(const print::Document& papel, int pagina) {
    QMap<qint64, QString> linhas;
    for (const print::Item& item : papel.pages[size_t(pagina)].items) {
        if (item.kind != print::Item::Kind::Text || item.text.isEmpty()) continue;
        const double largura = item.rect.width() / item.text.size();
        const int coluna = int(std::lround(item.rect.x() / largura));
        QString& linha = linhas[std::llround(item.rect.y())];
        linha = linha.leftJustified(coluna, u' ') + item.text;
    }
    return linhas.values();
}
