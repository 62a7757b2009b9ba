/*
 * Sets up a label with a raised frame and centred text.
 */
#include "platform/ui/Panel.h"

namespace ui {

Panel::Panel(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAlignment(Qt::AlignCenter);
}

}  // namespace ui
