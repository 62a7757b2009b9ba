#include "platform/ui/ListBox.h"

#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QMouseEvent>

namespace ui {

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemSelectionChanged, this, &ListBox::selectionMoved);
    connect(this, &QListWidget::itemClicked, this, &ListBox::itemClickedWithoutMove);
}

// Qt makes the first row current, unselected, when the list is entered, so
// that Down would go to the second row and Home do nothing.
void ListBox::focusInEvent(QFocusEvent* event) {
    const bool hadCurrentRow = currentIndex().isValid();
    QListWidget::focusInEvent(event);
    if (!hadCurrentRow && selectedItems().isEmpty())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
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
