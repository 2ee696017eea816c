#pragma once

#include "machine/game_state.h"
#include "machine/panel.h"

#include <string>

namespace zestoria {

// The verdict on a game read back from a file: empty `problem` when the rules can reach
// it, otherwise what is wrong, in words for the player ("damaged: plays out of range").
struct Validation {
    std::string problem;
    bool ok() const { return problem.empty(); }
};

// Checks every value of a decoded game and that state and panel together are a moment
// the game can reach. Nothing is installed until this says ok.
Validation validate(const GameState& state, const Panel& panel);

// Fifteen plays, each paying the jackpot.
inline constexpr double kMaxBank = 225.0;

} // namespace zestoria
