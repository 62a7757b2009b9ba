#pragma once

#include <QApplication>
#include <QEnterEvent>
#include <QPoint>
#include <QTest>
#include <QWidget>

namespace ponteiro {

// The pointer comes into the window from outside it at `ponto` (in the
// window's coordinates) and moves there: the window is told of its coming
// in at that point first, as the system tells it, then of the move.
inline void entraNaJanelaEm(QWidget& janela, QPoint ponto) {
    QEnterEvent entrada(ponto, ponto, janela.mapToGlobal(ponto));
    QApplication::sendEvent(&janela, &entrada);
    QTest::mouseMove(&janela, ponto);
}

}  // namespace ponteiro
