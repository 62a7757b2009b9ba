#pragma once

#include <QApplication>
#include <QtGlobal>

// What the whole program shares before its first window: the faces and sizes
// its layouts were measured for, and Brazilian Portuguese for Qt's own dialogs
// (printer set-up, file dialogs) and for the default locale.
namespace ui {

// The face every control uses unless its window names another. The layouts
// are measured in twips for the desktop's 8-point sans-serif face, which is
// narrower than Arial at the same size; Liberation Sans (Arial's widths) at
// 7.5 points, ten pixels at 96 dots per inch, takes the same room, so that
// the captions fit the controls the layouts give them. A control given
// "MS Sans Serif" at 8 or 8.25 points keeps this font (bold where asked).
constexpr char applicationFontFamily[] = "Liberation Sans";
constexpr qreal applicationFontPoints = 7.5;

// Call once, after the application object exists.
void setUpApplication();

// The program's application object: every event it dispatches is handled
// inside the guard in use (platform/ui/Guard.h), so that an error an event
// handler lets escape never ends the program.
class Application : public QApplication {
public:
    Application(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace ui
