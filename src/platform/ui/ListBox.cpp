#include "platform/ui/ListBox.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace ui {

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemSelectionChanged, this, &ListBox::selectionMoved);
    connect(this, &QListWidget::itemClicked, this, &ListBox::itemClickedWithoutMove);
}

namespace {

bool movesTheSelection(int key) {
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    default: return false;
    }
}

}  // namespace

// Qt makes the first row current, unselected, when the list is entered: Down
// would go on to the second row and Home do nothing.
void ListBox::keyPressEvent(QKeyEvent* event) {
    if (movesTheSelection(event->key()) && selectedItems().isEmpty() && currentRow() == 0) {
        setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    movedSincePress_ = false;
    QListWidget::mousePressEvent(event);
}

// Emptying the list or the selection is no click.
void ListBox::selectionMoved() {
    movedSincePress_ = true;
    if (!selectedItems().isEmpty()) emit Click();
}

// A click on a new row was raised when the press selected it.
void ListBox::itemClickedWithoutMove() {
    if (!movedSincePress_) emit Click();
}

}  // namespace ui
