/*
 * Looks up colours by number and changes single palette roles of controls.
 */
#include "platform/ui/QBColor.h"

#include <QWidget>

#include <array>

namespace ui {

QColor qbColor(int index) {
    static const std::array<QRgb, 16> palette = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    if (index < 0 || index >= int(palette.size())) return QColor(Qt::black);
    // QColor ignores the alpha of a QRgb, so the entries come out opaque: index 4, 0x800000, is
    // dark red.
    return QColor(palette[index]);
}

void setColour(QWidget& control, QPalette::ColorRole role, const QColor& colour) {
    // Changed on a copy, so the other roles keep their colours.
    QPalette colours = control.palette();
    colours.setColor(role, colour);
    control.setPalette(colours);
}

}  // namespace ui
