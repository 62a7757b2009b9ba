#pragma once

#include <Qt>

namespace ui {

// The busy pointer while the program reads or writes, restored however the
// work ends. release() gives the pointer back early, for a message box that
// must not show the hourglass; the guard then restores nothing more.
// Without a graphical application (the command-line tools) it does nothing.
class BusyCursor {
public:
    explicit BusyCursor(Qt::CursorShape shape = Qt::WaitCursor);
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    void release();

private:
    bool active_ = false;
};

}  // namespace ui
