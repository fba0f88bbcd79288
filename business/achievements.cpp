// Achievements and leaderboards of the game service, and the lifetime counters behind them.
#include "business/achievements.h"

#include <string>

#include "business/game_service_ids.h"
#include "core/game_manager.h"
#include "core/saturate.h"
#include "engine/core/prefs.h"

namespace gigsmith {
namespace {

// Marks an achievement the service has taken as complete, so it is not reported again.
std::string CompletedPref(const char* achievement) { return std::string("A_") + achievement; }
// SetPlayerGlobalStats asks this before reporting an achievement; the four Unlock methods below do
// not, so they report at each call.
bool IsCompleted(const char* achievement) { return engine::Prefs::GetInt(CompletedPref(achievement)) != 0; }

}  // namespace

void GameManager::UnlockFirstRunAchievement() {
  game_service_->ReportProgress(GameServiceIds::achievement_first_steps, 100.0, WhileAlive([](GameManager& self, bool) {
                                  self.LogUnlockAchievementEvent("First run achievement");
                                }));
}

void GameManager::UnlockBusinessmanAchievement() {
  game_service_->ReportProgress(GameServiceIds::achievement_big_boss, 100.0, WhileAlive([](GameManager& self, bool) {
                                  self.LogUnlockAchievementEvent("Businessman achievement");
                                }));
}

void GameManager::UnlockTraderAchievement() {
  game_service_->ReportProgress(GameServiceIds::achievement_trader, 100.0, WhileAlive([](GameManager& self, bool) {
                                  self.LogUnlockAchievementEvent("Trader achievement");
                                }));
}

void GameManager::UnlockGrowthAchievement() {
  game_service_->ReportProgress(GameServiceIds::achievement_growth, 100.0, WhileAlive([](GameManager& self, bool) {
                                  self.LogUnlockAchievementEvent("Business growth achievement");
                                }));
}

void GameManager::SetPlayerGlobalStats(std::string state, double value) {
  double* counter = nullptr;
  VisitFieldByName(game_data.stats, state, [&](double& field) { counter = &field; });
  if (counter == nullptr) return;

  // The level counter starts from the first level gained, which is level 2.
  const double added = (state == "level_up" && *counter == 0.0) ? 2.0 : value;
  *counter = SaturatingSum(*counter, added);

  const StatReport* report = FindStatReport(state);
  if (report == nullptr) return;
  const char* description = report->description;

  if (report->leaderboard != nullptr) {
    // Only the productivity board has an analytics description of its own.
    const bool logs = report->kind == StatReport::Kind::kNone;
    game_service_->ReportScore(report->leaderboard, SaturateToInt64(*counter),
                               WhileAlive([logs, description](GameManager& self, bool) {
                                 if (logs) self.LogUnlockAchievementEvent(description);
                               }));
  }

  const char* achievement = report->achievement;
  if (achievement == nullptr || IsCompleted(achievement)) return;
  switch (report->kind) {
    case StatReport::Kind::kNone:
      return;
    case StatReport::Kind::kIncrement: {
      const int steps = SaturateToInt(added);
      if (steps <= 0) return;
      game_service_->IncrementAchievement(achievement, steps, WhileAlive([description](GameManager& self, bool) {
                                            self.LogUnlockAchievementEvent(description);
                                          }));
      // Steps sent while the service was away are lost there, so the lifetime counter decides:
      // once it has reached the size the achievement is reported complete, until the service
      // takes that.
      if (*counter >= report->total)
        game_service_->ReportProgress(achievement, 100.0, WhileAlive([achievement](GameManager&, bool taken) {
                                        if (taken) engine::Prefs::SetInt(CompletedPref(achievement), 1);
                                      }));
      return;
    }
    case StatReport::Kind::kUnlockOver:
      if (!(*counter > report->unlock_over)) return;
      [[fallthrough]];
    case StatReport::Kind::kUnlock:
      game_service_->ReportProgress(achievement, 100.0,
                                    WhileAlive([achievement, description](GameManager& self, bool taken) {
                                      if (taken) engine::Prefs::SetInt(CompletedPref(achievement), 1);
                                      self.LogUnlockAchievementEvent(description);
                                    }));
      return;
  }
}

}  // namespace gigsmith
