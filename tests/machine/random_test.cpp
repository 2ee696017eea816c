/*
 * Checks how random bits become a fraction from 0 up to but not including 1, and how draw turns
 * such a fraction into a whole number from 1 to n. Fixed feeds draw the two extreme fractions,
 * while TimeOfDayRandom runs from constant seeds, so the spread and seed tests give the same
 * result on each run.
 */
#include "machine/random_source.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using zestoria::TimeOfDayRandom;

// Yields one fixed number, to look at a draw at the generator's edges.
class Fixed final : public zestoria::RandomSource {
  public:
    explicit Fixed(double v) : v_(v) {}
    double next() override { return v_; }

  private:
    double v_;
};

TEST(RandomSource, ExtremeBitsStayBelowOne) {
    const double top = TimeOfDayRandom::unit_from_bits((std::uint64_t{1} << 53) - 1);
    EXPECT_LT(top, 1.0);
    EXPECT_EQ(TimeOfDayRandom::unit_from_bits(0), 0.0);
    // Bits above the 53 used must not push the value to 1.
    EXPECT_LT(TimeOfDayRandom::unit_from_bits(~std::uint64_t{0}), 1.0);
}

TEST(RandomSource, DrawAtTheExtremeValueNeverExceedsN) {
    Fixed top(TimeOfDayRandom::unit_from_bits((std::uint64_t{1} << 53) - 1));
    Fixed bottom(0.0);
    for (int n = 1; n <= 100000; ++n) {
        ASSERT_EQ(zestoria::draw(top, n), n) << "n = " << n;
        ASSERT_EQ(zestoria::draw(bottom, n), 1) << "n = " << n;
    }
}

TEST(RandomSource, DrawsCoverOneToNEvenly) {
    TimeOfDayRandom random(43210.5f);
    int counts[17] = {};
    const int draws = 160000;
    for (int i = 0; i < draws; ++i) {
        const int k = zestoria::draw(random, 16);
        ASSERT_GE(k, 1);
        ASSERT_LE(k, 16);
        ++counts[k];
    }
    for (int k = 1; k <= 16; ++k) {
        // Each number is expected 160000 / 16 = 10000 times with a standard deviation of about 97,
        // so 600 allows roughly six deviations.
        EXPECT_NEAR(counts[k], draws / 16, 600) << "position " << k;
    }
}

TEST(RandomSource, SameSeedSameDrawsOtherSeedOtherDraws) {
    TimeOfDayRandom a(100.25f), b(100.25f), c(100.5f);
    bool differs = false;
    for (int i = 0; i < 20; ++i) {
        const double va = a.next();
        EXPECT_EQ(va, b.next());
        // Once differs is true the short circuit stops drawing from c, which no longer affects the
        // result.
        differs = differs || va != c.next();
    }
    EXPECT_TRUE(differs);
}

TEST(RandomSource, TimeOfDayIsWithinADay) {
    const float t = zestoria::seconds_since_midnight();
    EXPECT_GE(t, 0.0f);
    // Floats near 86400 are 1/128 apart, so a fractional time just before midnight can round up to
    // 86400 itself.
    EXPECT_LT(t, 86401.0f);
}

} // namespace
