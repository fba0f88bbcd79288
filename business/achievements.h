#pragma once

#include <string_view>

namespace gigsmith {

// How a lifetime counter of player_stats is reported to the game service after it grew.
// Counters without an entry are kept and reported nowhere.
struct StatReport {
  enum class Kind {
    kNone,        // only a leaderboard score, if any
    kIncrement,   // increment an incremental achievement by the amount added
    kUnlock,      // unlock an achievement at the first count
    kUnlockOver,  // unlock an achievement once the counter exceeds `unlock_over`
  };

  std::string_view key;
  const char* leaderboard = nullptr;  // its score becomes the counter
  Kind kind = Kind::kNone;
  const char* achievement = nullptr;
  int total = 0;  // the steps of an incremental achievement, as the game-service account sets them
  double unlock_over = 0.0;
  // Logged to analytics when the service answers the achievement report (or, for a report
  // with no achievement, the leaderboard report).
  const char* description = nullptr;
};

// The report of a counter key, or nullptr for a counter that is only kept.
const StatReport* FindStatReport(std::string_view key);

// The steps of an achievement as the game-service account defines it: the size of an
// incremental one, 1 for one that is unlocked at once.
int AchievementSteps(std::string_view achievement);

}  // namespace gigsmith
