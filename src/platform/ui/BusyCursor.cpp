/*
 * Pushes a cursor on Qt's override stack and pops it at most once.
 */
#include "platform/ui/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace ui {

BusyCursor::BusyCursor(Qt::CursorShape shape) : active_(qGuiApp != nullptr) {
    if (active_) QGuiApplication::setOverrideCursor(QCursor(shape));
}

BusyCursor::~BusyCursor() { release(); }

void BusyCursor::release() {
    if (active_) QGuiApplication::restoreOverrideCursor();
    // Left set, the destructor would pop an outer guard's cursor.
    active_ = false;
}

}  // namespace ui
