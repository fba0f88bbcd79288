#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gigsmith {

// Where the player stands with one achievement of the game-service account.
struct AchievementStanding {
  std::string id;
  int steps = 0;        // steps done, 0 to total_steps
  int total_steps = 1;  // 1 for an achievement won at once, more for one won in steps
  bool unlocked = false;
  bool hidden = false;  // the account keeps it out of sight until it is won

  bool incremental() const { return total_steps > 1; }
  bool listed() const { return !hidden || unlocked; }
  friend bool operator==(const AchievementStanding&, const AchievementStanding&) = default;
};

// The player's best score on one leaderboard of the account.
struct LeaderboardStanding {
  std::string id;
  bool has_score = false;
  std::int64_t best = 0;
  friend bool operator==(const LeaderboardStanding&, const LeaderboardStanding&) = default;
};

// What draws a game service's own screens. A service without screens of its own (the local
// one) asks the presenter the open scene installed (Services::InstallPresenter) to show them.
// The lists follow the account's order and hold every achievement and leaderboard it defines.
class GameServicePresenter {
 public:
  virtual ~GameServicePresenter() = default;
  virtual void ShowAchievements(const std::vector<AchievementStanding>& achievements) = 0;
  virtual void ShowLeaderboards(const std::vector<LeaderboardStanding>& leaderboards) = 0;
  // An achievement was just won (the service's own note of it, as a platform shows one).
  virtual void AchievementUnlocked(const AchievementStanding& /*achievement*/) {}
};

}  // namespace gigsmith
