/*
 * Turns what the panel allows into the next event and passes it to the machine. A caller loops:
 * pick an event from the current panel, apply it, then read the panel again, since the event may
 * have changed what is possible. The choice depends on the seed and the panels seen, so a failing
 * game can be repeated.
 */
#include "game_driver.h"

namespace zestoria::testing {

const char* name(Event e) {
    switch (e) {
    case Event::Start:
        return "Start";
    case Event::hold01:
        return "hold01";
    case Event::hold02:
        return "hold02";
    case Event::hold03:
        return "hold03";
    case Event::cancel:
        return "cancel";
    case Event::spin_tick:
        return "spin tick";
    case Event::winflash_tick:
        return "winflash tick";
    case Event::nudge_flash_on_tick:
        return "nudge_flash_on tick";
    case Event::slot_down:
        return "slot down";
    case Event::slot_up:
        return "slot up";
    case Event::slot_end_tick:
        return "slot_end tick";
    case Event::new_game:
        return "New";
    }
    // Reached only for a value outside the enum. With no default case, compilers can warn when a
    // new event has no name.
    return "?";
}

std::vector<Event> possible_events(const Panel& p) {
    std::vector<Event> events;
    if (p.Start)
        events.push_back(Event::Start);
    if (p.hold[0])
        events.push_back(Event::hold01);
    if (p.hold[1])
        events.push_back(Event::hold02);
    if (p.hold[2])
        events.push_back(Event::hold03);
    if (p.cancel)
        events.push_back(Event::cancel);
    if (p.timer(TimerId::spin))
        events.push_back(Event::spin_tick);
    if (p.timer(TimerId::winflash))
        events.push_back(Event::winflash_tick);
    if (p.timer(TimerId::nudge_flash_on))
        events.push_back(Event::nudge_flash_on_tick);
    if (p.timer(TimerId::slot_end))
        events.push_back(Event::slot_end_tick);
    // Added whatever the panel shows, so the list is not empty and the weighted pick has something
    // to choose from.
    events.push_back(Event::slot_down);
    events.push_back(Event::slot_up);
    return events;
}

// Does not check that the event is possible now; that is up to the caller.
void apply(Machine& m, Event e) {
    switch (e) {
    case Event::Start:
        m.Start_Click();
        break;
    case Event::hold01:
        m.hold01_Click();
        break;
    case Event::hold02:
        m.hold02_Click();
        break;
    case Event::hold03:
        m.hold03_Click();
        break;
    case Event::cancel:
        m.cancel_Click();
        break;
    case Event::spin_tick:
        m.spin_Timer();
        break;
    case Event::winflash_tick:
        m.winflash_Timer();
        break;
    case Event::nudge_flash_on_tick:
        m.nudge_flash_on_Timer();
        break;
    case Event::slot_down:
        m.slot_MouseDown();
        break;
    case Event::slot_up:
        m.slot_MouseUp();
        break;
    case Event::slot_end_tick:
        m.slot_end_Timer();
        break;
    case Event::new_game:
        m.new_game();
        break;
    }
}

Event EventChooser::pick(const Panel& panel) {
    const std::vector<Event> events = possible_events(panel);
    std::vector<int> weights;
    for (Event e : events) {
        // While the reels spin with no button enabled and slot_end stopped, the tick has 60 of 64
        // parts against 2 each for the slot events, so a spin soon gets to its end.
        int w = 10;
        if (e == Event::spin_tick || e == Event::winflash_tick || e == Event::nudge_flash_on_tick)
            w = 60;
        if (e == Event::slot_down || e == Event::slot_up || e == Event::slot_end_tick)
            w = 2;
        weights.push_back(w);
    }
    // One pick in 5000 on average, about four in a run of 20000.
    if (std::uniform_int_distribution<int>(0, 4999)(engine_) == 0)
        return Event::new_game;
    // Gives an index, so weights and events must stay in the same order.
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    return events[pick(engine_)];
}

} // namespace zestoria::testing
