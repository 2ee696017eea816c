#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zestoria {

// The six symbol sheets: still and blurred, one per row of reel windows.
enum class Sheet : std::uint8_t { none, topper, normal, bottom, topper_s, normal_s, bottom_s };

// What one reel window shows: a cell of a sheet, or nothing before the first draw.
struct ReelCell {
    Sheet sheet = Sheet::none;
    int cell = 0;
    bool operator==(const ReelCell&) const = default;
};

enum class Row : std::uint8_t { top = 0, middle = 1, bottom = 2 };

enum class SlotPicture : std::uint8_t { rest, press, release };

enum class TimerId : std::uint8_t { spin, winflash, nudge_flash_on, slot_end };
inline constexpr std::array<TimerId, 4> kAllTimers = {TimerId::spin, TimerId::winflash,
                                                      TimerId::nudge_flash_on, TimerId::slot_end};
// Stored intervals; how fast a timer really ticks is the platform's business.
inline constexpr int timer_interval_ms(TimerId id) {
    switch (id) {
    case TimerId::spin:
        return 1;
    case TimerId::winflash:
        return 10;
    case TimerId::nudge_flash_on:
        return 100;
    case TimerId::slot_end:
        return 100;
    }
    return 0;
}

// What a save must restore besides the game state: every control setting the rules read
// or write. Starts as the window's controls are when created, before start-up.
struct Panel {
    bool Start = true;
    bool cancel = true;
    std::array<bool, 3> hold = {true, true, true};        // hold01..hold03
    std::array<bool, 3> nudge_pic2 = {true, true, false}; // shown, by index 0..2
    bool nudge_now_pic = false;
    std::string stats = "00.00";
    std::string goes = "50";
    std::array<std::array<ReelCell, 3>, 3> reels{};            // [reel 0..2][row]
    std::array<bool, 4> timers = {false, false, false, false}; // by TimerId
    SlotPicture slot = SlotPicture::rest;

    bool timer(TimerId id) const { return timers[static_cast<int>(id)]; }
    void set_timer(TimerId id, bool on) { timers[static_cast<int>(id)] = on; }
    const ReelCell& window(int reel, Row row) const {
        return reels[reel - 1][static_cast<int>(row)];
    }

    bool operator==(const Panel&) const = default;
};

} // namespace zestoria
