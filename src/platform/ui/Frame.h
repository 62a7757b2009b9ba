#pragma once

#include <QGroupBox>

namespace ui {

// A frame: a captioned container.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent = nullptr);
};

}  // namespace ui
