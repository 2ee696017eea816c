/*
 * Plays hold and nudge rounds from the click on Start to the end of the round. Each test queues
 * its draws before that click, runs the spin timer until it stops and then takes up the offer. The
 * results are read from reel pictures, lamps, button states and the stats text, tick by tick or
 * click by click.
 */
#include "form1_fixture.h"

TEST_F(Form1Test, HoldsAndCancelThroughTheButtonsKeepHeldReelsStill) {
    open();
    random.push_stops(3, 4, 5);
    random.push(9, 10); // hold offer
    click(form->Start);
    timers.run(TimerId::spin);
    ASSERT_EQ(stats(), "Hold now!");

    click(form->hold02);
    EXPECT_FALSE(form->hold02->isEnabled());
    EXPECT_TRUE(form->cancel->isEnabled());
    click(form->cancel);
    EXPECT_TRUE(form->hold01->isEnabled());
    EXPECT_TRUE(form->hold02->isEnabled());
    EXPECT_TRUE(form->hold03->isEnabled());
    EXPECT_FALSE(form->cancel->isEnabled());
    // Cancel has given all three buttons back, so this choice starts afresh and leaves reel 2
    // free.
    click(form->hold01);
    click(form->hold03);
    EXPECT_FALSE(form->hold01->isEnabled());
    EXPECT_TRUE(form->hold02->isEnabled());
    EXPECT_FALSE(form->hold03->isEnabled());
    EXPECT_TRUE(form->cancel->isEnabled());
    EXPECT_EQ(stats(), "Hold now!");

    random.push(9, 16); // the only stop drawn: reel 2's
    click(form->Start);
    EXPECT_FALSE(form->hold02->isEnabled());
    EXPECT_FALSE(form->cancel->isEnabled());
    // The held reels must show still pictures on each of the 27 ticks. Reel 2 must not match stop
    // 9 on ticks 1 to 23 and must match it from tick 24 on.
    for (int t = 1; t <= 27; ++t) {
        ASSERT_TRUE(timers.fire(TimerId::spin));
        EXPECT_TRUE(reel_shows(1, 3, false)) << t;
        EXPECT_TRUE(reel_shows(3, 5, false)) << t;
        EXPECT_EQ(reel_shows(2, 9, false), t >= 24) << t;
    }
    EXPECT_FALSE(timers.enabled(TimerId::spin));
    EXPECT_TRUE(random.values.empty());
    // A hold lasts for one spin: the flags are back at 0 once the reels stop.
    EXPECT_EQ(form->machine().state().hold1, 0);
    EXPECT_EQ(form->machine().state().hold3, 0);
}

TEST_F(Form1Test, NudgeLampsLightThenEachNudgeMovesAReelAndPutsOutTheTopLamp) {
    open();
    random.push_stops(1, 4, 3); // star, BAR, O
    random.push(1, 10);
    random.push(8, 10); // nudge offer
    click(form->Start);
    timers.run(TimerId::spin);
    ASSERT_EQ(stats(), "Nudge Now");
    EXPECT_FALSE(form->Start->isEnabled());

    const bool lit_after[3][3] = {{true, false, false}, {true, true, false}, {true, true, true}};
    for (int tick = 0; tick < 3; ++tick) {
        // The hold buttons double as nudge buttons, so they stay shut until the third tick has lit
        // the last lamp.
        EXPECT_FALSE(form->hold01->isEnabled()) << tick;
        ASSERT_TRUE(timers.fire(TimerId::nudge_flash_on));
        for (int lamp = 0; lamp < 3; ++lamp)
            EXPECT_EQ(lamp_lit(lamp), lit_after[tick][lamp]) << tick << " " << lamp;
        EXPECT_EQ(form->nudge_now_pic->isVisible(), tick == 2) << tick;
    }
    EXPECT_FALSE(timers.enabled(TimerId::nudge_flash_on));
    EXPECT_TRUE(form->hold01->isEnabled());
    EXPECT_TRUE(form->hold02->isEnabled());
    EXPECT_TRUE(form->hold03->isEnabled());
    EXPECT_FALSE(form->Start->isEnabled());

    struct Nudge {
        zestoria::PictureButton* button;
        int reel;
        int position;
    };
    // A nudge takes a reel back one stop, and stop 1 wraps to 16: reel 1 goes 1, 16, 15 and reel 2
    // goes from 4 to 3. No step puts three equal symbols on the win line, so all three nudges can
    // be used.
    const Nudge nudges[3] = {{form->hold01, 1, 16}, {form->hold01, 1, 15}, {form->hold02, 2, 3}};
    for (int n = 0; n < 3; ++n) {
        click(nudges[n].button);
        EXPECT_TRUE(reel_shows(nudges[n].reel, nudges[n].position, false)) << n;
        // Lamps go out from the top.
        for (int lamp = 0; lamp < 3; ++lamp)
            EXPECT_EQ(lamp_lit(lamp), lamp < 2 - n) << n << " " << lamp;
    }
    EXPECT_TRUE(reel_shows(3, 3, false));
    EXPECT_FALSE(form->nudge_now_pic->isVisible());
    EXPECT_FALSE(form->hold01->isEnabled());
    EXPECT_TRUE(form->Start->isEnabled());
    EXPECT_EQ(stats(), "00.00");
    // The spin cost one of the 15 plays; the nudges cost none.
    EXPECT_EQ(goes(), "14");
    EXPECT_FALSE(timers.enabled(TimerId::winflash));
}

TEST_F(Form1Test, AWinningNudgeEndsNudgingAndCountsUp) {
    open();
    random.push_stops(2, 5, 9); // X, X, O
    random.push(1, 10);
    random.push(8, 10);
    click(form->Start);
    timers.run(TimerId::spin);
    EXPECT_EQ(timers.run(TimerId::nudge_flash_on), 3);

    click(form->hold03); // 9 to 8: X
    EXPECT_TRUE(reel_shows(3, 8, false));
    // Only one of three nudges is spent, yet the win puts out all the lamps.
    for (int lamp = 0; lamp < 3; ++lamp)
        EXPECT_FALSE(lamp_lit(lamp)) << lamp;
    EXPECT_FALSE(form->nudge_now_pic->isVisible());
    EXPECT_FALSE(form->hold01->isEnabled());
    EXPECT_FALSE(form->Start->isEnabled());
    EXPECT_EQ(timers.run(TimerId::winflash), 11);
    EXPECT_EQ(stats(), "01.00");
    EXPECT_TRUE(form->Start->isEnabled());
}
