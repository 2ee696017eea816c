/*
 * Drives plays through the window's buttons with scripted draws and hand-fired timers, and reads
 * the results back from reels, labels and enabled states. Draws are queued before Start is
 * clicked; spin ticks then stop the reels, and a win is counted up by a second timer that must
 * finish before Start works again. An empty queue shows that the queued draws were used, not that
 * no more were taken, because further draws yield 0.
 */
#include "form1_fixture.h"

namespace {

// The position an unheld reel shows, blurred, after tick t of a spin from position 1.
int blurred_position(int t) {
    // The reel steps backwards: t = 1 gives 16, t = 2 gives 15 and t = 16 gives 1 again. In C++
    // the remainder of a negative number is not positive, so 16 is added and the remainder taken
    // once more to stay within 0 to 15.
    return ((-t) % 16 + 16) % 16 + 1;
}

} // namespace

TEST_F(Form1Test, StartSpinsWithBlurredStepsAndStopsLeftToRight) {
    open();
    random.push_stops(3, 4, 5);
    click(form->Start);
    EXPECT_EQ(goes(), "14");
    EXPECT_EQ(stats(), "00.00");
    EXPECT_FALSE(form->Start->isEnabled());
    EXPECT_TRUE(timers.enabled(TimerId::spin));

    // Reel 1 stops on tick 21 and the others follow three ticks apart, so the spin timer must be
    // off right after tick 27.
    const int stop_tick[3] = {21, 24, 27};
    const int stop_at[3] = {3, 4, 5};
    for (int t = 1; t <= 27; ++t) {
        ASSERT_TRUE(timers.fire(TimerId::spin)) << t;
        for (int reel = 1; reel <= 3; ++reel) {
            if (t < stop_tick[reel - 1])
                EXPECT_TRUE(reel_shows(reel, blurred_position(t), true)) << reel << " " << t;
            else
                EXPECT_TRUE(reel_shows(reel, stop_at[reel - 1], false)) << reel << " " << t;
        }
        EXPECT_EQ(timers.enabled(TimerId::spin), t < 27) << t;
    }
    // No offer: the hold and nudge draws came out low.
    EXPECT_EQ(stats(), "00.00");
    EXPECT_TRUE(form->Start->isEnabled());
    EXPECT_FALSE(form->hold01->isEnabled());
    EXPECT_TRUE(random.values.empty());
}

TEST_F(Form1Test, EndOfSpinShowsTheOffers) {
    struct Offer {
        const char* what;
        // Draws out of 10 that follow the three stops. The first settles the hold offer: 9 gives
        // it, 8 does not. Without a hold offer the second settles the nudges: 8 gives them, 7 does
        // not.
        std::vector<int> tail_draws;
        const char* stats;
        bool start;
        bool holds;
        bool lamp_timer;
    };
    const Offer offers[] = {
        {"hold offer", {9}, "Hold now!", true, true, false},
        {"nudge offer", {1, 8}, "Nudge Now", false, false, true},
        {"no offer", {8, 7}, "00.00", true, false, false},
    };
    for (const Offer& o : offers) {
        open();
        random.push_stops(3, 4, 5);
        for (int k : o.tail_draws)
            random.push(k, 10);
        click(form->Start);
        timers.run(TimerId::spin);
        EXPECT_EQ(stats(), o.stats) << o.what;
        EXPECT_EQ(form->Start->isEnabled(), o.start) << o.what;
        EXPECT_EQ(form->hold01->isEnabled(), o.holds) << o.what;
        EXPECT_EQ(form->hold03->isEnabled(), o.holds) << o.what;
        EXPECT_FALSE(form->cancel->isEnabled()) << o.what;
        EXPECT_EQ(timers.enabled(TimerId::nudge_flash_on), o.lamp_timer) << o.what;
        EXPECT_TRUE(random.values.empty()) << o.what;
        form.reset();
    }
}

TEST_F(Form1Test, WinIsCountedIntoTheBankStepByStep) {
    open();
    spin(2, 5, 8); // X, X, X
    EXPECT_TRUE(timers.enabled(TimerId::winflash));
    EXPECT_FALSE(form->Start->isEnabled());
    const char* steps[] = {"00.10", "00.20", "00.30", "00.40", "00.50",
                           "00.60", "00.70", "00.80", "00.90", "01.00"};
    for (const char* step : steps) {
        ASSERT_TRUE(timers.fire(TimerId::winflash));
        EXPECT_EQ(stats(), step);
        EXPECT_EQ(goes(), "14");
        EXPECT_FALSE(form->Start->isEnabled());
    }
    // The ten ticks before added 10p each; the eleventh adds nothing, turns the timer off and
    // gives Start back.
    ASSERT_TRUE(timers.fire(TimerId::winflash));
    EXPECT_FALSE(timers.enabled(TimerId::winflash));
    EXPECT_EQ(stats(), "01.00");
    EXPECT_TRUE(form->Start->isEnabled());
}

TEST_F(Form1Test, AWholeGameOfFifteenPlays) {
    struct Play {
        int stops[3];
        // A win takes one tick for each 10p and one more to finish: 1.00 needs 10 + 1 = 11, 5.00
        // needs 51 and 15.00 needs 151.
        int count_up_ticks; // 0 without a win
        const char* bank;
    };
    const Play plays[15] = {
        {{3, 4, 5}, 0, "00.00"},    {{16, 1, 15}, 0, "00.00"},  {{2, 5, 8}, 11, "01.00"},
        {{3, 6, 9}, 0, "01.00"},    {{15, 4, 1}, 0, "01.00"},   {{10, 11, 12}, 0, "01.00"},
        {{4, 15, 4}, 51, "06.00"},  {{7, 8, 9}, 0, "06.00"},    {{13, 14, 15}, 0, "06.00"},
        {{1, 1, 2}, 0, "06.00"},    {{5, 6, 7}, 0, "06.00"},    {{8, 9, 10}, 0, "06.00"},
        {{11, 12, 13}, 0, "06.00"}, {{14, 15, 16}, 0, "06.00"}, {{1, 1, 1}, 151, "21.00"},
    };
    open();
    for (int i = 0; i < 15; ++i) {
        const Play& p = plays[i];
        spin(p.stops[0], p.stops[1], p.stops[2]);
        EXPECT_TRUE(random.values.empty()) << i;
        for (int reel = 1; reel <= 3; ++reel)
            EXPECT_TRUE(reel_shows(reel, p.stops[reel - 1], false)) << i << " " << reel;
        EXPECT_EQ(timers.run(TimerId::winflash), p.count_up_ticks) << i;
        EXPECT_EQ(goes(), std::to_string(14 - i)) << i;
        EXPECT_EQ(stats(), p.bank) << i;
        // The last play, i = 14, wins as well, yet Start stays disabled after the count because no
        // plays remain.
        EXPECT_EQ(form->Start->isEnabled(), i < 14) << i;
    }
    // Out of plays: no game button works any more.
    EXPECT_FALSE(form->cancel->isEnabled());
    EXPECT_FALSE(form->hold01->isEnabled());
    for (TimerId id : zestoria::kAllTimers)
        EXPECT_FALSE(timers.enabled(id));
    click(form->Start);
    EXPECT_EQ(goes(), "0");
    EXPECT_FALSE(timers.enabled(TimerId::spin));
}
