#include "platform/ui/OneAction.h"

#include <utility>

namespace ui {

namespace {
// What was told during the command running now; none outside a command.
QSet<QString>* toldDuringAction = nullptr;
}  // namespace

OneAction::OneAction() : outer_(std::exchange(toldDuringAction, &told_)) {}

OneAction::~OneAction() { toldDuringAction = outer_; }

OutsideAnyAction::OutsideAnyAction() : outer_(std::exchange(toldDuringAction, nullptr)) {}

OutsideAnyAction::~OutsideAnyAction() { toldDuringAction = outer_; }

bool firstToldDuringAction(const QString& notice) {
    if (!toldDuringAction) return true;
    if (toldDuringAction->contains(notice)) return false;
    toldDuringAction->insert(notice);
    return true;
}

}  // namespace ui
