#pragma once

#include "machine/random_source.h"

namespace zestoria {

// Draws that never win and never offer anything, so every spin is a plain one: stops at
// 3, 2, 4 (O X BAR), then hold and nudge draws of 1. Start a new game before the last
// play, where the hold draw is left out.
class LosingDraws final : public RandomSource {
  public:
    double next() override {
        static constexpr double script[] = {2.5 / 16, 1.5 / 16, 3.5 / 16, 0.05, 0.05};
        const double v = script[i_];
        i_ = (i_ + 1) % 5;
        return v;
    }

  private:
    int i_ = 0;
};

} // namespace zestoria
