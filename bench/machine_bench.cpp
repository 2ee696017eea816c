#include "machine/machine.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zestoria;

// Draws that never win and never offer anything, so every iteration is one plain spin.
class Losing final : public RandomSource {
  public:
    double next() override {
        // Stops at 3, 2, 4 (O X BAR), then hold and nudge draws of 1.
        static constexpr double script[] = {2.5 / 16, 1.5 / 16, 3.5 / 16, 0.05, 0.05};
        const double v = script[i_];
        i_ = (i_ + 1) % 5;
        return v;
    }

  private:
    int i_ = 0;
};

void BM_WholeSpin(benchmark::State& state) {
    Losing random;
    Machine m(random);
    m.Form_Load();
    for (auto _ : state) {
        if (m.state().plays < 2) {
            state.PauseTiming();
            m.new_game();
            state.ResumeTiming();
        }
        m.Start_Click();
        for (int tick = 0; tick < 27; ++tick)
            m.spin_Timer();
        benchmark::DoNotOptimize(m.panel());
    }
}
BENCHMARK(BM_WholeSpin);

} // namespace
