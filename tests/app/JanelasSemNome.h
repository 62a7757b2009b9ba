#pragma once

#include "platform/ui/FormRegistry.h"

#include <QString>
#include <map>

// The windows the program opens itself rather than by name, and those that
// open only on what their opener hands them, each made as its opener makes it.
const std::map<QString, ui::FormFactory>& janelasSemNome();
