#pragma once

#include <QApplication>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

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
// handler lets escape never ends the program, and every gesture on a control
// (a key, a click, a double click, an access key) is one action
// (platform/ui/OneAction.h), whatever the control.
class Application : public QApplication {
public:
    Application(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;

private:
    bool dispatch(QObject* receiver, QEvent* event);
    bool dispatchAsOneAction(QObject* receiver, QEvent* event);
    bool dispatchGesture(QObject* receiver, QEvent* event);
    static QWidget* focusFirst(QWidget& receiver, const QEvent& event);

    // Runs the handling of an event inside the guard in use.
    static void guarded(const std::function<void()>& handle);

    QEvent* gestureInHand_ = nullptr;
    // The earlier part of a gesture a later event may go on from: the control
    // and what the part told.
    struct GesturePart {
        QPointer<QObject> receiver;
        QSet<QString> told;
    };
    std::optional<GesturePart> pressed_;    // a press (or a double click) not yet let go
    std::optional<GesturePart> clicked_;    // the click last let go
    std::optional<GesturePart> accessKey_;  // an access key whose click is still to come
};

}  // namespace ui
