#include "frontend/tutorial_manager.h"

#include <string>

#include "core/game_manager.h"
#include "engine/core/engine.h"
#include "frontend/tutorial_page.h"

namespace gigsmith {
namespace {

// Rewards on the way.
constexpr double kComputerReadyExp = 500.0;  // step 5, only at level 1
constexpr int kHungerAfterPayday = -20;      // step 9
constexpr double kPaydayBonus = 1000.0;      // step 9
constexpr double kQuestsMoney = 1000.0;      // step 13
constexpr double kQuestsExp = 200.0;
constexpr double kFinalMoney = 500.0;  // step 17
constexpr double kFinalExp = 200.0;

bool HasComputer(const GameManager& manager) {
  const RoomObjectsStates& room = manager.game_data.room_state;
  return room.pc_box != -1 && room.pc_monitor != -1;
}

}  // namespace

TutorialManager* TutorialManager::instance = nullptr;

void TutorialManager::Reflect(engine::TypeBuilder<TutorialManager>& type) {
  type.Field("TutorialPages", &TutorialManager::TutorialPages)
      .Field("PC_UI", &TutorialManager::PC_UI)
      .Op("GetTutorialState", &TutorialManager::GetTutorialState)
      .Op("GoToNextTutorial", &TutorialManager::GoToNextTutorial);
}

int TutorialManager::PageOfStep(int step) {
  if (step >= 0 && step <= 3) return step;
  if (step == 5) return 4;
  if (step == 6) return 5;
  if (step == 9) return 6;
  if (step == 10) return 7;
  if (step == 12) return 8;
  if (step >= 13 && step <= 17) return step - 4;
  return -1;
}

void TutorialManager::Awake() {
  if (instance == nullptr) {
    instance = this;
    SetRunning(this);
  }
}

void TutorialManager::Start() {
  GameManager* manager = GameManager::Instance();
  if (manager != nullptr && manager->game_data.player_info.tutorial_launched) GetTutorialState();
}

void TutorialManager::OnDestroy() {
  parts_subscription_.Reset();
  contract_subscription_.Reset();
  parts_subscription_active_ = contract_subscription_active_ = false;
  if (instance == this) {
    instance = nullptr;
    SetRunning(nullptr);
  }
}

void TutorialManager::GetTutorialState() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  BasePlayer& player = manager->game_data.player_info;
  const int step = player.tutorial_step;
  switch (step) {
    case 0:
    case 1:
    case 2:
    case 5:
    case 9:
    case 12:
      ShowPage(PageOfStep(step));
      StartRoutine(PlayPageAudioLater(PageOfStep(step)));
      break;
    case 3:
    case 6:
    case 10:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
      ShowPage(PageOfStep(step));
      break;
    case 4:
      if (HasComputer(*manager)) {
        // Both parts were bought before (a restart at this step): move on without an event.
        player.tutorial_step = 5;
        manager->SaveGame();
        GetTutorialState();
        ClosePcPanel();
      } else if (!parts_subscription_active_) {
        parts_subscription_ = manager->OnPCDetailsChanged.SubscribeScoped(this, &TutorialManager::GoToNextTutorial);
        parts_subscription_active_ = true;
      }
      break;
    case 7:
      if (!contract_subscription_active_) {
        contract_subscription_ = manager->OnContractStarted.SubscribeScoped(this, &TutorialManager::GoToNextTutorial);
        contract_subscription_active_ = true;
      }
      break;
    case 8:
      // The first contract runs; its completion panel advances the tutorial when it closes.
      // A game closed while that panel showed comes back here with no work and no offer, and
      // nothing would ever close the panel: advance as its closing would have.
      if (!manager->game_data.work_info.work_started) {
        GoToNextTutorial();
        manager->GetContractsState();
      }
      break;
    default:
      break;  // 11 waits for a food purchase; other values show nothing
  }
}

void TutorialManager::GoToNextTutorial() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  BasePlayer& player = manager->game_data.player_info;
  const int step = player.tutorial_step;
  const std::string number = std::to_string(step);
  manager->LogCompleteTutorialEvent("Complete Tutorial Step: " + number, "startup_tutorial_" + number, true);

  switch (step) {
    case 0:
    case 1:
    case 2:
      StopPageAudio(step);
      HidePage(step);
      break;
    case 3:
    case 6:
    case 10:
      HidePage(PageOfStep(step));
      break;
    case 4:
      if (!HasComputer(*manager)) return;  // the event stays subscribed for the other part
      parts_subscription_.Reset();
      parts_subscription_active_ = false;
      player.tutorial_step = 5;
      manager->SaveGame();
      GetTutorialState();
      ClosePcPanel();
      return;
    case 5:
      StopPageAudio(4);
      HidePage(4);
      if (player.level <= 1) manager->AddExp(kComputerReadyExp, false);
      break;
    case 7:
      contract_subscription_.Reset();
      contract_subscription_active_ = false;
      break;
    case 8:
    case 11:
      break;
    case 9:
      manager->AddPlayerState("eat", kHungerAfterPayday, false);
      manager->AddMoney(kPaydayBonus, false);
      StopPageAudio(6);
      HidePage(6);
      break;
    case 12:
      StopPageAudio(8);
      HidePage(8);
      break;
    case 13:
      HidePage(9);
      manager->game_data.quest_state.current_quest = 0;  // the quest line starts
      player.tutorial_step = 14;
      manager->AddMoney(kQuestsMoney, false);
      manager->AddExp(kQuestsExp, false);
      manager->SaveGame();
      GetTutorialState();
      return;
    case 14:
    case 15:
    case 16:
      HidePage(PageOfStep(step));
      break;
    case 17:
      HidePage(13);
      player.tutorial_step = kFinishedStep;
      player.tutorial_launched = false;
      manager->AddMoney(kFinalMoney, false);
      manager->AddExp(kFinalExp, false);
      manager->UnlockFirstRunAchievement();
      manager->SaveGame();
      return;
    default:
      return;
  }
  Advance(*manager);
}

void TutorialManager::Advance(GameManager& manager) {
  ++manager.game_data.player_info.tutorial_step;
  manager.SaveGame();
  GetTutorialState();
}

engine::GameObject* TutorialManager::Page(int page) const {
  if (page < 0 || page >= static_cast<int>(TutorialPages.size())) return nullptr;
  return TutorialPages[static_cast<std::size_t>(page)];
}

void TutorialManager::ShowPage(int page) {
  if (engine::GameObject* object = Page(page)) object->SetActive(true);
}

void TutorialManager::HidePage(int page) {
  if (engine::GameObject* object = Page(page)) object->SetActive(false);
}

void TutorialManager::PlayPageAudio(int page) {
  if (engine::GameObject* object = Page(page))
    if (TutorialPage* view = object->GetComponent<TutorialPage>()) view->PlayCue();
}

void TutorialManager::StopPageAudio(int page) {
  if (engine::GameObject* object = Page(page))
    if (TutorialPage* view = object->GetComponent<TutorialPage>()) view->StopCue();
}

engine::Routine TutorialManager::PlayPageAudioLater(int page) {
  co_await engine::WaitForSeconds(kAudioDelay);
  PlayPageAudio(page);
}

void TutorialManager::ClosePcPanel() {
  if (PC_UI != nullptr) PC_UI->SetActive(false);
}

}  // namespace gigsmith
