#include "platform/ui/LoadNotices.h"

namespace ui {

namespace {
// What was told during the load running now; none outside a load.
QSet<QString>* toldDuringLoad = nullptr;
}  // namespace

OneLoad::OneLoad() : told_(toldDuringLoad) {}

bool firstToldDuringLoad(const QString& notice) { return ToldOnce::first(toldDuringLoad, notice); }

}  // namespace ui
