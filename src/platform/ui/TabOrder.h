#pragma once

#include <initializer_list>
#include <span>

class QWidget;

namespace ui {

// Tab goes through the controls in the order given, each after the one
// before it. Qt's own call links one pair at a time.
void chainTabOrder(std::span<QWidget* const> controls);
void chainTabOrder(std::initializer_list<QWidget*> controls);

}  // namespace ui
