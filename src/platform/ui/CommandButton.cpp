#include "platform/ui/CommandButton.h"

#include "platform/ui/OneAction.h"

#include <QKeyEvent>

namespace ui {

// No button is the window's default one: Enter in a box moves to the next
// field, so no button may look as if Enter pressed it; only the focused one
// shows its focus mark.
CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) { setAutoDefault(false); }

// The mouse and the access key (whose click comes on a timer) each run the
// command inside the event that presses the button; a key that presses it is
// an action of its window already (Form).
bool CommandButton::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Shortcut:
    case QEvent::Timer: {
        const OneAction command;
        return QPushButton::event(event);
    }
    default:
        return QPushButton::event(event);
    }
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    click();
    event->accept();
}

}  // namespace ui
