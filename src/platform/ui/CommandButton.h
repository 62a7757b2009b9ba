#pragma once

#include <QPushButton>

class QKeyEvent;

namespace ui {

// A command button: clicked by the mouse, by Space, Enter or its access key
// while it has the focus (in every window, whether or not it is the window's
// default button); pressed and released as Qt's button. Mouse moves, and the
// bare release that many close buttons act on, come through MouseEvents.
// Each press is one command of its window (see OneAction and Application).
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ui
