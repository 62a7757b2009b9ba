/*
 * Keeps one pointer to the desktop in use; install() never deletes the one it replaces, so
 * ownership stays with the callers.
 */
#include "platform/ui/Desktop.h"

#include "platform/ui/SystemDesktop.h"

namespace ui {

namespace {
Desktop* installed = nullptr;
}

Desktop::~Desktop() = default;

Desktop& Desktop::current() {
    if (installed) return *installed;
    static SystemDesktop system;
    return system;
}

Desktop* Desktop::install(Desktop* desktop) {
    Desktop* previous = installed;
    installed = desktop;
    return previous;
}

}  // namespace ui
