#include "platform/print/Page.h"

#include <QFont>
#include <cmath>

namespace print {

QFont Font::qfont() const {
    installFontSubstitutes();
    QFont font(name);
    font.setPixelSize(std::max(1, int(std::lround(size * TwipsPerPoint))));
    font.setBold(bold);
    font.setItalic(italic);
    // Measured and drawn at the same size whatever the device: no hinting
    // that would fit glyphs to one device's pixels.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QSizeF PageSetup::size() const { return orientation == Orientation::Landscape ? paper.transposed() : paper; }

void installFontSubstitutes() {
    static const bool installed = [] {
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)installed;
}

}  // namespace print
