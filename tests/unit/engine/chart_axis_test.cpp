// The round ticks of a chart's value axis.
#include "engine/ui/chart_axis.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Checks NiceTicks by its results: evenly spaced round values that enclose the range without
// exceeding the allowed number of steps.
TEST(ChartAxisTest, TicksAreRoundAndCoverTheRange) {
  struct Case {
    double low, high;
    int max_ticks;
    std::vector<double> ticks;
  };
  // For 0 to 1091, steps of 200 would take six to cover the range, one over the limit, so steps of
  // 500 are expected.
  const Case cases[] = {
      {0.0, 398820.0, 5, {0, 100000, 200000, 300000, 400000}},
      {0.0, 3480.0, 5, {0, 1000, 2000, 3000, 4000}},
      {0.0, 1091.0, 5, {0, 500, 1000, 1500}},
      {0.0, 7.0, 5, {0, 2, 4, 6, 8}},
      {0.0, 0.35, 4, {0, 0.1, 0.2, 0.3, 0.4}},
      {-250.0, 1200.0, 5, {-500, 0, 500, 1000, 1500}},
      {120.0, 120.0, 5, {50, 100, 150, 200}},     // a flat line gets room around it
      {0.0, 0.0, 5, {0, 0.2, 0.4, 0.6, 0.8, 1}},  // nothing at all
      {5.0, 1.0, 4, {1, 2, 3, 4, 5}},             // ends given the wrong way round
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.low) + " to " + std::to_string(c.high));
    const AxisTicks t = NiceTicks(c.low, c.high, c.max_ticks);
    // Stops here on a wrong count, since the loop indexes both lists.
    ASSERT_EQ(t.values.size(), c.ticks.size());
    for (std::size_t i = 0; i < c.ticks.size(); ++i) EXPECT_NEAR(t.values[i], c.ticks[i], 1e-9) << i;
    EXPECT_LE(t.min, std::min(c.low, c.high));
    EXPECT_GE(t.max, std::max(c.low, c.high));
    // The limit counts the gaps: 0 to 1 by 0.2 has six values but five steps.
    EXPECT_LE(static_cast<int>(t.values.size()) - 1, c.max_ticks);
  }
}

TEST(ChartAxisTest, FiguresThatAreNotNumbersGiveAnAxisAroundZero) {
  // The product overflows to infinity, so neither end is finite.
  const AxisTicks t = NiceTicks(std::nan(""), 1e308 * 10, 5);
  ASSERT_FALSE(t.values.empty());
  EXPECT_EQ(t.values.front(), 0.0);
}

}  // namespace
}  // namespace engine
