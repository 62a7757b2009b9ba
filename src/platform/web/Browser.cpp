#include "platform/web/Browser.h"

#include "platform/print/Document.h"
#include "platform/print/Output.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <memory>

namespace web {

namespace {

// The sheet is laid out as the screen shows pages, and printed as text.
constexpr double LayoutDpi = 96;
constexpr double MarginTwips = 567;  // 1 cm

// The page is the program's own text: whatever it names, a picture beside
// it or anything remote, is left out. The document would otherwise read
// local files itself when the view gives it nothing.
class Page : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// Browsers take "&nbsp" without its semicolon as the blank it names, and
// pages written for them rely on it; the rich-text reader would show it.
QString withLegacyEntities(QString html) {
    static const QRegularExpression bareNbsp(QStringLiteral("&nbsp(?![;\\w])"));
    return html.replace(bareNbsp, QStringLiteral("&nbsp;"));
}

// Reading and laying out a slice of this many rows leaves the window free
// to answer the user between slices.
constexpr int SliceRows = 200;

// Whether the text at `at` opens the element named (`<table`, `<tr`), not
// one whose name only begins alike.
bool opens(QStringView text, qsizetype at, QStringView tag) {
    if (!text.mid(at).startsWith(tag, Qt::CaseInsensitive)) return false;
    const qsizetype after = at + tag.size();
    return after < text.size() && (text[after].isSpace() || text[after] == u'>' || text[after] == u'/');
}

// The page cut into slices between the rows of its long tables, every
// SliceRows rows of a table that is not inside another: each slice but the
// last closes the table it cuts, each but the first opens it again as the
// page opened it. Text read from the database is escaped, so every "<" in
// the page begins markup.
QStringList slicesOf(const QString& page) {
    QStringList slices;
    QString reopen;  // what the slice being made starts with
    qsizetype sliceStart = 0;
    qsizetype tableStart = 0;
    int depth = 0;
    int rows = 0;
    for (qsizetype at = page.indexOf(u'<'); at >= 0; at = page.indexOf(u'<', at + 1)) {
        if (opens(page, at, u"<table")) {
            if (depth++ == 0) {
                tableStart = at;
                rows = 0;
            }
        } else if (opens(page, at, u"</table")) {
            depth = std::max(0, depth - 1);
        } else if (depth == 1 && opens(page, at, u"<tr")) {
            if (rows > 0 && rows % SliceRows == 0) {
                slices.append(reopen + page.mid(sliceStart, at - sliceStart) + QStringLiteral("</table>"));
                const qsizetype tagEnd = page.indexOf(u'>', tableStart);
                reopen = page.mid(tableStart, tagEnd - tableStart + 1);
                sliceStart = at;
            }
            ++rows;
        }
    }
    slices.append(reopen + page.mid(sliceStart));
    return slices;
}

// The page's style elements, which its later slices are read with.
QString stylesOf(const QString& page) {
    static const QRegularExpression style(QStringLiteral("<style\\b.*?</style\\s*>"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    QString styles;
    for (const QRegularExpressionMatch& found : style.globalMatch(page)) styles += found.captured();
    return styles;
}

// The page's tables that are not inside another, in order.
QList<QTextTable*> outerTables(const QTextDocument& page) {
    QList<QTextTable*> tables;
    for (QTextFrame* frame : page.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame)) tables.append(table);
    return tables;
}

}  // namespace

Browser::Browser(QWidget* parent) : QTextBrowser(parent) {
    setDocument(new Page(this));
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFocusPolicy(Qt::StrongFocus);
    reader_.setInterval(0);
    connect(&reader_, &QTimer::timeout, this, &Browser::readNextSlice);
    hide();
}

bool Browser::navigate(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QString page = withLegacyEntities(QString::fromUtf8(file.readAll()));
    rest_ = slicesOf(page);
    styles_ = stylesOf(page);
    setHtml(rest_.takeFirst());
    if (isWhole()) reader_.stop();
    else reader_.start();
    path_ = path;
    show();
    return true;
}

bool Browser::refresh() { return !path_.isEmpty() && navigate(path_); }

// A slice continues the table the page ended with so far: it takes that
// table's column widths before it is added, so that it is laid out once.
void Browser::readNextSlice() {
    Page slice;
    slice.setHtml(styles_ + rest_.takeFirst());
    const QList<QTextTable*> cut = outerTables(*document());
    const QList<QTextTable*> continued = outerTables(slice);
    if (!cut.isEmpty() && !continued.isEmpty() && cut.last()->columns() == continued.front()->columns()) {
        QTextTableFormat format = continued.front()->format();
        format.setColumnWidthConstraints(cut.last()->format().columnWidthConstraints());
        continued.front()->setFormat(format);
    }
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertFragment(QTextDocumentFragment(&slice));
    if (isWhole()) reader_.stop();
}

void Browser::readRest() {
    while (!isWhole()) readNextSlice();
}

bool Browser::print(const QString& jobName) {
    readRest();
    return print::printWithDialog(pagesOf(*document()), jobName);
}

print::Document pagesOf(const QTextDocument& page) {
    print::Document pages;
    const print::PageSetup setup;
    const QSizeF area = setup.size() - QSizeF(2 * MarginTwips, 2 * MarginTwips);
    const QSizeF sheet = area / print::TwipsPerInch * LayoutDpi;
    // A copy that loads nothing either, laid out on the sheet.
    const auto layout = std::make_shared<Page>();
    layout->setDefaultFont(page.defaultFont());
    layout->setDocumentMargin(page.documentMargin());
    layout->setHtml(page.toHtml());
    layout->setPageSize(sheet);
    for (int n = 0; n < layout->pageCount(); ++n) {
        print::Item item;
        item.kind = print::Item::Kind::RichText;
        item.rect = QRectF(QPointF(MarginTwips, MarginTwips), area);
        item.richText = layout;
        item.source = QRectF(QPointF(0, n * sheet.height()), sheet);
        pages.pages.push_back({setup, {item}});
    }
    return pages;
}

}  // namespace web
