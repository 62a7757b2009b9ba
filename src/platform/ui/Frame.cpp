#include "platform/ui/Frame.h"

namespace ui {

Frame::Frame(QWidget* parent) : QGroupBox(parent) {}

}  // namespace ui
