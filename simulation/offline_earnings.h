#pragma once

#include <chrono>
#include <cstdint>

namespace gigsmith {

// What a return to the office after time away pays, by the time since the last save.
enum class OfflineTier {
  None,     // under 6 minutes, or a clock set back
  Minutes,  // up to 2 hours 59 minutes: by the minute
  Hours,    // 3 hours to a day: a fixed sum, and a running work is finished
  Days,     // a day or more: the welcome back
};

struct OfflineEarnings {
  OfflineTier tier = OfflineTier::None;
  double amount = 0.0;  // before the cat's doubling
};

namespace offline {

inline constexpr double kDaysPerLevel = 10000.0;
inline constexpr double kHoursPerLevel = 1200.0;
inline constexpr double kPerLevelPerFiveMinutes = 50.0;
inline constexpr int kHoursTierFrom = 3;    // hours of the span
inline constexpr int kMinutesTierFrom = 6;  // minutes within the hour

}  // namespace offline

// A span away as days, hours within the day and minutes within the hour (the tiers test
// these parts, not the totals), with its total in fractional minutes.
struct AwaySpan {
  std::int64_t days = 0;
  int hours = 0;
  int minutes = 0;
  double total_minutes = 0.0;
};
AwaySpan SplitAwaySpan(std::chrono::duration<double> away);

// The tier and the amount for a span at a level; a negative span or a level below 1 pays
// nothing. The minutes' tier is paid on the fractional minutes, unrounded.
OfflineEarnings EvaluateOfflineEarnings(std::chrono::duration<double> away, int level);

// Whether a tier finishes the work that was running.
inline bool CompletesRunningWork(OfflineTier tier) { return tier == OfflineTier::Hours; }

}  // namespace gigsmith
