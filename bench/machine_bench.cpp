/*
 * Times one whole spin through the rules alone, from Start_Click to the tick that ends it, with
 * scripted draws.
 */
#include "bench/losing_draws.h"
#include "machine/machine.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zestoria;

void BM_WholeSpin(benchmark::State& state) {
    LosingDraws random;
    Machine m(random);
    m.Form_Load();
    for (auto _ : state) {
        if (m.state().plays < 2) {
            state.PauseTiming();
            m.new_game();
            state.ResumeTiming();
        }
        m.Start_Click();
        // Spin length 20 plus 7 makes 27 ticks.
        for (int tick = 0; tick < 27; ++tick)
            m.spin_Timer();
        benchmark::DoNotOptimize(m.panel());
    }
}
BENCHMARK(BM_WholeSpin);

} // namespace
