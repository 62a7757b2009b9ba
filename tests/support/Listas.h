#pragma once

#include "platform/ui/ListBox.h"
#include "platform/ui/LongListBox.h"

#include <QString>
#include <QStringList>
#include <QTest>

// Pick lists as the user sees and clicks them.
namespace listas {

// The text followed by blanks up to the width.
inline QString pad(const QString& texto, int largura) { return texto + QString(largura - texto.size(), u' '); }

inline QString texto(const ui::ListBox& lista, int linha) { return lista.item(linha)->text(); }
inline QString texto(const ui::LongListBox& lista, int linha) { return lista.text(linha); }

inline QRect area(const ui::ListBox& lista, int linha) { return lista.visualItemRect(lista.item(linha)); }
inline QRect area(const ui::LongListBox& lista, int linha) { return lista.rowRect(linha); }

template <typename Lista>
QStringList linhas(const Lista& lista) {
    QStringList todas;
    for (int i = 0; i < lista.count(); ++i) todas << texto(lista, i);
    return todas;
}

template <typename Lista>
void clica(Lista& lista, int linha) {
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, area(lista, linha).center());
}

// A double click comes after the click of its first press.
template <typename Lista>
void clicaDuasVezes(Lista& lista, int linha) {
    clica(lista, linha);
    QTest::mouseDClick(lista.viewport(), Qt::LeftButton, {}, area(lista, linha).center());
}

}  // namespace listas
