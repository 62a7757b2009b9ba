#include "platform/ui/Placement.h"

#include <QPoint>
#include <QRect>
#include <QSize>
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

namespace {
// The start of a window of `size` centred on the span from `start` over
// `length`, moved back by `raise`, and never past either end of the span;
// the start end wins when the window is longer than the span.
int centredOnSpan(int start, int length, int size, int raise) {
    const int centred = start + (length - size) / 2 - raise;
    return qMax(start, qMin(centred, start + length - size));
}
}  // namespace

QPoint centredWithin(const QRect& area, const QSize& outer, const QPoint& raise) {
    return {centredOnSpan(area.x(), area.width(), outer.width(), raise.x()),
            centredOnSpan(area.y(), area.height(), outer.height(), raise.y())};
}

}  // namespace ui
