#pragma once

#include <QLabel>

namespace ui {

// A raised 3-D panel: a container that may show a centred caption (text()).
class Panel : public QLabel {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr);
};

}  // namespace ui
