#pragma once

#include "platform/ui/ListClicks.h"

#include <QListWidget>

namespace ui {

// A list box holding its own lines (see ListClicks for its clicks).
class ListBox : public ListClicks<QListWidget> {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

signals:
    void Click();

protected:
    void raiseClick() override { emit Click(); }
};

}  // namespace ui
