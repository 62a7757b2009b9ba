#pragma once

#include <functional>

namespace ui {

// What the program wraps around every window's load (Form::load) and every
// event it dispatches (ui::Application), so that an error a handler lets
// escape is told and the program goes on. The floor that knows the errors
// installs its own at start-up; without one the work runs bare.
struct Guard {
    // Runs a window's Form_Load; false when the window must close because of
    // what escaped it, which the guard has told.
    std::function<bool(const std::function<void()>& formLoad)> load;
    // Runs the handling of one event; what escapes it is told there.
    std::function<void(const std::function<void()>& handle)> dispatch;
    // Runs a window shown modally, from its load to its closing: its opening
    // and each of its events wait for a held file of their own, whatever the
    // event that showed it (a click of the menu) waited for.
    std::function<void(const std::function<void()>& life)> apart;
};

// Puts `guard` in use (an empty Guard: back to running bare); returns the one
// it replaces.
Guard installGuard(Guard guard);
const Guard& currentGuard();

}  // namespace ui
