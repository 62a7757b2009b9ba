#include "platform/ui/Frame.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace ui {

namespace {

// The windows were laid out for a frame whose line runs through the middle
// of its title, the first row of boxes just below it. The program's own
// style draws the title above the line instead, which brings the line down
// across that first row; the frame alone draws itself the other way (its
// contents keep the program's style).
QStyle* estiloDaMoldura() {
    static QStyle* const estilo = [] {
        QStyle* s = QStyleFactory::create(QStringLiteral("Windows"));
        if (s) s->setParent(qApp);
        return s;
    }();
    return estilo;
}

}  // namespace

Frame::Frame(QWidget* parent) : QGroupBox(parent) {
    if (QStyle* estilo = estiloDaMoldura()) setStyle(estilo);
}

}  // namespace ui
