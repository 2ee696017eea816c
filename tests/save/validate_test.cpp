/*
 * Tests validate() from both sides: games played by the rules must come back with an empty
 * problem, and the same games with something altered must come back with the exact message
 * expected. Both kinds start alike: a recipe from phase_recipes() plays a fresh Table up to a
 * phase, and the test then reads state and panel from the table's machine. The refusals lean on
 * the other tests, since a message says something about the change only if the unchanged game is
 * valid.
 */
#include "machine/validate.h"

#include "phases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace zestoria::testing {
namespace {

// Looks a recipe up by its name, so the tables below can say in plain words where a row starts. A
// name that is not in the list throws, which GoogleTest reports as a failure of the running test;
// a mistyped row thus cannot pass unnoticed.
const PhaseRecipe& recipe(const std::string& name) {
    for (const PhaseRecipe& r : phase_recipes())
        if (r.name == name)
            return r;
    throw std::invalid_argument("no recipe " + name);
}

// Walks the whole list rather than a table of names, so a recipe added later is covered without a
// change here. An empty problem means that the game was accepted.
TEST(Validate, EveryRecipeReachesAValidGame) {
    for (const PhaseRecipe& r : phase_recipes()) {
        Table t;
        r.reach(t);
        EXPECT_EQ(validate(t.machine.state(), t.machine.panel()).problem, "") << r.name;
    }
}

// Each recipe lands where its name says: the round trips rely on covering every phase.
TEST(Validate, RecipesReachTheirPhases) {
    struct Case {
        const char* name;
        std::function<bool(const GameState&, const Panel&)> there;
    };
    // Some rows ask for a point inside a phase, not just for its beginning: spincount 13 lies
    // within the 27 ticks that a whole spin is given below. The closing case needs won and wflash
    // both at 10: the sum is counted in full, and the tick that ends the count-up is still to
    // come.
    const Case cases[] = {
        {"hold-offer", [](auto&, auto& p) { return p.stats == "Hold now!" && p.hold[0]; }},
        {"holding", [](auto& s, auto& p) { return s.hold1 == 1 && s.hold3 == 1 && p.cancel; }},
        {"spin-stepping",
         [](auto& s, auto& p) { return p.timer(TimerId::spin) && s.spincount == 13; }},
        {"spin-with-holds",
         [](auto& s, auto& p) { return p.timer(TimerId::spin) && s.hold1 == 1 && s.hold3 == 1; }},
        {"count-up", [](auto& s, auto& p) { return p.timer(TimerId::winflash) && s.wflash == 40; }},
        {"count-up-closing-next", [](auto& s, auto&) { return s.won == 10 && s.wflash == 10; }},
        {"lamp-sequence",
         [](auto& s, auto& p) {
             return p.timer(TimerId::nudge_flash_on) && s.nudge_flash_on_io == 3;
         }},
        {"nudging", [](auto& s, auto& p) { return s.nudges == 2 && p.nudge_now_pic; }},
        {"nudge-win-count-up",
         [](auto& s, auto& p) {
             // The winflash timer also runs in the plain count-up; cash is what tells the two
             // apart. The refusal table relies on it: cash = 1 is refused in count-up, and cash =
             // 0 is refused here.
             return p.timer(TimerId::winflash) && s.cash == 1 && s.holdnudge == 1;
         }},
        {"nudges-spent",
         [](auto& s, auto& p) { return s.holdnudge == 1 && s.nudges == 0 && p.Start; }},
        {"last-play-count-up",
         [](auto& s, auto& p) {
             // No play is left, yet a win of 50 steps is still being counted, so the game is not
             // over. The case out-of-plays has plays at 0 as well; it is the winflash timer,
             // running here and stopped there, that separates the two.
             return s.plays == 0 && p.timer(TimerId::winflash) && s.won == 50;
         }},
        {"out-of-plays",
         [](auto& s, auto& p) { return s.plays == 0 && !p.Start && !p.timer(TimerId::winflash); }},
        {"coin-going-in",
         [](auto&, auto& p) {
             return p.slot == SlotPicture::release && p.timer(TimerId::slot_end);
         }},
    };
    for (const Case& c : cases) {
        Table t;
        recipe(c.name).reach(t);
        EXPECT_TRUE(c.there(t.machine.state(), t.machine.panel())) << c.name;
    }
}

// Games that the rules can never produce, each from a reached one with one thing changed.
TEST(Validate, RefusesWhatTheGameCannotReach) {
    using Change = std::function<void(GameState&, Panel&)>;
    struct Case {
        const char* from;
        // Gets both parts by reference, since one altered value may need a second edit to keep the
        // rest consistent. Setting the bank to 15 also sets stats to "15.00", and moving spincount
        // to 28 also moves spincount0; without that, a mismatch between the two could be reported
        // in place of the rule meant.
        Change change;
        const char* problem;
    };
    // Every ordered comparison with NaN is false, so a test of the form bank < 0 || bank > limit
    // would let it through; its row makes sure that it is refused as out of range.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Rows go from single values to how values fit together and to the phase. Many limits are
    // tried from just outside: plays 16 and -1, reel3 17, spincount 28. The three bank rows at
    // ready-after-a-spin differ in their reason: 0.05 is half a step, 1.50 is whole steps but no
    // sum of prizes, and 2.00 is more than the plays taken can have won. Later rows mostly use
    // values that are fine in another phase, such as holdnudge = 1 or a lit nudge sign.
    const Case cases[] = {
        // values out of their ranges
        {"start-up", [](auto& s, auto&) { s.plays = 16; }, "damaged: plays out of range"},
        {"start-up", [](auto& s, auto&) { s.plays = -1; }, "damaged: plays out of range"},
        {"start-up", [](auto& s, auto&) { s.reel2 = 0; }, "damaged: reel2 out of range"},
        {"start-up", [](auto& s, auto&) { s.reel3 = 17; }, "damaged: reel3 out of range"},
        {"start-up", [](auto& s, auto&) { s.r3spin = 17; }, "damaged: r3spin out of range"},
        {"start-up", [](auto& s, auto&) { s.r1spin = 0; }, "damaged: r1spin out of range"},
        {"start-up", [](auto& s, auto&) { s.reellength = 15; }, "damaged: reellength out of range"},
        {"start-up", [](auto& s, auto&) { s.spin_length = 19; },
         "damaged: spin_length out of range"},
        {"start-up", [](auto& s, auto&) { s.spincount = s.spincount0 = 28; },
         "damaged: spincount out of range"},
        {"spin-stepping", [](auto& s, auto&) { s.spincount0 = 12; },
         "damaged: spincount0 does not match spincount"},
        {"start-up", [](auto& s, auto&) { s.hold1 = 2; }, "damaged: hold1 out of range"},
        {"start-up", [](auto& s, auto&) { s.nudges = 4; }, "damaged: nudges out of range"},
        {"start-up", [](auto& s, auto&) { s.cash = -1; }, "damaged: cash out of range"},
        {"start-up", [](auto& s, auto&) { s.holdnudge = 2; }, "damaged: holdnudge out of range"},
        {"start-up", [](auto& s, auto&) { s.nudge_flash_on_io = 0; },
         "damaged: nudge_flash_on_io out of range"},
        {"count-up", [](auto& s, auto&) { s.won = 20; }, "damaged: won out of range"},
        {"count-up", [](auto& s, auto&) { s.wflash = 151; }, "damaged: wflash out of range"},
        {"start-up", [](auto& s, auto&) { s.reel1data = "3102100100100122"; },
         "damaged: reel1data is not the reel strip"},
        {"start-up", [](auto& s, auto&) { s.reel3data = ""; },
         "damaged: reel3data is not the reel strip"},
        {"start-up", [nan](auto& s, auto&) { s.bank = nan; }, "damaged: bank out of range"},
        {"start-up", [](auto& s, auto&) { s.bank = -0.1; }, "damaged: bank out of range"},
        {"out-of-plays", [](auto& s, auto&) { s.bank = 225.1; }, "damaged: bank out of range"},
        {"ready-after-a-spin", [](auto& s, auto&) { s.bank = 0.05; },
         "damaged: bank is not a whole number of 0.10 steps"},

        // the bank against the plays taken
        {"start-up", [](auto& s, auto& p) { s.bank = 15, p.stats = "15.00"; },
         "damaged: bank holds more than the plays taken can have won"},
        {"ready-after-a-spin", [](auto& s, auto& p) { s.bank = 2, p.stats = "02.00"; },
         "damaged: bank holds more than the plays taken can have won"},
        {"hold-offer", [](auto& s, auto&) { s.bank = 1; },
         "damaged: bank holds more than the plays taken can have won"},
        {"ready-after-a-spin", [](auto& s, auto& p) { s.bank = 1.5, p.stats = "01.50"; },
         "damaged: bank does not add up to whole prizes"},
        {"count-up", [](auto& s, auto&) { s.wflash = 39; },
         "damaged: bank does not add up to whole prizes"},

        // timers and the phase they make
        {"count-up", [](auto&, auto& p) { p.set_timer(TimerId::winflash, false); },
         "damaged: a win is owed but its count-up is stopped"},
        {"start-up", [](auto&, auto& p) { p.set_timer(TimerId::winflash, true); },
         "damaged: the count-up runs with nothing owed"},
        {"spin-stepping", [](auto&, auto& p) { p.set_timer(TimerId::winflash, true); },
         "damaged: more than one of the spin, the count-up and the nudge lamps is running"},
        {"lamp-sequence", [](auto&, auto& p) { p.set_timer(TimerId::spin, true); },
         "damaged: more than one of the spin, the count-up and the nudge lamps is running"},
        {"coin-going-in", [](auto&, auto& p) { p.set_timer(TimerId::slot_end, false); },
         "damaged: the coin slot shows the coin going in, with its timer stopped"},
        {"start-up", [](auto&, auto& p) { p.set_timer(TimerId::slot_end, true); },
         "damaged: the coin slot is at rest, with its timer running"},
        {"start-up", [](auto& s, auto&) { s.spincount = s.spincount0 = 5; },
         "damaged: the spin counter stands mid-spin but the reels are not spinning"},
        {"start-up", [](auto&, auto& p) { p.set_timer(TimerId::nudge_flash_on, true); },
         "damaged: plays = 15 cannot happen while the nudge lamps light up"},
        {"start-up", [](auto&, auto& p) { p.set_timer(TimerId::spin, true); },
         "damaged: plays = 15 cannot happen while the reels spin"},

        // state values that belong to other phases
        {"out-of-plays", [](auto&, auto& p) { p.Start = true; },
         "damaged: Start is enabled with no play left"},
        {"start-up", [](auto&, auto& p) { p.Start = false; },
         "damaged: no button can be used with plays left"},
        {"ready-after-a-spin", [](auto& s, auto&) { s.hold1 = 1; },
         "damaged: a reel is held at rest"},
        {"lamp-sequence", [](auto& s, auto&) { s.hold2 = 1; },
         "damaged: a reel is held while the nudge lamps light up"},
        {"spin-stepping", [](auto& s, auto&) { s.nudges = 2; },
         "damaged: nudges = 2 cannot happen while the reels spin"},
        {"nudging", [](auto& s, auto&) { s.holdnudge = 0; },
         "damaged: holdnudge = 0 cannot happen while nudging"},
        {"hold-offer", [](auto& s, auto&) { s.holdnudge = 1; },
         "damaged: holdnudge = 1 cannot happen during a hold offer"},
        {"out-of-plays", [](auto& s, auto&) { s.holdnudge = 1; },
         "damaged: holdnudge = 1 cannot happen with no play left"},
        {"count-up", [](auto& s, auto&) { s.cash = 1; },
         "damaged: cash = 1 cannot happen while a win is counted up"},
        {"nudge-win-count-up", [](auto& s, auto&) { s.cash = 0; },
         "damaged: cash = 0 cannot happen while a win is counted up"},
        {"nudges-spent", [](auto& s, auto&) { s.cash = 1; },
         "damaged: cash = 1 cannot happen at rest"},
        {"ready-after-a-spin", [](auto& s, auto&) { s.nudge_flash_on_io = 2; },
         "damaged: nudge_flash_on_io = 2 cannot happen at rest"},
        {"hold-offer", [](auto& s, auto& p) { s.plays = 1, p.goes = "1"; },
         "damaged: plays = 1 cannot happen during a hold offer"},
        {"spin-with-holds", [](auto& s, auto& p) { s.plays = 0, p.goes = "0"; },
         "damaged: plays = 0 cannot happen while the reels spin"},
        {"nudge-win-count-up", [](auto& s, auto& p) { s.plays = 0, p.goes = "0"; },
         "damaged: plays = 0 cannot happen while a win is counted up"},

        // controls that do not fit the phase
        {"spin-stepping", [](auto&, auto& p) { p.Start = true; },
         "damaged: Start is enabled while the reels spin"},
        {"count-up", [](auto&, auto& p) { p.cancel = true; },
         "damaged: Cancel is enabled while a win is counted up"},
        {"holding", [](auto&, auto& p) { p.cancel = false; },
         "damaged: Cancel is disabled during a hold offer"},
        {"holding", [](auto&, auto& p) { p.hold[0] = true; },
         "damaged: Hold 1 is enabled during a hold offer"},
        {"hold-offer", [](auto&, auto& p) { p.hold[2] = false; },
         "damaged: Hold 3 is disabled during a hold offer"},
        {"nudging", [](auto&, auto& p) { p.hold[1] = false; },
         "damaged: Hold 2 is disabled while nudging"},
        {"ready-after-a-spin", [](auto&, auto& p) { p.hold[1] = true; },
         "damaged: Hold 2 is enabled at rest"},
        {"nudging", [](auto&, auto& p) { p.nudge_pic2[2] = true; },
         "damaged: nudge lamp 3 is lit while nudging"},
        {"nudging", [](auto&, auto& p) { p.nudge_pic2[0] = false; },
         "damaged: nudge lamp 1 is out while nudging"},
        {"lamp-sequence", [](auto&, auto& p) { p.nudge_pic2[1] = false; },
         "damaged: nudge lamp 2 is out while the nudge lamps light up"},
        {"nudging", [](auto&, auto& p) { p.nudge_now_pic = false; },
         "damaged: the nudge sign is out while nudging"},
        {"nudges-spent", [](auto&, auto& p) { p.nudge_now_pic = true; },
         "damaged: the nudge sign is lit at rest"},
        {"start-up", [](auto&, auto& p) { p.stats = "Nudge Now"; },
         "damaged: the bank display does not match the game"},
        {"nudging", [](auto&, auto& p) { p.stats = "00.00"; },
         "damaged: the bank display does not match the game"},
        {"count-up", [](auto&, auto& p) { p.stats = "03.90"; },
         "damaged: the bank display does not match the game"},
        {"start-up", [](auto&, auto& p) { p.goes = "015"; },
         "damaged: the plays display does not match the plays left"},

        // reels
        {"start-up", [](auto&, auto& p) { p.reels[1][1] = {Sheet::normal_s, 3}; },
         "damaged: reel2middle does not show what reel 2 stands at"},
        {"start-up", [](auto&, auto& p) { p.reels[2][0] = {Sheet::topper, 0}; },
         "damaged: reel3top does not show what reel 3 stands at"},
        {"spin-stepping", [](auto& s, auto&) { s.r1spin = s.r1spin % 16 + 1; },
         "damaged: r1spin does not match reel 1 mid-spin"},
        {"spin-with-holds", [](auto& s, auto&) { s.r3spin = s.r3spin % 16 + 1; },
         "damaged: r3spin does not match reel 3 mid-spin"},
        {"spin-stepping", [](auto&, auto& p) { p.reels[0][2].sheet = Sheet::bottom; },
         "damaged: reel1bottom does not show what reel 1 stands at"},
        {"spin-reel1-stopped", [](auto&, auto& p) { p.reels[0][1].sheet = Sheet::normal_s; },
         "damaged: reel1middle does not show what reel 1 stands at"},
        {"spin-pressed", [](auto&, auto& p) { p.reels[0][1].sheet = Sheet::normal_s; },
         "damaged: reel1middle does not show what reel 1 stands at"},
    };
    for (const Case& c : cases) {
        Table t;
        recipe(c.from).reach(t);
        GameState s = t.machine.state();
        Panel p = t.machine.panel();
        // Changes that depend on where the recipe ended stay within range: s.r1spin % 16 + 1 moves
        // on by one and wraps, so 5 becomes 6 and 16 becomes 1. The value is then wrong for the
        // reel but still between 1 and 16, so the mismatch is what gets reported, not the range.
        c.change(s, p);
        // Whole messages are compared, which also pins the order of the checks where a change
        // breaks more than one rule. With plays set to 16 the display still shows 15, yet the
        // answer must be about the range; a validate() that looked at the display first would fail
        // that row.
        EXPECT_EQ(validate(s, p).problem, c.problem) << "from " << c.from;
    }
}

// Plays the best game there is: 15 plays, the full number at start-up, each won at 15.00, make
// 225.00. The refusal table holds the other side of this limit, where 225.1 is too much.
TEST(Validate, AcceptsTheBiggestBank) {
    Table t;
    t.random.set_low_share(1.0); // every stop a jackpot star, no offers
    for (int play = 0; play < 15; ++play) {
        t.machine.Start_Click();
        // The order of the calls matters: Start_Click begins the spin, 27 ticks bring it to its
        // end, and only then is there a win for winflash_Timer to count.
        tick(t, &Machine::spin_Timer, 27);
        // A prize of 15.00 is paid in 150 steps of 0.10; the 151st tick closes the count-up, so
        // that the next Start_Click finds the game at rest.
        tick(t, &Machine::winflash_Timer, 151);
    }
    EXPECT_EQ(t.machine.panel().stats, "225.00");
    // The bank was summed from 2250 steps of 0.1, a number a double cannot hold exactly, so the
    // check for whole steps has to allow for rounding to accept it.
    EXPECT_EQ(validate(t.machine.state(), t.machine.panel()).problem, "");
}

} // namespace
} // namespace zestoria::testing
