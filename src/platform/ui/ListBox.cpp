#include "platform/ui/ListBox.h"

namespace ui {

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {}

}  // namespace ui
