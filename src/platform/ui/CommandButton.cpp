#include "platform/ui/CommandButton.h"

namespace ui {

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) { setAutoDefault(true); }

}  // namespace ui
