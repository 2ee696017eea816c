/*
 * Brings a fresh game to known moments by queueing the random draws first and then clicking and
 * ticking the machine directly. The queue has to match what the machine draws, in number and
 * order, so the helpers work out from the holds and the plays left which draws a spin will make.
 * The recipes build on those helpers and are shared by the tests through one table, whose names
 * also serve as lookup keys.
 */
#include "phases.h"

namespace zestoria::testing {

void spin(Table& t, std::array<int, 3> stops, std::vector<int> end_draws, int ticks) {
    const GameState& s = t.machine.state();
    const int held[3] = {s.hold1, s.hold2, s.hold3};
    // Stops are queued in reel order, ahead of the draws for the end of the spin. With reels 1 and
    // 3 held only stops[1] is queued, and the other two values are ignored.
    for (int reel = 0; reel < 3; ++reel)
        if (held[reel] == 0)
            t.random.then(stops[reel], 16);
    for (int d : end_draws)
        t.random.then(d, 10);
    t.machine.Start_Click();
    tick(t, &Machine::spin_Timer, ticks);
}

// From 15 plays, no offer queues 1 and 1, a nudge offer 1 and 8, and a hold offer just 9, since a
// granted hold leaves no nudge draw.
void lose_spin(Table& t, Offer offer) {
    std::vector<int> draws;
    // The hold draw is queued only when at least two plays remain after this one: with 3 plays it
    // is, with 2 it is not. So Offer::hold needs 3 plays or more.
    if (t.machine.state().plays - 1 >= 2)
        draws.push_back(offer == Offer::hold ? 9 : 1);
    if (offer != Offer::hold)
        draws.push_back(offer == Offer::nudge ? 8 : 1);
    spin(t, {3, 4, 5}, draws);
}

void tick(Table& t, void (Machine::*timer)(), int ticks) {
    for (int i = 0; i < ticks; ++i)
        (t.machine.*timer)();
}

namespace {

void hold_reels_1_and_3(Table& t) {
    lose_spin(t, Offer::hold);
    t.machine.hold01_Click();
    t.machine.hold03_Click();
}

// Reels stand on X, X, O: a nudge of reel 3 brings X onto the win line.
void nudges_granted_before_a_win(Table& t) {
    // The 1 turns down the holds and the 8 grants nudges. Three lamp ticks then finish the
    // sequence, which the lamp-sequence recipe leaves after two.
    spin(t, {2, 5, 9}, {1, 8});
    tick(t, &Machine::nudge_flash_on_Timer, 3);
}

void lose_fourteen_plays(Table& t) {
    for (int i = 0; i < 14; ++i)
        lose_spin(t);
}

} // namespace

const std::vector<PhaseRecipe>& phase_recipes() {
    // Built once on first use, so the returned reference stays valid. The lambdas capture nothing,
    // which lets them convert to the plain function pointer in PhaseRecipe.
    static const std::vector<PhaseRecipe> recipes = {
        {"start-up", [](Table&) {}},
        {"ready-after-a-spin", [](Table& t) { lose_spin(t); }},
        {"hold-offer", [](Table& t) { lose_spin(t, Offer::hold); }},
        {"holding", hold_reels_1_and_3},
        {"hold-cancelled",
         [](Table& t) {
             hold_reels_1_and_3(t);
             t.machine.cancel_Click();
         }},
        {"spin-pressed",
         [](Table& t) {
             spin(t, {7, 8, 9}, {1, 1}, 0);
         }},
        {"spin-stepping",
         [](Table& t) {
             spin(t, {7, 8, 9}, {1, 1}, 12);
         }},
        {"spin-reel1-stopped",
         [](Table& t) {
             spin(t, {7, 8, 9}, {1, 1}, 22);
         }},
        {"spin-last-tick-next",
         [](Table& t) {
             // One tick short of the 27 that end a spin.
             spin(t, {7, 8, 9}, {1, 1}, 26);
         }},
        {"spin-with-holds",
         [](Table& t) {
             hold_reels_1_and_3(t);
             spin(t, {0, 8, 0}, {1, 1}, 23); // the held reels draw no stop
         }},
        {"count-up",
         [](Table& t) {
             spin(t, {1, 1, 1}, {1});
             tick(t, &Machine::winflash_Timer, 40);
         }},
        {"count-up-closing-next",
         [](Table& t) {
             spin(t, {2, 5, 8}, {1});
             tick(t, &Machine::winflash_Timer, 10);
         }},
        {"lamp-sequence",
         [](Table& t) {
             lose_spin(t, Offer::nudge);
             tick(t, &Machine::nudge_flash_on_Timer, 2);
         }},
        {"nudging",
         [](Table& t) {
             nudges_granted_before_a_win(t);
             t.machine.hold02_Click();
         }},
        {"nudge-win-count-up",
         [](Table& t) {
             nudges_granted_before_a_win(t);
             t.machine.hold03_Click();
             tick(t, &Machine::winflash_Timer, 3);
         }},
        {"nudges-spent",
         [](Table& t) {
             lose_spin(t, Offer::nudge);
             tick(t, &Machine::nudge_flash_on_Timer, 3);
             for (int i = 0; i < 3; ++i)
                 t.machine.hold01_Click();
         }},
        {"last-play-count-up",
         [](Table& t) {
             lose_fourteen_plays(t);
             spin(t, {4, 4, 4}, {1});
             tick(t, &Machine::winflash_Timer, 7);
         }},
        {"out-of-plays",
         [](Table& t) {
             lose_fourteen_plays(t);
             lose_spin(t);
         }},
        {"coin-going-in",
         [](Table& t) {
             lose_spin(t);
             t.machine.slot_MouseDown();
             t.machine.slot_MouseUp();
         }},
    };
    return recipes;
}

} // namespace zestoria::testing
