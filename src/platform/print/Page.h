#pragma once

#include <QSizeF>
#include <QString>

class QFont;

namespace print {

// Twips: 1440 to the inch, the unit every page position is given in.
constexpr double TwipsPerInch = 1440.0;
constexpr double TwipsPerMm = TwipsPerInch / 25.4;
constexpr double TwipsPerPoint = 20.0;

enum class Orientation { Portrait = 1, Landscape = 2 };
enum class Align { Left, Centre, Right };

struct Font {
    QString name = QStringLiteral("Courier New");
    double size = 10;  // points
    bool bold = false;
    bool italic = false;

    // The font sized in twips, so that a painter working in twips and the
    // measurements agree whatever the device's resolution.
    QFont qfont() const;
    bool operator==(const Font&) const = default;
};

// The paper of a page: its size as the paper stands upright, and how it lies.
struct PageSetup {
    QSizeF paper{11906, 16838};  // A4
    Orientation orientation = Orientation::Portrait;

    // The size as the page is drawn on (landscape swaps the sides).
    QSizeF size() const;
    bool operator==(const PageSetup&) const = default;
};

// The office's documents ask for the fonts of the old printers; the
// metric-compatible Liberation fonts stand in for them, so that texts
// measured for those fonts still fit their columns.
void installFontSubstitutes();

}  // namespace print
