/*
 * Checks the two ways amounts leave the double type: as grouped text through FormatN0, and as
 * integers through SaturateToInt and SaturateToInt64. Text is rounded to the nearest whole amount,
 * while the integer conversions drop the fraction and clamp at the ends of their range.
 */
#include "simulation/amount_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/saturate.h"
#include "engine/core/platform.h"

namespace gigsmith {
namespace {

TEST(AmountFormatTest, GroupsThousandsAndRoundsToWholeAmounts) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0.0, "0"}, {999.0, "999"}, {1000.0, "1,000"}, {-1500.0, "-1,500"},     {1234567.0, "1,234,567"},
      {0.5, "1"}, {-0.4, "0"},    {2499.5, "2,500"}, {-100000.0, "-100,000"}, {1e15, "1,000,000,000,000,000"},
  };
  // The separator is passed in, so these rows don't depend on the device language. Halves round
  // away from zero (2499.5 gives 2,500), and -0.4 gives 0 without a minus sign.
  for (const Case& c : cases) EXPECT_EQ(FormatN0(c.value, ","), c.text) << c.value;
}

TEST(AmountFormatTest, FollowsTheDeviceLanguage) {
  engine::Platform::OverrideSystemLanguage("ru");
  EXPECT_EQ(FormatN0(-12500.0), "-12\u00A0500");
  engine::Platform::OverrideSystemLanguage("en");
  // Russian groups with a no-break space, English with a comma.
  EXPECT_EQ(FormatN0(-12500.0), "-12,500");
}

TEST(SaturatingCountTest, CutsTowardsZeroAndHoldsTheRange) {
  constexpr int kMax = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(SaturateToInt(0.9), 0);
  EXPECT_EQ(SaturateToInt(-0.9), 0);
  EXPECT_EQ(SaturateToInt(1600.7), 1600);
  EXPECT_EQ(SaturateToInt(5e9), kMax);
  EXPECT_EQ(SaturateToInt(-5e9), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(SaturateToInt(std::numeric_limits<double>::infinity()), kMax);
  EXPECT_EQ(SaturateToInt(std::numeric_limits<double>::quiet_NaN()), 0);

  EXPECT_EQ(SaturateToInt64(123456789012.9), 123456789012);
  EXPECT_EQ(SaturateToInt64(1e300), std::numeric_limits<std::int64_t>::max());
}

}  // namespace
}  // namespace gigsmith
