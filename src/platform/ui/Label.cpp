/*
 * Holds the caption to the top, where QLabel by itself would centre it vertically.
 */
#include "platform/ui/Label.h"

namespace ui {

Label::Label(QWidget* parent) : QLabel(parent) { setAlignment(Qt::AlignLeft | Qt::AlignTop); }

}  // namespace ui
