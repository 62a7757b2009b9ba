#pragma once

#include <QStringList>
#include <QWidget>

// The names of the window's controls that Tab reaches, from `primeiro` round the window once.
inline QStringList ordemDoTab(const QWidget& janela, QWidget* primeiro) {
    QStringList nomes;
    QWidget* w = primeiro;
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && w->window() == &janela && !w->objectName().isEmpty())
            nomes << w->objectName();
        w = w->nextInFocusChain();
    } while (w != primeiro);
    return nomes;
}
