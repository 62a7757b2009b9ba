#pragma once

#include "platform/ui/ToldOnce.h"

#include <QSet>
#include <QString>

namespace ui {

// One command of a window, from the gesture that starts it to its end (a
// click of any control, a key pressed in the window with all it sets off at
// once: Enter in a box, the focus it moves on, the box left): what its steps
// meet alike, a file another desk holds, is told once for the command, not
// once a step. The innermost one counts, so that a command started inside
// another tells its own. A command may go on from an earlier part of the
// same gesture (the release of a click after its press), starting with what
// that part told.
class OneAction {
public:
    explicit OneAction(QSet<QString> toldBefore = {});

    const QSet<QString>& told() const { return told_.told(); }

private:
    ToldOnce told_;
};

// A window shown modally from a command lives a life of its own: what the
// clerk does there belongs to no command of the window below it.
class OutsideAnyAction {
public:
    OutsideAnyAction();
    ~OutsideAnyAction();
    OutsideAnyAction(const OutsideAnyAction&) = delete;
    OutsideAnyAction& operator=(const OutsideAnyAction&) = delete;

private:
    QSet<QString>* outer_;
};

// The gesture running now ends here: the clerk was told that it could not
// go on (a file another desk holds), so nothing more of it runs: not the
// click its press or its access key was to make, nor the double click of
// its click (see Application), nor the keys typed while it ran
// (dropTypeAhead). Outside a command it does nothing.
void endGesture();
// Whether the gesture running now, or an earlier part of it, was ended.
bool gestureEnded();

// True the first time `notice` is told during the command running now,
// false after; always true outside a command.
bool firstToldDuringAction(const QString& notice);
// Whether `notice` was told during the command running now; false outside a
// command.
bool toldDuringAction(const QString& notice);

}  // namespace ui
