#pragma once

#include <QPushButton>

class QEvent;
class QKeyEvent;

namespace ui {

// A command button: clicked by the mouse, by Space, Enter or its access key
// while it has the focus (in every window, whether or not it is the window's
// default button); pressed and released as Qt's button. Mouse moves, and the
// bare release that many close buttons act on, come through MouseEvents.
// Each press is one command (see OneAction).
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ui
