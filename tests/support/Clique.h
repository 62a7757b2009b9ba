#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <initializer_list>

// The mouse's events at a point of a control, as a desk sends them: each
// through the application, so that what a click starts runs as it runs at a
// desk.
inline void enviaAoMouse(QWidget& controle, QPointF ponto, std::initializer_list<QEvent::Type> tipos) {
    const QPointF naTela = controle.mapToGlobal(ponto);
    for (const QEvent::Type tipo : tipos) {
        const bool solta = tipo == QEvent::MouseButtonRelease;
        QMouseEvent evento(tipo, ponto, naTela, Qt::LeftButton, solta ? Qt::NoButton : Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(&controle, &evento);
    }
}

// A click at a point of a control: the press and the release.
inline void clicaEm(QWidget& controle, QPointF ponto) {
    enviaAoMouse(controle, ponto, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease});
}

// A double click, as a desk sends it: a click, then the second press with
// the double click that comes with it, and its release.
inline void clicaDuasVezesEm(QWidget& controle, QPointF ponto) {
    enviaAoMouse(controle, ponto,
                 {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                  QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease});
}

// A button clicked by the mouse in its middle, as the clerk clicks it.
inline void clica(QAbstractButton& botao) { clicaEm(botao, QRectF(botao.rect()).center()); }

// A click as a desk makes it, through the window system: its press moves the
// focus first, so that the box the focus leaves is left (and reads what it
// reads when left) before the control takes the press. `clica` sends the
// events to the control itself, which moves no focus.
inline void clicaNaMesa(QWidget& controle) { QTest::mouseClick(&controle, Qt::LeftButton); }
