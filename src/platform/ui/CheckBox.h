#pragma once

#include <QCheckBox>

namespace ui {

// A check box.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr);
};

}  // namespace ui
