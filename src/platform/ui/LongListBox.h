#pragma once

#include "platform/ui/ListClicks.h"

#include <QListView>
#include <QString>

#include <functional>

namespace ui {

// A list box for lists of any length: it holds no lines of its own but asks
// for each line's text when the line comes into view, so that a list of a
// hundred thousand lines costs what the few lines on screen cost. Every line
// is one line of the same font. Clicks as ListClicks tells; a double click
// raises DblClick.
class LongListBox : public ListClicks<QListView> {
    Q_OBJECT
public:
    using LineText = std::function<QString(int row)>;

    explicit LongListBox(QWidget* parent = nullptr);
    ~LongListBox() override;

    // Shows `count` lines, the text of each asked of `text` when it is needed.
    void setLines(int count, LineText text);
    void clear();

    int count() const;
    QString text(int row) const;
    // The first line whose text is exactly this one; -1 if none.
    int findLine(const QString& text) const;

    int currentRow() const;
    // Makes the row current and selected, as a pick by the user does.
    void setCurrentRow(int row);
    // The selected row; -1 with none selected.
    int selectedRow() const;
    QRect rowRect(int row) const;
    void scrollToRow(int row);

signals:
    void Click();
    void DblClick();

protected:
    void raiseClick() override { emit Click(); }

private:
    class Lines;
    Lines* lines_;
};

}  // namespace ui
