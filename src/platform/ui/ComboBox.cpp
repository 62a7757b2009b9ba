/*
 * Hands the parent to Qt's combo box and adds no behaviour.
 */
#include "platform/ui/ComboBox.h"

namespace ui {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {}

}  // namespace ui
