#pragma once

#include <QObject>

class QMouseEvent;
class QPoint;
class QWidget;

namespace ui {

// The control the mouse is over, at `at` in `receiver`'s coordinates: the
// nearest one above the widget under it that is one of this layer's controls
// or has a hint or mouse handlers, or the receiver itself. A move a control ignores (a button, a label)
// travels on to its parents, which must not take it for theirs.
QWidget& controlUnderMouse(QWidget& receiver, const QPoint& at);

// The mouse events of any control as the windows handle them: button and
// shift state, position in twips from the control's top-left corner. Moves
// arrive with or without a button held, and only while the mouse is over the
// control itself, not over a child control of it. Many close buttons act on mouseUp
// alone, which comes after a press on the control wherever it is released.
class MouseEvents : public QObject {
    Q_OBJECT
public:
    // The control's watcher, made on first use and owned by the control.
    static MouseEvents& of(QWidget& control);

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int xTwips, int yTwips);
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int xTwips, int yTwips);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int xTwips, int yTwips);
    // A left-button press and release both on the control.
    void click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit MouseEvents(QWidget& control);
    void released(const QMouseEvent& event);

    QWidget& control_;
};

}  // namespace ui
