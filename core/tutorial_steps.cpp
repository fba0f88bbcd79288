/*
 * Looks up tutorial rules and moves the player through them. Completing a step first checks that
 * the player stands at it, then pays its reward, advances the stored number and saves.
 */
#include "core/tutorial_steps.h"

#include <iterator>

#include "core/action_transaction.h"
#include "core/game_manager.h"

namespace gigsmith {

// Compares 18 rows with Finished = 18, so a step added without its rule stops the build.
static_assert(std::size(kTutorialSteps) == StepNumber(TutorialStep::Finished), "one rule per step, in order");

const TutorialStepRule* FindTutorialStep(int step) {
  for (const TutorialStepRule& rule : kTutorialSteps)
    if (StepNumber(rule.step) == step) return &rule;
  return nullptr;
}

Refusal GameManager::CanCompleteTutorialStep(int step) const {
  const BasePlayer& player = game_data.player_info;
  // A page confirmed twice, or a script naming a step the player is not at, pays nothing.
  if (!player.tutorial_launched || player.tutorial_step != step) return Refusal::Unavailable;
  const TutorialStepRule* rule = FindTutorialStep(step);
  if (rule == nullptr) return Refusal::Unavailable;
  // -1 marks an empty slot; both the case and the monitor must be there.
  if (rule->trigger == TutorialTrigger::ComputerOwned &&
      (game_data.room_state.pc_box == -1 || game_data.room_state.pc_monitor == -1))
    return Refusal::NotOwned;
  return Refusal::None;
}

Refusal GameManager::CompleteTutorialStep(int step) {
  if (const Refusal refusal = CanCompleteTutorialStep(step); refusal != Refusal::None) return refusal;
  // The check above has already proved that the rule exists, so the pointer is not null.
  const TutorialReward& reward = FindTutorialStep(step)->reward;
  ActionTransaction action(*this);
  BasePlayer& player = game_data.player_info;
  if (reward.hunger != 0) AddPlayerState("eat", reward.hunger, false);
  if (reward.starts_quests) game_data.quest_state.current_quest = 0;
  if (reward.money > 0.0) AddMoney(reward.money, false);
  if (reward.exp > 0.0 && (!reward.exp_only_at_level_one || player.level <= 1)) AddExp(reward.exp, false);
  player.tutorial_step = step + 1;
  // Completing step 17 stores 18, which equals Finished; clearing the flag makes every later
  // completion come back as Unavailable.
  if (player.tutorial_step == StepNumber(TutorialStep::Finished)) player.tutorial_launched = false;
  if (reward.first_run_achievement) UnlockFirstRunAchievement();
  SaveGame();
  return Refusal::None;
}

}  // namespace gigsmith
