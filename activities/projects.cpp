// The player's own product: its development as a timed work, its release and its close.
#include "activities/work_rules.h"
#include "core/game_manager.h"

namespace gigsmith {
namespace {

constexpr double kReleaseExp = 250.0;
constexpr double kCloseExp = 250.0;

}  // namespace

void GameManager::StartProject(ProjectInfo project_info) {
  game_data.project = std::move(project_info);
  WorkState& work = game_data.work_info;
  SitDownToWork(game_data.player_info, game_data.room_state);
  work.work_started = true;
  work.is_project = true;
  work.current_points = 0;
  work.max_points = game_data.project.project_points;

  LogProjectStarted(game_data.project.project_name);
  SaveGame();
  OnProjectStarted.Raise();
}

void GameManager::ProcessProject() {
  WorkState& work = game_data.work_info;

  if (work.current_points >= work.max_points) {
    // Complete: the product goes on the market on the tick after its points were reached.
    game_data.project.is_released = true;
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
  work.current_points += team + GetGeneralPlayerState() + 1;
  OnProjectProcess.Raise();
}

void GameManager::CloseProject() {
  AddExp(kCloseExp, false);
  game_data.project.is_released = false;
  SaveGame();
}

}  // namespace gigsmith
