/*
 * Shows a list through a model that keeps just a row count and a function giving a row's text.
 * Setting lines replaces both inside one model reset, after which the view asks for the texts it
 * needs. Rows are chosen through the selection model, so a choice made by the program raises Click
 * by the same path as the user's.
 */
#include "platform/ui/LongListBox.h"

#include <QAbstractListModel>

namespace ui {

class LongListBox::Lines : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // A valid parent is a line, and lines have no children.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count_; }

    QVariant data(const QModelIndex& index, int role) const override {
        // The range check also keeps an emptied list from calling text_, which holds no function
        // after clear().
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= count_) return {};
        return text_(index.row());
    }

    void set(int count, LineText text) {
        // The reset drops the selection and current row without a selectionChanged signal, so new
        // lines raise no click.
        beginResetModel();
        count_ = count;
        text_ = std::move(text);
        endResetModel();
    }

    QString text(int row) const { return row >= 0 && row < count_ ? text_(row) : QString(); }

private:
    int count_ = 0;
    LineText text_;
};

LongListBox::LongListBox(QWidget* parent) : ListClicks<QListView>(parent), lines_(new Lines(this)) {
    setModel(lines_);
    // The view measures one line for all, instead of asking for every text to size it.
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Must follow setModel, which gives the view a new selection model; a connection to the
    // earlier one would hear nothing.
    followSelection();
    connect(this, &QAbstractItemView::doubleClicked, this, &LongListBox::DblClick);
}

LongListBox::~LongListBox() = default;

void LongListBox::setLines(int count, LineText text) { lines_->set(count, std::move(text)); }

void LongListBox::clear() { lines_->set(0, {}); }

int LongListBox::count() const { return lines_->rowCount(); }

QString LongListBox::text(int row) const { return lines_->text(row); }

// Asks for the texts one by one from the top, so a miss costs a call for every line.
int LongListBox::findLine(const QString& text) const {
    for (int row = 0; row < count(); ++row)
        if (lines_->text(row) == text) return row;
    return -1;
}

int LongListBox::currentRow() const { return currentIndex().row(); }

void LongListBox::setCurrentRow(int row) {
    selectionModel()->setCurrentIndex(lines_->index(row), QItemSelectionModel::ClearAndSelect);
}

// Can differ from currentRow(): a row can be current without being selected.
int LongListBox::selectedRow() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

QRect LongListBox::rowRect(int row) const { return visualRect(lines_->index(row)); }

void LongListBox::scrollToRow(int row) { scrollTo(lines_->index(row), QAbstractItemView::PositionAtCenter); }

}  // namespace ui
