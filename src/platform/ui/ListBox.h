#pragma once

#include <QListWidget>

namespace ui {

// A list box.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);
};

}  // namespace ui
