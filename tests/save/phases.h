#pragma once

#include "machine/machine.h"
#include "test_random.h"

#include <array>
#include <string>
#include <vector>

namespace zestoria::testing {

// A game after start-up with its own scripted draws.
struct Table {
    ScriptedRandom random;
    Machine machine{random};

    Table() { machine.Form_Load(); }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
};

// Presses Start with the stops of the unheld reels and the draws at the end of the spin
// scripted, then runs `ticks` ticks of the spin (27 end it).
void spin(Table& t, std::array<int, 3> stops, std::vector<int> end_draws, int ticks = 27);
// A whole spin that wins nothing (O, BAR, X on the win line) and makes the chosen offer.
enum class Offer { none, hold, nudge };
void lose_spin(Table& t, Offer offer = Offer::none);
void tick(Table& t, void (Machine::*timer)(), int ticks);

// One moment of each phase the game can be saved in, reached from start-up by clicks,
// ticks and scripted draws.
struct PhaseRecipe {
    std::string name;
    void (*reach)(Table&);
};
const std::vector<PhaseRecipe>& phase_recipes();

} // namespace zestoria::testing
