/*
 * Keeps each hint on its control; one never set reads as an empty string.
 */
#include "platform/ui/Hint.h"

#include <QString>
#include <QVariant>
#include <QWidget>

namespace ui {

namespace {
constexpr char hintProperty[] = "hint";
}

void setHint(QWidget& control, const QString& text) {
    control.setProperty(hintProperty, text);
    // Without tracking, Qt reports moves only while a mouse button is down.
    control.setMouseTracking(true);
}

QString hint(const QWidget& control) { return control.property(hintProperty).toString(); }

}  // namespace ui
