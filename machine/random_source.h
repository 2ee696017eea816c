#pragma once

#include <cstdint>
#include <random>

namespace zestoria {

// Where every draw of the game comes from: numbers from 0 up to, never including, 1.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// A whole number from 1 to n, all equally likely: the whole part of n times a draw, plus 1.
int draw(RandomSource& source, int n);

// The game's generator, seeded once from the time of day.
class TimeOfDayRandom final : public RandomSource {
  public:
    explicit TimeOfDayRandom(float seconds_since_midnight);
    double next() override;

    // 53 random bits to [0, 1): the largest input gives the largest double below 1.
    static double unit_from_bits(std::uint64_t bits53);

  private:
    std::mt19937_64 engine_;
};

// Seconds since local midnight, with their fraction, as the platform clock gives them.
float seconds_since_midnight();

} // namespace zestoria
