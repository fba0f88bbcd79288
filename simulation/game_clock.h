#pragma once

#include "core/game_model.h"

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
// is over or past its early steps.
inline constexpr int kLastEarlyTutorialStep = 10;
inline bool TutorialFarEnough(const BasePlayer& player) {
  return !player.tutorial_launched || player.tutorial_step > kLastEarlyTutorialStep;
}

// The tutorial step at which the clock keeps the single tutorial offer on the table.
inline constexpr int kTutorialContractStep = 7;
// Hire candidates appear once the tutorial is past this step and the player above this level.
inline constexpr int kTeamTutorialStep = 16;
inline constexpr int kTeamLevel = 7;
// Fans follow the product from this level up (the level is "greater than").
inline constexpr int kFansLevel = 7;

}  // namespace gigsmith::game_clock
