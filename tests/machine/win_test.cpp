/*
 * Checks which lines pay and how a win is counted into the bank. The end of a spin sets won to the
 * number of 0.10 steps owed and starts the winflash timer; each tick then moves one step into the
 * displayed total, and a closing tick clears the counters and gives Start back if plays remain.
 * The bank carries over from win to win, so later tests build up a total by finishing one count
 * before the next spin.
 */
#include "scripted_random.h"

#include <gtest/gtest.h>

namespace {

using namespace zestoria;
using zestoria::testing::Game;

// Positions by win-line symbol: O at 3, X at 2, BAR at 4, star at 1.
struct WinCase {
    int stops[3];
    int won; // steps of 0.10 owed; 0 for no win
};

class WinCheck : public ::testing::TestWithParam<WinCase> {};

// Runs one spin per row and checks won, the timer and the Start button together. For example,
// stops 2, 5 and 16 are all X and owe 10 steps, although the positions differ.
TEST_P(WinCheck, PaysOnlyThreeEqualPayingSymbols) {
    const WinCase& c = GetParam();
    Game g;
    g.random.stop(c.stops[0]).stop(c.stops[1]).stop(c.stops[2]);
    // With 14 plays left a loss makes a hold draw before the nudge draw, while a win makes the
    // nudge draw alone.
    if (c.won == 0)
        g.random.tenth(1); // hold draw after a loss
    g.random.tenth(1);
    g.spin();
    EXPECT_EQ(g.s().won, c.won);
    EXPECT_EQ(g.p().timer(TimerId::winflash), c.won > 0);
    EXPECT_EQ(g.p().Start, c.won == 0);
    if (c.won > 0) {
        // A win of 10 steps takes 11 ticks, the last of which closes the count.
        EXPECT_EQ(g.finish_countup(), c.won + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, WinCheck,
                         ::testing::Values(WinCase{{2, 5, 16}, 10}, WinCase{{4, 15, 4}, 50},
                                           WinCase{{1, 1, 1}, 150},
                                           WinCase{{3, 6, 13}, 0}, // three O
                                           WinCase{{2, 2, 3}, 0}, WinCase{{2, 3, 2}, 0},
                                           WinCase{{3, 2, 2}, 0}, // X X O
                                           WinCase{{1, 1, 4}, 0}, WinCase{{4, 1, 1}, 0},
                                           WinCase{{1, 4, 1}, 0}, WinCase{{1, 2, 4}, 0}));

TEST(WinCheck, ALosingLineChangesNothing) {
    Game g;
    g.random.stop(3).stop(3).stop(3).tenth(1).tenth(1);
    g.spin();
    const GameState s = g.s();
    const Panel p = g.p();
    // The spin has already run this check, so a second call on the same losing line must leave
    // everything as it is.
    g.machine.checkforwin();
    EXPECT_EQ(g.s(), s);
    EXPECT_EQ(g.p(), p);
}

TEST(WinCheck, AWinStopsPlayAndStartsTheCountUp) {
    Game g;
    // A nudge draw of 10 would bring an offer after a loss; here the win must suppress it.
    g.random.stop(4).stop(4).stop(15).tenth(10);
    g.spin();
    EXPECT_EQ(g.s().won, 50);
    EXPECT_EQ(g.s().cash, 0); // the end of the spin settles it at once
    EXPECT_EQ(g.s().nudges, 0);
    EXPECT_EQ(g.p().hold, (std::array<bool, 3>{false, false, false}));
    EXPECT_FALSE(g.p().nudge_now_pic);
    EXPECT_FALSE(g.p().timer(TimerId::nudge_flash_on));
    EXPECT_EQ(g.p().stats, "00.00");
}

TEST(WinCheck, StartUpStarsPayNothing) {
    // The start-up picture shows three stars on the line, which would owe 150 steps after a spin,
    // so start-up must not be treated as a win.
    Game g;
    EXPECT_EQ(g.s().won, 0);
    EXPECT_FALSE(g.p().timer(TimerId::winflash));
}

// --- count-up --------------------------------------------------------------------------

TEST(CountUp, ShowsEveryStepFromAnEmptyBank) {
    Game g;
    g.random.stop(2).stop(2).stop(2).tenth(1);
    g.spin();
    const char* expected[] = {"00.10", "00.20", "00.30", "00.40", "00.50",
                              "00.60", "00.70", "00.80", "00.90", "01.00"};
    for (const char* text : expected) {
        g.machine.winflash_Timer();
        EXPECT_EQ(g.p().stats, text);
        EXPECT_EQ(g.p().goes, "14");
        EXPECT_TRUE(g.p().timer(TimerId::winflash));
        EXPECT_FALSE(g.p().Start);
    }
    // The tenth step leaves the timer running; it takes this extra tick to stop it, reset won and
    // enable Start, with the total unchanged.
    g.machine.winflash_Timer(); // closing tick
    EXPECT_FALSE(g.p().timer(TimerId::winflash));
    EXPECT_TRUE(g.p().Start);
    EXPECT_EQ(g.p().stats, "01.00");
    EXPECT_EQ(g.s().won, 0);
    EXPECT_EQ(g.s().wflash, 0);
    EXPECT_EQ(g.s().cash, 0);

    // A second win adds on from where the first left the bank.
    g.random.stop(2).stop(2).stop(2).tenth(1);
    g.spin();
    g.machine.winflash_Timer();
    EXPECT_EQ(g.p().stats, "01.10");
    g.machine.winflash_Timer();
    EXPECT_EQ(g.p().stats, "01.20");
    // Two of the ten steps are done, so eight remain, plus the closing tick.
    EXPECT_EQ(g.finish_countup(), 9);
    EXPECT_EQ(g.p().stats, "02.00");
}

// Wins at `position` on all three reels, and counts the win fully into the bank.
void win_and_bank(Game& g, int position) {
    g.random.stop(position).stop(position).stop(position).tenth(1);
    g.spin();
    // The count must finish before another spin, because Start stays off while it runs.
    g.finish_countup();
}

TEST(CountUp, CrossesTenAndAHundred) {
    struct Case {
        int stars, bars; // whole wins banked first; then a BAR win runs 49 steps
        const char* before;
        const char* after;
    };
    // One BAR win banks 5.00, and 49 more steps make 9.90. Six star wins and a BAR bank 95.00, and
    // 49 steps make 99.90. The fiftieth step then carries into a new digit, and from 100.00 the
    // text grows by one character.
    for (const Case c : {Case{0, 1, "09.90", "10.00"}, Case{6, 1, "99.90", "100.00"}}) {
        Game g;
        for (int i = 0; i < c.stars; ++i)
            win_and_bank(g, 1);
        for (int i = 0; i < c.bars; ++i)
            win_and_bank(g, 4);
        g.random.stop(4).stop(4).stop(4).tenth(1);
        g.spin();
        for (int i = 0; i < 49; ++i)
            g.machine.winflash_Timer();
        EXPECT_EQ(g.p().stats, c.before);
        g.machine.winflash_Timer();
        EXPECT_EQ(g.p().stats, c.after);
        EXPECT_EQ(g.finish_countup(), 1);
        EXPECT_EQ(g.p().stats, c.after);
    }
}

} // namespace
