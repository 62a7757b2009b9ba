#pragma once

#include "platform/ui/ToldOnce.h"

#include <QString>

namespace ui {

// One window's load (Form::load), the innermost one when a window loads
// another: what every step of an opening meets alike (a file another desk
// holds, read table by table) is told once for the opening, not once a step.
class OneLoad {
public:
    OneLoad();

private:
    ToldOnce told_;
};

// True the first time `notice` is told during the load running now, false
// after; always true outside a load.
bool firstToldDuringLoad(const QString& notice);

}  // namespace ui
