#pragma once

#include <cstdint>
#include <string>

namespace zestoria {

// What a save must restore: every value the rules read or write between two events.
// A value the game has not stored yet holds 0 (or an empty strip).
struct GameState {
    int spincount = 0;
    int spincount0 = 0;
    int hold1 = 0;
    int hold2 = 0;
    int hold3 = 0;
    int reel1 = 0;
    int reel2 = 0;
    int reel3 = 0;
    int reellength = 0;
    int nudges = 0;
    int cash = 0;
    int holdnudge = 0;
    int plays = 0;
    double bank = 0.0;
    int wflash = 0;
    int won = 0;
    int r1spin = 0;
    int r2spin = 0;
    std::int16_t r3spin = 0;
    int spin_length = 0;
    std::int16_t nudge_flash_on_io = 0;
    std::string reel1data;
    std::string reel2data;
    std::string reel3data;

    bool operator==(const GameState&) const = default;
};

inline constexpr const char* kReelStrip = "3102100100100121";
inline constexpr int kStartPlays = 15;
inline constexpr int kSpinLength = 20;

} // namespace zestoria
