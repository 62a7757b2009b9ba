#pragma once

#include "platform/ui/ListBox.h"

#include <QString>
#include <QStringList>
#include <QTest>

// Pick lists as the user sees and clicks them.
namespace listas {

// The text followed by blanks up to the width.
inline QString pad(const QString& texto, int largura) { return texto + QString(largura - texto.size(), u' '); }

inline QStringList linhas(const ui::ListBox& lista) {
    QStringList todas;
    for (int i = 0; i < lista.count(); ++i) todas << lista.item(i)->text();
    return todas;
}

inline void clica(ui::ListBox& lista, int linha) {
    const QRect area = lista.visualItemRect(lista.item(linha));
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, area.center());
}

// A double click comes after the click of its first press.
inline void clicaDuasVezes(ui::ListBox& lista, int linha) {
    clica(lista, linha);
    const QRect area = lista.visualItemRect(lista.item(linha));
    QTest::mouseDClick(lista.viewport(), Qt::LeftButton, {}, area.center());
}

}  // namespace listas
