// The manager's side of the office's surprises: the bot's bonus and the end of a special event.
// The bot bonus and the special events save at once, unlike the other quest counts.
#include "core/game_manager.h"
#include "simulation/chance_events.h"

namespace gigsmith {

double GameManager::CollectBotBonus() {
  const double amount = engine::Random::Global().Range(chance::kBotBonusMin, chance::kBotBonusEnd);
  AddMoney(amount, false);
  AddExp(chance::kBotBonusExp, false);
  UpdateQuestCounter("bonuses_used", 1, false, true);
  return amount;
}

void GameManager::EndSpecialEvent(SpecialEvent event, bool won) {
  if (!won) {
    AddMoney(-chance::kLoseMoney, false);
    AddExp(chance::kLoseExp, false);
    UpdateQuestCounter("events_completed", 1, false, true);
    return;
  }
  AddMoney(chance::kWinMoney, false);
  AddExp(chance::kWinExp, false);
  UpdateQuestCounter("events_completed", 1, false, false);
  UpdateQuestCounter(SpecialEventWinKey(event), 1, false, true);
}

}  // namespace gigsmith
