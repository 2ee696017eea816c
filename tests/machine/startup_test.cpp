/*
 * Checks the state and panel that Form_Load sets up, the values before it runs, and the return to
 * that start through new_game. It also runs the small panel operations one at a time on a
 * deliberately disordered panel. Whole GameState and Panel values are compared, so a change to a
 * field that a test does not name also fails it. Game calls Form_Load in its constructor, which is
 * why the test of the earlier values builds a bare Machine.
 */
#include "scripted_random.h"

#include <gtest/gtest.h>

namespace {

using namespace zestoria;
using zestoria::testing::Game;
using zestoria::testing::ScriptedRandom;

TEST(StartUp, SetsTheGameStateAndDrawsNothing) {
    Game g;
    // Fields not assigned below keep their defaults and are compared as well, so a new field that
    // start-up sets must be added here.
    GameState expected;
    expected.reel1data = expected.reel2data = expected.reel3data = "3102100100100121";
    expected.reellength = 16;
    expected.plays = 15;
    expected.spin_length = 20;
    expected.nudge_flash_on_io = 1;
    expected.r1spin = expected.r2spin = 1;
    expected.r3spin = 1;
    expected.spincount = expected.spincount0 = 1;
    expected.reel1 = expected.reel2 = expected.reel3 = 1;
    EXPECT_EQ(g.s(), expected);
    EXPECT_EQ(g.random.used(), 0);
}

TEST(StartUp, PanelIsReadyForTheFirstSpin) {
    Game g;
    const Panel& p = g.p();
    EXPECT_TRUE(p.Start);
    EXPECT_FALSE(p.cancel);
    EXPECT_EQ(p.hold, (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(p.nudge_pic2, (std::array<bool, 3>{false, false, false}));
    EXPECT_FALSE(p.nudge_now_pic);
    EXPECT_EQ(p.stats, "00.00");
    EXPECT_EQ(p.goes, "15");
    for (TimerId t : kAllTimers) {
        EXPECT_FALSE(p.timer(t));
    }
    EXPECT_EQ(p.slot, SlotPicture::rest);
    // X, jackpot star, X on every reel; the three stars pay nothing.
    for (int reel = 1; reel <= 3; ++reel) {
        EXPECT_EQ(p.window(reel, Row::top), (ReelCell{Sheet::topper, 1}));
        EXPECT_EQ(p.window(reel, Row::middle), (ReelCell{Sheet::normal, 3}));
        EXPECT_EQ(p.window(reel, Row::bottom), (ReelCell{Sheet::bottom, 1}));
    }
    EXPECT_EQ(g.s().won, 0);
    EXPECT_EQ(g.s().bank, 0.0);
}

TEST(StartUp, ControlsBeforeStartUpAreAsCreated) {
    // The random source must be declared before the machine, which holds on to it, so that it is
    // destroyed after it.
    ScriptedRandom random;
    Machine m(random);
    EXPECT_TRUE(m.panel().Start);
    EXPECT_TRUE(m.panel().cancel);
    EXPECT_EQ(m.panel().hold, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(m.panel().nudge_pic2, (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(m.panel().goes, "50");
    EXPECT_EQ(m.panel().window(1, Row::middle).sheet, Sheet::none);
    EXPECT_EQ(m.state(), GameState{});
}

TEST(PanelOperations, EachDoesExactlyItsOwnPart) {
    Game g;
    g.machine.nudge_flash_on_Timer(); // lights lamp 0 so nudgesoff has something to hide
    g.machine.Start_Click();
    const Panel base = g.p();

    // Each case pairs an operation with a function that edits a copy of the panel in the way the
    // operation should.
    struct Case {
        const char* name;
        void (Machine::*op)();
        void (*expect)(Panel&);
    };
    const Case cases[] = {
        {"holdson", &Machine::holdson,
         [](Panel& p) {
             p.hold = {true, true, true};
         }},
        {"holdsoff", &Machine::holdsoff,
         [](Panel& p) {
             p.hold = {false, false, false};
         }},
        {"nudgeson", &Machine::nudgeson,
         [](Panel& p) { p.set_timer(TimerId::nudge_flash_on, true); }},
        {"nudgesoff", &Machine::nudgesoff,
         [](Panel& p) {
             // The nudge_flash_on timer is left out on purpose of the changes here: hiding the
             // lamps must not alter the timer's setting.
             p.nudge_pic2 = {false, false, false};
             p.nudge_now_pic = false;
             p.stats = "00.00";
             p.goes = "14";
         }},
        {"screenstats", &Machine::screenstats,
         [](Panel& p) {
             p.stats = "00.00";
             p.goes = "14";
         }},
    };
    for (const Case& c : cases) {
        Game h;
        h.machine.nudge_flash_on_Timer();
        h.machine.Start_Click();
        // Keeps the game state and replaces the panel with one whose texts, lamps and cancel
        // button differ from what the operations write. With 14 plays left after Start, a goes of
        // 99 can turn into 14 only if the operation really rewrites it.
        h.machine.restore(h.s(), [&] {
            Panel p = base;
            p.stats = "Hold now!";
            p.goes = "99";
            p.nudge_pic2 = {true, true, true};
            p.nudge_now_pic = true;
            p.cancel = true;
            return p;
        }());
        // Taken after the restore, so the expected panel contains the planted values except where
        // expect changes them.
        Panel expected = h.p();
        c.expect(expected);
        const GameState state = h.s();
        (h.machine.*c.op)();
        EXPECT_EQ(h.p(), expected) << c.name;
        EXPECT_EQ(h.s(), state) << c.name << " must write no game value";
    }
}

TEST(PanelOperations, NudgesonTwiceIsNudgesonOnce) {
    Game g;
    g.machine.nudgeson();
    const Panel once = g.p();
    g.machine.nudgeson();
    EXPECT_EQ(g.p(), once);
    // nudgeson starts the timer but lights nothing itself; the lamps wait for the first tick.
    EXPECT_EQ(once.nudge_pic2, (std::array<bool, 3>{false, false, false}));
}

TEST(NewGame, IsStartUpAgainWhateverThePhase) {
    Game fresh;
    Game g;
    g.random.stop(2).stop(2).stop(2).tenth(1); // a win: count-up under way
    g.spin();
    g.machine.winflash_Timer();
    // A press without a release starts no slot_end timer, so the picture is the one difference
    // from a fresh panel.
    g.machine.slot_MouseDown();
    g.machine.new_game();
    EXPECT_EQ(g.s(), fresh.s());
    Panel expected = fresh.p();
    expected.slot = SlotPicture::press; // the coin slot's own sequence is not the game's
    EXPECT_EQ(g.p(), expected);
}

} // namespace
