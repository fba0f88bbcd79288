// The player's own product: its development as a timed work, its release and its close.
#include "activities/product_design.h"
#include "activities/research.h"
#include "activities/work_rules.h"
#include "core/action_transaction.h"
#include "core/game_manager.h"

namespace gigsmith {
namespace {

constexpr double kReleaseExp = 250.0;
constexpr double kCloseExp = 250.0;

// Type 0 is checked against the games flag, any other type against the apps flag.
bool Suits(bool for_games, bool for_apps, int product_type) { return product_type == 0 ? for_games : for_apps; }

}  // namespace

Refusal GameManager::CanStartProject(const ProjectInfo& project_info) const {
  if (game_data.work_info.work_started) return Refusal::WorkRunning;
  // There is one product record and StartProject overwrites it, so a product on the market must be
  // closed first.
  if (game_data.project.is_released) return Refusal::AlreadyOwned;

  const int type = project_info.project_type;
  // Pairs of research category and chosen item, in the category numbers that FindResearchItem
  // expects.
  const int parts[4][2] = {{0, project_info.project_platform},
                           {1, project_info.project_genre},
                           {2, project_info.project_tech},
                           {3, project_info.project_other}};
  // Suitability is only collected in the loop, so a part that is missing or not yet researched is
  // reported first: an unsuitable genre with an unresearched add-on gives UnknownItem, not
  // Unavailable.
  bool all_suit = true;
  for (const auto& [category, item] : parts) {
    const ResearchDetail* detail = FindResearchItem(game_database, category, item);
    if (detail == nullptr || !IsResearched(game_data.research, category, item)) return Refusal::UnknownItem;
    all_suit = all_suit && Suits(detail->for_games, detail->for_apps, type);
  }
  const int theme = project_info.project_theme;
  if (theme < 0 || theme >= static_cast<int>(game_database.Themes.size())) return Refusal::UnknownItem;
  const ThemeDetail& theme_detail = game_database.Themes[static_cast<std::size_t>(theme)];
  if (!all_suit || !Suits(theme_detail.for_games, theme_detail.for_apps, type)) return Refusal::Unavailable;
  return Refusal::None;
}

Refusal GameManager::StartProject(ProjectInfo project_info) {
  if (const Refusal refusal = CanStartProject(project_info); refusal != Refusal::None) return refusal;
  ActionTransaction action(*this);
  project_info.project_name = ProductNameOrDefault(project_info.project_name);
  // The argument is moved from here, so the lines below read the stored product.
  game_data.project = std::move(project_info);
  WorkState& work = game_data.work_info;
  SitDownToWork(game_data.player_info, game_data.room_state);
  work.work_started = true;
  work.is_project = true;
  work.current_points = 0;
  // The development's size comes with the product record; at 0 points the first tick releases the
  // product.
  work.max_points = game_data.project.project_points;

  LogProjectStarted(game_data.project.project_name);
  SaveGame();
  OnProjectStarted.Raise();
  return Refusal::None;
}

void GameManager::ProcessProject() {
  WorkState& work = game_data.work_info;

  if (work.current_points >= work.max_points) {
    // Complete: the product goes on the market on the tick after its points were reached.
    game_data.project.is_released = true;
    // The market counts its days of sale from this day, and UpdateFans reads it too once the
    // product is closed.
    game_data.game_state.latest_project_release_day = game_data.player_info.day_number;
    StandUpFromWork(game_data.player_info, work);
    work.is_project = false;
    work.latest_exp = kReleaseExp;
    AddExp(kReleaseExp, false);
    work.deadline_complete = true;
    work.latest_money = 0.0;
    LogProjectEnded(game_data.project.project_name);
    work.currentContract = ContractInfo{};
    work.generatedContract.clear();
    UpdateQuestCounter("project_complete", 1, false, false);
    SaveGame();
    OnProjectEnded.Raise();
    UnlockBusinessmanAchievement();
    return;
  }

  // No room object speeds up development.
  const int team = 1 + EmployeesAtWork(game_data.team);
  // Two employees at work and a player state of 2 add 3 + 2 + 1 = 6 points. The sum may pass the
  // maximum, since completion tests for at least that many.
  work.current_points += team + GetGeneralPlayerState() + 1;
  OnProjectProcess.Raise();
}

Refusal GameManager::CanCloseProject() const {
  return game_data.project.is_released ? Refusal::None : Refusal::NotOwned;
}

// Reached from the player's side and from UpdateProjectRevenue when the sale days run out.
Refusal GameManager::CloseProject() {
  // Only a product on the market can leave it: closing twice would pay the experience twice.
  if (const Refusal refusal = CanCloseProject(); refusal != Refusal::None) return refusal;
  ActionTransaction action(*this);
  AddExp(kCloseExp, false);
  // Only the flag changes: the name, score and totals stay in the record until StartProject
  // replaces it.
  game_data.project.is_released = false;
  SaveGame();
  return Refusal::None;
}

}  // namespace gigsmith
