#pragma once

#include "window/timer_driver.h"

#include <QTimer>

#include <array>

namespace zestoria {

// Four QTimers at their stored intervals, but never faster than a classic desktop timer.
class QtTimerDriver final : public TimerDriver {
  public:
    static constexpr int kResolutionMs = 16;
    static int effective_interval_ms(TimerId id);

    QtTimerDriver();

    void set_tick_handler(TickHandler handler) override;
    void set_enabled(TimerId id, bool enabled) override;
    bool enabled(TimerId id) const override;

    const QTimer& timer(TimerId id) const { return timers_[static_cast<int>(id)]; }

  private:
    std::array<QTimer, 4> timers_;
    TickHandler handler_;
};

} // namespace zestoria
