#include <algorithm>

#include "core/game_manager.h"

namespace gigsmith {

void GameManager::UpdateQuestCounter(std::string quest_type, std::int32_t add_counter, bool max, bool save) {
  QuestState& quest = game_data.quest_state;
  const auto& quests = game_database.QuestsDB;
  if (quest.current_quest >= 0 && static_cast<std::size_t>(quest.current_quest) < quests.size()) {
    const QuestItem& item = quests[static_cast<std::size_t>(quest.current_quest)];
    if (quest_type == item.type) {
      const std::int64_t amount = max ? item.counter_max : add_counter;
      // Added in 64 bits: a large gain on top of the count cannot overflow.
      quest.cuest_counter =
          static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{quest.cuest_counter} + amount, item.counter_max));
    }
  }
  // A requested save happens on every path, also when nothing counted.
  if (save) SaveGame();
}

}  // namespace gigsmith
