#pragma once

namespace ui {

// The person goes on typing as soon as a modal window closes, while the
// caller still works on what it answered (and may move the focus, or let
// events through on the way). From now until the program is idle again the
// keys typed wait, and then go where the focus is by then, in the order
// typed, as if typed at that moment: none lands in the box the caller is
// leaving. Only keys typed from now on wait: the key whose handler opened the
// modal window goes on its way as it would have, and the release of the key
// that closed it (a message box closes as Enter or Esc goes down) reaches no
// control, since its press went to the modal window.
void holdTypeAheadUntilIdle();

// The keys typed and not yet handled are dropped: those the person typed
// while a gesture waited (for a file another desk holds) were typed for what
// the gesture was to do, and it did nothing; handled now they would land in
// the box that kept the focus, not in the one they were meant for.
void dropTypeAhead();

}  // namespace ui
