/*
 * Follows the selection from construction on, using the model QListWidget has already set up.
 */
#include "platform/ui/ListBox.h"

namespace ui {

ListBox::ListBox(QWidget* parent) : ListClicks<QListWidget>(parent) { followSelection(); }

}  // namespace ui
