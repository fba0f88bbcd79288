// Counting quest keys: only the current quest's key, never past the target, large gains
// without overflow, and a requested save on every path.
#include <gtest/gtest.h>

#include <limits>

#include "core/saturate.h"
#include "unit/game/support/manager_fixture.h"

namespace gigsmith {
namespace {

// Checks UpdateQuestCounter on the test catalogue, together with the saturating helpers that keep
// large amounts within range. The quest index and count are written directly into quest_state, and
// each call's effect is then read from the same state or from the presence of the save file. These
// tests stand on the plain manager fixture and record no events.
class QuestCounterTest : public testing::ManagerFixture {};

TEST_F(QuestCounterTest, CountsOnlyTheCurrentQuestsKeyUpToItsTarget) {
  GameManager& manager = StartGame();
  QuestState& quest = manager.game_data.quest_state;
  manager.UpdateQuestCounter("contract_complete", 1, false, false);
  EXPECT_EQ(quest.cuest_counter, 0) << "quests have not begun";

  quest.current_quest = 0;  // contract_complete, target 2
  manager.UpdateQuestCounter("contract_complete", 1, false, false);
  EXPECT_EQ(quest.cuest_counter, 1);
  // Keys are compared with case, so a capital letter makes it a different key.
  manager.UpdateQuestCounter("Contract_complete", 1, false, false);
  manager.UpdateQuestCounter("day_ended", 1, false, false);
  EXPECT_EQ(quest.cuest_counter, 1) << "another key counts nothing";
  // 1 + 5 would be 6, but the target is 2.
  manager.UpdateQuestCounter("contract_complete", 5, false, false);
  EXPECT_EQ(quest.cuest_counter, 2) << "the count stops at the target";

  quest = {1, 0};  // money_earn, target 10 000
  // With the max flag set, the amount of 0 is not used.
  manager.UpdateQuestCounter("money_earn", 0, true, false);
  EXPECT_EQ(quest.cuest_counter, 10000) << "max counts the whole target";
}

TEST_F(QuestCounterTest, AHugeGainSaturatesInsteadOfOverflowing) {
  // In C++, converting a double outside the integer's range is undefined, so the limits are
  // applied first. Fractions are cut off, and NaN, which has no order against the limits, becomes
  // 0.
  EXPECT_EQ(SaturateToInt(6e9), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(SaturateToInt(-6e9), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(SaturateToInt(12000.9), 12000);
  EXPECT_EQ(SaturateToInt(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(SaturateToInt64(1e300), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(SaturatingAdd(std::numeric_limits<std::int32_t>::max(), 1), std::numeric_limits<std::int32_t>::max());

  GameManager& manager = StartGame();
  manager.game_data.quest_state = {1, 9000};
  // 3e12 arrives as the largest 32-bit value. Adding that to 9000 in plain int would overflow, yet
  // the count has to end at the target.
  manager.UpdateQuestCounter("money_earn", SaturateToInt(3e12), false, false);
  EXPECT_EQ(manager.game_data.quest_state.cuest_counter, 10000);
}

TEST_F(QuestCounterTest, ARequestedSaveHappensWhetherOrNotTheKeyCounted) {
  GameManager& manager = StartGame();
  manager.UpdateQuestCounter("bonuses_used", 1, false, /*save=*/true);
  EXPECT_TRUE(Exists("game_datas.wxd")) << "no quest running, saved all the same";
  // Without this removal the file from the first save would satisfy the next check.
  std::filesystem::remove(Path("game_datas.wxd"));
  manager.game_data.quest_state = {0, 0};
  manager.UpdateQuestCounter("events_completed", 1, false, true);
  EXPECT_TRUE(Exists("game_datas.wxd")) << "another quest's key, saved all the same";
  std::filesystem::remove(Path("game_datas.wxd"));
  // The key counts this time but no save was asked for, so counting alone writes nothing.
  manager.UpdateQuestCounter("contract_complete", 1, false, false);
  EXPECT_FALSE(Exists("game_datas.wxd"));
}

TEST_F(QuestCounterTest, AQuestIndexPastTheCatalogueCountsNothing) {
  GameManager& manager = StartGame();
  // Index 3 is the first one past the end, the nearest case a bounds check could miss.
  manager.game_data.quest_state = {3, 0};  // the test chain has quests 0 to 2
  manager.UpdateQuestCounter("contract_complete", 1, false, false);
  EXPECT_EQ(manager.game_data.quest_state.cuest_counter, 0);
}

}  // namespace
}  // namespace gigsmith
