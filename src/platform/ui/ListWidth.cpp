/*
 * Adds up a list's text, margins and optional scroll bar in pixels and converts the sum to twips
 * once, at the end.
 */
#include "platform/ui/ListWidth.h"

#include "platform/ui/Twips.h"

#include <QFontMetricsF>
#include <QListWidget>
#include <QStyle>

#include <cmath>

namespace ui {

int twipsForColumns(const QListWidget& list, int characters, ScrollBarRoom room) {
    const int margins = 2 * (list.frameWidth() + list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    // One "0" measures like any other character in a fixed-pitch font. The fraction is rounded up
    // below, so that 100.2 pixels take 101 and the last character is not cut.
    const double text = QFontMetricsF(list.font()).horizontalAdvance(QString(characters, u'0'));
    const int scrollBar = room == ScrollBarRoom::Vertical ? list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list) : 0;
    return pixelsToTwips(int(std::ceil(text)) + margins + scrollBar);
}

}  // namespace ui
