#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/type_registry.h"
#include "services/game_service_presenter.h"

namespace engine {
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace gigsmith {

class AchievementToast;

// One achievement of the achievements window. The scene authors its picture, name and
// description; the row shows whether it is won and, for one won in steps, how far it is.
class AchievementRow : public engine::Component {
 public:
  static constexpr const char* kTypeName = "AchievementRow";
  static void Reflect(engine::TypeBuilder<AchievementRow>& type);

  static constexpr float kLockedIconAlpha = 0.45f;

  std::string achievement;  // the game service's identifier
  engine::Image* Back = nullptr;
  engine::Color unlockedColor;
  engine::Color lockedColor;
  engine::Image* Icon = nullptr;
  // Shown for an achievement won in steps: the bar and its "12 / 50".
  engine::GameObject* Progress = nullptr;
  engine::Image* ProgressFill = nullptr;
  engine::Text* ProgressValue = nullptr;
  // Shown for one won at once, in place of the bar.
  engine::GameObject* Status = nullptr;
  // The looks of each state (badges, the chips of the status).
  std::vector<engine::GameObject*> unlockedParts;
  std::vector<engine::GameObject*> lockedParts;

  void Show(const AchievementStanding& standing);
};

// One leaderboard of the Hall of fame: the player's best score, or a note that there is none.
class LeaderboardRow : public engine::Component {
 public:
  static constexpr const char* kTypeName = "LeaderboardRow";
  static void Reflect(engine::TypeBuilder<LeaderboardRow>& type);

  std::string leaderboard;  // the game service's identifier
  bool is_money = false;    // the score is an amount of money
  engine::Text* Value = nullptr;
  engine::GameObject* NoScore = nullptr;

  // `standing` null: the service sent nothing for this board.
  void Show(const LeaderboardStanding* standing);
  static std::string ScoreText(std::int64_t score, bool is_money);
};

// The game service's screens as this build draws them: the achievements window and the Hall
// of fame, each with a button to the other. While it is shown it is the presenter the local
// game service asks (one a scene), so the menu's Achievements button and the office's Hall of
// fame button open these windows.
class GameServiceScreens : public engine::Component, public GameServicePresenter {
 public:
  static constexpr const char* kTypeName = "GameServiceScreens";
  static void Reflect(engine::TypeBuilder<GameServiceScreens>& type);

  engine::GameObject* AchievementsWindow = nullptr;
  engine::Text* UnlockedCount = nullptr;
  engine::ScrollRect* AchievementsList = nullptr;
  engine::GameObject* LeaderboardsWindow = nullptr;
  AchievementToast* Toast = nullptr;  // the note in a corner when one is won

  void ShowAchievements(const std::vector<AchievementStanding>& achievements) override;
  void ShowLeaderboards(const std::vector<LeaderboardStanding>& leaderboards) override;
  void AchievementUnlocked(const AchievementStanding& achievement) override;

  // The windows' buttons to each other: one closes, the other opens through the manager.
  void OpenAchievements();
  void OpenHallOfFame();

  static std::string CountText(int unlocked, int total);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace gigsmith
