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
    // Runs a clerk's gesture (a key, a click): it waits for a held file of
    // its own, whatever the event around it waited for (the menu's click,
    // inside which the window the gesture is made in lives).
    std::function<void(const std::function<void()>& gesture)> apart;
};

// Puts `guard` in use (an empty Guard: back to running bare); returns the one
// it replaces.
Guard installGuard(Guard guard);
const Guard& currentGuard();

}  // namespace ui
