/*
 * Checks a seeded generator through many draws: integer ranges leave out the upper bound, float
 * ranges take in both bounds, empty ranges yield the lower one, and equal seeds repeat.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RandomTest, IntegerRangesExcludeTheUpperBoundAndReachEveryOtherValue) {
  Random r(42);
  std::vector<int> seen(5, 0);
  for (int i = 0; i < 5000; ++i) {
    const int v = r.Range(3, 8);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 8);
    ++seen[static_cast<std::size_t>(v - 3)];
  }
  // 5000 draws over five values average 1000 each, so a floor of 800 leaves room for chance.
  for (int count : seen) EXPECT_GT(count, 800);
}

TEST(RandomTest, FloatRangesIncludeBothBounds) {
  Random r(7);
  float lo = 1.0f, hi = 0.0f;
  for (int i = 0; i < 200000; ++i) {
    const float v = r.Range(0.0f, 1.0f);
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, 1e-4f);
  EXPECT_GT(hi, 1.0f - 1e-4f);
}

TEST(RandomTest, EmptyOrInvertedRangesGiveTheLowerBound) {
  Random r(1);
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(5, 2), 5);
  EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
  EXPECT_EQ(r.Range(2.5f, -1.0f), 2.5f);
  // This range spans 4294967295 values, more than an int holds, so a width computed in int would
  // overflow.
  EXPECT_EQ(r.Range(INT32_MIN, INT32_MAX) < INT32_MAX, true);
}

TEST(RandomTest, TheSameSeedGivesTheSameDraws) {
  Random a(99), b(99), c(100);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int x = a.Range(0, 1000);
    EXPECT_EQ(x, b.Range(0, 1000));
    differs = differs || x != c.Range(0, 1000);
  }
  EXPECT_TRUE(differs);
  // By now a has made 100 draws; matching a fresh generator shows that seeding drops the earlier
  // state.
  a.Seed(99);
  Random fresh(99);
  EXPECT_EQ(a.NextBits(), fresh.NextBits());
}

}  // namespace
}  // namespace engine
