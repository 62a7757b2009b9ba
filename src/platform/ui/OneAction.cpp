#include "platform/ui/OneAction.h"

#include <utility>

namespace ui {

namespace {
// What was told during the command running now; none outside a command.
QSet<QString>* toldDuringAction = nullptr;
}  // namespace

ToldOnce::ToldOnce(QSet<QString>*& running) : running_(running), outer_(std::exchange(running, &told_)) {}

ToldOnce::~ToldOnce() { running_ = outer_; }

bool ToldOnce::first(QSet<QString>* running, const QString& notice) {
    if (!running) return true;
    if (running->contains(notice)) return false;
    running->insert(notice);
    return true;
}

OneAction::OneAction() : told_(toldDuringAction) {}

OutsideAnyAction::OutsideAnyAction() : outer_(std::exchange(toldDuringAction, nullptr)) {}

OutsideAnyAction::~OutsideAnyAction() { toldDuringAction = outer_; }

bool firstToldDuringAction(const QString& notice) { return ToldOnce::first(toldDuringAction, notice); }

}  // namespace ui
