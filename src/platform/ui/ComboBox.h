#pragma once

#include <QComboBox>

namespace ui {

// A combo box: a drop-down list, editable when the window makes it so.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);
};

}  // namespace ui
