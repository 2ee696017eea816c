#pragma once

#include "machine/machine.h"

#include <random>
#include <string>
#include <vector>

namespace zestoria::testing {

// Everything the window can deliver to the machine.
enum class Event {
    Start,
    hold01,
    hold02,
    hold03,
    cancel,
    spin_tick,
    winflash_tick,
    nudge_flash_on_tick,
    slot_down,
    slot_up,
    slot_end_tick,
    new_game,
};

const char* name(Event e);

// The events the panel lets happen now: enabled buttons, running timers, the coin slot
// always. The Game menu's New is always there too, and left to the chooser.
std::vector<Event> possible_events(const Panel& panel);

void apply(Machine& machine, Event e);

// Picks one possible event, ticks more often than clicks, New rarely.
class EventChooser {
  public:
    explicit EventChooser(unsigned seed) : engine_(seed) {}
    Event pick(const Panel& panel);

  private:
    std::mt19937 engine_;
};

} // namespace zestoria::testing
