/*
 * Checks settings the whole application shares: the default font, the faces that named fonts
 * resolve to, and the language of Qt's own texts; neither test sets these up itself.
 */
#include "platform/ui/Application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontInfo>
#include <QLocale>
#include <gtest/gtest.h>

// The test programs set up their application as the program does.

TEST(ApplicationTest, ControlsUseTheInstalledFaceAndTheNamedFacesFindTheirs) {
    // QFontInfo reports the font actually matched, not the one requested, so a missing face shows
    // here as another family.
    const QFontInfo application(QApplication::font());
    EXPECT_EQ(application.family(), QString::fromLatin1(ui::applicationFontFamily));
    EXPECT_EQ(application.pixelSize(), 10);
    struct Case {
        const char* named;
        const char* installed;
    };
    for (const Case& c : {Case{"Courier New", "Liberation Mono"}, Case{"Times New Roman", "Liberation Serif"},
                          Case{"MS Sans Serif", "Liberation Sans"}, Case{"Verdana", "Liberation Sans"},
                          Case{"Tahoma", "Liberation Sans"}}) {
        EXPECT_EQ(QFontInfo(QFont(QString::fromLatin1(c.named), 9)).family(), QString::fromLatin1(c.installed)) << c.named;
    }
}

TEST(ApplicationTest, QtsOwnDialogsSpeakBrazilianPortuguese) {
    EXPECT_EQ(QLocale().name(), QStringLiteral("pt_BR"));
    // translate() hands back the source text when no installed translator knows it, so without a
    // catalogue this would yield "Cancel".
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Imprimir"));
}
