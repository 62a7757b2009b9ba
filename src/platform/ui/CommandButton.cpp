#include "platform/ui/CommandButton.h"

#include <QKeyEvent>

namespace ui {

// No button is the window's default one: Enter in a box moves to the next
// field, so no button may look as if Enter pressed it; only the focused one
// shows its focus mark.
CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) { setAutoDefault(false); }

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
