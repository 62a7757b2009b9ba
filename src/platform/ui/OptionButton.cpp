/*
 * Adds nothing to QRadioButton's behaviour beyond passing the parent on.
 */
#include "platform/ui/OptionButton.h"

namespace ui {

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {}

}  // namespace ui
