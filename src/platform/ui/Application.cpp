#include "platform/ui/Application.h"

#include "platform/ui/Guard.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

namespace {

// The windows name the faces of the desktop they were drawn on; these are
// the installed faces with the same widths (Liberation is metric-compatible
// with Arial, Courier New and Times New Roman), so that captions fit their
// controls on every workstation.
void substituteFaces() {
    const char* const sans[] = {"MS Sans Serif", "Arial", "Tahoma", "Verdana"};
    for (const char* face : sans) QFont::insertSubstitution(QString::fromLatin1(face), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

void loadQtTranslations(const QLocale& brazil) {
    auto* translator = new QTranslator(qApp);
    if (translator->load(brazil, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;  // without the translations Qt's dialogs stay in English
}

}  // namespace

bool Application::notify(QObject* receiver, QEvent* event) {
    const Guard& guard = currentGuard();
    if (!guard.dispatch) return QApplication::notify(receiver, event);
    bool handled = false;
    guard.dispatch([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void setUpApplication() {
    substituteFaces();
    QFont font(QString::fromLatin1(applicationFontFamily));
    font.setPointSizeF(applicationFontPoints);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(brazil);
    loadQtTranslations(brazil);
}

}  // namespace ui
