#pragma once

#include <QRadioButton>

namespace ui {

// An option button; the option buttons of one container exclude each other.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent = nullptr);
};

}  // namespace ui
