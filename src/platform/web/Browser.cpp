#include "platform/web/Browser.h"

#include "platform/print/Document.h"
#include "platform/print/Output.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>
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

}  // namespace

Browser::Browser(QWidget* parent) : QTextBrowser(parent) {
    setDocument(new Page(this));
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFocusPolicy(Qt::StrongFocus);
    hide();
}

bool Browser::navigate(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    setHtml(withLegacyEntities(QString::fromUtf8(file.readAll())));
    path_ = path;
    show();
    return true;
}

bool Browser::refresh() { return !path_.isEmpty() && navigate(path_); }

bool Browser::print(const QString& jobName) const { return print::printWithDialog(pagesOf(*document()), jobName); }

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
