/*
 * Checks the reel geometry and the two calls that draw a reel, getreeln with the still sheets and
 * getreelnb with the blurred ones. Positions run from 1 to 16 in a ring, and a window shows the
 * position before, the position itself and the one after. The drawing tests compare the whole
 * panel or a reel's three cells, so a stray write to another control shows up too.
 */
#include "machine/reels.h"
#include "scripted_random.h"

#include <gtest/gtest.h>

namespace {

using namespace zestoria;
using zestoria::testing::Game;

// The values equal the digits of the strip string in GameState, so a symbol can be compared
// directly with a cell.
enum Sym { O = 0, X = 1, BAR = 2, STAR = 3 };

TEST(Reels, NeighboursWrapAtBothEnds) {
    struct Case {
        int valu, top, bottom;
    };
    for (const Case c : {Case{1, 16, 2}, Case{2, 1, 3}, Case{15, 14, 16}, Case{16, 15, 1}}) {
        EXPECT_EQ(neighbours(c.valu, 16), (Neighbours{c.top, c.bottom})) << "position " << c.valu;
    }
}

TEST(Reels, StepDownWrapsFromOneToTheLastPosition) {
    EXPECT_EQ(step_down(1, 16), 16);
    EXPECT_EQ(step_down(16, 16), 15);
    EXPECT_EQ(step_down(2, 16), 1);
}

// What the three windows of a reel show at each position, top to bottom.
const Sym kWindows[17][3] = {
    {},        {X, STAR, X}, {STAR, X, O}, {X, O, BAR}, {O, BAR, X},    {BAR, X, O},
    {X, O, O}, {O, O, X},    {O, X, O},    {X, O, O},   {O, O, X},      {O, X, O},
    {X, O, O}, {O, O, X},    {O, X, BAR},  {X, BAR, X}, {BAR, X, STAR},
};

TEST(Reels, EveryPositionShowsItsSymbolsInEveryReel) {
    Game g;
    for (int reel = 1; reel <= 3; ++reel) {
        for (int position = 1; position <= 16; ++position) {
            g.machine.getreeln(position, reel);
            const auto& w = g.p().reels[reel - 1];
            EXPECT_EQ(w[0], (ReelCell{Sheet::topper, kWindows[position][0]})) << position;
            EXPECT_EQ(w[1], (ReelCell{Sheet::normal, kWindows[position][1]})) << position;
            EXPECT_EQ(w[2], (ReelCell{Sheet::bottom, kWindows[position][2]})) << position;

            // w refers to the live panel, so after this call it shows the blurred cells without
            // being fetched again.
            g.machine.getreelnb(position, reel);
            EXPECT_EQ(w[0], (ReelCell{Sheet::topper_s, kWindows[position][0]})) << position;
            EXPECT_EQ(w[1], (ReelCell{Sheet::normal_s, kWindows[position][1]})) << position;
            EXPECT_EQ(w[2], (ReelCell{Sheet::bottom_s, kWindows[position][2]})) << position;
        }
    }
}

TEST(Reels, ADrawChangesOnlyItsOwnReel) {
    Game g;
    const Panel before = g.p();
    g.machine.getreelnb(4, 2);
    Panel expected = before;
    // Position 4 is BAR, with position 3 (O) above it and position 5 (X) below.
    expected.reels[1] = {ReelCell{Sheet::topper_s, O}, ReelCell{Sheet::normal_s, BAR},
                         ReelCell{Sheet::bottom_s, X}};
    EXPECT_EQ(g.p(), expected);
    EXPECT_EQ(g.s(), Game().s());
}

TEST(Reels, AReelNumberOutsideOneToThreeDrawsNothing) {
    Game g;
    // Reel 2 is moved off its start-up picture first, and position 7 looks different from both, so
    // a draw that landed on a reel by mistake would be noticed.
    g.machine.getreelnb(5, 2);
    const Panel before = g.p();
    for (int reel : {0, 4, -1, 32767}) {
        g.machine.getreeln(7, reel);
        g.machine.getreelnb(7, reel);
        EXPECT_EQ(g.p(), before) << "reel " << reel;
    }
}

} // namespace
