#pragma once

#include "machine/machine.h"

#include <gtest/gtest.h>

#include <deque>

namespace zestoria::testing {

// Draws given in advance as the whole numbers the game should see.
class ScriptedRandom final : public RandomSource {
  public:
    // The next draw of 1 to n yields k.
    ScriptedRandom& then(int k, int n) {
        queue_.push_back((k - 0.5) / n);
        return *this;
    }
    ScriptedRandom& stop(int position) { return then(position, 16); }
    ScriptedRandom& tenth(int k) { return then(k, 10); }

    double next() override {
        ++used_;
        if (queue_.empty()) {
            ADD_FAILURE() << "the game drew more numbers than the test scripted";
            return 0.0;
        }
        const double v = queue_.front();
        queue_.pop_front();
        return v;
    }
    std::size_t left() const { return queue_.size(); }
    int used() const { return used_; }

  private:
    std::deque<double> queue_;
    int used_ = 0;
};

// A started machine with scripted draws.
struct Game {
    ScriptedRandom random;
    Machine machine{random};
    Game() { machine.Form_Load(); }

    const GameState& s() const { return machine.state(); }
    const Panel& p() const { return machine.panel(); }

    // Ticks the spin timer until it stops; returns the number of ticks.
    int finish_spin() {
        int ticks = 0;
        while (p().timer(TimerId::spin) && ticks < 1000) {
            machine.spin_Timer();
            ++ticks;
        }
        return ticks;
    }
    // Start and a whole spin.
    int spin() {
        machine.Start_Click();
        return finish_spin();
    }
    // Losing spins with no offer (O, X, BAR on the line) until `plays` are left.
    void lose_until(int plays) {
        while (s().plays > plays) {
            random.stop(3).stop(2).stop(4);
            if (s().plays - 1 >= 2)
                random.tenth(1); // the hold draw
            random.tenth(1);     // the nudge draw
            spin();
        }
    }
    int finish_countup() {
        int ticks = 0;
        while (p().timer(TimerId::winflash) && ticks < 1000) {
            machine.winflash_Timer();
            ++ticks;
        }
        return ticks;
    }
    int run_lamps() {
        int ticks = 0;
        while (p().timer(TimerId::nudge_flash_on) && ticks < 10) {
            machine.nudge_flash_on_Timer();
            ++ticks;
        }
        return ticks;
    }
};

// The cells a still reel at `position` shows, top to bottom.
inline std::array<int, 3> cells_at(int position) {
    static const char* strip = "3102100100100121";
    const int top = position == 1 ? 16 : position - 1;
    const int bottom = position == 16 ? 1 : position + 1;
    return {strip[top - 1] - '0', strip[position - 1] - '0', strip[bottom - 1] - '0'};
}

} // namespace zestoria::testing
