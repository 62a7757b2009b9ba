/*
 * Hands the parent to Qt's check box and adds no behaviour.
 */
#include "platform/ui/CheckBox.h"

namespace ui {

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {}

}  // namespace ui
