/*
 * Leads the player through the tutorial by the step number kept in the manager's model, so a
 * restart resumes where the player left off. GetTutorialState looks up the current step's rule and
 * shows its page or waits for its trigger. GoToNextTutorial clears away the finished step, asks
 * the manager to advance and calls GetTutorialState for the next one. The purchase and contract
 * events lead to GoToNextTutorial through subscriptions held here.
 */
#include "frontend/tutorial_manager.h"

#include <string>

#include "core/game_manager.h"
#include "core/tutorial_steps.h"
#include "engine/core/engine.h"
#include "frontend/tutorial_page.h"

namespace gigsmith {
namespace {

// A part at -1 is not owned, and both are needed: a box at 0 with a monitor at -1 gives false.
bool HasComputer(const GameManager& manager) {
  const RoomObjectsStates& room = manager.Model().room_state;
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

// A negative result means there is no page to show, either because the step has no rule or because
// its rule has no page.
int TutorialManager::PageOfStep(int step) {
  const TutorialStepRule* rule = FindTutorialStep(step);
  return rule != nullptr ? rule->page : -1;
}

void TutorialManager::Awake() {
  // The first manager to wake keeps the place; a second one leaves it alone, and OnDestroy clears
  // it only for its holder.
  if (instance == nullptr) {
    instance = this;
    SetRunning(this);
  }
}

void TutorialManager::Start() {
  GameManager* manager = GameManager::Instance();
  if (manager != nullptr && manager->Model().player_info.tutorial_launched) GetTutorialState();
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
  const int step = manager->Model().player_info.tutorial_step;
  const TutorialStepRule* rule = FindTutorialStep(step);
  if (rule == nullptr) return;  // the tutorial is over
  if (rule->page >= 0) {
    ShowPage(rule->page);
    if (rule->page_cue) StartRoutine(PlayPageAudioLater(rule->page));
    return;
  }
  switch (rule->trigger) {
    case TutorialTrigger::ComputerOwned:
      if (HasComputer(*manager)) {
        // Both parts were bought before (a restart at this step): move on without an event.
        if (manager->CompleteTutorialStep(step) != Refusal::None) return;
        // The stored step has moved on, so this call handles the next one. The return on a refusal
        // matters: without it the same step would be handled again without end.
        GetTutorialState();
        ClosePcPanel();
      } else if (!parts_subscription_active_) {
        // GetTutorialState may run again at the same step, and the flag keeps it from subscribing
        // twice.
        parts_subscription_ = manager->OnPCDetailsChanged.SubscribeScoped(this, &TutorialManager::GoToNextTutorial);
        parts_subscription_active_ = true;
      }
      break;
    case TutorialTrigger::ContractStarted:
      if (!contract_subscription_active_) {
        contract_subscription_ = manager->OnContractStarted.SubscribeScoped(this, &TutorialManager::GoToNextTutorial);
        contract_subscription_active_ = true;
      }
      break;
    case TutorialTrigger::ContractPanelClosed:
      // The first contract runs; its completion panel advances the tutorial when it closes.
      // A game closed while that panel showed comes back here with no work and no offer, and
      // nothing would ever close the panel: advance as its closing would have.
      if (!manager->Model().work_info.work_started) {
        // The tutorial moves first, so GetContractsState runs with the new step already stored.
        GoToNextTutorial();
        manager->GetContractsState();
      }
      break;
    case TutorialTrigger::FoodBought:  // the fridge's purchase advances it
    case TutorialTrigger::PageButton:
      break;
  }
}

void TutorialManager::GoToNextTutorial() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  const int step = manager->Model().player_info.tutorial_step;
  const std::string number = std::to_string(step);
  manager->LogCompleteTutorialEvent("Complete Tutorial Step: " + number, "startup_tutorial_" + number, true);

  const TutorialStepRule* rule = FindTutorialStep(step);
  if (rule == nullptr) return;
  // At the computer step each part's purchase calls here; the event stays subscribed until
  // both are owned.
  if (manager->CanCompleteTutorialStep(step) != Refusal::None) return;
  // The old page and its sound go before the step advances, because GetTutorialState below may
  // show the next page at once.
  if (rule->page >= 0) {
    if (rule->page_cue) StopPageAudio(rule->page);
    HidePage(rule->page);
  }
  if (rule->trigger == TutorialTrigger::ComputerOwned) {
    // GoToNextTutorial acts on whichever step is current, so a subscription left alive would let a
    // later purchase complete an unrelated step.
    parts_subscription_.Reset();
    parts_subscription_active_ = false;
  } else if (rule->trigger == TutorialTrigger::ContractStarted) {
    contract_subscription_.Reset();
    contract_subscription_active_ = false;
  }
  if (manager->CompleteTutorialStep(step) != Refusal::None) return;
  GetTutorialState();
  // The rule is still that of the step just finished, although the stored step has moved on.
  if (rule->trigger == TutorialTrigger::ComputerOwned) ClosePcPanel();
}

engine::GameObject* TutorialManager::Page(int page) const {
  // A page number beyond the scene's list gives null, and the callers then do nothing.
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

// Called when the computer step ends, whether both parts were found owned or the last one was just
// bought.
void TutorialManager::ClosePcPanel() {
  if (PC_UI != nullptr) PC_UI->SetActive(false);
}

}  // namespace gigsmith
