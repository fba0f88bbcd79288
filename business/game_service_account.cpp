#include "business/game_service_account.h"

#include <string_view>

#include "business/achievements.h"
#include "business/game_service_ids.h"

namespace gigsmith {

LocalGameServiceAccount GameServiceAccount() {
  LocalGameServiceAccount account;
  for (const char* id : GameServiceIds::kAchievements) {
    // The growth achievement is the account's surprise: won with the first office bought, and
    // kept out of the list until then.
    const bool hidden = std::string_view(id) == GameServiceIds::achievement_growth;
    account.achievements.push_back({id, AchievementSteps(id), hidden});
  }
  for (const char* id : GameServiceIds::kLeaderboards) account.leaderboards.emplace_back(id);
  return account;
}

}  // namespace gigsmith
