#pragma once

#include "platform/print/Document.h"

#include <QTimer>
#include <QWidget>
#include <functional>

namespace ui {
class CommandButton;
}

namespace print {

class PageView;

// The pages of a document on screen: scrolled by line, by page and to either
// end, leafed through page by page, shown at their real size, printed on the
// printer picked in the printer dialog (a PDF file among them) and exported
// to a PDF file, both from the buttons above the pages. The buttons take no
// focus, so that the keys stay with the pages; their access keys work.
// A page is drawn when it comes into sight, however long the document.
class PreviewPane : public QWidget {
    Q_OBJECT
public:
    enum class Scroll { LineUp, LineDown, PageUp, PageDown, Top, Bottom, LineLeft, LineRight };

    // Adds the next pages of a document being made to its end; answers
    // whether more are to come, or that making them failed (whoever makes
    // them has said why).
    enum class Making { More, Done, Failed };
    using MorePages = std::function<Making(Document&)>;

    explicit PreviewPane(QWidget* parent = nullptr);

    void setDocument(Document document);
    // Shows the pages made so far at once and makes the rest a few at a
    // time while the window waits for the user, the pages and the scroll
    // bars growing as they come. Printing, exporting and document() make
    // what is left first.
    void setDocument(Document first, MorePages more);
    // The whole document: the pages still to come are made first.
    const Document& document();

    // The pages made so far.
    int pageCount() const;
    int currentPage() const;  // 1-based
    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();
    void scroll(Scroll how);
    void zoomToActualSize();
    // Prints the pages on the printer picked in the printer dialog, under the
    // window's title; false when they could not be printed (cancelling the
    // dialog is no failure).
    bool printDocument();
    // Writes the pages to a PDF file the user names, the window's title
    // proposed; a file that cannot be written is said so here.
    void exportDocument();

    ui::CommandButton* const CmdImprimir;
    ui::CommandButton* const CmdExportar;

    // The keys of a preview: arrows, Page Up/Down, Home and End scroll; with
    // Ctrl alone Home, Page Up, Page Down and End go to the first, previous,
    // next and last page and P presses the print button. True when the key
    // was one of them; printing that fails emits printFailed.
    bool handleKey(int keyCode, Qt::KeyboardModifiers shift);

signals:
    void printFailed();

private:
    void goTo(int page);
    void showTopOfFirstPage();
    void makeSomePages();
    // False when the pages could not all be made.
    bool makeAllPages();
    Making makeMore();

    Document document_;
    PageView* view_;
    MorePages more_;
    bool failed_ = false;
    QTimer making_;
};

}  // namespace print
