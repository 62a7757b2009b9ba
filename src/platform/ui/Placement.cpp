#include "platform/ui/Placement.h"

#include <QVariant>
#include <QWidget>

namespace ui {

namespace {
constexpr char outOfSightProperty[] = "outOfSight";
constexpr char cutsCaptionProperty[] = "cutsCaption";
}  // namespace

void setOutOfSight(QWidget& control) { control.setProperty(outOfSightProperty, true); }
bool isOutOfSight(const QWidget& control) { return control.property(outOfSightProperty).toBool(); }

void setCutsCaption(QWidget& control) { control.setProperty(cutsCaptionProperty, true); }
bool cutsCaption(const QWidget& control) { return control.property(cutsCaptionProperty).toBool(); }

}  // namespace ui
