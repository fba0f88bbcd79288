// The manager's side of the quest chain: counting the current quest and completing it.
#include <algorithm>

#include "core/game_manager.h"

namespace gigsmith {

void GameManager::UpdateQuestCounter(std::string quest_type, std::int32_t add_counter, bool max, bool save) {
  // Every report also feeds the lifetime counter of its key, whether or not a quest counts it.
  SetPlayerGlobalStats(quest_type, add_counter);

  QuestState& quest = game_data.quest_state;
  const auto& quests = game_database.QuestsDB;
  if (quest.current_quest >= 0 && static_cast<std::size_t>(quest.current_quest) < quests.size()) {
    const QuestItem& item = quests[static_cast<std::size_t>(quest.current_quest)];
    if (quest_type == item.type) {
      const std::int64_t amount = max ? item.counter_max : add_counter;
      // Added in 64 bits: a large gain on top of the count cannot overflow.
      quest.cuest_counter = static_cast<std::int32_t>(
          std::min<std::int64_t>(std::int64_t{quest.cuest_counter} + amount, item.counter_max));
    }
  }
  // A requested save happens on every path, also when nothing counted.
  if (save) SaveGame();
}

void GameManager::CompleteCurrentQuest() {
  QuestState& quest = game_data.quest_state;
  // The last entry only marks the end of the chain: it is never offered, so it cannot be
  // completed, and current_quest never passes the catalogue's last index.
  const int offered = static_cast<int>(game_database.QuestsDB.size()) - 1;
  if (quest.current_quest < 0 || quest.current_quest >= offered) return;
  const QuestItem item = game_database.QuestsDB[static_cast<std::size_t>(quest.current_quest)];

  // The award is paid before the advance, so it counts for the quest being completed.
  if (item.add_money > 0.0) AddMoney(item.add_money, false);
  if (item.add_rockets > 0.0) AddDiamonds(item.add_rockets, false);
  if (item.add_exp > 0.0) AddExp(item.add_exp, false);

  quest.cuest_counter = 0;
  quest.current_quest += 1;
  UpdateQuestCounter("quests_complete", 1, false, false);
  ReachResearchQuestWhenTreeDone();
  LogQuestComplete(quest.current_quest - 1);
  SaveGame();
}

}  // namespace gigsmith
