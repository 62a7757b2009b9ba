/*
 * Nests spans through the caller's pointer: a span points it at its own set and its destructor
 * puts the previous one back, so spans must end in reverse order.
 */
#include "platform/ui/ToldOnce.h"

#include <utility>

namespace ui {

ToldOnce::ToldOnce(QSet<QString>*& running, QSet<QString> toldBefore)
    : running_(running), told_(std::move(toldBefore)), outer_(std::exchange(running, &told_)) {}

ToldOnce::~ToldOnce() { running_ = outer_; }

bool ToldOnce::first(QSet<QString>* running, const QString& notice) {
    if (!running) return true;
    if (running->contains(notice)) return false;
    running->insert(notice);
    return true;
}

}  // namespace ui
