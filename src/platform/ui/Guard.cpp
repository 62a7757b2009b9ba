/*
 * Holds one Guard for the whole program, empty until installGuard() swaps another in.
 */
#include "platform/ui/Guard.h"

#include <utility>

namespace ui {

namespace {
Guard& guardInUse() {
    static Guard guard;
    return guard;
}
}  // namespace

Guard installGuard(Guard guard) { return std::exchange(guardInUse(), std::move(guard)); }

const Guard& currentGuard() { return guardInUse(); }

}  // namespace ui
