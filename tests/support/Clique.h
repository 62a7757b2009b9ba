#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>

// A button clicked by the mouse, as the clerk clicks it: the press and the
// release reach it as events, so that what a click starts runs as it runs at
// a desk.
inline void clica(QAbstractButton& botao) {
    const QPointF meio = QRectF(botao.rect()).center();
    const QPointF naTela = botao.mapToGlobal(meio);
    for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent evento(tipo, meio, naTela, Qt::LeftButton,
                           tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&botao, &evento);
    }
}
