#pragma once

#include <QPushButton>

namespace ui {

// A command button: clicked by the mouse, Space or Enter while it has the
// focus; pressed and released as Qt's button. Mouse moves, and the bare
// release that many close buttons act on, come through MouseEvents.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);
};

}  // namespace ui
