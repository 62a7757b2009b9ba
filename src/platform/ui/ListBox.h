#pragma once

#include <QListWidget>

class QKeyEvent;
class QMouseEvent;

namespace ui {

// A list box. Click is raised once for every change of the selected row,
// however it came (the mouse, the arrow, Home, End and page keys, a typed
// letter, the program choosing a row), and for a click on the row already
// selected; the windows hang their list handlers on it rather than on the
// mouse alone, so that a keyboard user reaches the same handlers. In a list
// entered with no row selected, the first Up, Down, Home, End or page key
// selects the first row.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

signals:
    void Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void selectionMoved();
    void itemClickedWithoutMove();

    bool movedSincePress_ = false;
};

}  // namespace ui
