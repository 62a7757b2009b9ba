/*
 * Links neighbours pair by pair: a, b, c gives a to b, then b to c.
 */
#include "platform/ui/TabOrder.h"

#include <QWidget>

namespace ui {

void chainTabOrder(std::span<QWidget* const> controls) {
    // Starting at 1 means an empty or single-item list links nothing.
    for (std::size_t i = 1; i < controls.size(); ++i) QWidget::setTabOrder(controls[i - 1], controls[i]);
}

void chainTabOrder(std::initializer_list<QWidget*> controls) {
    chainTabOrder(std::span<QWidget* const>(controls.begin(), controls.size()));
}

}  // namespace ui
