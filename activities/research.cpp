// Research: the points earned each day and with each job, and the research work that turns
// them into platforms, genres, technologies and add-ons for the player's products.
#include "activities/research.h"

#include <algorithm>
#include <string>

#include "activities/work_rules.h"
#include "core/action_transaction.h"
#include "core/game_manager.h"

namespace gigsmith {
namespace {

constexpr int kPostersBonus = 5;

std::string ResearchId(int category, int item) {
  return "Research #" + std::to_string(item) + " in Category #" + std::to_string(category);
}

}  // namespace

const std::vector<ResearchDetail>& ResearchItems(const GameDatas& datas, int category) {
  switch (category) {
    case 0:
      return datas.Platforms;
    case 1:
      return datas.Genres;
    case 2:
      return datas.Techologies;
    default:
      return datas.Other;
  }
}

const ResearchDetail* FindResearchItem(const GameDatas& datas, int category, int item) {
  const auto& items = ResearchItems(datas, category);
  if (item < 0 || static_cast<std::size_t>(item) >= items.size()) return nullptr;
  return &items[static_cast<std::size_t>(item)];
}

bool IsResearched(const ResearchModel& research, int category, int item) {
  return std::any_of(research.list.begin(), research.list.end(), [&](const RI_Value& entry) {
    return entry.is_opened && entry.category_id == category && entry.item_id == item;
  });
}

bool AllResearched(const GameDatas& datas, const ResearchModel& research) {
  for (int category = 0; category < GameDatas::kResearchCategories; ++category)
    for (std::size_t item = 0; item < ResearchItems(datas, category).size(); ++item)
      if (!IsResearched(research, category, static_cast<int>(item))) return false;
  return true;
}

void GameManager::ReachResearchQuestWhenTreeDone() {
  QuestState& quest = game_data.quest_state;
  const auto& quests = game_database.QuestsDB;
  if (quest.current_quest < 0 || static_cast<std::size_t>(quest.current_quest) >= quests.size()) return;
  const QuestItem& item = quests[static_cast<std::size_t>(quest.current_quest)];
  // Set directly, not reported: no research happened, so no lifetime counter may grow.
  if (item.type == "research_complete" && AllResearched(game_database, game_data.research))
    quest.cuest_counter = item.counter_max;
}

void GameManager::AddResearchPoints(int points) {
  game_data.research.points += points;
  OnResPointsAdded.Raise();
  UpdateQuestCounter("rpoints_taked", points, false, false);
}

Refusal GameManager::CanBuyResearch(int category, int item) const {
  // Any category past the third takes its item from the add-ons, as the panels have it.
  const ResearchDetail* detail = FindResearchItem(game_database, category, item);
  if (detail == nullptr) return Refusal::UnknownItem;
  if (IsResearched(game_data.research, category, item)) return Refusal::AlreadyOwned;
  if (game_data.work_info.work_started) return Refusal::WorkRunning;
  if (detail->MoneyNeed > game_data.player_info.money) return Refusal::NotEnoughMoney;
  if (detail->PointsNeed > game_data.research.points) return Refusal::NotEnoughResearchPoints;
  return Refusal::None;
}

Refusal GameManager::BuyResearch(int category, int item) {
  if (const Refusal refusal = CanBuyResearch(category, item); refusal != Refusal::None) return refusal;
  const ResearchDetail detail = *FindResearchItem(game_database, category, item);
  ActionTransaction action(*this);
  AddMoneyOn(MoneyLine::Research, -detail.MoneyNeed, false);
  game_data.research.points -= detail.PointsNeed;  // no notification: OnResPointsAdded means a gain
  AddExp(kPurchaseExp, false);
  StartResearch(category, item);
  return Refusal::None;
}

void GameManager::StartResearch(int category, int item) {
  // An item the catalogue does not hold cannot be researched.
  const ResearchDetail* detail = FindResearchItem(game_database, category, item);
  if (detail == nullptr) return;

  WorkState& work = game_data.work_info;
  work.res_cat_id = category;
  work.res_item_id = item;
  SitDownToWork(game_data.player_info, game_data.room_state);
  work.work_started = true;
  work.is_research = true;
  work.currentContract = ContractInfo{};
  work.contract_deadline = 0;
  work.generatedContract.clear();
  work.current_points = 0;
  work.max_points = detail->PointsNeed;

  LogResearchStarted(ResearchId(category, item));
  SaveGame();
  OnResearchStarted.Raise();
}

void GameManager::ProcessResearch() {
  WorkState& work = game_data.work_info;

  if (work.current_points < work.max_points) {
    const int team = 1 + EmployeesAtWork(game_data.team);
    work.current_points += team + GetGeneralPlayerState() + 1;
    if (game_data.game_state.has_posters) work.current_points += kPostersBonus;
    OnResearchProcess.Raise();
    return;
  }

  // Complete: the item is recorded on the tick after its points were reached.
  const ResearchDetail* detail = FindResearchItem(game_database, work.res_cat_id, work.res_item_id);
  LogResearchEnded(ResearchId(work.res_cat_id, work.res_item_id));
  StandUpFromWork(game_data.player_info, work);
  work.is_research = false;
  work.latest_exp = detail != nullptr ? static_cast<double>(detail->PointsNeed) : 0.0;
  AddExp(work.latest_exp, false);
  work.deadline_complete = true;
  work.latest_money = 0.0;
  // An index the catalogue does not hold (a damaged file) is not recorded as researched.
  if (detail != nullptr) game_data.research.list.push_back(RI_Value{work.res_cat_id, work.res_item_id, true, 0});
  work.currentContract = ContractInfo{};
  work.generatedContract.clear();
  // The last item of the tree reaches a research quest at once: nothing is left to count.
  UpdateQuestCounter("research_complete", 1, AllResearched(game_database, game_data.research), false);
  SaveGame();
  OnResearchEnded.Raise();
}

}  // namespace gigsmith
