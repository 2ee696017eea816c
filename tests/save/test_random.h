#pragma once

#include "machine/random_source.h"

#include <deque>
#include <random>

namespace zestoria::testing {

// Draws given in advance first, then a seeded generator; copyable, so a second game can
// be handed exactly the draws the first one has still to make.
class ScriptedRandom final : public RandomSource {
  public:
    explicit ScriptedRandom(unsigned seed = 1) : engine_(seed) {}

    // Queues a draw that makes `draw(source, n)` return k.
    ScriptedRandom& then(int k, int n) {
        script_.push_back((k - 0.5) / n);
        return *this;
    }
    // From the generator on, this share of draws comes out as the lowest number (a
    // jackpot star for a stop), so long games reach big banks.
    void set_low_share(double share) { low_share_ = share; }

    double next() override {
        if (!script_.empty()) {
            const double v = script_.front();
            script_.pop_front();
            return v;
        }
        const double v = TimeOfDayRandom::unit_from_bits(engine_() >> 11);
        if (low_share_ > 0 && TimeOfDayRandom::unit_from_bits(engine_() >> 11) < low_share_)
            return v / 1024; // below 1/16 and 1/10: the lowest result of any draw
        return v;
    }

  private:
    std::deque<double> script_;
    std::mt19937_64 engine_;
    double low_share_ = 0;
};

} // namespace zestoria::testing
