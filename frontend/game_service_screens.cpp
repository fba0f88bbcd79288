/*
 * Draws the achievements window, the leaderboards window and the unlock toast from standings
 * passed in by the game service. While enabled, GameServiceScreens is installed as the presenter
 * in Services. Its two Show methods match the rows authored in the scene to standings by
 * identifier, let each row draw itself, then close the other window and open their own. The
 * screens keep no standings, so the buttons between the windows ask GameManager instead of opening
 * a window directly.
 */
#include "frontend/game_service_screens.h"

#include <algorithm>

#include "core/game_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/visibility.h"
#include "frontend/achievement_toast.h"
#include "services/services.h"
#include "simulation/amount_format.h"
#include "widgets/widget_util.h"

namespace gigsmith {
namespace {

using widgets::SetLabel;

void ShowParts(const std::vector<engine::GameObject*>& parts, bool shown) {
  for (engine::GameObject* part : parts) engine::SetShown(part, shown);
}

// Opening a window (a ClosablePanel) makes it the one Escape closes first.
void OpenWindow(engine::GameObject* window) {
  // A window that is already open only gets fresh rows and is not activated again.
  if (window != nullptr && !window->activeSelf()) window->SetActive(true);
}

}  // namespace

// ---- AchievementRow ----

void AchievementRow::Reflect(engine::TypeBuilder<AchievementRow>& type) {
  type.Field("achievement", &AchievementRow::achievement)
      .Field("Back", &AchievementRow::Back)
      .Field("unlockedColor", &AchievementRow::unlockedColor)
      .Field("lockedColor", &AchievementRow::lockedColor)
      .Field("Icon", &AchievementRow::Icon)
      .Field("Progress", &AchievementRow::Progress)
      .Field("ProgressFill", &AchievementRow::ProgressFill)
      .Field("ProgressValue", &AchievementRow::ProgressValue)
      .Field("Status", &AchievementRow::Status)
      .Field("unlockedParts", &AchievementRow::unlockedParts)
      .Field("lockedParts", &AchievementRow::lockedParts);
}

// Sets each look for both states, so the same row can be drawn again when its standing has
// changed.
void AchievementRow::Show(const AchievementStanding& standing) {
  const bool unlocked = standing.unlocked;
  if (Back != nullptr) Back->color = unlocked ? unlockedColor : lockedColor;
  if (Icon != nullptr) Icon->SetAlpha(unlocked ? 1.0f : kLockedIconAlpha);
  ShowParts(lockedParts, !unlocked);
  ShowParts(unlockedParts, unlocked);

  const bool in_steps = standing.incremental();
  engine::SetShown(Progress, in_steps);
  engine::SetShown(Status, !in_steps);
  if (!in_steps) return;
  // A total of at least 1 avoids a division by zero and keeps the clamp's limits in order. 12 of
  // 50 steps fills 0.24 of the bar; 60 of 50 is shown as 50 of 50.
  const int total = std::max(1, standing.total_steps);
  const int steps = std::clamp(standing.steps, 0, total);
  if (ProgressFill != nullptr) ProgressFill->SetFillAmount(static_cast<float>(steps) / static_cast<float>(total));
  SetLabel(ProgressValue, FormatN0(steps) + " / " + FormatN0(total));
}

// ---- LeaderboardRow ----

void LeaderboardRow::Reflect(engine::TypeBuilder<LeaderboardRow>& type) {
  type.Field("leaderboard", &LeaderboardRow::leaderboard)
      .Field("is_money", &LeaderboardRow::is_money)
      .Field("Value", &LeaderboardRow::Value)
      .Field("NoScore", &LeaderboardRow::NoScore);
}

// The score passes through a double, which is exact for whole numbers up to 2^53.
std::string LeaderboardRow::ScoreText(std::int64_t score, bool is_money) {
  const std::string amount = FormatN0(static_cast<double>(score));
  return is_money ? "$" + amount : amount;
}

// A missing standing and one without a score look the same: the note is shown and the value
// hidden. The value's old text is left in place, as it cannot be seen.
void LeaderboardRow::Show(const LeaderboardStanding* standing) {
  const bool has_score = standing != nullptr && standing->has_score;
  engine::SetShown(NoScore, !has_score);
  if (Value != nullptr) engine::SetShown(Value->gameObject(), has_score);
  if (has_score) SetLabel(Value, ScoreText(standing->best, is_money));
}

// ---- GameServiceScreens ----

void GameServiceScreens::Reflect(engine::TypeBuilder<GameServiceScreens>& type) {
  type.Field("AchievementsWindow", &GameServiceScreens::AchievementsWindow)
      .Field("UnlockedCount", &GameServiceScreens::UnlockedCount)
      .Field("AchievementsList", &GameServiceScreens::AchievementsList)
      .Field("LeaderboardsWindow", &GameServiceScreens::LeaderboardsWindow)
      .Field("Toast", &GameServiceScreens::Toast)
      .Op("OpenAchievements", &GameServiceScreens::OpenAchievements)
      .Op("OpenHallOfFame", &GameServiceScreens::OpenHallOfFame);
}

void GameServiceScreens::AchievementUnlocked(const AchievementStanding& achievement) {
  if (Toast != nullptr) Toast->Show(achievement.id);
}

// Withdrawn on both disabling and destruction, so that Services is not left with a pointer to a
// component that is gone.
void GameServiceScreens::OnEnable() { Services::InstallPresenter(this); }
void GameServiceScreens::OnDisable() { Services::RemovePresenter(this); }
void GameServiceScreens::OnDestroy() { Services::RemovePresenter(this); }

std::string GameServiceScreens::CountText(int unlocked, int total) {
  return FormatN0(unlocked) + " / " + FormatN0(total);
}

void GameServiceScreens::ShowAchievements(const std::vector<AchievementStanding>& achievements) {
  // Returns before anything is touched, so without this window the leaderboards stay open.
  if (AchievementsWindow == nullptr) return;
  std::vector<AchievementRow*> rows;
  // Inactive rows are needed too: the window is usually still closed here, and a row hidden by an
  // earlier call must be found again once its achievement is listed.
  AchievementsWindow->GetComponentsInChildren(rows, /*include_inactive=*/true);
  int listed = 0;
  int unlocked = 0;
  for (AchievementRow* row : rows) {
    const auto it = std::find_if(achievements.begin(), achievements.end(),
                                 [row](const AchievementStanding& a) { return a.id == row->achievement; });
    // A row the service does not know stays out of the list rather than showing a guess, and
    // so does a hidden achievement until it is won.
    const bool shown = it != achievements.end() && it->listed();
    engine::SetShown(row->gameObject(), shown);
    if (!shown) continue;
    row->Show(*it);
    ++listed;
    if (it->unlocked) ++unlocked;
  }
  // Both numbers count listed rows only. With 20 rows, 5 won and 2 still hidden, it reads "5 /
  // 18"; winning a hidden one makes it "6 / 19", as the total grows too.
  SetLabel(UnlockedCount, CountText(unlocked, listed));
  if (LeaderboardsWindow != nullptr) LeaderboardsWindow->SetActive(false);
  OpenWindow(AchievementsWindow);
  // Sets the scroll position on each call, so the list does not reopen where it was left.
  if (AchievementsList != nullptr) AchievementsList->SetVerticalNormalizedPosition(0.0f);
}

void GameServiceScreens::ShowLeaderboards(const std::vector<LeaderboardStanding>& leaderboards) {
  if (LeaderboardsWindow == nullptr) return;
  std::vector<LeaderboardRow*> rows;
  LeaderboardsWindow->GetComponentsInChildren(rows, /*include_inactive=*/true);
  for (LeaderboardRow* row : rows) {
    const auto it = std::find_if(leaderboards.begin(), leaderboards.end(),
                                 [row](const LeaderboardStanding& b) { return b.id == row->leaderboard; });
    // Unlike an achievement, a board the service did not send keeps its row and shows the note.
    // The pointer leads into the caller's list and is good only during this call; Show does not
    // keep it.
    row->Show(it == leaderboards.end() ? nullptr : &*it);
  }
  if (AchievementsWindow != nullptr) AchievementsWindow->SetActive(false);
  OpenWindow(LeaderboardsWindow);
}

void GameServiceScreens::OpenAchievements() {
  // Without a GameManager the button does nothing, and the current window stays open.
  if (GameManager* manager = GameManager::Instance()) manager->ShowAchievements();
}

void GameServiceScreens::OpenHallOfFame() {
  if (GameManager* manager = GameManager::Instance()) manager->ShowLeaderboards();
}

}  // namespace gigsmith
