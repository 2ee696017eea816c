#pragma once

#include "machine/panel.h"

#include <functional>

namespace zestoria {

// The game window's four timers. A timer ticks only while enabled; enabling one that
// runs already changes nothing.
class TimerDriver {
  public:
    using TickHandler = std::function<void(TimerId)>;

    virtual ~TimerDriver() = default;
    virtual void set_tick_handler(TickHandler handler) = 0;
    virtual void set_enabled(TimerId id, bool enabled) = 0;
    virtual bool enabled(TimerId id) const = 0;
};

} // namespace zestoria
