/*
 * Both setters end in apply(), which alone starts or stops the QTimer, so a negative interval
 * stops it just as 0 does.
 */
#include "platform/ui/Timer.h"

namespace ui {

Timer::Timer(QObject* parent) : QObject(parent) {
    connect(&timer_, &QTimer::timeout, this, &Timer::fire);
}

void Timer::setInterval(int milliseconds) {
    interval_ = milliseconds;
    apply();
}

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    apply();
}

void Timer::apply() {
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

void Timer::fire() {
    // Disabled before the signal, so that a tick handler can enable the timer again.
    if (singleShot_) setEnabled(false);
    emit tick();
}

}  // namespace ui
