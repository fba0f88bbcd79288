#pragma once

#include <vector>

#include "core/game_event.h"
#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "widgets/scene_services.h"

namespace gigsmith {

class GameManager;

// The scripted tutorial of a new character, as the interface plays it: the steps, their pages,
// what advances each and what each pays are the rules' table (core/tutorial_steps.h). This
// driver shows a step's page (and its cue), or listens for the game action the step waits for,
// and asks the manager to complete the step, which pays and saves; the step is kept in
// BasePlayer::tutorial_step, so a restart resumes at the saved step.
//
// The game scene's other parts reach the one driver of the scene through Instance() (the
// contract completion panel at step 8, a food purchase at step 11).
class TutorialManager : public engine::Component, public TutorialSteps {
 public:
  static constexpr const char* kTypeName = "TutorialManager";
  static void Reflect(engine::TypeBuilder<TutorialManager>& type);

  static constexpr int kPageCount = 14;
  static constexpr float kAudioDelay = 1.0f;

  static TutorialManager* Instance() { return instance; }

  // Pages by number 0 to 13; pages 0, 1, 2, 4, 6 and 8 carry an audio source with their cue.
  std::vector<engine::GameObject*> TutorialPages;
  // The computer panel, open while the first parts are bought; closed when step 4 is passed.
  engine::GameObject* PC_UI = nullptr;

  // Enters the current step: shows its page or waits for its event.
  void GetTutorialState();
  // Finishes the current step and advances (page buttons, the computer's and the contract's
  // events, the contract's completion panel, the fridge's purchase).
  void GoToNextTutorial() override;

  // The page shown for a step, or -1 for the steps that wait for the player to act.
  static int PageOfStep(int step);
  bool waiting_for_parts() const { return parts_subscription_active_; }
  bool waiting_for_contract() const { return contract_subscription_active_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowPage(int page);
  void HidePage(int page);
  void PlayPageAudio(int page);
  void StopPageAudio(int page);
  // The cue of the page that asked for it, a second later, if that page has one. It never
  // looks at the step at that moment: a page confirmed within the second must not make the
  // next page's cue (or a missing one) play.
  engine::Routine PlayPageAudioLater(int page);
  engine::GameObject* Page(int page) const;
  void ClosePcPanel();

  static TutorialManager* instance;

  // Subscriptions of steps 4 and 7, held as handles: they go with this driver when its scene
  // is destroyed mid-step, so the manager never calls into a destroyed scene.
  EventSubscription parts_subscription_;
  EventSubscription contract_subscription_;
  bool parts_subscription_active_ = false;
  bool contract_subscription_active_ = false;
};

}  // namespace gigsmith
