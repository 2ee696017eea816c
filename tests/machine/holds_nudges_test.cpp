/*
 * Plays a machine to a hold or nudge offer with scripted random draws, then checks what the hold
 * buttons, lamps, reels and prize do next. Each test queues its draws before the spin that uses
 * them: a stop for each reel that is not held, then the tenths that decide the offers. The same
 * three buttons serve both offers: with holdnudge at 0 a click keeps a reel for the next spin,
 * with holdnudge at 1 it moves the reel one position back. Nudge clicks count only after the lamps
 * have run, so spin_to_nudging finishes them first.
 */
#include "scripted_random.h"

#include <gtest/gtest.h>

namespace {

using namespace zestoria;
using zestoria::testing::cells_at;
using zestoria::testing::Game;

using Flags = std::array<bool, 3>;

void click_hold(Machine& m, int reel) {
    if (reel == 1)
        m.hold01_Click();
    else if (reel == 2)
        m.hold02_Click();
    else
        m.hold03_Click();
}

// A losing spin that stops at the given positions and makes a hold offer.
void spin_to_hold_offer(Game& g, int r1, int r2, int r3) {
    // A 9 in the first tenth brings the hold offer, so no second tenth is drawn. The stops must
    // not line up a prize, or the text check fails.
    g.random.stop(r1).stop(r2).stop(r3).tenth(9);
    g.spin();
    ASSERT_EQ(g.p().stats, "Hold now!");
}

// A losing spin that stops at the given positions, makes a nudge offer and runs the lamps.
void spin_to_nudging(Game& g, int r1, int r2, int r3) {
    // The first tenth, 1, declines the hold offer; only then is a second drawn, and its 8 brings
    // the nudge offer.
    g.random.stop(r1).stop(r2).stop(r3).tenth(1).tenth(8);
    g.spin();
    ASSERT_EQ(g.p().stats, "Nudge Now");
    ASSERT_EQ(g.run_lamps(), 3);
}

TEST(Holds, HoldCancelHoldLeavesOnlyTheLastFlag) {
    Game g;
    spin_to_hold_offer(g, 3, 2, 4);
    g.machine.hold02_Click();
    // A true entry means that button can still be clicked, so holding reel 2 turns its own entry
    // false.
    EXPECT_EQ(g.p().hold, (Flags{true, false, true}));
    EXPECT_TRUE(g.p().cancel);
    EXPECT_EQ(g.s().hold2, 1);

    // Cancel drops the hold and frees all three buttons, so another reel can be chosen from the
    // same offer.
    g.machine.cancel_Click();
    EXPECT_EQ(g.p().hold, (Flags{true, true, true}));
    EXPECT_FALSE(g.p().cancel);
    EXPECT_EQ(g.s().hold1 + g.s().hold2 + g.s().hold3, 0);

    g.machine.hold03_Click();
    EXPECT_EQ(g.s().hold2, 0);
    EXPECT_EQ(g.s().hold3, 1);
    EXPECT_TRUE(g.p().cancel);
    EXPECT_EQ(g.p().hold, (Flags{true, true, false}));
    EXPECT_EQ(g.p().stats, "Hold now!");
    EXPECT_TRUE(g.p().Start);
    EXPECT_EQ(g.random.used(), 4); // holds draw nothing

    // Start refreshes the display; the held reel neither steps nor stops.
    g.random.stop(5).stop(5).tenth(1).tenth(1);
    g.machine.Start_Click();
    EXPECT_EQ(g.p().stats, "00.00");
    g.finish_spin();
    // Only two stops were queued, for reels 1 and 2; reel 3 keeps position 4, and its hold lasts
    // for this one spin.
    EXPECT_EQ(g.s().reel3, 4);
    EXPECT_EQ(g.s().hold3, 0);
}

TEST(Holds, HoldAllThreeThenAnotherOfferFollowsTheSpin) {
    Game g;
    spin_to_hold_offer(g, 3, 2, 4);
    for (int reel = 1; reel <= 3; ++reel)
        click_hold(g.machine, reel);
    EXPECT_EQ(g.p().hold, (Flags{false, false, false}));
    g.random.tenth(10); // no stop draws: only the next hold draw
    g.spin();
    EXPECT_EQ(g.p().stats, "Hold now!");
    EXPECT_EQ(g.s().reel1, 3);
    EXPECT_EQ(g.s().reel2, 2);
    EXPECT_EQ(g.s().reel3, 4);
    EXPECT_EQ(g.p().hold, (Flags{true, true, true}));
}

TEST(NudgeLamps, LightOnePerTickThenGrantThreeNudges) {
    Game g;
    g.random.stop(3).stop(3).stop(3).tenth(1).tenth(8);
    g.spin();
    EXPECT_TRUE(g.p().timer(TimerId::nudge_flash_on));
    EXPECT_EQ(g.p().nudge_pic2, (Flags{false, false, false})); // nothing lit at once
    EXPECT_FALSE(g.p().Start);

    const Flags lit[3] = {{true, false, false}, {true, true, false}, {true, true, true}};
    for (int tick = 0; tick < 3; ++tick) {
        // Checked before each tick: the buttons stay off until the third lamp is lit, so no nudge
        // can be taken early.
        EXPECT_EQ(g.p().hold, (Flags{false, false, false})) << "tick " << tick;
        g.machine.nudge_flash_on_Timer();
        EXPECT_EQ(g.p().nudge_pic2, lit[tick]) << "tick " << tick;
        EXPECT_EQ(g.p().nudge_now_pic, tick == 2);
    }
    EXPECT_FALSE(g.p().timer(TimerId::nudge_flash_on));
    EXPECT_EQ(g.s().nudges, 3);
    EXPECT_EQ(g.s().holdnudge, 1);
    EXPECT_EQ(g.s().nudge_flash_on_io, 1);
    EXPECT_EQ(g.p().hold, (Flags{true, true, true}));
    // Start stays off while nudges are owed; they have to be used up or end in a win first.
    EXPECT_FALSE(g.p().Start);
    EXPECT_EQ(g.p().stats, "Nudge Now");
}

TEST(Nudges, FromPositionOneTheReelWrapsTo16) {
    Game g;
    spin_to_nudging(g, 1, 3, 3);
    g.machine.hold01_Click();
    // A nudge lowers the position by one, and below 1 comes 16. The window shows the neighbours on
    // the same ring, so 16 sits between 15 and 1.
    EXPECT_EQ(g.s().reel1, 16);
    EXPECT_EQ(g.p().window(1, Row::top), (ReelCell{Sheet::topper, 2}));    // 15: BAR
    EXPECT_EQ(g.p().window(1, Row::middle), (ReelCell{Sheet::normal, 1})); // 16: X
    EXPECT_EQ(g.p().window(1, Row::bottom), (ReelCell{Sheet::bottom, 3})); // 1: star
    EXPECT_EQ(g.s().nudges, 2);
}

TEST(Nudges, ThreeOnOneReelWithoutAWinPutTheLampsOutFromTheTop) {
    Game g;
    spin_to_nudging(g, 3, 3, 3);
    const Flags lit[3] = {{true, true, false}, {true, false, false}, {false, false, false}};
    const int positions[3] = {2, 1, 16};
    for (int i = 0; i < 3; ++i) {
        g.machine.hold01_Click();
        EXPECT_EQ(g.p().nudge_pic2, lit[i]) << "nudge " << i;
        EXPECT_EQ(g.s().nudges, 2 - i);
        EXPECT_EQ(g.s().reel1, positions[i]);
        EXPECT_EQ(g.p().reels[0][1], (ReelCell{Sheet::normal, cells_at(positions[i])[1]}));
        EXPECT_EQ(g.p().nudge_now_pic, i < 2);
        // The third nudge spends the last one owed, which gives Start back.
        EXPECT_EQ(g.p().Start, i == 2);
    }
    EXPECT_EQ(g.s().reel2, 3);
    EXPECT_EQ(g.p().stats, "00.00");
    // The spin used a play; the nudges did not.
    EXPECT_EQ(g.p().goes, "14");
    EXPECT_EQ(g.p().hold, (Flags{false, false, false}));
    EXPECT_FALSE(g.p().timer(TimerId::winflash));
}

TEST(Nudges, SpreadOverReelsEachMovesOnlyItsOwn) {
    Game g;
    spin_to_nudging(g, 4, 7, 10); // BAR O O
    g.machine.hold02_Click();
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas.
    EXPECT_EQ((std::array<int, 3>{g.s().reel1, g.s().reel2, g.s().reel3}),
              (std::array<int, 3>{4, 6, 10}));
    g.machine.hold03_Click();
    g.machine.hold01_Click();
    EXPECT_EQ((std::array<int, 3>{g.s().reel1, g.s().reel2, g.s().reel3}),
              (std::array<int, 3>{3, 6, 9}));
    EXPECT_TRUE(g.p().Start);
    EXPECT_EQ(g.s().won, 0);
}

// A nudge that lines up three X ends nudging at once, whichever nudge it is.
TEST(Nudges, AWinningNudgeEndsNudging) {
    // clicks lists the reels to nudge in order, with 0 in the places after the winning nudge,
    // which the loop never reaches.
    struct Case {
        int start[3];
        int clicks[3];
        int winning_nudge; // 1, 2 or 3
    };
    // All three cases end on positions 2, 2, 2: from 2, 2, 4 two nudges of reel 3 pass 3 and reach
    // 2.
    for (const Case c : {Case{{2, 2, 3}, {3, 0, 0}, 1}, Case{{2, 2, 4}, {3, 3, 0}, 2},
                         Case{{3, 3, 3}, {1, 2, 3}, 3}}) {
        Game g;
        spin_to_nudging(g, c.start[0], c.start[1], c.start[2]);
        for (int i = 0; i < c.winning_nudge; ++i)
            click_hold(g.machine, c.clicks[i]);
        SCOPED_TRACE(c.winning_nudge);
        EXPECT_EQ(g.s().won, 10);
        // In the first case two nudges were still owed; the win forfeits them.
        EXPECT_EQ(g.s().nudges, 0);
        EXPECT_EQ(g.s().cash, 1);
        EXPECT_EQ(g.p().nudge_pic2, (Flags{false, false, false}));
        EXPECT_FALSE(g.p().nudge_now_pic);
        EXPECT_EQ(g.p().hold, (Flags{false, false, false}));
        EXPECT_FALSE(g.p().Start);
        EXPECT_TRUE(g.p().timer(TimerId::winflash));
        EXPECT_EQ(g.p().stats, "00.00");

        // The prize of 10 is in tenths, so the display ends on 01.00; the count takes 11 steps,
        // one more than the prize.
        EXPECT_EQ(g.finish_countup(), 11);
        EXPECT_TRUE(g.p().Start);
        EXPECT_EQ(g.s().cash, 0);
        EXPECT_EQ(g.p().stats, "01.00");

        // Holds can be offered again, and the next Start is back in hold mode.
        spin_to_hold_offer(g, 3, 2, 4);
        EXPECT_EQ(g.s().holdnudge, 0);
        g.machine.hold01_Click();
        EXPECT_EQ(g.s().hold1, 1);
        // In nudge mode this click would have moved the reel to 2; a hold leaves it where it is.
        EXPECT_EQ(g.s().reel1, 3);
    }
}

TEST(Nudges, AfterNudgingTheNextStartIsInHoldMode) {
    Game g;
    spin_to_nudging(g, 3, 3, 3);
    for (int i = 0; i < 3; ++i)
        g.machine.hold01_Click();
    EXPECT_EQ(g.s().holdnudge, 1); // until the next Start
    g.machine.Start_Click();
    EXPECT_EQ(g.s().holdnudge, 0);
}

} // namespace
