// Finishing a work early: all its points for rockets, or a quarter of them for a rewarded
// video watched to the end, once per game day.
#include <algorithm>

#include "activities/rounding.h"
#include "core/action_transaction.h"
#include "core/game_manager.h"

namespace gigsmith {
namespace {

constexpr const char* kSkipContractAction = "skip_contract";
constexpr const char* kSkipEducationAction = "skip_education";
constexpr const char* kSkipResearchAction = "skip_research";
constexpr const char* kSkipProjectAction = "skip_project";

}  // namespace

void GameManager::ReflectSkipOps(engine::TypeBuilder<GameManager>& type) {
  type.Op("SkipContract", &GameManager::SkipContract)
      .Op("SkipEducation", &GameManager::SkipEducation)
      .Op("SkipResearch", &GameManager::SkipResearch)
      .Op("SkipProject", &GameManager::SkipProject)
      .Op("CompleteSkipContract", &GameManager::CompleteSkipContract)
      .Op("CompleteSkipEducation", &GameManager::CompleteSkipEducation)
      .Op("CompleteSkipResearch", &GameManager::CompleteSkipResearch)
      .Op("CompleteSkipProject", &GameManager::CompleteSkipProject)
      .Op("OnAdsReady", &GameManager::OnAdsReady);
}

Refusal GameManager::SkipContract(bool for_ads) {
  return SkipWork(for_ads, kSkipContractAction, kSkipContractRockets, &GameManager::CompleteSkipContract);
}
Refusal GameManager::SkipEducation(bool for_ads) {
  return SkipWork(for_ads, kSkipEducationAction, kSkipEducationRockets, &GameManager::CompleteSkipEducation);
}
Refusal GameManager::SkipResearch(bool for_ads) {
  return SkipWork(for_ads, kSkipResearchAction, kSkipResearchRockets, &GameManager::CompleteSkipResearch);
}
Refusal GameManager::SkipProject(bool for_ads) {
  return SkipWork(for_ads, kSkipProjectAction, kSkipProjectRockets, &GameManager::CompleteSkipProject);
}

Refusal GameManager::CanSkipWork(bool for_ads, double rockets) const {
  // A skip panel left open past the end of its work must not charge for nothing.
  if (!game_data.work_info.work_started) return Refusal::NoWorkRunning;
  if (for_ads) {
    const bool watched_today = game_data.game_state.latest_ads_day == game_data.player_info.day_number;
    return ads_is_ready && !watched_today ? Refusal::None : Refusal::Unavailable;
  }
  // A balance equal to the price is enough.
  if (rockets > game_data.player_info.diamonds) return Refusal::NotEnoughRockets;
  return Refusal::None;
}

Refusal GameManager::SkipWork(bool for_ads, const char* action, double rockets, void (GameManager::*complete)(bool)) {
  if (const Refusal refusal = CanSkipWork(for_ads, rockets); refusal != Refusal::None) return refusal;
  if (for_ads) {
    ads_action = action;
    RewardedVideo& video = rewarded_video_ != nullptr ? *rewarded_video_ : Services::Video();
    video.Show(kRewardedPlacement);
    LogAdsBoost();
    return Refusal::None;
  }
  ActionTransaction transaction(*this);
  AddDiamonds(-rockets, false);
  (this->*complete)(true);
  LogRocketBoost();
  return Refusal::None;
}

void GameManager::CompleteSkipContract(bool is_full_skip) {
  CompleteSkipWork(is_full_skip, &GameManager::OnContractProcessed);
}
void GameManager::CompleteSkipEducation(bool is_full_skip) {
  CompleteSkipWork(is_full_skip, &GameManager::OnEducationProcess);
}
void GameManager::CompleteSkipResearch(bool is_full_skip) {
  CompleteSkipWork(is_full_skip, &GameManager::OnResearchProcess);
}
void GameManager::CompleteSkipProject(bool is_full_skip) {
  CompleteSkipWork(is_full_skip, &GameManager::OnProjectProcess);
}

void GameManager::CompleteSkipWork(bool is_full_skip, Event GameManager::*progress) {
  WorkState& work = game_data.work_info;
  // A video that ends after its work did hurries nothing.
  if (!work.work_started) return;
  if (is_full_skip) {
    work.current_points = work.max_points;
  } else {
    // A quarter in single precision, to the nearest, halves to even (7.5 gives 8, 2.5 gives 2).
    const double quarter = RoundHalfToEven(static_cast<double>(static_cast<float>(work.max_points) * 0.25f));
    work.current_points = std::min(work.current_points + static_cast<int>(quarter), work.max_points);
  }
  UpdateQuestCounter("work_speedup", 1, false, false);
  SaveGame();
  (this->*progress).Raise();
}

void GameManager::OnAdsDidFinish(const std::string& placementId, ShowResult showResult) {
  if (showResult != ShowResult::Finished || placementId != kRewardedPlacement) return;
  game_data.game_state.latest_ads_day = game_data.player_info.day_number;
  // The action stays as it is after use: the next request sets it anew.
  if (ads_action == kSkipContractAction) {
    CompleteSkipContract(false);
  } else if (ads_action == kSkipEducationAction) {
    CompleteSkipEducation(false);
  } else if (ads_action == kSkipResearchAction) {
    CompleteSkipResearch(false);
  } else if (ads_action == kSkipProjectAction) {
    CompleteSkipProject(false);
  }
}

}  // namespace gigsmith
