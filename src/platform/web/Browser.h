#pragma once

#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <QTimer>

class QTextDocument;

namespace print {
class Document;
}

namespace web {

// A view of one local HTML page that the program wrote itself (a statement):
// it stays hidden until the first page is opened, takes the focus like any
// control, reads the page again on request and prints it through the print
// dialog. It runs no scripts and loads nothing but the page: no pictures,
// style sheets or links from elsewhere, local or remote. Pages are read as
// UTF-8.
//
// A long page shows its first screen at once: a table of many rows is read
// in slices, the first with the page, the others added one at a time while
// the user already reads and scrolls. Each slice keeps the column widths
// the table's first slice asks for, so that the rows stay in line.
class Browser : public QTextBrowser {
    Q_OBJECT
public:
    explicit Browser(QWidget* parent = nullptr);

    // Shows the page of the file and makes the view visible; false, and the
    // page shown before kept, when the file cannot be read.
    bool navigate(const QString& path);
    // Reads the file shown again, as it is now.
    bool refresh();
    QString path() const { return path_; }

    // Whether the whole page is read in; readRest() reads what is left at once.
    bool isWhole() const { return rest_.isEmpty(); }
    void readRest();

    // The whole page on the print dialog's printer; cancelling the dialog is
    // no failure. False when it could not be printed.
    bool print(const QString& jobName);

private:
    void readNextSlice();

    QString path_;
    // The page's own styles, which every slice added is read with.
    QString styles_;
    // The slices still to be added, in order.
    QStringList rest_;
    QTimer reader_;
};

// A page laid out on A4 paper, each sheet printed as text.
print::Document pagesOf(const QTextDocument& page);

}  // namespace web
