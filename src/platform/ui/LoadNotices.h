#pragma once

#include <QString>

namespace ui {

// While a window loads (Form::load): true the first time `notice` is told
// during this load, false after; always true outside a load. What every step
// of an opening meets alike (a file another desk holds, read table by table)
// is told once for the opening, not once a step.
bool firstToldDuringLoad(const QString& notice);

}  // namespace ui
