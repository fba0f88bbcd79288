// Research: points, the research work and the list of what is researched.
#include "activities/research.h"

#include <gtest/gtest.h>

#include "unit/game/careers/career_fixture.h"

namespace gigsmith {
namespace {

using testing::CareerFixture;
using testing::RaiseCounter;

// Checks how a research item is looked up, started, worked on and recorded. StartResearch takes a
// category and an item index, copies the item's cost into the shared work state and saves.
// ProcessResearch then adds points on each tick, and the tick after the target is met clears the
// work, gives experience and appends to the researched list. Bad indexes are tried both at the
// start and in a work state that is already running.
class ResearchTest : public CareerFixture {};

TEST_F(ResearchTest, CategoriesAndTheirCatalogues) {
  const GameDatas& datas = manager->game_database;
  struct Case {
    int category;
    const std::vector<ResearchDetail>* items;
  };
  // Categories 0 to 2 have lists of their own, while 3, 4 and -1 all lead to Other. Addresses are
  // compared, so a copy with equal contents would not pass.
  for (const Case& c : {Case{0, &datas.Platforms}, Case{1, &datas.Genres}, Case{2, &datas.Techologies},
                        Case{3, &datas.Other}, Case{4, &datas.Other}, Case{-1, &datas.Other}}) {
    EXPECT_EQ(&ResearchItems(datas, c.category), c.items) << c.category;
  }
  // Genres ends at index 1, so index 2 gives null, as a negative index does.
  EXPECT_EQ(FindResearchItem(datas, 1, 1), &datas.Genres[1]);
  EXPECT_EQ(FindResearchItem(datas, 1, 2), nullptr);
  EXPECT_EQ(FindResearchItem(datas, 0, -1), nullptr);
}

TEST_F(ResearchTest, PointsAreAddedAndCounted) {
  RaiseCounter& added = Count(&GameManager::OnResPointsAdded);
  model().research.points = 3;
  manager->AddResearchPoints(5);
  EXPECT_EQ(model().research.points, 8);
  EXPECT_EQ(added.count, 1);
  EXPECT_EQ(Saves(), 0);
}

TEST_F(ResearchTest, StartingAResearch) {
  RaiseCounter& started = Count(&GameManager::OnResearchStarted);
  // A leftover deadline from contract work must be cleared by the start, or it would carry over
  // into the research.
  work().contract_deadline = 4;
  manager->StartResearch(1, 1);  // Genres[1]: 6 points
  const WorkState& w = work();
  EXPECT_TRUE(w.work_started && w.is_research && player().is_work);
  EXPECT_EQ(w.res_cat_id, 1);
  EXPECT_EQ(w.res_item_id, 1);
  EXPECT_EQ(w.max_points, 6);
  EXPECT_EQ(w.current_points, 0);
  EXPECT_EQ(w.contract_deadline, 0);
  EXPECT_EQ(started.count, 1);
  EXPECT_EQ(Saves(), 1);
  const AnalyticsEvent& event = services.analytics.events.back();
  EXPECT_EQ(event.name, "research_started");
  EXPECT_EQ(std::get<std::string>(event.parameters.at("research_id")), "Research #1 in Category #1");
}

TEST_F(ResearchTest, AnItemOutsideItsCatalogueIsRefused) {
  RaiseCounter& started = Count(&GameManager::OnResearchStarted);
  const GameModel before = model();
  // Item 1 is past the end of category 0, -1 is below the start, and category 7 leads to Other,
  // which has no item 5. Comparing the whole model shows that a refusal changes none of its
  // fields.
  for (const auto& [category, item] : {std::pair{0, 1}, std::pair{2, -1}, std::pair{7, 5}}) {
    manager->StartResearch(category, item);
    EXPECT_EQ(model(), before) << category << " " << item;
  }
  EXPECT_EQ(started.count, 0);
}

TEST_F(ResearchTest, TwelvePointsWithPostersTakeTwoTicksAndAreRecordedOnTheThird) {
  // A category beyond 3 researches from Other; here an entry of 12 points stands in.
  manager->game_database.Other[0].PointsNeed = 12;
  model().game_state.has_posters = true;
  player().exp = 0.0;
  manager->StartResearch(5, 0);
  RaiseCounter& progress = Count(&GameManager::OnResearchProcess);
  RaiseCounter& ended = Count(&GameManager::OnResearchEnded);
  manager->ProcessResearch();
  EXPECT_EQ(work().current_points, 9);
  manager->ProcessResearch();
  // At 9 a tick the total passes 12 here, yet the work stays open because completion is handled by
  // the next call. The surplus 6 points are simply dropped.
  EXPECT_EQ(work().current_points, 18);
  EXPECT_TRUE(work().is_research);
  EXPECT_EQ(progress.count, 2);
  // An earlier entry shows that the new record is appended and the list is not rewritten.
  model().research.list = {RI_Value{0, 0, true, 0}};
  messages.clear();
  manager->ProcessResearch();

  const WorkState& w = work();
  EXPECT_FALSE(w.work_started || w.is_research || player().is_work);
  EXPECT_EQ(w.current_points, 0);
  EXPECT_EQ(w.max_points, 0);
  // Experience follows the item's need of 12, not the 18 points collected.
  EXPECT_EQ(w.latest_exp, 12.0);
  EXPECT_EQ(player().exp, 12.0);
  EXPECT_EQ(w.latest_money, 0.0);
  EXPECT_TRUE(w.deadline_complete);
  ASSERT_EQ(model().research.list.size(), 2u);
  EXPECT_EQ(model().research.list[1], (RI_Value{5, 0, true, 0}));
  EXPECT_TRUE(IsResearched(model().research, 5, 0));
  // The record keeps the requested category 5, so category 3 does not count as researched although
  // both lead to the same Other entry.
  EXPECT_FALSE(IsResearched(model().research, 3, 0));
  EXPECT_EQ(model().research.points, 0);  // research earns no points
  EXPECT_EQ(ended.count, 1);
  EXPECT_EQ(Saves(), 1);
  EXPECT_EQ(services.analytics.events.back().name, "research_ended");
}

TEST_F(ResearchTest, EmployeesAndTheGeneralState) {
  Hire(2, 9);
  Hire(3, 9);
  Hire(5, 9, /*on_holiday=*/true);
  SetNeeds(100, 50, 100, 100, 100);  // fair
  manager->StartResearch(0, 0);
  // The target is raised by hand so that a single tick cannot complete the item.
  work().max_points = 100;
  manager->ProcessResearch();
  EXPECT_EQ(work().current_points, 3 + 1 + 1);
}

TEST_F(ResearchTest, ARestoredResearchOutsideTheCatalogueEndsWithoutARecord) {
  // The work state is set directly because StartResearch would refuse item 40.
  work().work_started = work().is_research = true;
  work().res_cat_id = 2;
  work().res_item_id = 40;
  manager->ProcessResearch();
  EXPECT_FALSE(work().work_started);
  EXPECT_TRUE(model().research.list.empty());
  EXPECT_EQ(work().latest_exp, 0.0);
}

}  // namespace
// A research quest cannot wait for a research that no longer exists. With the whole tree
// researched it is reached at once: when the last item ends while it runs, when it begins
// after the tree was done, and when a save stuck at it is loaded. A tree with an item left
// counts one by one, and the quest reached without a research adds nothing to the lifetime
// counter.
TEST_F(ResearchTest, AResearchQuestIsReachedOnceNothingIsLeftToResearch) {
  manager->game_database.QuestsDB = {
      {"day_ended", 1, 0.0, 0.0, 0.0}, {"research_complete", 10, 0.0, 0.0, 0.0}, {"wait_new_quests", 1, 0.0, 0.0, 0.0}};
  const GameDatas& datas = manager->game_database;
  std::vector<RI_Value>& list = model().research.list;
  list.clear();
  for (int category = 0; category < GameDatas::kResearchCategories; ++category)
    for (int item = 0; item < static_cast<int>(ResearchItems(datas, category).size()); ++item)
      if (category != 3 || item != 0) list.push_back(RI_Value{category, item, true, 0});
  QuestState& quest = model().quest_state;
  const auto research_last = [&] {
    manager->StartResearch(3, 0);
    work().current_points = work().max_points;
    manager->ProcessResearch();
  };

  // One item left: a quest that begins counts from 0.
  quest = {0, 1};
  manager->CompleteCurrentQuest();
  EXPECT_EQ(quest, (QuestState{1, 0}));
  // The last item ends while the quest runs: the quest is reached.
  quest = {1, 3};
  research_last();
  EXPECT_EQ(quest, (QuestState{1, 10}));
  EXPECT_TRUE(AllResearched(datas, model().research));

  // The quest begins after the tree was done.
  const double researched = model().stats.research_complete;
  quest = {0, 1};
  manager->CompleteCurrentQuest();
  EXPECT_EQ(quest, (QuestState{1, 10}));
  // A save stuck at the quest is mended when it is loaded.
  quest = {1, 4};
  manager->AfterModelLoaded();
  EXPECT_EQ(quest, (QuestState{1, 10}));
  EXPECT_EQ(model().stats.research_complete, researched) << "no research happened";

  // Another quest is left alone.
  quest = {0, 0};
  manager->AfterModelLoaded();
  EXPECT_EQ(quest, (QuestState{0, 0}));
}

}  // namespace gigsmith
