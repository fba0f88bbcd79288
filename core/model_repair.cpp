// What follows every model taken from a file or from the cloud.
#include <algorithm>
#include <limits>

#include "core/game_manager.h"

namespace gigsmith {
namespace {

// Puts an index read from a file back to its default when it lies outside [low, high).
void Bound(int& value, int low, int high, int fallback, const char* what) {
  if (value >= low && value < high) return;
  engine::Log::Warning(std::string("Значение ") + what + " = " + std::to_string(value) +
                       " вне каталога; восстановлено " + std::to_string(fallback) + ".");
  value = fallback;
}

int Size(std::size_t size) { return static_cast<int>(std::min<std::size_t>(size, 1u << 30)); }

void BoundSkin(TeamMemeber& member) { Bound(member.skin, 0, 3, 0, "TeamMemeber.skin"); }

void BoundTrends(TrandInfo& trends, const GameDatas& d) {
  Bound(trends.popular_platform, 0, Size(d.Platforms.size()), 0, "trands.popular_platform");
  Bound(trends.popular_genre, 0, Size(d.Genres.size()), 0, "trands.popular_genre");
  Bound(trends.popular_theme, 0, Size(d.Themes.size()), 0, "trands.popular_theme");
  Bound(trends.popular_addon, 0, Size(d.Other.size()), 0, "trands.popular_addon");
}

// A contract kind read from a file is a record of its own: its skill ids must name skills,
// and a picture the file did not carry comes from the catalogue's kind of the same index.
void RepairContractKind(ContractInfo& contract, const GameDatas& d) {
  if (!contract.contractType) return;
  ProductionDetail kind = *contract.contractType;
  for (PerksNeeds& need : kind.Needs) Bound(need.perkID, 0, Size(d.PerksDB.size()), 0, "contractType.Needs.perkID");
  if (kind.DetailSprite.empty())
    for (const auto& entry : d.Components)
      if (entry && entry->index == kind.index) kind.DetailSprite = entry->DetailSprite;
  if (!(kind == *contract.contractType))
    contract.contractType = std::make_shared<const ProductionDetail>(std::move(kind));
}

}  // namespace

void GameManager::AfterModelLoaded() {
  std::vector<TeamMemeber>& members = game_data.team.members;
  if (members.size() < static_cast<std::size_t>(TeamInfo::kSeats)) members = std::vector<TeamMemeber>(TeamInfo::kSeats);
  RepairIndices();
  ReachResearchQuestWhenTreeDone();
  if (!game_data.companies.generated) UpdateCompanies();
  game_data.game_state.has_kitty = true;
  game_data.game_state.has_posters = true;
  OnRoomObjectsChanged.Raise();
}

void GameManager::RepairIndices() {
  Companies& companies = game_data.companies;
  if (companies.generated && companies.list.size() != static_cast<std::size_t>(Companies::kCount)) {
    engine::Log::Warning("Список компаний содержит " + std::to_string(companies.list.size()) +
                         " записей вместо 20 и будет составлен заново.");
    companies.generated = false;
  }
  for (std::size_t i = 0; i < companies.list.size(); ++i)
    Bound(companies.list[i].company_logo, 0, Companies::kCount, static_cast<int>(i), "CompanyInfo.company_logo");
  for (TeamMemeber& member : game_data.team.members) BoundSkin(member);
  for (TeamMemeber& member : game_data.team.available_team) BoundSkin(member);
  Bound(game_data.game_state.current_room, 0, 5, 0, "game_state.current_room");
  Bound(game_data.project.project_type, 0, 2, 0, "project.project_type");
  // A negative tuning level would make the next tuning's price negative, paying the player.
  Bound(game_data.room_state.pc_tune, 0, std::numeric_limits<int>::max(), 0, "room_state.pc_tune");

  // The rest needs the catalogue's sizes; without a catalogue nothing can be judged.
  const GameDatas& d = game_database;
  if (!d.loaded) return;

  Bound(game_data.player_info.avatar, 0, Size(d.PlayerAvatars.size()), 0, "player_info.avatar");
  RoomObjectsStates& room = game_data.room_state;
  Bound(room.pc_box, -1, Size(d.PC_Blocks.size()), -1, "room_state.pc_box");
  Bound(room.pc_monitor, -1, Size(d.PC_Monitors.size()), -1, "room_state.pc_monitor");

  // Past the chain's last quest is its end; below -1 is "not begun".
  QuestState& quest = game_data.quest_state;
  const int last_quest = Size(d.QuestsDB.size()) - 1;
  Bound(quest.current_quest, -1, last_quest + 1, quest.current_quest < -1 ? -1 : last_quest,
        "quest_state.current_quest");
  if (quest.current_quest >= 0) {
    const int target = d.QuestsDB[static_cast<std::size_t>(quest.current_quest)].counter_max;
    quest.cuest_counter = std::clamp(quest.cuest_counter, 0, std::max(target, 0));
  }

  WorkState& work = game_data.work_info;
  Bound(work.res_cat_id, 0, GameDatas::kResearchCategories, 0, "work_info.res_cat_id");
  Bound(work.res_item_id, 0, Size(d.ResearchCategory(work.res_cat_id)->size()), 0, "work_info.res_item_id");
  for (PerksNeeds& need : work.generatedContract)
    Bound(need.perkID, 0, Size(d.PerksDB.size()), 0, "work_info.generatedContract.perkID");
  RepairContractKind(work.currentContract, d);
  for (ContractInfo& offer : work.available_contracts) RepairContractKind(offer, d);

  // A finished research that names no catalogue item means nothing: it is dropped.
  std::vector<RI_Value>& done = game_data.research.list;
  const auto before = done.size();
  std::erase_if(done, [&](const RI_Value& item) {
    const auto* category = d.ResearchCategory(item.category_id);
    return category == nullptr || item.item_id < 0 || item.item_id >= Size(category->size());
  });
  if (done.size() != before)
    engine::Log::Warning("Из списка исследований убрано записей вне каталога: " + std::to_string(before - done.size()) +
                         ".");

  ProjectInfo& project = game_data.project;
  Bound(project.project_platform, 0, Size(d.Platforms.size()), 0, "project.project_platform");
  Bound(project.project_genre, 0, Size(d.Genres.size()), 0, "project.project_genre");
  Bound(project.project_theme, 0, Size(d.Themes.size()), 0, "project.project_theme");
  Bound(project.project_tech, 0, Size(d.Techologies.size()), 0, "project.project_tech");
  Bound(project.project_other, 0, Size(d.Other.size()), 0, "project.project_other");
  if (d.LogoCount > 0) Bound(project.project_logo, 0, d.LogoCount, 0, "project.project_logo");

  BoundTrends(game_data.trands.current, d);
  BoundTrends(game_data.trands.my, d);
}

}  // namespace gigsmith
