// The eight skills by name.
#include <gtest/gtest.h>

#include "unit/game/player/player_fixture.h"

namespace gigsmith {
namespace {

// Checks AddPlayerPerk and GetPlayerPerk with a table that reaches the changed field through a
// member pointer, then checks one requested save. Each row sets a fresh quest and clears the
// recorded events, so the count and the single event belong to that row.
class PerksTest : public testing::PlayerFixture {};

TEST_F(PerksTest, SkillsChangeByNameNeverFallBelowZeroAndCountTheirGains) {
  struct Case {
    const char* name;
    int start;
    int add;
    int BasePlayer::*field;
    int expected;
    int counted;  // towards an add_player_perk quest of target 10
  };
  // Losses count nothing, and a large gain fills the quest only to its target of 10.
  const Case cases[] = {
      {"games", 1, 3, &BasePlayer::games, 4, 3},
      {"games", 2, -5, &BasePlayer::games, 0, 0},
      {"design", 5, 0, &BasePlayer::design, 5, 0},
      {"cooking", 1, 2, &BasePlayer::speed, 3, 2},  // an unknown name means speed
      {"management", 7, 2000000000, &BasePlayer::management, 2000000007, 10},
      {"art", 2147483000, 2000, &BasePlayer::art, 2147483647, 10},  // no cap, but no overflow
  };
  GameManager& manager = Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetQuest(manager, "add_player_perk", 10);
    manager.game_data.player_info.*c.field = c.start;
    raised.clear();
    manager.AddPlayerPerk(c.name, c.add, false);
    EXPECT_EQ(manager.game_data.player_info.*c.field, c.expected);
    // Reading resolves names as writing does, so "cooking" reads speed back as 3.
    EXPECT_EQ(manager.GetPlayerPerk(c.name), c.expected);
    EXPECT_EQ(manager.game_data.quest_state.cuest_counter, c.counted);
    EXPECT_EQ(raised, std::vector<std::string>{"OnPlayerPerkChanged"});
  }
  // The table leaves apps alone, so it goes from 1 to 2.
  manager.AddPlayerPerk("apps", 1, true);
  EXPECT_EQ(Saved().player_info.apps, 2);
}

}  // namespace
}  // namespace gigsmith
