#pragma once

#include "platform/ui/FormRegistry.h"

#include <QString>
#include <map>

// The windows the program opens itself rather than by name, and those that
// open only on what their opener hands them, each made as its opener makes it.
const std::map<QString, ui::FormFactory>& janelasSemNome();
// Windows only another window opens, made as it makes them, that the window
// sweeps do not take yet: their handlers and amount boxes wait for the sweeps
// of every window; the opening sweep takes them with the others.
const std::map<QString, ui::FormFactory>& janelasSoDeOutra();
