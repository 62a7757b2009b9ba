#include "platform/ui/OneAction.h"

#include <utility>

namespace ui {

namespace {
// What was told during the command running now; none outside a command.
QSet<QString>* toldInRunningAction = nullptr;
}  // namespace

OneAction::OneAction(QSet<QString> toldBefore) : told_(toldInRunningAction, std::move(toldBefore)) {}

OutsideAnyAction::OutsideAnyAction() : outer_(std::exchange(toldInRunningAction, nullptr)) {}

OutsideAnyAction::~OutsideAnyAction() { toldInRunningAction = outer_; }

bool firstToldDuringAction(const QString& notice) { return ToldOnce::first(toldInRunningAction, notice); }

bool toldDuringAction(const QString& notice) { return toldInRunningAction && toldInRunningAction->contains(notice); }

}  // namespace ui
