#include "platform/ui/MouseEvents.h"

#include "platform/ui/Twips.h"

#include <QMouseEvent>
#include <QWidget>

namespace ui {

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
