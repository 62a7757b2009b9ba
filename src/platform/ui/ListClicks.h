#pragma once

#include "platform/ui/OneAction.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QScopedValueRollback>

#include <utility>

namespace ui {

// What every list box does with its selection, whether it holds its own
// items or shows a model's lines. A click is raised once for every change of
// the selected row, however it came (the mouse, the arrow, Home, End and page
// keys, a typed letter, the program choosing a row), and for a click on the
// row already selected; the windows hang their list handlers on it rather
// than on the mouse alone, so that a keyboard user reaches the same handlers.
// In a list entered with no row selected, the first Up, Down, Home, End or
// page key selects the first row. A row whose click was told that another
// desk holds the file is not chosen: the row chosen before is selected again,
// as what it showed stays.
template <class View>
class ListClicks : public View {
public:
    using View::View;

protected:
    virtual void raiseClick() = 0;

    // Follows the selection model the view has now.
    void followSelection() {
        QObject::connect(this->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                         [this] { selectionMoved(); });
        QObject::connect(this, &QAbstractItemView::clicked, this, [this] {
            // A click on a new row was raised when the press selected it.
            if (!movedSincePress_) raiseClick();
        });
    }

    // Qt makes the first row current, unselected, when the list is entered:
    // Down would go on to the second row and Home do nothing.
    void keyPressEvent(QKeyEvent* event) override {
        if (movesTheSelection(event->key()) && !this->selectionModel()->hasSelection() &&
            this->currentIndex().row() == 0) {
            this->selectionModel()->setCurrentIndex(this->currentIndex(), QItemSelectionModel::ClearAndSelect);
            event->accept();
            return;
        }
        {
            const QScopedValueRollback moving(viewMoving_, true);
            View::keyPressEvent(event);
        }
        restoreIfRefused();
    }

    void mousePressEvent(QMouseEvent* event) override {
        movedSincePress_ = false;
        {
            const QScopedValueRollback moving(viewMoving_, true);
            View::mousePressEvent(event);
        }
        restoreIfRefused();
    }

private:
    static bool movesTheSelection(int key) {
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

    // Emptying the list or the selection is no click.
    void selectionMoved() {
        if (restoring_ || refused_) return;
        movedSincePress_ = true;
        QItemSelectionModel& selection = *this->selectionModel();
        if (!selection.hasSelection()) {
            chosen_ = QModelIndex();
            return;
        }
        const bool endedBefore = gestureEnded();
        raiseClick();
        if (endedBefore || !gestureEnded()) {
            chosen_ = selection.currentIndex();
            return;
        }
        // The view moving the selection by a key or a press goes on moving it
        // once this returns: the row chosen before is selected again after.
        refused_ = true;
        if (!viewMoving_) restoreIfRefused();
    }

    void restoreIfRefused() {
        if (!std::exchange(refused_, false)) return;
        const QScopedValueRollback restoring(restoring_, true);
        QItemSelectionModel& selection = *this->selectionModel();
        if (chosen_.isValid())
            selection.setCurrentIndex(chosen_, QItemSelectionModel::ClearAndSelect);
        else
            selection.clear();
    }

    bool movedSincePress_ = false;
    bool restoring_ = false;
    bool viewMoving_ = false;
    bool refused_ = false;
    // The row the last click that went through chose.
    QPersistentModelIndex chosen_;
};

}  // namespace ui
