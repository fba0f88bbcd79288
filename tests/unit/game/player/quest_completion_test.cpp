// Completing the current quest: its award, the advance, the count for the successor, the
// analytics event, the save, and the end of the chain.
#include <gtest/gtest.h>

#include "unit/game/player/player_fixture.h"

namespace gigsmith {
namespace {

// Swaps in short quest chains and checks what completing or counting does to the player, the quest
// state, the analytics events and the saved file. StartWithChain starts the game first and then
// replaces the catalogue's quests, so a test sets quest_state only after calling it. Completion
// pays the award, moves to the next index and resets the counter for the new quest. The events and
// the save file are shared by the steps of a test, so a test that needs a clean view clears them
// itself.
class QuestCompletionTest : public testing::PlayerFixture {
 protected:
  GameManager& StartWithChain(std::vector<QuestItem> chain) {
    GameManager& manager = Start();
    manager.game_database.QuestsDB = std::move(chain);
    return manager;
  }
  // Keeps the order in which the quests were completed. The quest index travels as text, so a
  // missing parameter or one of another type throws and fails the test.
  std::vector<std::string> CompletedQuestReports() const {
    std::vector<std::string> quests;
    for (const AnalyticsEvent& e : services.analytics.events)
      if (e.name == "completed_quest") quests.push_back(std::get<std::string>(e.parameters.at("quest")));
    return quests;
  }
};

TEST_F(QuestCompletionTest, TheAwardIsPaidBeforeTheAdvanceAndTheSuccessorCountsTheCompletion) {
  GameManager& manager = StartWithChain({
      {"contract_complete", 2, 60.0, 1000.0, 5.0},
      {"quests_complete", 1, 0.0, 0.0, 10.0},
      {"money_earn", 5000, 0.0, 0.0, 0.0},
      {"day_ended", 1, 0.0, 0.0, 0.0},  // the end of the chain
  });
  manager.game_data.player_info = BasePlayer{};
  // Quest 0 with its counter already at the target of 2.
  manager.game_data.quest_state = {0, 2};

  manager.CompleteCurrentQuest();
  // A reference, so the later check of 115 diamonds sees the second award: 100 at the start, plus
  // 5, plus 10.
  const BasePlayer& p = manager.game_data.player_info;
  EXPECT_EQ(p.money, 6000.0);
  EXPECT_EQ(p.diamonds, 105.0);
  EXPECT_EQ(p.exp, 60.0);
  EXPECT_EQ(manager.game_data.quest_state.current_quest, 1);
  EXPECT_EQ(manager.game_data.quest_state.cuest_counter, 1) << "a quests_complete successor starts at 1";
  EXPECT_EQ(CompletedQuestReports(), std::vector<std::string>{"0"});
  EXPECT_EQ(Saved().quest_state, (QuestState{1, 1}));

  // Quest 1 pays rockets only: the money_earn quest after it starts from 0.
  manager.CompleteCurrentQuest();
  EXPECT_EQ(manager.game_data.quest_state, (QuestState{2, 0}));
  EXPECT_EQ(p.diamonds, 115.0);
}

TEST_F(QuestCompletionTest, AMoneyAwardCountsForTheQuestItCompletesNotForTheNextMoneyQuest) {
  GameManager& manager = StartWithChain({
      {"money_earn", 1000, 0.0, 3000.0, 0.0},
      {"money_earn", 10000, 0.0, 0.0, 0.0},
      {"day_ended", 1, 0.0, 0.0, 0.0},
  });
  manager.game_data.quest_state = {0, 1000};
  // Doubles the money award from 3000 to 6000. If it were paid after the advance, those 6000 would
  // land in the next quest's counter, which must be 0.
  manager.game_data.game_state.has_kitty = true;
  manager.CompleteCurrentQuest();
  EXPECT_EQ(manager.game_data.quest_state, (QuestState{1, 0}));
  EXPECT_EQ(manager.game_data.stats.money_earn, 6000.0) << "the lifetime counter still sees the award";
}

TEST_F(QuestCompletionTest, TheChainEndsAtTheLastIndexAndCompletesNoFurther) {
  // Three entries: quests 0 and 1 are offered, 2 marks the end.
  GameManager& manager = StartWithChain({
      {"day_ended", 1, 10.0, 0.0, 0.0},
      {"day_ended", 1, 10.0, 100.0, 0.0},
      {"day_ended", 1, 10.0, 100.0, 0.0},
  });
  // Index 2 is the last of three entries. It carries an award of 100 too, so completing it by
  // mistake would show in the money.
  struct Case {
    QuestState before;
    QuestState after;
    bool completes;
  };
  const Case cases[] = {
      {{1, 1}, {2, 0}, true},     // the last offered quest leads to the end marker
      {{2, 1}, {2, 1}, false},    // the end marker itself is never completed
      {{-1, 0}, {-1, 0}, false},  // before the quests begin
      {{7, 0}, {7, 0}, false},    // a stale index past the catalogue
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before.current_quest);
    manager.game_data.quest_state = c.before;
    manager.game_data.player_info.money = 0.0;
    services.analytics.events.clear();
    // With the old file gone, its existence after the call proves that this very case saved.
    std::filesystem::remove(Path("game_datas.wxd"));
    manager.CompleteCurrentQuest();
    EXPECT_EQ(manager.game_data.quest_state, c.after);
    EXPECT_EQ(manager.game_data.player_info.money, c.completes ? 100.0 : 0.0);
    EXPECT_EQ(CompletedQuestReports().size(), c.completes ? 1u : 0u);
    EXPECT_EQ(Exists("game_datas.wxd"), c.completes);
  }
}

TEST_F(QuestCompletionTest, EveryCountedKeyFeedsItsLifetimeCounterWithOrWithoutAQuest) {
  GameManager& manager = StartWithChain({{"contract_complete", 2, 0.0, 0.0, 0.0}, {"day_ended", 1}});
  // No quest is active at -1, yet the call below must still add 1 to the lifetime total.
  manager.game_data.quest_state = {-1, 0};
  manager.UpdateQuestCounter("contract_complete", 1, false, false);
  manager.game_data.quest_state = {0, 0};
  manager.UpdateQuestCounter("contract_complete", 3, false, false);
  manager.UpdateQuestCounter("viruses_killed", 1, false, false);
  manager.UpdateQuestCounter("not_a_key", 1, false, false);
  const player_stats& stats = manager.game_data.stats;
  EXPECT_EQ(stats.contract_complete, 4.0) << "counted past the quest's target too";
  EXPECT_EQ(stats.viruses_killed, 1.0);
  // The quest's counter stops at its target: 0 + 3 is held at 2, while the lifetime total takes
  // all of it, 1 + 3 = 4. The viruses_killed call does not move it, as the quest counts another
  // key.
  EXPECT_EQ(manager.game_data.quest_state.cuest_counter, 2);
}

}  // namespace
}  // namespace gigsmith
