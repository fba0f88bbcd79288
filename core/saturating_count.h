#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace gigsmith {

// A game amount (a double) as a whole count: cut towards zero and held within the 32-bit range,
// so a gain of billions counts as the largest count instead of an undefined conversion.
inline int SaturatingCount(double amount) {
  if (std::isnan(amount)) return 0;
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  if (amount >= kMax) return std::numeric_limits<std::int32_t>::max();
  if (amount <= kMin) return std::numeric_limits<std::int32_t>::min();
  return static_cast<int>(std::trunc(amount));
}

// A lifetime counter as a whole leaderboard score, held within the 64-bit range.
inline std::int64_t SaturatingScore(double counter) {
  if (std::isnan(counter)) return 0;
  // 2^63 is exactly representable; every double below it converts without overflow.
  constexpr double kLimit = 9223372036854775808.0;
  if (counter >= kLimit) return std::numeric_limits<std::int64_t>::max();
  if (counter <= -kLimit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(std::trunc(counter));
}

}  // namespace gigsmith
