// While the game waits for a click, nothing of it wakes up: no timer event reaches any
// object of the program. Each case brings the game to rest through its real timers, then
// counts timer events over a few seconds.
#include "machine/scripted_random.h"
#include "window/coin_slot.h"
#include "window/form1.h"
#include "window/picture_button.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMouseEvent>
#include <QThread>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace zestoria;
using zestoria::testing::ScriptedRandom;

// Counts every timer event the application delivers, to any object.
class TimerEventCounter final : public QObject {
  public:
    TimerEventCounter() { QCoreApplication::instance()->installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Timer)
            ++count;
        return false;
    }
};

// Runs the event loop for a while without a timer of its own.
void run_events_for(int ms) {
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

bool any_timer(const Panel& panel) {
    for (TimerId id : kAllTimers)
        if (panel.timer(id))
            return true;
    return false;
}

// Runs the event loop until the game's timers have all stopped; false if they never do.
bool run_until_rest(const Form1& form) {
    const QDeadlineTimer deadline(20000);
    while (any_timer(form.machine().panel()) && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return !any_timer(form.machine().panel());
}

// Hands the window the test's scripted draws.
class Forwarding final : public RandomSource {
  public:
    explicit Forwarding(RandomSource& to) : to_(&to) {}
    double next() override { return to_->next(); }

  private:
    RandomSource* to_;
};

struct Case {
    const char* name;
    std::function<void(ScriptedRandom&)> draws;
    // What the player does to leave the game running for a while before it rests.
    std::function<void(Form1&)> act;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

void click_start(Form1& form) {
    form.Start->click();
}

void press_slot(Form1& form) {
    const QPointF at(10, 10);
    QMouseEvent down(QEvent::MouseButtonPress, at, form.slot->mapToGlobal(at), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.slot, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, form.slot->mapToGlobal(at), Qt::LeftButton,
                   Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.slot, &up);
}

class IdleTest : public ::testing::TestWithParam<Case> {};

TEST_P(IdleTest, NoTimerEventWhileTheGameWaits) {
    ScriptedRandom draws;
    GetParam().draws(draws);
    Form1Seams seams;
    seams.seed_random = [&](float) { return std::make_unique<Forwarding>(draws); };
    Form1 form(std::move(seams));
    form.show();
    const QDeadlineTimer exposed(10000);
    while (!form.windowHandle()->isExposed() && !exposed.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(form.windowHandle()->isExposed());

    TimerEventCounter counter;
    if (GetParam().act) {
        GetParam().act(form);
        ASSERT_TRUE(run_until_rest(form)) << "the game never came to rest";
        // The counter does see the game's own timers while they run.
        EXPECT_GT(counter.count, 0);
    }
    ASSERT_FALSE(any_timer(form.machine().panel()));

    counter.count = 0;
    run_events_for(2000);
    EXPECT_EQ(counter.count, 0);
    EXPECT_EQ(draws.left(), 0u);
}

// Stops 3, 2, 4 show O X BAR on the win line; 2, 2, 2 three X.
INSTANTIATE_TEST_SUITE_P(
    AtRest, IdleTest,
    ::testing::Values(
        Case{"AfterStartUp", [](ScriptedRandom&) {}, nullptr},
        Case{"AfterALosingSpin",
             [](ScriptedRandom& r) { r.stop(3).stop(2).stop(4).tenth(1).tenth(1); }, click_start},
        Case{"AfterTheCountUpOfAWin", [](ScriptedRandom& r) { r.stop(2).stop(2).stop(2).tenth(1); },
             click_start},
        Case{"WithAHoldOffer", [](ScriptedRandom& r) { r.stop(3).stop(2).stop(4).tenth(9); },
             click_start},
        Case{"WithTheNudgeLampsLit",
             [](ScriptedRandom& r) { r.stop(3).stop(2).stop(4).tenth(1).tenth(8); }, click_start},
        Case{"AfterACoinInTheSlot", [](ScriptedRandom&) {}, press_slot}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace

int main(int argc, char** argv) {
    // Listing the tests at build time runs this too, without the tests' environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
