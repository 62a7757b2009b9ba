#pragma once

#include "core/GuardaDeErros.h"
#include "platform/ui/Guard.h"

// While it lives, the windows load and the events are handled inside the
// program's own guard, as the program runs them; the guard in use before
// comes back after.
class ComAGuardaDoPrograma {
public:
    ComAGuardaDoPrograma() : anterior_(ui::currentGuard()) { InstalaGuardaDeErros(); }
    ~ComAGuardaDoPrograma() { ui::installGuard(anterior_); }
    ComAGuardaDoPrograma(const ComAGuardaDoPrograma&) = delete;
    ComAGuardaDoPrograma& operator=(const ComAGuardaDoPrograma&) = delete;

private:
    ui::Guard anterior_;
};
