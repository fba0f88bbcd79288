// The manager's side of the office's surprises: the bot's bonus and the end of a special event.
// Each is one action: its one save, then its notifications; its money is booked as events.
#include "core/action_transaction.h"
#include "core/game_manager.h"
#include "simulation/chance_events.h"

namespace gigsmith {

double GameManager::CollectBotBonus() {
  ActionTransaction action(*this);
  const double amount = engine::Random::Global().Range(chance::kBotBonusMin, chance::kBotBonusEnd);
  AddMoneyOn(MoneyLine::Events, amount, false);
  AddExp(chance::kBotBonusExp, false);
  UpdateQuestCounter("bonuses_used", 1, false, true);
  return amount;
}

void GameManager::EndSpecialEvent(SpecialEvent event, bool won) {
  ActionTransaction action(*this);
  if (!won) {
    AddMoneyOn(MoneyLine::Events, -chance::kLoseMoney, false);
    AddExp(chance::kLoseExp, false);
    UpdateQuestCounter("events_completed", 1, false, true);
    return;
  }
  AddMoneyOn(MoneyLine::Events, chance::kWinMoney, false);
  AddExp(chance::kWinExp, false);
  UpdateQuestCounter("events_completed", 1, false, false);
  UpdateQuestCounter(SpecialEventWinKey(event), 1, false, true);
}

}  // namespace gigsmith
