/*
 * Lays out pages through a Printer and checks what reaches each kind of output: a recorded
 * document, a PDF file, the system printer or the preview window. Layout is in twips, and nothing
 * is delivered until endDoc, so a test either reads the document being built or ends it and
 * inspects the result. PDF layout tests read the written file back with pdftotext and compare in
 * points, 20 twips to a point. Diversions, dialog answers and file names have to be set up before
 * the call that prints or opens a window. The chosen printer and its dialog outlive a single test,
 * so the fixture that changes them restores both.
 */
#include "platform/print/Document.h"
#include "platform/print/EmptyMask.h"
#include "platform/print/Output.h"
#include "platform/print/PreviewPane.h"
#include "platform/print/PreviewWindow.h"
#include "platform/print/Printer.h"
#include "platform/print/PrinterChoice.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Keys.h"
#include "platform/ui/ScriptedDesktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QAbstractScrollArea>
#include <QRegularExpression>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using print::Item;
using print::Printer;

namespace {

// Most of these tests read items straight from the printer's own document while it is still being
// laid out, without endDoc. The recorded document stays empty until endDoc delivers the pages.
class LinePrinter : public ::testing::Test {
protected:
    Printer printer{print::toRecording(recorded)};
    print::Document recorded;

    // Page and item indexes count from 0, unlike printer.page(), which counts from 1. The checked
    // at() stops a test whose page or item was never made, instead of letting it read past the
    // end.
    const print::Page& page(int i) const { return printer.document().pages.at(size_t(i)); }
    const Item& item(int pageIndex, int i) const { return page(pageIndex).items.at(size_t(i)); }
};

}  // namespace

TEST_F(LinePrinter, TextThatGoesOnStaysOnTheLineAndTextThatEndsItMovesToTheNext) {
    // Starting away from the left margin tells two things apart: "Maria" continues from x 300,
    // while "Fim" returns to x 0 and not to the x the line began at.
    printer.moveTo(300, 500);
    printer.print("Nome:", Printer::Then::GoOn);
    printer.print("Maria");
    printer.print("Fim");
    const double line = printer.textHeight();
    EXPECT_EQ(item(0, 0).rect.topLeft(), QPointF(300, 500));
    EXPECT_EQ(item(0, 1).rect.topLeft(), QPointF(300 + printer.textWidth("Nome:"), 500));
    EXPECT_EQ(item(0, 2).rect.topLeft(), QPointF(0, 500 + line));
    EXPECT_EQ(printer.currentX(), 0);
    // Three texts but two line heights: "Nome:" kept its line open, so just "Maria" and "Fim"
    // moved the pen down.
    EXPECT_EQ(printer.currentY(), 500 + 2 * line);
}

TEST_F(LinePrinter, ColumnsCountFromOneAtTheLeftMarginAndAPassedColumnIsTakenOnTheNextLine) {
    const double column = printer.columnWidth();
    // Left without a Then, printAt keeps the line open, whereas print ends it. That is why
    // "Cliente" is expected at the same height as "0001".
    printer.printAt(1, "0001");
    printer.printAt(10, "Cliente");
    // The pen already stands past column 5, after "Cliente" at column 10, so this text drops to
    // the next line instead of overprinting the first.
    printer.printAt(5, "Seguinte", Printer::Then::EndLine);
    printer.endLine(2);
    const double line = printer.textHeight();
    EXPECT_EQ(item(0, 0).rect.topLeft(), QPointF(0, 0));
    // Column n starts n - 1 widths from the margin, so column 10 lies at 9 widths and column 5 at
    // 4.
    EXPECT_DOUBLE_EQ(item(0, 1).rect.x(), 9 * column);
    EXPECT_EQ(item(0, 1).rect.y(), 0);
    EXPECT_DOUBLE_EQ(item(0, 2).rect.x(), 4 * column);
    EXPECT_EQ(item(0, 2).rect.y(), line);
    EXPECT_EQ(printer.currentY(), 4 * line);  // the line ended, then two more
}

TEST_F(LinePrinter, FixedPitchFontsStandInForTheOldPrinterFonts) {
    for (const auto& [asked, given] : {std::pair{"Courier New", "Liberation Mono"}, {"Times New Roman", "Liberation Serif"}}) {
        // QFontInfo gives the family the system really resolved, not the name requested, so this
        // holds only where the Liberation fonts are installed.
        print::Font font;
        font.name = asked;
        EXPECT_EQ(QFontInfo(font.qfont()).family(), given) << asked;
    }
    // The narrowest and the widest letters measure the same only in a fixed-pitch font; the
    // printer is still on its initial font here.
    EXPECT_DOUBLE_EQ(printer.textWidth("iiii"), printer.textWidth("MMMM"));
    printer.setFontSize(20);
    // 20 points of 20 twips make 400 twips; times 1.13 that is 452, and the tolerance of 80
    // accepts heights from 372 to 532.
    EXPECT_NEAR(printer.textHeight(), 20 * 20 * 1.13, 20 * 20 * 0.2);  // the line of a 20-point font, in twips
}

TEST_F(LinePrinter, ALineThatWouldRunPastTheBottomStartsANewPage) {
    printer.setPaperSize(5000, 1000);
    // The cast drops the fraction, so this counts whole lines. The loop then prints one more than
    // that, which is the line that has to open page 2.
    const int fits = int(printer.pageHeight() / printer.textHeight());
    for (int i = 0; i < fits + 1; ++i) printer.print(QString("linha %1").arg(i + 1));
    ASSERT_EQ(printer.document().pageCount(), 2);
    EXPECT_EQ(printer.page(), 2);
    EXPECT_EQ(int(page(0).items.size()), fits);
    EXPECT_EQ(item(1, 0).text, QString("linha %1").arg(fits + 1));
    EXPECT_EQ(item(1, 0).rect.y(), 0);
}

TEST_F(LinePrinter, PagesKeepTheirOwnPaperAndOnlyWhatWasDrawnIsDelivered) {
    printer.setPaperSizeMm(210, 297);
    // 210 mm / 25.4 * 1440 is about 11905.5 twips, hence the tolerance of one.
    EXPECT_NEAR(printer.pageWidth(), 11906, 1);
    printer.print("primeira");
    printer.newPage();
    // The paper is turned after page 1 was laid out, so page 1 has to stay portrait while the
    // third page comes out as wide as the first is high.
    printer.setOrientation(print::Orientation::Landscape);
    printer.newPage();  // an empty page in between still counts
    printer.print("terceira");
    EXPECT_EQ(printer.page(), 3);
    ASSERT_TRUE(printer.endDoc());
    ASSERT_EQ(recorded.pageCount(), 3);
    EXPECT_EQ(recorded.pages[0].setup.orientation, print::Orientation::Portrait);
    EXPECT_TRUE(recorded.pages[1].items.empty());
    EXPECT_EQ(recorded.pages[2].setup.size().width(), recorded.pages[0].setup.size().height());
    EXPECT_EQ(recorded.texts(2), QStringList{"terceira"});

    print::Document untouched;
    Printer cancelled(print::toRecording(untouched));
    cancelled.print("não vai");
    // Throws away the text laid out so far. The endDoc after it still succeeds, but has nothing to
    // deliver, so the document keeps 0 pages.
    cancelled.killDoc();
    EXPECT_TRUE(cancelled.endDoc());
    EXPECT_EQ(untouched.pageCount(), 0);
}

TEST_F(LinePrinter, TextInARectangleIsAlignedAndClippedToIt) {
    printer.setFontSize(12);
    const QRectF box(1440, 1440, 1440, 400);
    // 28 capital letters at 12 points are far wider than this one-inch box, so without clipping
    // the right-aligned text would spill out over its left side.
    printer.drawText(box, "WWWWWWWWWWWWWWWWWWWWWWWWWWWW", print::Align::Right);
    printer.drawLine({0, 3000}, {2000, 3000});
    printer.drawBox(QRectF(0, 3200, 500, 500), true);
    EXPECT_EQ(item(0, 0).kind, Item::Kind::TextInRect);
    EXPECT_EQ(item(0, 0).align, print::Align::Right);
    EXPECT_EQ(item(0, 1).line, QLineF(0, 3000, 2000, 3000));
    EXPECT_TRUE(item(0, 2).filled);

    // Painted at 96 dots per inch (15 twips a dot): ink inside the box only.
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Items are in twips, so dividing by 15 gives dots: the box's left edge at 1440 falls on dot
    // 96 and its right edge at 2880 on dot 192.
    painter.scale(1.0 / 15, 1.0 / 15);
    print::Document one;
    // The page gets the text item alone, without the line and the filled box, so any ink found
    // comes from the text.
    one.pages.push_back(print::Page{{}, {item(0, 0)}});
    one.paint(0, painter);
    painter.end();
    // Looks through columns x0 up to but not including x1, in the box's rows: 400 twips / 15 is
    // about 27 dots down from dot 96. A pixel counts as ink when darker than mid-grey, so faint
    // smoothing is ignored.
    auto inkIn = [&](int x0, int x1) {
        for (int x = x0; x < x1; ++x)
            for (int y = 96; y < 96 + 27; ++y)
                if (qGray(image.pixel(x, y)) < 128) return true;
        return false;
    };
    EXPECT_TRUE(inkIn(96, 192));
    // Columns 95 and 192, which touch the box's edges, are left out of both searches, so a
    // smoothed edge pixel cannot fail the test.
    EXPECT_FALSE(inkIn(0, 95));
    EXPECT_FALSE(inkIn(193, 300));
}

TEST(PdfOutput, WritesEveryPageToTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("saida.pdf");
    Printer printer(print::toPdf(path));
    printer.print("um");
    printer.newPage();
    printer.print("dois");
    ASSERT_TRUE(printer.endDoc());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Latin-1 turns each byte into one character, so the binary parts of the file cannot upset the
    // search below.
    const QString pdf = QString::fromLatin1(file.readAll());
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // The \b keeps the "/Type /Pages" node, which holds the page list, from being counted as a
    // page.
    EXPECT_EQ(pdf.count(QRegularExpression("/Type\\s*/Page\\b")), 2);
}

namespace {

// The words of a PDF file as pdftotext places them, in points from the top
// left of their page, and the size of each page.
struct WordsOfPdf {
    struct Word {
        // Index into pages, counted from 0.
        int page;
        QRectF box;
        QString text;
    };
    std::vector<QSizeF> pages;
    std::vector<Word> words;
};

// Runs pdftotext and gathers its page and word tags in the order they come. If the tool is
// missing, does not finish in time or reports an error, the result is empty, and callers notice
// through their checks on the number of pages or words.
WordsOfPdf readWords(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStandardPaths::findExecutable("pdftotext"), {"-bbox", path, "-"});
    WordsOfPdf read;
    if (!pdftotext.waitForFinished() || pdftotext.exitCode() != 0) return read;
    const QString xml = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // One pattern for both tags: a page fills groups 1 and 2, a word fills groups 3 to 7. Matching
    // them together keeps their order in the output, which is what ties a word to its page.
    static const QRegularExpression tag(
        R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (const QRegularExpressionMatch& m : tag.globalMatch(xml)) {
        // Group 1 is the page width and stays empty when a word matched.
        if (!m.captured(1).isEmpty()) {
            read.pages.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
            continue;
        }
        const QPointF from(m.captured(3).toDouble(), m.captured(4).toDouble());
        const QPointF to(m.captured(5).toDouble(), m.captured(6).toDouble());
        // A word belongs to the page tag read last, so the index is the number of pages so far
        // less one.
        read.words.push_back({int(read.pages.size()) - 1, QRectF(from, to), m.captured(7)});
    }
    return read;
}

}  // namespace

// A PDF file has no printer, so it gets a printer's margins: every line at
// column 1 starts a quarter of an inch in, whole, on paper of the page's own
// size; the line at the right edge ends as far from it, and the page turns
// before the bottom margin.
TEST(PdfOutput, PagesKeepAPrintersMarginAndLoseNothingAtTheEdges) {
    QTemporaryDir dir;
    const QString path = dir.filePath("margens.pdf");
    Printer printer(print::toPdf(path));
    // In twips: 1440 / 4 = 360, which is the 18 points looked for in the file further down.
    const double quarterInch = 360;
    EXPECT_DOUBLE_EQ(printer.pageWidth(), 11906 - 2 * quarterInch);
    EXPECT_DOUBLE_EQ(printer.pageHeight(), 16838 - 2 * quarterInch);
    // Three lines more than one page holds, so the text spills onto a second page and the
    // landscape page added afterwards becomes the third.
    const int lines = int(printer.pageHeight() / printer.textHeight()) + 3;
    for (int i = 1; i <= lines; ++i) printer.printAt(1, QString("L%1-inicio").arg(i), Printer::Then::EndLine);
    printer.setOrientation(print::Orientation::Landscape);
    printer.newPage();
    const QString right = "borda-direita";
    printer.moveTo(printer.pageWidth() - printer.textWidth(right), 0);
    printer.print(right);
    ASSERT_TRUE(printer.endDoc());

    const WordsOfPdf pdf = readWords(path);
    ASSERT_EQ(pdf.pages.size(), 3u);
    EXPECT_NEAR(pdf.pages[0].width(), 595.3, 0.5);  // A4 upright, in points
    EXPECT_NEAR(pdf.pages[0].height(), 841.9, 0.5);
    EXPECT_NEAR(pdf.pages[2].width(), 841.9, 0.5);
    QStringList found;
    // Each numbered line must keep clear of the left, top and bottom margins on its own page. The
    // word at the right edge is skipped here and checked by itself below.
    for (const auto& word : pdf.words) {
        if (!word.text.endsWith("-inicio")) continue;
        found << word.text;
        EXPECT_NEAR(word.box.left(), 18, 1.5) << word.text.toStdString();
        EXPECT_GE(word.box.top(), 17) << word.text.toStdString();
        EXPECT_LE(word.box.bottom(), pdf.pages[size_t(word.page)].height() - 18) << word.text.toStdString();
    }
    ASSERT_EQ(found.size(), lines);
    // Comparing number by number shows that no line was lost, repeated or moved where the page
    // turned.
    for (int i = 1; i <= lines; ++i) EXPECT_EQ(found[i - 1], QString("L%1-inicio").arg(i));
    const auto edge = std::find_if(pdf.words.begin(), pdf.words.end(), [&](const auto& w) { return w.text == right; });
    ASSERT_NE(edge, pdf.words.end());
    EXPECT_EQ(edge->page, 2);
    EXPECT_NEAR(edge->box.right(), 841.9 - 18, 1.5);
}

// The file declares each page in whole points (A4 as 595 by 842): a page
// laid out on paper a fraction of a point wider still keeps the quarter of
// an inch at every edge of the page the file has, whatever its paper.
TEST(PdfOutput, EveryEdgeOfEveryPaperKeepsAQuarterOfAnInch) {
    struct Papel {
        const char* nome;
        QSizeF twips;  // empty: the A4 a page starts with
        print::Orientation orientation;
    };
    const Papel papeis[] = {
        {"A4", {}, print::Orientation::Portrait},
        {"A4 deitado", {}, print::Orientation::Landscape},
        {"210 x 297 mm", QSizeF(210 * print::TwipsPerMm, 297 * print::TwipsPerMm), print::Orientation::Portrait},
        {"cheque", QSizeF(10773, 9072), print::Orientation::Portrait},
        {"fatura", QSizeF(12474, 17577), print::Orientation::Landscape},
    };
    for (const Papel& papel : papeis) {
        SCOPED_TRACE(papel.nome);
        QTemporaryDir dir;
        const QString path = dir.filePath("bordas.pdf");
        Printer printer(print::toPdf(path));
        // A default QSizeF counts as empty, so the first two cases keep the paper the printer
        // started with.
        if (!papel.twips.isEmpty()) printer.setPaperSize(papel.twips.width(), papel.twips.height());
        printer.setOrientation(papel.orientation);
        const QString fim = "direita";
        // Four words go into the four corners of the printable area, so the rectangle around them
        // shows how much of the sheet the layout takes up.
        printer.print("esquerda", Printer::Then::GoOn);
        printer.moveTo(printer.pageWidth() - printer.textWidth(fim), 0);
        printer.print(fim);
        printer.moveTo(0, printer.pageHeight() - printer.textHeight());
        printer.print("rodape", Printer::Then::GoOn);
        printer.moveTo(printer.pageWidth() - printer.textWidth(fim), printer.pageHeight() - printer.textHeight());
        printer.print(fim);
        ASSERT_TRUE(printer.endDoc());

        const WordsOfPdf pdf = readWords(path);
        // The last print ends its line right at the bottom of the page, and that must not add a
        // blank second page.
        ASSERT_EQ(pdf.pages.size(), 1u);
        ASSERT_EQ(pdf.words.size(), 4u);
        const QSizeF folha = pdf.pages[0];
        // 18 points off each edge, so 36 off each dimension: on a sheet of 595 by 842 the words
        // may span 18 to 577 across and 18 to 824 down.
        const QRectF dentro(18, 18, folha.width() - 36, folha.height() - 36);
        QRectF ocupado;
        // Uniting with the initial null rectangle gives the word's own box, so the first word
        // needs no special case.
        for (const auto& word : pdf.words) ocupado |= word.box;
        constexpr double arredondamento = 0.01;  // pdftotext's coordinates
        EXPECT_GE(ocupado.left(), dentro.left() - arredondamento);
        EXPECT_GE(ocupado.top(), dentro.top() - arredondamento);
        EXPECT_LE(ocupado.right(), dentro.right() + arredondamento);
        EXPECT_LE(ocupado.bottom(), dentro.bottom() + arredondamento);
        // Drawn as large as the page allows: the words reach its right edge.
        EXPECT_NEAR(ocupado.right(), dentro.right(), 1);
    }
}

// Pages laid out for a wider printer are drawn smaller to fit, and the
// printer draws nothing under its own margins whatever the page asks.
TEST(PdfOutput, APageFittedToAWiderLayoutIsDrawnSmallerAndWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("ajustada.pdf");
    Printer printer(print::toPdf(path));
    const double natural = printer.pageWidth();
    printer.fitToWidth(natural / 2);
    EXPECT_DOUBLE_EQ(printer.pageWidth(), natural) << "a layout that fits keeps its size";
    // The layout is now half as wide again as the paper's printable width, so everything is drawn
    // at 1 / 1.5 of its size. pageWidth answers in layout units, which is why the text below is
    // still placed against it.
    printer.fitToWidth(natural * 1.5);
    EXPECT_DOUBLE_EQ(printer.pageWidth(), natural * 1.5);
    // Thirteen characters without a space, so the file reads back as one word: 13 * 6 = 78 points,
    // drawn as 52.
    const QString line = QString(10, u'x') + "fim";
    printer.setFont({"Courier New", 10});
    printer.moveTo(printer.pageWidth() - printer.textWidth(line), 0);
    printer.print(line);
    ASSERT_TRUE(printer.endDoc());
    const WordsOfPdf pdf = readWords(path);
    ASSERT_EQ(pdf.words.size(), 1u);
    EXPECT_NEAR(pdf.words[0].box.right(), 595.3 - 18, 1.5);
    EXPECT_NEAR(pdf.words[0].box.width(), 13 * 6 / 1.5, 1.5);  // Courier's 6 points a character, drawn smaller
}

// A text in a box reads back whole from the file, where its alignment puts
// it, in a fixed-pitch font and a proportional one, in the Latin alphabet and
// in another script.
TEST(PdfOutput, TextInABoxReadsBackWholeWhereItsAlignmentPutsIt) {
    struct Case {
        QString font;
        QString text;
        print::Align align;
    };
    const std::vector<Case> cases = {
        {"Courier New", "Peças", print::Align::Left},     {"Courier New", "Serviços", print::Align::Centre},
        {"Courier New", "1.234,56", print::Align::Right}, {"Arial", "AVATAR", print::Align::Right},
        {"Arial", "Tomé", print::Align::Centre},          {"Times New Roman", "Ωμέγα", print::Align::Right},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("caixas.pdf");
    Printer printer(print::toPdf(path));
    const QSizeF size(2880, 300);
    for (size_t i = 0; i < cases.size(); ++i) {
        printer.setFont({cases[i].font, 12});
        // Boxes 300 twips high start 400 apart, which leaves a gap between rows. Each text is a
        // single word, so the words read back from top to bottom in the order of the cases.
        printer.drawText(QRectF(QPointF(720, 400 * double(i)), size), cases[i].text, cases[i].align);
    }
    ASSERT_TRUE(printer.endDoc());

    const WordsOfPdf pdf = readWords(path);
    ASSERT_EQ(pdf.words.size(), cases.size());
    // In points: 18 + 720 / 20 = 54 for the left edge and 54 + 2880 / 20 = 198 for the right, so
    // centred text has its middle at 126.
    const double margin = 18, left = margin + 720 / 20.0, right = left + size.width() / 20;
    for (size_t i = 0; i < cases.size(); ++i) {
        const QRectF& box = pdf.words[i].box;
        EXPECT_EQ(pdf.words[i].text, cases[i].text);
        switch (cases[i].align) {
        case print::Align::Left: EXPECT_NEAR(box.left(), left, 1) << i; break;
        case print::Align::Centre: EXPECT_NEAR(box.center().x(), (left + right) / 2, 1) << i; break;
        case print::Align::Right: EXPECT_NEAR(box.right(), right, 1) << i; break;
        }
    }
}

// The columns of a printed row read back word by word where they were put,
// however each came on the row: at a column, after the text before it, or in
// a box, in one font or another; the spaces inside a text keep its words
// apart, and the row under it keeps its own words and place.
TEST(PdfOutput, TheColumnsOfARowReadBackWordByWordWhereTheyWerePut) {
    QTemporaryDir dir;
    const QString path = dir.filePath("colunas.pdf");
    Printer printer(print::toPdf(path));
    printer.setFont({"Courier New", 10});  // 6 points a character
    printer.printAt(1, "06802", Printer::Then::GoOn);
    // Column 9 is character offset 8. "Peças" comes 16 characters into this text, at offset 24,
    // and ends at 29; the three spaces printed next put "S" at 32.
    printer.printAt(9, "Fornecedor 179  Peças", Printer::Then::GoOn);
    printer.print("   ", Printer::Then::GoOn);
    printer.print("S", Printer::Then::GoOn);
    // Taken while the row is still open, so that the two boxes share the height of the text
    // already on it.
    const double top = printer.currentY();
    printer.drawText(QRectF(4320, top, 1440, 200), "1.234,56", print::Align::Right);
    printer.setFontBold(true);
    printer.drawText(QRectF(6000, top, 1440, 200), "Total", print::Align::Left);
    printer.endLine();
    printer.setFont({"Arial", 10});
    const QString second = "Tomé Agropecuária Ltda";
    printer.print(second);
    ASSERT_TRUE(printer.endDoc());

    const double margin = 18;
    struct Expected {
        QString text;
        double left;
        int row;
    };
    // Left edges in points from the edge of the paper. The amount is right-aligned to 4320 + 1440
    // = 5760 twips, or 288 points, so its 8 characters start 48 before that. The second row is
    // proportional, so its offsets are measured instead of counted in characters.
    const std::vector<Expected> expected = {
        {"06802", margin, 0},
        {"Fornecedor", margin + 8 * 6, 0},
        {"179", margin + 19 * 6, 0},
        {"Peças", margin + 24 * 6, 0},
        {"S", margin + 32 * 6, 0},
        {"1.234,56", margin + (4320 + 1440) / 20.0 - 8 * 6, 0},
        {"Total", margin + 6000 / 20.0, 0},
        {"Tomé", margin, 1},
        {"Agropecuária", margin + printer.textWidth("Tomé ") / 20, 1},
        {"Ltda", margin + printer.textWidth("Tomé Agropecuária ") / 20, 1},
    };
    const WordsOfPdf pdf = readWords(path);
    ASSERT_EQ(pdf.words.size(), expected.size());
    // pdftotext gives the words in its own reading order: each is found by its text.
    const auto find = [&](const QString& text) {
        return std::find_if(pdf.words.begin(), pdf.words.end(), [&](const auto& w) { return w.text == text; });
    };
    ASSERT_NE(find("06802"), pdf.words.end());
    // The bottom of a first-row word divides the rows: a word starting below it, give or take a
    // point, is on the second row.
    const double firstRowBottom = find("06802")->box.bottom();
    for (const Expected& word : expected) {
        const auto found = find(word.text);
        ASSERT_NE(found, pdf.words.end()) << word.text.toStdString();
        EXPECT_NEAR(found->box.left(), word.left, 1) << word.text.toStdString();
        EXPECT_EQ(found->box.top() > firstRowBottom - 1, word.row == 1) << word.text.toStdString();
    }
}

TEST(PdfOutput, AFileThatCannotBeWrittenIsAFailure) {
    Printer printer(print::toPdf("/nonexistent-folder/saida.pdf"));
    printer.print("um");
    // The printer can be created and drawn on with a bad path; the failure is reported here.
    EXPECT_FALSE(printer.endDoc());
}

TEST(SystemPrinter, ADiversionTakesThePrintsAndCanPlayAPrinterThatIsOff) {
    // Has to exist before endDoc, since it collects the finished documents in place of a real
    // printer.
    print::PrinterDiversion diversion;
    Printer printer(print::toSystemPrinter("Teste"));
    printer.print("impresso");
    EXPECT_TRUE(printer.endDoc());
    ASSERT_EQ(diversion.printed().size(), 1u);
    EXPECT_EQ(diversion.printed()[0].texts(0), QStringList{"impresso"});

    diversion.failPrinting(true);
    // The same Printer starts a new document after endDoc. This one fails, so the diversion still
    // holds just the first.
    printer.print("perdido");
    EXPECT_FALSE(printer.endDoc());
    EXPECT_EQ(diversion.printed().size(), 1u);
}

TEST(Preview, ShowsThePagesInAModalWindowThatPagesFromTheKeyboard) {
    ui::ScriptedDesktop desk;
    int pages = 0;
    int pageAfterCtrlEnd = 0;
    // Registered beforehand because endDoc opens the window and runs this script inside the call.
    // The results are copied to locals so they can be checked once the window is done.
    desk.onModal("Visualizacao", [&](ui::Form& window) {
        auto& preview = static_cast<print::PreviewWindow&>(window);
        EXPECT_EQ(preview.windowTitle(), "Prévia");
        pages = preview.pane()->pageCount();
        QScrollBar* vertical = preview.findChild<QAbstractScrollArea*>()->verticalScrollBar();
        EXPECT_EQ(vertical->value(), vertical->minimum()) << "the first page opens at its top";
        EXPECT_TRUE(preview.pane()->handleKey(ui::vbKeyEnd, Qt::ControlModifier));
        pageAfterCtrlEnd = preview.pane()->currentPage();
        // With Alt the key is refused, and false tells the caller that it was not used.
        EXPECT_FALSE(preview.pane()->handleKey(ui::vbKeyEnd, Qt::AltModifier));
    });
    Printer printer(print::toPreview("Prévia"));
    printer.print("um");
    printer.newPage();
    printer.print("dois");
    EXPECT_TRUE(printer.endDoc());
    EXPECT_EQ(desk.modalWindows(), QStringList{"Visualizacao"});
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(pageAfterCtrlEnd, 2);
}

TEST(EmptyMask, TheMaskOfABoxLeftEmptyPrintsNothingAndAnyOtherTextAsItIs) {
    struct Caso {
        const char* texto;
        bool vazia;
    };
    // An empty mask needs both blanks and punctuation, so a run of underscores or a lone hyphen is
    // ordinary text. "0__.___-___" still counts as empty in spite of its 0, and so does a mask
    // with spaces around it, but "(44)____-____" is kept because of its 44.
    const Caso casos[] = {
        {"(__)____-____", true},   {"____-____", true},       {"__.___.___/____-__", true},
        {"___.___.___-__", true},  {"0__.___-___", true},     {"___.___-___", true},
        {" (__)____-____ ", true}, {"(44)3522-1234", false},  {"(44)____-____", false},
        {"87.300-000", false},     {"______________", false},  // a blank to be filled in by hand
        {"", false},               {"-", false},              {"0", false},
    };
    for (const Caso& c : casos) {
        const QString texto = QString::fromUtf8(c.texto);
        EXPECT_EQ(print::isEmptyMask(texto), c.vazia) << c.texto;
        EXPECT_EQ(print::printable(texto), c.vazia ? QString() : texto) << c.texto;
    }
}

namespace {

// The printer set-up's choice and dialog, put back as they were.
class PrinterChoices : public ::testing::Test {
protected:
    // Remembers the current choice before clearing it, and replaces the dialog with one that notes
    // what it was opened with and takes its answers from a queue, in order. An empty queue acts as
    // a user who cancels. It also builds a one-page document to print.
    void SetUp() override {
        saved = print::chosenPrinter();
        previousDialog = print::replacePrinterDialog([this](const print::PrinterChoice& current, const QString& name) {
            opened.push_back({current, name});
            if (answers.empty()) return std::optional<print::PrinterChoice>();
            const std::optional<print::PrinterChoice> answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        });
        print::choosePrinter({});
        document.pages.push_back(print::Page{print::PageSetup(), {}, {}, 1});
        print::Item item;
        item.text = "Pagina";
        item.rect = QRectF(1000, 1000, 2000, 300);
        document.pages.back().items.push_back(item);
    }
    // The replacement dialog captures this fixture, so it has to be taken out before the fixture
    // is destroyed.
    void TearDown() override {
        print::replacePrinterDialog(previousDialog);
        print::choosePrinter(saved);
    }

    // Also false when the file does not exist or cannot be opened, so one check covers both a
    // missing file and one of another kind.
    static bool isPdf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && file.read(5).startsWith("%PDF");
    }

    QTemporaryDir dir;
    ui::ScriptedDesktop desk;
    print::Document document;
    // Filled by a test before it opens the dialog; a nullopt entry is a cancelled dialog.
    std::vector<std::optional<print::PrinterChoice>> answers;
    std::vector<std::pair<print::PrinterChoice, QString>> opened;  // the choice each dialog opened on, and the document named

private:
    print::PrinterChoice saved;
    print::PrinterDialog previousDialog;
};

}  // namespace

TEST_F(PrinterChoices, WithNoPrinterInstalledAPrintBecomesThePdfFileTheUserNames) {
    print::PrinterDiversion noPrinter(print::PrinterDiversion::Printers::None);
    const QString pdf = dir.filePath("conhecimento.pdf");
    desk.queueFileName(pdf);
    Printer printer(print::toSystemPrinter("Conhecimento 00012/2026"));
    EXPECT_DOUBLE_EQ(printer.pageWidth(), print::PageSetup().paper.width() - 720) << "a PDF file has a printer's margins";
    printer.print("impresso");
    EXPECT_TRUE(printer.endDoc());
    EXPECT_TRUE(isPdf(pdf));
    EXPECT_TRUE(noPrinter.printed().empty());
    ASSERT_EQ(desk.proposedFileNames().size(), 1u);
    // The slash in the document's name becomes a hyphen, since in a file name it would read as a
    // folder.
    EXPECT_EQ(QFileInfo(desk.proposedFileNames()[0]).fileName(), "Conhecimento 00012-2026.pdf");
    EXPECT_EQ(desk.fileDialogs(), QStringList{"Arquivo PDF|*.pdf"});

    // The next is proposed beside it; declining to name one prints nothing
    // and is no failure, a file that cannot be written is one.
    printer.print("recusado");
    EXPECT_TRUE(printer.endDoc());
    EXPECT_EQ(desk.proposedFileNames()[1], dir.filePath("Conhecimento 00012-2026.pdf"));
    desk.queueFileName("/pasta-que-nao-existe/saida.pdf");
    printer.print("perdido");
    EXPECT_FALSE(printer.endDoc());
    // On this path a failure shows in the result of endDoc alone, with no message on the screen.
    EXPECT_TRUE(desk.messages().empty());
}

// The folder of the last PDF file is proposed again in the next run of the
// program, which starts with no choice made.
TEST_F(PrinterChoices, TheLastPdfFolderIsProposedAgainInTheNextRun) {
    print::PrinterDiversion noPrinter(print::PrinterDiversion::Printers::None);
    QDir(dir.path()).mkdir("guardados");
    desk.queueFileName(dir.filePath("guardados/recibo.pdf"));
    EXPECT_TRUE(print::printOnSystemPrinter(document, "Recibo"));
    print::choosePrinter({});  // as a new run finds it
    // The choice was cleared just above, yet the folder is still known: it is kept apart from the
    // choice.
    EXPECT_EQ(print::proposedPdfPath("Fatura 7"), dir.filePath("guardados/Fatura 7.pdf"));
}

TEST_F(PrinterChoices, APdfFileChosenInTheSetUpTakesThePrintsEvenWithAPrinterInstalled) {
    print::PrinterDiversion printers;
    print::choosePrinter({QString(), true, dir.filePath("escolhido/configurado.pdf")});
    QDir(dir.path()).mkdir("escolhido");
    desk.queueFileName(dir.filePath("escolhido/fatura.pdf"));
    EXPECT_TRUE(print::printOnSystemPrinter(document, "Fatura"));
    // The proposal takes its folder from the path in the set-up and its file name from the
    // document: "Fatura.pdf", not "configurado.pdf".
    EXPECT_EQ(desk.proposedFileNames(), QStringList{dir.filePath("escolhido/Fatura.pdf")});
    EXPECT_TRUE(isPdf(dir.filePath("escolhido/fatura.pdf")));
    EXPECT_TRUE(printers.printed().empty());

    print::choosePrinter({"Laser", false, {}});
    EXPECT_TRUE(print::printOnSystemPrinter(document, "Fatura"));
    EXPECT_EQ(printers.printers(), std::vector<QString>{"Laser"});
    // Still the one proposal from before: with a printer chosen, no file name is asked for.
    EXPECT_EQ(desk.proposedFileNames().size(), 1u);
}

TEST_F(PrinterChoices, ThePreviewPrintsWhereItsDialogSaysAndExportsToAPdfFile) {
    print::PrinterDiversion printers;
    print::choosePrinter({"Matricial", false, {}});
    print::PreviewPane pane;
    pane.setWindowTitle("Recibo");
    pane.setDocument(document);
    int failures = 0;
    QObject::connect(&pane, &print::PreviewPane::printFailed, [&] { ++failures; });
    const QString named = dir.filePath("no-dialogo.pdf");
    const QString asked = dir.filePath("perguntado.pdf");
    // One answer for each time the dialog opens below: a printer, a PDF file with its path, a
    // cancel, and a PDF file without a path. Just the last has to ask the desktop for a name, so
    // one queued name is enough.
    answers = {print::PrinterChoice{"Laser", false, {}}, print::PrinterChoice{QString(), true, named}, std::nullopt,
               print::PrinterChoice{QString(), true, QString()}};
    desk.queueFileName(asked);

    pane.CmdImprimir->click();                                       // a printer
    EXPECT_TRUE(pane.handleKey(ui::vbKeyA + ('P' - 'A'), Qt::ControlModifier));  // Ctrl+P: a PDF file named there
    pane.CmdImprimir->click();                                       // cancelled
    pane.CmdImprimir->click();                                       // a PDF file named afterwards
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[0].first.printer, "Matricial") << "the dialog opens on the printer in use";
    EXPECT_EQ(opened[0].second, "Recibo");
    EXPECT_EQ(printers.printers(), std::vector<QString>{"Laser"});
    EXPECT_TRUE(isPdf(named));
    EXPECT_TRUE(isPdf(asked));
    EXPECT_EQ(desk.proposedFileNames(), QStringList{dir.filePath("Recibo.pdf")}) << "beside the last PDF file";
    EXPECT_EQ(print::chosenPrinter().printer, "Matricial") << "the printer in use stays";
    // Cancelling the dialog is not a failed print.
    EXPECT_EQ(failures, 0);

    printers.failPrinting(true);
    answers = {print::PrinterChoice{"Laser", false, {}}};
    pane.CmdImprimir->click();
    EXPECT_EQ(failures, 1);

    const QString exported = dir.filePath("exportado.pdf");
    desk.queueFileName(exported);
    // Export goes straight to a file name, without the printer dialog, and works although the
    // diversion is still refusing prints.
    pane.CmdExportar->click();
    EXPECT_TRUE(isPdf(exported));
    EXPECT_TRUE(desk.messages().empty());
    desk.queueFileName("/pasta-que-nao-existe/exportado.pdf");
    pane.CmdExportar->click();
    // A failed export tells the user in a message titled after the pane's window, while the failed
    // print above was announced through printFailed.
    ASSERT_EQ(desk.messages().size(), 1u);
    EXPECT_EQ(desk.messages()[0].text, QStringLiteral("Não foi possível gravar o arquivo."));
    EXPECT_EQ(desk.messages()[0].style, 48);
    EXPECT_EQ(desk.messages()[0].title, "Recibo");
}

// A long document shows its first pages at once and gets the rest a slice at
// a time while the window waits for the user, who may already leaf through
// what is there; printing waits for every page, and pages that could not all
// be made print nothing (whoever made them said why).
TEST_F(PrinterChoices, APreviewShowsTheFirstPagesWhileTheRestAreMadeAndPrintsThemAll) {
    using Making = print::PreviewPane::Making;
    constexpr int Pages = 40;
    print::PrinterDiversion printers;
    print::PreviewPane pane;
    pane.resize(400, 300);
    pane.show();
    // Builds a maker that adds one page per call until the document has the given number. Its
    // count starts at 1 because the document handed to the pane already holds the first page, so
    // 40 pages take 39 calls.
    auto madeUpTo = [this](int last) {
        return [this, last, made = 1](print::Document& into) mutable {
            QThread::msleep(5);  // a page takes a while to lay out
            into.pages.push_back(document.pages.front());
            return ++made < last ? Making::More : Making::Done;
        };
    };
    pane.setDocument(document, madeUpTo(Pages));
    // No event has been processed since setDocument, so only the page it was given is there.
    EXPECT_EQ(pane.pageCount(), 1);
    QCoreApplication::processEvents();
    const int soFar = pane.pageCount();
    EXPECT_GT(soFar, 1);
    EXPECT_LT(soFar, Pages) << "a slice of the event loop makes a few pages, not all";
    EXPECT_TRUE(pane.handleKey(ui::vbKeyEnd, Qt::ControlModifier));
    // Ctrl+End goes to the last page made so far, not to the last the document will have.
    EXPECT_EQ(pane.currentPage(), soFar);

    answers = {print::PrinterChoice{"Laser", false, {}}};
    pane.CmdImprimir->click();
    ASSERT_EQ(printers.printed().size(), 1u);
    // The click makes the missing pages before it prints, so the printer gets all 40 and the pane
    // then shows them too.
    EXPECT_EQ(printers.printed()[0].pageCount(), Pages);
    EXPECT_EQ(pane.pageCount(), Pages);

    int failures = 0;
    QObject::connect(&pane, &print::PreviewPane::printFailed, [&] { ++failures; });
    // Asks to be called again twice and fails on the third call, without adding a page.
    pane.setDocument(document, [made = 0](print::Document&) mutable { return ++made < 3 ? Making::More : Making::Failed; });
    answers = {print::PrinterChoice{"Laser", false, {}}};
    pane.CmdImprimir->click();
    // A name is ready for the export, so a missing file means the pages stopped it, not a declined
    // dialog.
    desk.queueFileName(dir.filePath("exportado.pdf"));
    pane.CmdExportar->click();
    // The one print is the earlier complete document; nothing was added for the one that could not
    // be made.
    EXPECT_EQ(printers.printed().size(), 1u);
    EXPECT_FALSE(QFile::exists(dir.filePath("exportado.pdf")));
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(desk.messages().empty());
    EXPECT_EQ(pane.document().pageCount(), 1);
}
