#include "platform/ui/OneAction.h"

#include <utility>

namespace ui {

namespace {
// What was told during the command running now; none outside a command.
QSet<QString>* toldDuringAction = nullptr;
}  // namespace

OneAction::OneAction(QSet<QString> toldBefore) : told_(toldDuringAction, std::move(toldBefore)) {}

OutsideAnyAction::OutsideAnyAction() : outer_(std::exchange(toldDuringAction, nullptr)) {}

OutsideAnyAction::~OutsideAnyAction() { toldDuringAction = outer_; }

bool firstToldDuringAction(const QString& notice) { return ToldOnce::first(toldDuringAction, notice); }

}  // namespace ui
