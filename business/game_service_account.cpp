#include "business/game_service_account.h"

#include <string_view>

#include "business/achievements.h"
#include "business/game_service_ids.h"

namespace gigsmith {

LocalGameServiceAccount GameServiceAccount() {
  LocalGameServiceAccount account;
  for (const char* id : GameServiceIds::kAchievements) {
    // No moment of the game unlocks the growth achievement yet: it is kept out of the list
    // rather than shown as a goal the player cannot reach.
    const bool hidden = std::string_view(id) == GameServiceIds::achievement_growth;
    account.achievements.push_back({id, AchievementSteps(id), hidden});
  }
  for (const char* id : GameServiceIds::kLeaderboards) account.leaderboards.emplace_back(id);
  return account;
}

}  // namespace gigsmith
