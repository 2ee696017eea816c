#pragma once

#include "window/timer_driver.h"

#include <array>

namespace zestoria {

// The game window's four timers, ticking only when told to.
class ManualTimers final : public TimerDriver {
  public:
    void set_tick_handler(TickHandler handler) override { handler_ = std::move(handler); }
    void set_enabled(TimerId id, bool on) override { on_[static_cast<int>(id)] = on; }
    bool enabled(TimerId id) const override { return on_[static_cast<int>(id)]; }

    void tick(TimerId id) {
        if (enabled(id))
            handler_(id);
    }

  private:
    TickHandler handler_;
    std::array<bool, 4> on_{};
};

} // namespace zestoria
