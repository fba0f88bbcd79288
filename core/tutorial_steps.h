#pragma once

// The steps of a new character's tutorial, as BasePlayer::tutorial_step keeps them: each step
// has a name here and nowhere else a number. A step either shows a page and waits for its
// button, or waits for the player to do something in the game; some pay a reward when they
// are finished. The rules pay the rewards and move the step on (GameManager::
// CompleteTutorialStep); the interface shows the pages and listens for what advances a step.

#include "core/game_model.h"

namespace gigsmith {

enum class TutorialStep : int {
  Welcome = 0,         // page 0: the player's situation
  Currencies = 1,      // page 1: money, rockets and experience
  Needs = 2,           // page 2: the five needs
  ComputerPage = 3,    // page 3: a computer is needed
  BuyComputer = 4,     // the store is open until a case and a monitor are owned
  ComputerReady = 5,   // page 4: experience for setting the computer up
  ContractsPage = 6,   // page 5: the first contract
  TakeContract = 7,    // one tutorial offer, until a contract starts
  FinishContract = 8,  // the contract runs, until its completion panel closes
  Payday = 9,          // page 6: a bonus, and the character gets hungry
  FoodPage = 10,       // page 7: the fridge
  BuyFood = 11,        // until a meal is bought
  RestPage = 12,       // page 8: sleep, chat and play
  QuestsPage = 13,     // page 9: the quest line starts
  StudyPage = 14,      // page 10
  ProductPage = 15,    // page 11
  TownPage = 16,       // page 12
  CompanyPage = 17,    // page 13: the last page
  Finished = 18,       // the tutorial is over
};

constexpr int StepNumber(TutorialStep step) { return static_cast<int>(step); }

// What finishes a step.
enum class TutorialTrigger {
  PageButton,           // the page's confirm button
  ComputerOwned,        // a case and a monitor are owned (each purchase is announced)
  ContractStarted,      // a contract starts
  ContractPanelClosed,  // the contract's completion panel closes
  FoodBought,           // a meal from the fridge
};

// What finishing a step pays; money and experience go through the ordinary multipliers.
struct TutorialReward {
  double money = 0.0;
  double exp = 0.0;
  bool exp_only_at_level_one = false;
  int hunger = 0;  // added to the food need (negative: hungrier)
  bool starts_quests = false;
  bool first_run_achievement = false;
};

struct TutorialStepRule {
  TutorialStep step;
  int page;       // the page it shows, or -1 for the steps that wait for the player to act
  bool page_cue;  // whether the page plays its cue a moment after it shows
  TutorialTrigger trigger;
  TutorialReward reward;
};

inline constexpr TutorialStepRule kTutorialSteps[] = {
    {TutorialStep::Welcome, 0, true, TutorialTrigger::PageButton, {}},
    {TutorialStep::Currencies, 1, true, TutorialTrigger::PageButton, {}},
    {TutorialStep::Needs, 2, true, TutorialTrigger::PageButton, {}},
    {TutorialStep::ComputerPage, 3, false, TutorialTrigger::PageButton, {}},
    {TutorialStep::BuyComputer, -1, false, TutorialTrigger::ComputerOwned, {}},
    {TutorialStep::ComputerReady, 4, true, TutorialTrigger::PageButton, {.exp = 500.0, .exp_only_at_level_one = true}},
    {TutorialStep::ContractsPage, 5, false, TutorialTrigger::PageButton, {}},
    {TutorialStep::TakeContract, -1, false, TutorialTrigger::ContractStarted, {}},
    {TutorialStep::FinishContract, -1, false, TutorialTrigger::ContractPanelClosed, {}},
    {TutorialStep::Payday, 6, true, TutorialTrigger::PageButton, {.money = 1000.0, .hunger = -20}},
    {TutorialStep::FoodPage, 7, false, TutorialTrigger::PageButton, {}},
    {TutorialStep::BuyFood, -1, false, TutorialTrigger::FoodBought, {}},
    {TutorialStep::RestPage, 8, true, TutorialTrigger::PageButton, {}},
    {TutorialStep::QuestsPage,
     9,
     false,
     TutorialTrigger::PageButton,
     {.money = 1000.0, .exp = 200.0, .starts_quests = true}},
    {TutorialStep::StudyPage, 10, false, TutorialTrigger::PageButton, {}},
    {TutorialStep::ProductPage, 11, false, TutorialTrigger::PageButton, {}},
    {TutorialStep::TownPage, 12, false, TutorialTrigger::PageButton, {}},
    {TutorialStep::CompanyPage,
     13,
     false,
     TutorialTrigger::PageButton,
     {.money = 500.0, .exp = 200.0, .first_run_achievement = true}},
};

// The rule of a step number, or nothing for the finished tutorial and numbers outside it.
const TutorialStepRule* FindTutorialStep(int step);

// Whether the tutorial runs and stands at `step`.
inline bool TutorialAt(const BasePlayer& player, TutorialStep step) {
  return player.tutorial_launched && player.tutorial_step == StepNumber(step);
}
// Whether the tutorial runs and has not reached `step` yet.
inline bool TutorialBefore(const BasePlayer& player, TutorialStep step) {
  return player.tutorial_launched && player.tutorial_step < StepNumber(step);
}

// Whether the town stays shut: until the first computer is whole nothing pays, so money spent
// in the town before then could leave too little for the monitor and stop the tutorial for good.
inline bool TutorialKeepsTownClosed(const BasePlayer& player) {
  return TutorialBefore(player, TutorialStep::ComputerReady);
}

}  // namespace gigsmith
