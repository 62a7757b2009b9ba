#pragma once

#include <QLabel>

namespace ui {

// A label: its caption starts at the top-left corner. Clicks and mouse moves
// come through MouseEvents.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
};

}  // namespace ui
