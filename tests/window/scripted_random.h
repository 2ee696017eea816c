#pragma once

#include "machine/random_source.h"

#include <deque>

// Draws given in advance as whole numbers of 1 to n; once they run out every draw is 1.
class ScriptedRandom final : public zestoria::RandomSource {
  public:
    void push(int k, int n) { values.push_back((k - 0.5) / n); }
    // The three stop positions of a spin, reels 1 to 3.
    void push_stops(int a, int b, int c) {
        push(a, 16);
        push(b, 16);
        push(c, 16);
    }

    double next() override {
        ++draws;
        if (values.empty())
            return 0.0;
        const double v = values.front();
        values.pop_front();
        return v;
    }

    std::deque<double> values;
    int draws = 0;
};

// Lends a test's scripted draws to the window, which owns its generator.
class BorrowedRandom final : public zestoria::RandomSource {
  public:
    explicit BorrowedRandom(zestoria::RandomSource& source) : source_(&source) {}
    double next() override { return source_->next(); }

  private:
    zestoria::RandomSource* source_;
};
