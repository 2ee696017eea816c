/*
 * Checks the coin slot, whose picture goes from press to release to rest, with the slot_end timer
 * running from the release until its tick. The events are called directly, so no real time passes.
 * The second test repeats the sequence in several phases of the game and compares the whole panel
 * and state, which shows that the slot shares nothing with the spin, the count-up or the nudge
 * lamps.
 */
#include "scripted_random.h"

#include <gtest/gtest.h>

namespace {

using namespace zestoria;
using zestoria::testing::Game;

TEST(CoinSlot, PressReleaseTickAndAnEarlyPress) {
    Game g;
    struct Step {
        void (Machine::*event)();
        SlotPicture picture;
        bool slot_end;
    };
    const Step steps[] = {
        {&Machine::slot_MouseDown, SlotPicture::press, false},
        {&Machine::slot_MouseUp, SlotPicture::release, true},
        {&Machine::slot_MouseDown, SlotPicture::press, true}, // within the 100 ms
        {&Machine::slot_end_Timer, SlotPicture::rest, false}, // the owed tick, button down
        {&Machine::slot_MouseUp, SlotPicture::release, true},
        {&Machine::slot_end_Timer, SlotPicture::rest, false},
    };
    for (const Step& step : steps) {
        (g.machine.*step.event)();
        EXPECT_EQ(g.p().slot, step.picture);
        EXPECT_EQ(g.p().timer(TimerId::slot_end), step.slot_end);
    }
    // After the last tick the panel must equal that of a fresh game, so the sequence leaves no
    // trace.
    EXPECT_EQ(g.p(), Game().p());
}

// Only the slot's picture and timer may change, whatever the game is doing.
TEST(CoinSlot, LeavesTheGameAloneInEveryPhase) {
    struct Phase {
        const char* name;
        void (*enter)(Game&);
    };
    const Phase phases[] = {
        {"rest", [](Game&) {}},
        {"spin",
         [](Game& g) {
             // Five ticks stay within the blurred part of the spin, before a reel stops, so no
             // draws need scripting.
             g.machine.Start_Click();
             for (int i = 0; i < 5; ++i)
                 g.machine.spin_Timer();
         }},
        {"count-up",
         [](Game& g) {
             // Three stars win, so there is no hold draw and the single tenth is the nudge draw.
             g.random.stop(1).stop(1).stop(1).tenth(1);
             g.spin();
             g.machine.winflash_Timer();
         }},
        {"nudge offer",
         [](Game& g) {
             // Three O pay nothing; the hold draw of 1 offers no hold and the nudge draw of 9 then
             // offers a nudge.
             g.random.stop(3).stop(3).stop(3).tenth(1).tenth(9);
             g.spin();
             g.machine.nudge_flash_on_Timer();
         }},
        {"no play left", [](Game& g) { g.lose_until(0); }},
    };
    for (const Phase& phase : phases) {
        Game g;
        phase.enter(g);
        const GameState state = g.s();
        Panel expected = g.p();
        g.machine.slot_MouseDown();
        g.machine.slot_MouseUp();
        expected.slot = SlotPicture::release;
        expected.set_timer(TimerId::slot_end, true);
        EXPECT_EQ(g.p(), expected) << phase.name;
        g.machine.slot_end_Timer();
        expected.slot = SlotPicture::rest;
        expected.set_timer(TimerId::slot_end, false);
        EXPECT_EQ(g.p(), expected) << phase.name;
        EXPECT_EQ(g.s(), state) << phase.name;
    }
}

} // namespace
