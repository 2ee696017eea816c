#pragma once

#include "window/timer_driver.h"

#include <array>

// Timers that tick only when a test fires them, and only while enabled.
class ManualTimerDriver final : public zestoria::TimerDriver {
  public:
    void set_tick_handler(TickHandler handler) override { handler_ = std::move(handler); }
    void set_enabled(zestoria::TimerId id, bool on) override { on_[index(id)] = on; }
    bool enabled(zestoria::TimerId id) const override { return on_[index(id)]; }

    // One tick, as the platform would deliver it; false when the timer is disabled.
    bool fire(zestoria::TimerId id) {
        if (!enabled(id))
            return false;
        handler_(id);
        return true;
    }

    // Ticks until the timer stops, at most `limit` times; returns the ticks delivered.
    int run(zestoria::TimerId id, int limit = 1000) {
        int ticks = 0;
        while (ticks < limit && fire(id))
            ++ticks;
        return ticks;
    }

  private:
    static std::size_t index(zestoria::TimerId id) { return static_cast<std::size_t>(id); }
    std::array<bool, 4> on_{};
    TickHandler handler_;
};
