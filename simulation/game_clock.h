#pragma once

#include "core/game_model.h"
#include "core/tutorial_steps.h"

namespace gigsmith::game_clock {

// The rhythms of the simulation. A day is 240 s of game-scene frame time, a state tick comes
// every 4 s (60 a day), and every fourth tick saves.
inline constexpr float kDayLength = 240.0f;
inline constexpr float kStateTickInterval = 4.0f;
inline constexpr int kTicksBeforeSave = 3;  // the counter's reset value: a save on every fourth tick

// Paid at each day end, in this order, through AddMoney (the cat doubles them).
inline constexpr double kBarIncome = 800.0;
inline constexpr double kStoreIncome = 3000.0;
inline constexpr double kConsultingIncome = 40000.0;

inline constexpr int kDailyResearchPoints = 5;

// Per state tick.
inline constexpr int kNeedLossPerTick = 1;
inline constexpr int kSleepRestores = 10;
inline constexpr int kSleepHeals = 5;
inline constexpr int kChatRestores = 10;
inline constexpr int kChatCheers = 5;
inline constexpr int kPlayCheers = 10;
// An activity ends on the tick at which the need it restores was above this before the gain.
inline constexpr int kActivityEndsAbove = 94;

// Needs fall, and the character sleeps, chats and plays by the clock, only once the tutorial
// is over or has come to the meal.
inline bool TutorialFarEnough(const BasePlayer& player) { return !TutorialBefore(player, TutorialStep::BuyFood); }

// Hire candidates appear once the tutorial has come to its last page (or is over) and the
// player is above this level.
inline bool TutorialShowedTheCompany(const BasePlayer& player) {
  return player.tutorial_step >= StepNumber(TutorialStep::CompanyPage);
}
inline constexpr int kTeamLevel = 7;
// Fans follow the product from this level up (the level is "greater than").
inline constexpr int kFansLevel = 7;

}  // namespace gigsmith::game_clock
