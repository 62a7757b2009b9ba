#pragma once

#include <QSet>
#include <QString>

namespace ui {

// A span of work (a command, a window's load) within which a notice is told
// once: it takes the place of the span running in `running` until it ends,
// so that the innermost span counts.
class ToldOnce {
public:
    explicit ToldOnce(QSet<QString>*& running);
    ~ToldOnce();
    ToldOnce(const ToldOnce&) = delete;
    ToldOnce& operator=(const ToldOnce&) = delete;

    // True the first time `notice` is told in the span held in `running`,
    // false after; always true outside any span.
    static bool first(QSet<QString>* running, const QString& notice);

private:
    QSet<QString>*& running_;
    QSet<QString> told_;
    QSet<QString>* outer_;
};

// One command of a window, from the press that starts it to its end (a
// button clicked, a key pressed in the window with all it sets off at once:
// Enter in a box, the focus it moves on, the box left): what its steps meet
// alike, a file another desk holds, is told once for the command, not once a
// step. The innermost one counts, so that a command started inside another
// tells its own.
class OneAction {
public:
    OneAction();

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

// True the first time `notice` is told during the command running now,
// false after; always true outside a command.
bool firstToldDuringAction(const QString& notice);

}  // namespace ui
