#include "platform/ui/OneAction.h"

#include "platform/ui/TypeAhead.h"

#include <utility>

namespace ui {

namespace {
// What was told during the command running now; none outside a command.
QSet<QString>* toldInRunningAction = nullptr;
// What an ended gesture is remembered by among what its command told, so
// that its later parts, which go on from what the earlier ones told, know it.
const QString gestureEndedNotice = QStringLiteral("\x01gesture ended");
}  // namespace

OneAction::OneAction(QSet<QString> toldBefore) : told_(toldInRunningAction, std::move(toldBefore)) {}

OutsideAnyAction::OutsideAnyAction() : outer_(std::exchange(toldInRunningAction, nullptr)) {}

OutsideAnyAction::~OutsideAnyAction() { toldInRunningAction = outer_; }

void endGesture() {
    if (toldInRunningAction && ToldOnce::first(toldInRunningAction, gestureEndedNotice)) dropTypeAhead();
}

bool gestureEnded() { return toldDuringAction(gestureEndedNotice); }

bool firstToldDuringAction(const QString& notice) { return ToldOnce::first(toldInRunningAction, notice); }

bool toldDuringAction(const QString& notice) { return toldInRunningAction && toldInRunningAction->contains(notice); }

}  // namespace ui
