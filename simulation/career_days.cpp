// Each day that ends goes into the career's history with its money by line.
#include "activities/work_rules.h"
#include "core/game_manager.h"

namespace gigsmith {

// Closes each day into the career's history: the ledger filled by the day's money changes is
// copied into a record beside the player's standing at that moment. Readers get the stored
// records, or a shared empty list while no history is attached.
const std::vector<HistoryRecord>& GameManager::History() const {
  static const std::vector<HistoryRecord> kNone;
  return history_ != nullptr ? history_->records() : kNone;
}

void GameManager::RecordHistoryDay(int day) {
  const BasePlayer& player = game_data.player_info;
  HistoryRecord record;
  record.day = day;
  record.level = player.level;
  record.money = player.money;
  record.rockets = player.diamonds;
  record.income = day_ledger_.income;
  record.spending = day_ledger_.spending;
  record.fans = game_data.game_state.current_fans;
  record.installs = game_data.project.project_installs;
  record.team = HiredEmployees(game_data.team);
  // Emptied even without a history, so one day's amounts never run into the next.
  day_ledger_ = DayLedger{};
  if (history_ != nullptr) history_->Append(record);
}

}  // namespace gigsmith
