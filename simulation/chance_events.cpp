// The draws and the tapping race of the office's surprises.
#include "simulation/chance_events.h"

#include <algorithm>

namespace gigsmith {
namespace {

// The bars are fill fractions: they never leave 0 to 1.
float Fill(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

const char* SpecialEventWinKey(SpecialEvent event) {
  return event == SpecialEvent::Virus ? "viruses_killed" : "fights_complete";
}

bool ChanceEvents::UpdateBot(float delta_time, engine::Random& random) {
  if (BotTime > 0.0f) {
    BotTime -= delta_time;
    return false;
  }
  const bool shown = random.Range(0, chance::kBotChance) == 0;
  BotTime = random.Range(chance::kBotDelayMin, chance::kBotDelayMax);
  return shown;
}

std::optional<SpecialEvent> ChanceEvents::UpdateSpecialEventDraw(float delta_time, engine::Random& random) {
  if (SE_Time > 0.0f) {
    SE_Time -= delta_time;
    return std::nullopt;
  }
  std::optional<SpecialEvent> started;
  if (random.Range(0, chance::kSpecialEventChance) == 0) {
    started = random.Range(0, 2) == 0 ? SpecialEvent::Attack : SpecialEvent::Virus;
    Begin(*started);
  }
  SE_Time = chance::kSpecialEventInterval;
  return started;
}

std::optional<SpecialEvent> ChanceEvents::UpdateEnemy(float delta_time, engine::Random& random) {
  if (_timeToUpdate > 0.0f) {
    _timeToUpdate -= delta_time;
    return std::nullopt;
  }
  _timeToUpdate = chance::kEnemyStepInterval;
  // The virus goes first: while it runs, the attacker's bar waits.
  const SpecialEvent event = virus.running ? SpecialEvent::Virus : SpecialEvent::Attack;
  Race& race = RaceOf(event);
  if (!race.running) return std::nullopt;
  race.enemy = Fill(race.enemy + random.Range(chance::kEnemyStepMin, chance::kEnemyStepMax));
  if (race.enemy < 1.0f) return std::nullopt;
  race.running = false;
  return event;
}

std::optional<SpecialEvent> ChanceEvents::Tap() {
  // The attack takes the taps first: with both running, taps fight the attacker.
  const SpecialEvent event = attack.running ? SpecialEvent::Attack : SpecialEvent::Virus;
  Race& race = RaceOf(event);
  if (!race.running) return std::nullopt;
  race.player = Fill(race.player + chance::kTapStep);
  if (race.player < 1.0f) return std::nullopt;
  race.running = false;
  return event;
}

}  // namespace gigsmith
