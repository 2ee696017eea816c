/*
 * Checks the Qt-backed timer driver against real time: its intervals, that enabling a running
 * timer leaves its countdown alone, and that the ticks of an enabled timer reach the handler.
 * Timers start disabled, and their ticks arrive only while the event loop runs.
 */
#include "window/qt_timer_driver.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

using zestoria::QtTimerDriver;
using zestoria::TimerId;

TEST(QtTimerDriver, TicksNoFasterThanTheDesktopTimer) {
    QtTimerDriver driver;
    const std::pair<TimerId, int> intervals[] = {{TimerId::spin, 16},
                                                 {TimerId::winflash, 16},
                                                 {TimerId::nudge_flash_on, 100},
                                                 {TimerId::slot_end, 100}};
    for (const auto& [id, ms] : intervals) {
        EXPECT_EQ(driver.timer(id).interval(), ms);
        EXPECT_FALSE(driver.enabled(id));
    }
}

TEST(QtTimerDriver, EnablingARunningTimerDoesNotRestartIt) {
    QtTimerDriver driver;
    driver.set_enabled(TimerId::slot_end, true);
    ASSERT_TRUE(driver.timer(TimerId::slot_end).isActive());
    QElapsedTimer waited;
    waited.start();
    // Sleeping does not run the event loop, so no tick is handled while the 100 ms countdown falls
    // to 80 or less. A restart would lift it back towards 100 and fail the comparison below.
    while (driver.timer(TimerId::slot_end).remainingTime() > 80 && waited.elapsed() < 5000)
        QThread::msleep(2);
    const int before = driver.timer(TimerId::slot_end).remainingTime();
    ASSERT_LE(before, 80);
    driver.set_enabled(TimerId::slot_end, true);
    EXPECT_TRUE(driver.enabled(TimerId::slot_end));
    EXPECT_LE(driver.timer(TimerId::slot_end).remainingTime(), before);
    driver.set_enabled(TimerId::slot_end, false);
    EXPECT_FALSE(driver.enabled(TimerId::slot_end));
}

TEST(QtTimerDriver, DeliversTicksOfEnabledTimersOnly) {
    QtTimerDriver driver;
    std::vector<TimerId> ticks;
    driver.set_tick_handler([&](TimerId id) {
        ticks.push_back(id);
        driver.set_enabled(id, false);
    });
    driver.set_enabled(TimerId::winflash, true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ticks.empty(); }, 5000));
    // Waiting about three more intervals of 16 ms would expose a second tick after the handler had
    // disabled the timer.
    QTest::qWait(50);
    EXPECT_EQ(ticks, std::vector<TimerId>{TimerId::winflash});
    EXPECT_FALSE(driver.enabled(TimerId::winflash));
}
