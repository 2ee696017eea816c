/*
 * Checks the coin slot's three pictures and that using the slot leaves the game alone. A press
 * shows one picture, a release shows another and starts the slot_end timer, and a single tick of
 * that timer returns the slot to rest. The pictures are compared pixel by pixel with those in the
 * resources.
 */
#include "form1_fixture.h"

#include "window/coin_slot.h"

namespace {

QImage picture(const char* file) {
    return QImage(QString(":/assets/%1.png").arg(file)).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST_F(Form1Test, CoinSlotPlaysItsPicturesForEveryButtonAndModifier) {
    open();
    const std::pair<Qt::MouseButton, Qt::KeyboardModifiers> presses[] = {
        {Qt::LeftButton, {}},
        {Qt::RightButton, {}},
        {Qt::MiddleButton, {}},
        {Qt::LeftButton, Qt::ShiftModifier},
        {Qt::RightButton, Qt::ControlModifier},
        {Qt::LeftButton, Qt::AltModifier},
    };
    const QPoint corner(98, 94);
    for (const auto& [button, modifiers] : presses) {
        QTest::mousePress(form->slot, button, modifiers, corner);
        EXPECT_TRUE(same_image(shown(form->slot), picture("slot_press")));
        EXPECT_FALSE(timers.enabled(TimerId::slot_end));
        QTest::mouseRelease(form->slot, button, modifiers, corner);
        EXPECT_TRUE(same_image(shown(form->slot), picture("slot_release")));
        EXPECT_TRUE(timers.enabled(TimerId::slot_end));
        // One tick must both restore the rest picture and stop the timer, which leaves the slot
        // ready for the next pair in the list without reopening the window.
        EXPECT_EQ(timers.run(TimerId::slot_end), 1);
        EXPECT_TRUE(same_image(shown(form->slot), picture("slot_rest")));
    }
}

TEST_F(Form1Test, PressWithinTheTickOfAReleaseStillGetsThatTick) {
    open();
    QTest::mousePress(form->slot, Qt::LeftButton);
    QTest::mouseRelease(form->slot, Qt::LeftButton);
    // This second press comes before the pending tick and does not cancel it. The tick then shows
    // the rest picture although the button is down, and the next release has to start the timer
    // anew.
    QTest::mousePress(form->slot, Qt::LeftButton);
    EXPECT_TRUE(same_image(shown(form->slot), picture("slot_press")));
    EXPECT_TRUE(timers.enabled(TimerId::slot_end));
    ASSERT_TRUE(timers.fire(TimerId::slot_end));
    EXPECT_TRUE(same_image(shown(form->slot), picture("slot_rest"))); // still held down
    QTest::mouseRelease(form->slot, Qt::LeftButton);
    EXPECT_TRUE(same_image(shown(form->slot), picture("slot_release")));
    EXPECT_EQ(timers.run(TimerId::slot_end), 1);
    EXPECT_TRUE(same_image(shown(form->slot), picture("slot_rest")));
}

TEST_F(Form1Test, CoinSlotChangesNothingElseInAnyPhase) {
    for (Phase phase : kPhases) {
        open();
        go_to(phase);
        if (phase == spinning) {
            for (int t = 0; t < 21; ++t) // reel 1 has stopped, the others still step
                timers.fire(TimerId::spin);
        }
        // The display, the machine's state and the three timers are recorded only after the phase
        // is reached, so the comparison covers just the press, the release and the tick.
        const Seen before = seen();
        const zestoria::GameState state = form->machine().state();
        const bool running[3] = {timers.enabled(TimerId::spin), timers.enabled(TimerId::winflash),
                                 timers.enabled(TimerId::nudge_flash_on)};

        QTest::mousePress(form->slot, Qt::LeftButton);
        QTest::mouseRelease(form->slot, Qt::LeftButton);
        ASSERT_TRUE(timers.fire(TimerId::slot_end));

        EXPECT_EQ(seen(), before) << phase;
        EXPECT_EQ(form->machine().state(), state) << phase;
        EXPECT_EQ(timers.enabled(TimerId::spin), running[0]) << phase;
        EXPECT_EQ(timers.enabled(TimerId::winflash), running[1]) << phase;
        EXPECT_EQ(timers.enabled(TimerId::nudge_flash_on), running[2]) << phase;
        EXPECT_TRUE(same_image(shown(form->slot), picture("slot_rest"))) << phase;
        form.reset();
    }
}
