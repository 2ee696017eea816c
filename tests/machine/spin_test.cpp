/*
 * Follows a spin from the Start click through each timer tick to the offers or win at its end.
 * Start takes a play and switches the spin timer on; the ticks step the blurred reels, then stop
 * reels 1, 2 and 3 in turn on drawn positions. After the last stop come the win check and the hold
 * and nudge draws, depending on the line and the plays left. The scripted numbers must therefore
 * be queued in exactly that order, and a missing or surplus draw shifts the meaning of those after
 * it.
 */
#include "scripted_random.h"

#include <gtest/gtest.h>

namespace {

using namespace zestoria;
using zestoria::testing::cells_at;
using zestoria::testing::Game;

// Positions whose win-line symbol is O, X, BAR or the star.
constexpr int kO = 3, kX = 2, kBar = 4, kStar = 1;

// The sheet alone tells a moving reel from a still one, since both kinds show the same symbols.
bool blurred(const ReelCell& c) {
    return c.sheet == Sheet::topper_s || c.sheet == Sheet::normal_s || c.sheet == Sheet::bottom_s;
}

// Builds the window expected after a stop from the strip, independently of the machine's own
// drawing code.
std::array<ReelCell, 3> still(int position) {
    const auto c = cells_at(position);
    return {ReelCell{Sheet::topper, c[0]}, ReelCell{Sheet::normal, c[1]},
            ReelCell{Sheet::bottom, c[2]}};
}

TEST(StartClick, TakesAPlayAndStartsTheSpin) {
    Game g;
    g.machine.Start_Click();
    EXPECT_EQ(g.s().plays, 14);
    EXPECT_EQ(g.p().goes, "14");
    EXPECT_FALSE(g.p().Start);
    EXPECT_FALSE(g.p().cancel);
    EXPECT_TRUE(g.p().timer(TimerId::spin));
    EXPECT_EQ(g.s().spincount, 1);
    // The click itself draws no number; the stop positions are drawn later, by the ticks.
    EXPECT_EQ(g.random.used(), 0);
}

TEST(SpinTimer, FirstStepAfterStartUpShowsPosition16Blurred) {
    Game g;
    g.machine.Start_Click();
    g.machine.spin_Timer();
    for (int reel = 1; reel <= 3; ++reel) {
        // The blur starts at position 1 and steps down, which wraps to 16, so the window shows
        // positions 15, 16 and 1.
        EXPECT_EQ(g.p().window(reel, Row::top), (ReelCell{Sheet::topper_s, 2}));    // BAR
        EXPECT_EQ(g.p().window(reel, Row::middle), (ReelCell{Sheet::normal_s, 1})); // X
        EXPECT_EQ(g.p().window(reel, Row::bottom), (ReelCell{Sheet::bottom_s, 3})); // star
    }
    EXPECT_EQ(g.s().r1spin, 16);
    EXPECT_EQ(g.s().r3spin, 16);
    EXPECT_EQ(g.s().spincount, 2);
    EXPECT_EQ(g.s().spincount0, 2);
}

// Follows one spin tick by tick: how many blurred steps each reel shows, when it stops
// and where, and that the stop ignores where the blur stood.
TEST(SpinTimer, ScheduleOfStepsAndStops) {
    Game g;
    // The line is three O, which pays nothing, so both the hold and the nudge draw follow the
    // three stops.
    g.random.stop(9).stop(13).stop(6).tenth(1).tenth(1);
    g.machine.Start_Click();
    int steps[3] = {};
    int stopped_on[3] = {};
    int tick = 0;
    while (g.p().timer(TimerId::spin) && tick < 100) {
        // This must be a copy, because the tick changes the panel and the comparison needs the
        // earlier picture.
        const Panel before = g.p();
        g.machine.spin_Timer();
        ++tick;
        for (int reel = 1; reel <= 3; ++reel) {
            const auto& now = g.p().reels[reel - 1];
            // A stopped reel is neither changed nor blurred and is skipped, so stopped_on keeps
            // the first tick with a still picture.
            if (now != before.reels[reel - 1] || blurred(now[1])) {
                if (blurred(now[1]))
                    ++steps[reel - 1];
                else if (stopped_on[reel - 1] == 0)
                    stopped_on[reel - 1] = tick;
            }
        }
    }
    EXPECT_EQ(tick, 27);
    // Reel 1 blurs for the 20 ticks of spin_length and the others for 3 and 6 more; each stops on
    // the tick after its last blurred step.
    EXPECT_EQ(steps[0], 20);
    EXPECT_EQ(steps[1], 23);
    EXPECT_EQ(steps[2], 26);
    EXPECT_EQ(stopped_on[0], 21);
    EXPECT_EQ(stopped_on[1], 24);
    EXPECT_EQ(stopped_on[2], 27);
    EXPECT_EQ(g.s().reel1, 9);
    EXPECT_EQ(g.s().reel2, 13);
    EXPECT_EQ(g.s().reel3, 6);
    EXPECT_EQ(g.p().reels[0], still(9));
    EXPECT_EQ(g.p().reels[1], still(13));
    EXPECT_EQ(g.p().reels[2], still(6));
    // The blur ran on from position 1: 20, 23 and 26 steps down the strip.
    EXPECT_EQ(g.s().r1spin, 13);
    // Counting down 23 from 1 gives -22, which two turns of 16 bring to 10; 26 steps give -25 and
    // so 7.
    EXPECT_EQ(g.s().r2spin, 10);
    EXPECT_EQ(g.s().r3spin, 7);
    EXPECT_EQ(g.s().spincount, 1);
    EXPECT_EQ(g.s().spincount0, 1);
    EXPECT_EQ(g.random.left(), 0u);
}

TEST(SpinTimer, EveryStopPositionIsReachedWhateverTheBlur) {
    for (int position = 1; position <= 16; ++position) {
        Game g;
        // Positions p and 17 - p never hold the same paying symbol, so no line wins and the two
        // tenths are taken as the hold and nudge draws. For example, 2 is X and 15 is BAR, while 7
        // and 10 are both O, which does not pay.
        g.random.stop(position).stop(position).stop(17 - position).tenth(1).tenth(1);
        EXPECT_EQ(g.spin(), 27);
        EXPECT_EQ(g.s().reel1, position);
        EXPECT_EQ(g.s().reel3, 17 - position);
        EXPECT_EQ(g.p().reels[0], still(position));
    }
}

TEST(SpinTimer, HeldReelsNeitherStepNorStop) {
    struct Case {
        bool hold[3];
    };
    for (const Case c :
         {Case{{true, false, false}}, Case{{false, true, true}}, Case{{true, true, true}}}) {
        Game g;
        // A hold draw of 9 makes the offer and ends the drawing, so no nudge draw is scripted.
        g.random.stop(kO).stop(kX).stop(kBar).tenth(9); // a hold offer
        g.spin();
        // Two stops are queued even when fewer reels are free. The leftovers then serve as hold
        // and nudge draws: with all reels held, 2.5/16 reads as 2 of 10 and 1.5/16 as 1 of 10,
        // both too low for an offer.
        g.random.stop(kO).stop(kX).tenth(1).tenth(1);
        for (int reel = 1; reel <= 3; ++reel)
            if (c.hold[reel - 1])
                (reel == 1   ? g.machine.hold01_Click()
                 : reel == 2 ? g.machine.hold02_Click()
                             : g.machine.hold03_Click());
        // Copied after the hold clicks, so each later tick is compared with the picture the player
        // chose to keep.
        const auto before = g.p().reels;
        const int held_before[3] = {g.s().reel1, g.s().reel2, g.s().reel3};
        int draws_expected = 0;
        for (bool h : c.hold)
            draws_expected += h ? 0 : 1;
        const int used_before = g.random.used();

        g.machine.Start_Click();
        int ticks = 0;
        while (g.p().timer(TimerId::spin)) {
            g.machine.spin_Timer();
            ++ticks;
            for (int reel = 1; reel <= 3; ++reel)
                if (c.hold[reel - 1]) {
                    ASSERT_EQ(g.p().reels[reel - 1], before[reel - 1]) << "tick " << ticks;
                }
        }
        EXPECT_EQ(ticks, 27);
        const int after[3] = {g.s().reel1, g.s().reel2, g.s().reel3};
        for (int reel = 1; reel <= 3; ++reel)
            if (c.hold[reel - 1]) {
                EXPECT_EQ(after[reel - 1], held_before[reel - 1]);
            }
        // Stop draws only for the free reels, then the hold and the nudge draw.
        EXPECT_EQ(g.random.used() - used_before, draws_expected + 2);
        // Holds last for one spin and are cleared by its end.
        EXPECT_EQ(g.s().hold1 + g.s().hold2 + g.s().hold3, 0);
    }
}

// The end of a spin, row by row of its outcomes.
struct Outcome {
    const char* name;
    int plays_before; // plays left before Start
    int stops[3];
    int hold_draw;  // 0: no hold draw may be made
    int nudge_draw; // 0: no nudge draw may be made
    const char* stats;
    bool holds, cancel, start, lamps_timer, winflash;
};

class EndOfSpin : public ::testing::TestWithParam<Outcome> {};

// Plays losing spins down to the wanted count, then runs one scripted spin and checks each
// control. A draw that should not happen finds the queue empty and fails inside ScriptedRandom,
// while a draw left out is caught by left(), so the table fixes which draws each outcome makes.
TEST_P(EndOfSpin, LeavesThePanelAsTheOutcomeSays) {
    const Outcome& o = GetParam();
    Game g;
    g.lose_until(o.plays_before);
    ASSERT_EQ(g.s().plays, o.plays_before);
    g.random.stop(o.stops[0]).stop(o.stops[1]).stop(o.stops[2]);
    // The hold draw is made after a loss with at least two plays left; a win or a lower count
    // skips it, and the nudge draw comes next in the queue.
    if (o.hold_draw)
        g.random.tenth(o.hold_draw);
    if (o.nudge_draw)
        g.random.tenth(o.nudge_draw);
    g.spin();
    EXPECT_EQ(g.random.left(), 0u) << "a scripted draw was not made";
    EXPECT_EQ(g.p().stats, o.stats);
    EXPECT_EQ(g.p().hold, (std::array<bool, 3>{o.holds, o.holds, o.holds}));
    EXPECT_EQ(g.p().cancel, o.cancel);
    EXPECT_EQ(g.p().Start, o.start);
    EXPECT_EQ(g.p().timer(TimerId::nudge_flash_on), o.lamps_timer);
    EXPECT_EQ(g.p().timer(TimerId::winflash), o.winflash);
    EXPECT_FALSE(g.p().timer(TimerId::spin));
    EXPECT_EQ(g.s().cash, 0);
    // The counter shows the play already taken, also when the spin wins.
    EXPECT_EQ(g.p().goes, std::to_string(o.plays_before - 1));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, EndOfSpin,
    ::testing::Values(
        //       name                          plays stops                hold nudge stats        holds  cancel start  lamps  count
        Outcome{"win",                         15, {kX, kX, kX},          0,  3,  "00.00",     false, false, false, false, true},
        Outcome{"win_high_nudge_draw",         15, {kBar, kBar, kBar},    0,  9,  "00.00",     false, false, false, false, true},
        Outcome{"hold_offer",                  15, {kO, kX, kBar},        9,  0,  "Hold now!", true,  false, true,  false, false},
        Outcome{"hold_offer_10",               3,  {kO, kX, kBar},        10, 0,  "Hold now!", true,  false, true,  false, false},
        Outcome{"nudge_offer",                 15, {kO, kX, kBar},        8,  8,  "Nudge Now", false, false, false, true,  false},
        Outcome{"nudge_offer_10",              15, {kO, kO, kO},          1,  10, "Nudge Now", false, false, false, true,  false},
        Outcome{"no_offer",                    15, {kO, kX, kBar},        8,  7,  "00.00",     false, false, true,  false, false},
        Outcome{"one_play_left_no_hold_draw",  2,  {kO, kX, kBar},        0,  9,  "Nudge Now", false, false, false, true,  false},
        Outcome{"one_play_left_no_offer",      2,  {kX, kX, kBar},        0,  2,  "00.00",     false, false, true,  false, false},
        Outcome{"out_of_plays",                1,  {kO, kX, kBar},        0,  9,  "00.00",     false, false, false, false, false},
        Outcome{"win_with_last_play",          1,  {kStar, kStar, kStar}, 0,  1,  "00.00",     false, false, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(EndOfSpin, WinWithTheLastPlayCountsUpAndLeavesStartOff) {
    Game g;
    g.lose_until(1);
    g.random.stop(kStar).stop(kStar).stop(kStar).tenth(1);
    g.spin();
    // Three stars owe 150 steps of 0.10, which makes 15.00, and one closing tick ends the count.
    EXPECT_EQ(g.finish_countup(), 151);
    EXPECT_EQ(g.p().stats, "15.00");
    EXPECT_EQ(g.p().goes, "0");
    EXPECT_FALSE(g.p().Start);
    EXPECT_FALSE(g.p().cancel);
    EXPECT_EQ(g.p().hold, (std::array<bool, 3>{false, false, false}));
}

} // namespace
