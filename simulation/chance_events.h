#pragma once

#include <optional>

#include "core/game_model.h"
#include "core/tutorial_steps.h"
#include "engine/core/random.h"

namespace gigsmith {

// The surprises of the office: now and then a bot walks in and pays a bonus when tapped, and
// less often a special event starts, a virus or a hacker attack, which is a tapping race. The
// odds, the timings and the payouts are here; the scene shows what this decides.
namespace chance {

// The bot: drawn every 25 to 120 s (both ends included), shown with a chance of 1 in 5.
inline constexpr float kFirstBotDelay = 25.0f;
inline constexpr float kBotDelayMin = 25.0f;
inline constexpr float kBotDelayMax = 120.0f;
inline constexpr int kBotChance = 5;  // one draw in this many shows the bot
// Its bonus: whole money from 500 to 1,499, and experience.
inline constexpr int kBotBonusMin = 500;
inline constexpr int kBotBonusEnd = 1500;  // excluded
inline constexpr double kBotBonusExp = 50.0;

// The special events: drawn every 120 s (the first after 30 s), one draw in five starts one,
// virus or attack with equal chance.
inline constexpr float kFirstSpecialEventDelay = 30.0f;
inline constexpr float kSpecialEventInterval = 120.0f;
inline constexpr int kSpecialEventChance = 5;
// The race: once a second the enemy's bar grows by 0.05 to 0.1 (both included); each tap of
// the player adds a fixed step to the player's bar (67 taps fill it).
inline constexpr float kEnemyStepInterval = 1.0f;
inline constexpr float kEnemyStepMin = 0.05f;
inline constexpr float kEnemyStepMax = 0.1f;
inline constexpr float kTapStep = 0.015f;
inline constexpr double kWinMoney = 1500.0;
inline constexpr double kWinExp = 50.0;
inline constexpr double kLoseMoney = 1500.0;  // taken
inline constexpr double kLoseExp = 10.0;
// While the tutorial runs no special event starts before this step, and the draw's timer waits.
inline constexpr TutorialStep kSpecialEventsTutorialStep = TutorialStep::StudyPage;

inline bool SpecialEventsAllowed(const BasePlayer& player) {
  return !TutorialBefore(player, kSpecialEventsTutorialStep);
}

}  // namespace chance

enum class SpecialEvent { Virus, Attack };

// The quest key that a won event counts beside "events_completed".
const char* SpecialEventWinKey(SpecialEvent event);

// The timers, flags and bars of one visit to the office. They start from their first values
// whenever the game scene opens and are never saved: a running event ends with the scene.
//
// A draw does not look at a running event: a new event of the same kind starts its bars
// again, and one of the other kind runs alongside. With both running, the enemy that grows is
// the virus, while taps fill the player's bar against the attack.
class ChanceEvents {
 public:
  struct Race {
    bool running = false;
    float enemy = 0.0f;   // the virus's or the attacker's bar, 0 to 1
    float player = 0.0f;  // the player's bar, 0 to 1
  };

  float BotTime = chance::kFirstBotDelay;
  float SE_Time = chance::kFirstSpecialEventDelay;
  float _timeToUpdate = chance::kEnemyStepInterval;
  Race virus;
  Race attack;

  // One frame of the bot's timer: true when the draw of this frame shows the bot.
  bool UpdateBot(float delta_time, engine::Random& random);
  // One frame of the special events' timer: the kind that starts in this frame, if any.
  std::optional<SpecialEvent> UpdateSpecialEventDraw(float delta_time, engine::Random& random);
  // One frame of the enemy's progress: the kind whose enemy filled its bar, lost by the player.
  std::optional<SpecialEvent> UpdateEnemy(float delta_time, engine::Random& random);
  // A tap of the player: the kind won by it, if any. A tap while nothing runs does nothing.
  std::optional<SpecialEvent> Tap();

  // Starts an event as a draw would: its bars from 0, whether or not it was running.
  void Begin(SpecialEvent event) { RaceOf(event) = Race{true, 0.0f, 0.0f}; }

  Race& RaceOf(SpecialEvent event) { return event == SpecialEvent::Virus ? virus : attack; }
  const Race& RaceOf(SpecialEvent event) const { return event == SpecialEvent::Virus ? virus : attack; }
};

}  // namespace gigsmith
