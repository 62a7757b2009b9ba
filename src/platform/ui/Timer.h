#pragma once

#include <QObject>
#include <QTimer>

namespace ui {

// A timer as the windows use it: it ticks every Interval milliseconds while
// Enabled, and not at all with an interval of 0. A one-shot timer disables
// itself before its tick. Ticks run on the user-interface thread and go on
// while a modal window is open.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);

    int interval() const { return interval_; }
    // Restarts the count when the timer runs.
    void setInterval(int milliseconds);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void setSingleShot(bool singleShot) { singleShot_ = singleShot; }

signals:
    void tick();

private:
    void apply();
    void fire();

    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = false;
    bool singleShot_ = false;
};

}  // namespace ui
