#include "platform/ui/MouseEvents.h"

#include "platform/ui/Hint.h"
#include "platform/ui/Twips.h"

#include <QByteArrayView>
#include <QMetaObject>
#include <QMouseEvent>
#include <QWidget>

namespace ui {

namespace {
// One of this layer's controls (a box, a label, a button, a frame...), which
// takes the mouse for itself even without a hint or handlers: the area around
// it must not take a move over it for its own. Qt's parts inside a control (a
// list's viewport, a combo's edit line) belong to that control.
bool isControl(const QWidget& w) {
    for (const QMetaObject* m = w.metaObject(); m; m = m->superClass())
        if (QByteArrayView(m->className()).startsWith("ui::")) return true;
    return false;
}

// A control of the window's own, or anything with a hint or mouse handlers of
// its own; a plain container that only places controls is part of the area
// around them.
bool answersTheMouse(const QWidget& w) {
    return isControl(w) || !hint(w).isEmpty() || w.findChild<MouseEvents*>(QString(), Qt::FindDirectChildrenOnly);
}
}  // namespace

QWidget& controlUnderMouse(QWidget& receiver, const QPoint& at) {
    for (QWidget* w = receiver.childAt(at); w && w != &receiver; w = w->parentWidget())
        if (answersTheMouse(*w)) return *w;
    return receiver;
}

MouseEvents& MouseEvents::of(QWidget& control) {
    if (auto* existing = control.findChild<MouseEvents*>(QString(), Qt::FindDirectChildrenOnly)) return *existing;
    return *new MouseEvents(control);
}

MouseEvents::MouseEvents(QWidget& control) : QObject(&control), control_(control) {
    control.setMouseTracking(true);
    control.installEventFilter(this);
}

bool MouseEvents::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &control_) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        const QPoint at = mouse.position().toPoint();
        emit mouseDown(mouse.button(), mouse.modifiers(), pixelsToTwips(at.x()), pixelsToTwips(at.y()));
        break;
    }
    case QEvent::MouseMove: {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        const QPoint at = mouse.position().toPoint();
        if (&controlUnderMouse(control_, at) != &control_) break;
        emit mouseMove(mouse.buttons(), mouse.modifiers(), pixelsToTwips(at.x()), pixelsToTwips(at.y()));
        break;
    }
    case QEvent::MouseButtonRelease:
        released(static_cast<const QMouseEvent&>(*event));
        break;
    default:
        break;
    }
    return false;
}

void MouseEvents::released(const QMouseEvent& event) {
    const QPoint at = event.position().toPoint();
    emit mouseUp(event.button(), event.modifiers(), pixelsToTwips(at.x()), pixelsToTwips(at.y()));
    if (event.button() == Qt::LeftButton && control_.rect().contains(at)) emit click();
}

}  // namespace ui
