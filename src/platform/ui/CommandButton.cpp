#include "platform/ui/CommandButton.h"

#include <QKeyEvent>

namespace ui {

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) { setAutoDefault(true); }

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
