/*
 * Runs the four game timers on QTimer, one slot per TimerId number, and forwards their timeouts to
 * a single handler.
 */
#include "window/qt_timer_driver.h"

#include <algorithm>

namespace zestoria {

int QtTimerDriver::effective_interval_ms(TimerId id) {
    // A stored 10 ms becomes 16, while 100 stays 100.
    return std::max(timer_interval_ms(id), kResolutionMs);
}

QtTimerDriver::QtTimerDriver() {
    for (TimerId id : kAllTimers) {
        QTimer& t = timers_[static_cast<int>(id)];
        t.setTimerType(Qt::PreciseTimer);
        t.setInterval(effective_interval_ms(id));
        QObject::connect(&t, &QTimer::timeout, [this, id] {
            if (handler_)
                handler_(id);
        });
    }
}

void QtTimerDriver::set_tick_handler(TickHandler handler) {
    handler_ = std::move(handler);
}

void QtTimerDriver::set_enabled(TimerId id, bool on) {
    QTimer& t = timers_[static_cast<int>(id)];
    // start() on a running QTimer restarts its interval, so repeated enabling would delay the
    // tick.
    if (on && !t.isActive())
        t.start();
    else if (!on)
        t.stop();
}

bool QtTimerDriver::enabled(TimerId id) const {
    return timer(id).isActive();
}

} // namespace zestoria
