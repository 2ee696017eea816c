// One spin tick through the game window against the floor the toolkit sets: nine labels
// taking ready pictures. Both run in the same kind of window, are delivered by a timer
// event and are painted before the next iteration, so the ratio is the window's overhead.
#include "bench/losing_draws.h"
#include "bench/manual_timers.h"
#include "bench/quiet_seams.h"
#include "bench/timer_delivery.h"
#include "window/cabinet_face.h"
#include "window/cell_picker.h"
#include "window/form1.h"

#include <QApplication>
#include <QLabel>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

using namespace zestoria;

// Counts the paints a widget receives, to show that each iteration really draws.
class PaintCounter final : public QObject {
  public:
    explicit PaintCounter(QObject* watched) { watched->installEventFilter(this); }
    long paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Shows a window and waits, bounded, until the window system has exposed it.
void show_exposed(QWidget& window) {
    window.show();
    for (int i = 0; i < 1000 && !window.windowHandle()->isExposed(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!window.windowHandle()->isExposed())
        std::abort();
    QCoreApplication::processEvents();
}

// Paints what asked for it, as the event loop does when the window's update request
// comes due.
void paint_now(QWidget& window) {
    QCoreApplication::sendPostedEvents();
    (void)window;
}

// Brings the game to a tick on which all three reels step, starting a spin (or a new
// game, or finishing a count-up) when none runs.
void to_three_reel_tick(Form1& form, ManualTimers& timers) {
    for (int guard = 0; guard < 100000; ++guard) {
        const GameState& g = form.machine().state();
        if (timers.enabled(TimerId::spin)) {
            if (g.spincount <= g.spin_length)
                return;
            timers.tick(TimerId::spin);
        } else if (timers.enabled(TimerId::winflash)) {
            timers.tick(TimerId::winflash);
        } else if (timers.enabled(TimerId::nudge_flash_on)) {
            timers.tick(TimerId::nudge_flash_on);
        } else if (g.plays < 2) {
            form.mnu_game_new_Click();
        } else {
            form.Start_Click();
        }
        paint_now(form);
    }
    std::abort();
}

void BM_Form1SpinTick(benchmark::State& state) {
    ManualTimers timers;
    QuietSeams quiet;
    Form1Seams seams = quiet.seams(&timers);
    seams.seed_random = [](float) { return std::make_unique<LosingDraws>(); };
    Form1 form(std::move(seams));
    show_exposed(form);
    PaintCounter counter(form.reel_windows[0][0]);
    TimerDelivery spin([&] { timers.tick(TimerId::spin); });

    for (auto _ : state) {
        state.PauseTiming();
        to_three_reel_tick(form, timers);
        state.ResumeTiming();
        spin.deliver();
        paint_now(form);
    }
    state.counters["paints"] =
        benchmark::Counter(static_cast<double>(counter.paints), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Form1SpinTick);

// The same face, nine labels at the reel windows' places, and the blurred cells the reels
// step through; each iteration hands every label its next ready picture.
void BM_NineSetPixmapFloor(benchmark::State& state) {
    CabinetFace face(":/assets/cabinet.png", nullptr);
    face.setFixedSize(436, 463);
    const std::array<CellPicker, 3> sheets = {CellPicker(QPixmap(":/assets/topper_s.png"), 2, 2),
                                              CellPicker(QPixmap(":/assets/normal_s.png"), 2, 2),
                                              CellPicker(QPixmap(":/assets/bottom_s.png"), 2, 2)};
    const int left[3] = {120, 192, 264};
    const int top[3] = {128, 184, 240};
    std::vector<QLabel*> labels;
    for (int reel = 0; reel < 3; ++reel) {
        for (int row = 0; row < 3; ++row) {
            auto* label = new QLabel(&face);
            label->setGeometry(left[reel], top[row], 57, 57);
            labels.push_back(label);
        }
    }
    show_exposed(face);
    PaintCounter counter(labels[0]);
    int step = 0;
    TimerDelivery tick([&] {
        ++step;
        for (int i = 0; i < 9; ++i) {
            const CellPicker& sheet = sheets[static_cast<std::size_t>(i % 3)];
            labels[static_cast<std::size_t>(i)]->setPixmap(sheet.cell(step % sheet.count()));
        }
    });

    for (auto _ : state) {
        state.PauseTiming();
        state.ResumeTiming();
        tick.deliver();
        paint_now(face);
    }
    state.counters["paints"] =
        benchmark::Counter(static_cast<double>(counter.paints), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NineSetPixmapFloor);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
