#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace gigsmith {

// Whole numbers from the game's doubles without undefined conversions: the value cut towards
// zero, held within the target type's range; NaN gives 0. Counting a gain of billions into a
// quest or a leaderboard goes through these.
constexpr std::int32_t SaturateToInt(double value) {
  if (value != value) return 0;
  if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

constexpr std::int64_t SaturateToInt64(double value) {
  if (value != value) return 0;
  // 2^63 is exactly representable; anything at or above it does not fit.
  if (value >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
  if (value <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);
}

// The largest amount the rules hold. Money, rockets, experience and the counters stop here
// instead of running over to infinity, which no file can carry: a huge balance plus a large
// gain stays the largest balance, and the next save keeps it.
inline constexpr double kLargestAmount = std::numeric_limits<double>::max();

// An amount held within the finite range: infinity becomes the largest amount of its sign and
// NaN, which is no amount at all, becomes 0.
constexpr double HoldAmount(double value) {
  if (value != value) return 0.0;
  if (value > kLargestAmount) return kLargestAmount;
  if (value < -kLargestAmount) return -kLargestAmount;
  return value;
}

// a + b held within the finite range.
constexpr double SaturatingSum(double a, double b) { return HoldAmount(HoldAmount(a) + HoldAmount(b)); }

// a + b held within the 32-bit range.
constexpr std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
  const std::int64_t sum = std::int64_t{a} + b;
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

}  // namespace gigsmith
