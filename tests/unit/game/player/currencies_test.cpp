// Money, rockets, experience and levels.
#include <gtest/gtest.h>

#include <limits>

#include "unit/game/player/player_fixture.h"

namespace gigsmith {
namespace {

using Strings = std::vector<std::string>;

// Each test starts a manager, writes balances and perks straight into its model, calls the Add
// methods and checks what they leave behind: the balance, the quest counter, the analytics reports
// and the names of the raised events. Start() empties the recorded events and reports, so what a
// test finds afterwards comes from its own calls. Both records pile up over later calls, so a test
// that looks at one call alone clears them first. The last argument of an Add call chooses whether
// the game data file is written.
class CurrenciesTest : public testing::PlayerFixture {
 protected:
  // The one spending report since the last clear.
  const AnalyticsEvent& OnlyReport() {
    EXPECT_EQ(services.analytics.events.size(), 1u);
    return services.analytics.events.back();
  }
  static std::string Text(const AnalyticsEvent& e, const std::string& key) {
    // A missing key yields a marker text, so the comparison fails with a readable message. A value
    // that is not a string makes std::get throw.
    const auto it = e.parameters.find(key);
    return it == e.parameters.end() ? "<absent>" : std::get<std::string>(it->second);
  }
};

// With has_kitty a gain is doubled before it reaches both balance and quest: 800 gives 1600 in
// each. A loss is not doubled and counts nothing: 1000 - 500 leaves 500, and 100 - 150 leaves 0.
TEST_F(CurrenciesTest, MoneyDoublesWithTheCatCountsTheAddedAmountAndStopsAtZero) {
  struct Case {
    bool kitty;
    double start;
    double add;
    double expected;
    // Whole units only, held at the target: a gain of 0.9 counts 0, and 12,000 counts 10,000.
    int counted;  // towards a money_earn quest of target 10 000
  };
  const Case cases[] = {
      {true, 0.0, 800.0, 1600.0, 1600},    {true, 1000.0, -500.0, 500.0, 0},
      {false, 0.0, 0.9, 0.9, 0},           {false, 100.0, -150.0, 0.0, 0},
      {true, 0.0, 6000.0, 12000.0, 10000}, {false, 0.0, 5e12, 5e12, 10000},  // a gain past the 32-bit range saturates
  };
  GameManager& manager = Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.add);
    // This also puts the count back to 0, so the counter shows this case's gain alone.
    SetQuest(manager, "money_earn", 10000);
    manager.game_data.game_state.has_kitty = c.kitty;
    manager.game_data.player_info.money = c.start;
    raised.clear();
    manager.AddMoney(c.add, false);
    EXPECT_EQ(manager.GetMoney(), c.expected);
    EXPECT_EQ(manager.game_data.quest_state.cuest_counter, c.counted);
    EXPECT_EQ(raised, Strings{"OnMoneyChanged"});
  }
  EXPECT_FALSE(Exists("game_datas.wxd"));
}

TEST_F(CurrenciesTest, SpendingIsReportedWithTheAmountInTheDevicesFormat) {
  GameManager& manager = Start();
  manager.game_data.player_info.money = 100.0;
  manager.game_data.game_state.has_kitty = true;  // no bonus on paying
  manager.AddMoney(-1500.0, false);
  {
    // The reference points into the events vector, so the block ends before the vector is cleared.
    const AnalyticsEvent& e = OnlyReport();
    EXPECT_EQ(e.name, analytics_names::kSpentCredits);
    EXPECT_EQ(Text(e, analytics_names::kContent), "Spend in-game Money currency (-1,500$)");
    EXPECT_EQ(Text(e, analytics_names::kContentId), "currency_1");
    EXPECT_EQ(Text(e, analytics_names::kContentType), "dollars");
    EXPECT_EQ(e.value_to_sum, 1500.0f) << "the amount asked, not the amount the balance held";
  }
  services.analytics.events.clear();
  // The request again exceeds the balance. The report carries the full 12,345, as a signed text
  // and as a positive sum, while the balance stops at 0.
  manager.AddDiamonds(-12345.0, false);
  {
    const AnalyticsEvent& e = OnlyReport();
    EXPECT_EQ(Text(e, analytics_names::kContent), "Spend in-game Rockets currency (-12,345)");
    EXPECT_EQ(Text(e, analytics_names::kContentId), "currency_0");
    EXPECT_EQ(Text(e, analytics_names::kContentType), "rockets");
    EXPECT_EQ(e.value_to_sum, 12345.0f);
  }
  EXPECT_EQ(manager.GetDiamonds(), 0.0);

  services.analytics.events.clear();
  manager.AddMoney(50.0, false);
  manager.AddDiamonds(5.0, false);
  manager.AddMoney(0.0, false);
  EXPECT_TRUE(services.analytics.events.empty()) << "gains and nothing are not spending";
}

TEST_F(CurrenciesTest, RocketsHaveNoBonusAndCountNoQuest) {
  GameManager& manager = Start();
  // A money quest is current so that a rocket gain counted by mistake would show in its counter.
  SetQuest(manager, "money_earn", 10000);
  manager.game_data.game_state.has_kitty = true;
  manager.game_data.player_info.diamonds = 10.0;
  manager.AddDiamonds(25.0, false);
  EXPECT_EQ(manager.GetDiamonds(), 35.0);
  EXPECT_EQ(manager.game_data.quest_state.cuest_counter, 0);
  EXPECT_EQ(raised, Strings{"OnDiamondsChanged"});
}

// The threshold is 200 times the current level, and reaching it exactly is enough: at level 10,
// 1999 + 1 = 2000 gives level 11 with 0 left. The music box doubles the gain: 150 + 120 = 270
// leaves 70.
TEST_F(CurrenciesTest, ExperienceRaisesOneLevelPerCallAndCarriesTheRemainder) {
  struct Step {
    double add;
    int level;
    double exp;
  };
  struct Case {
    const char* name;
    bool boombox;
    int level;
    double exp;
    // Steps run on the same player without a reset. In the carry-over case 1000 - 200 leaves 800
    // at level 2, an added 0 takes 400 more for level 3, and the remaining 400 stays below the 600
    // needed next.
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"plain", false, 1, 150.0, {{60.0, 2, 10.0}}},
      {"music box", true, 1, 150.0, {{60.0, 2, 70.0}}},
      {"carry over", false, 1, 0.0, {{1000.0, 2, 800.0}, {0.0, 3, 400.0}, {0.0, 3, 400.0}}},
      {"exactly the threshold", false, 10, 1999.0, {{1.0, 11, 0.0}}},
      {"below", false, 2, 0.0, {{399.0, 2, 399.0}}},
  };
  GameManager& manager = Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    manager.game_data.game_state.has_boombox = c.boombox;
    manager.game_data.player_info.level = c.level;
    manager.game_data.player_info.exp = c.exp;
    for (const Step& s : c.steps) {
      manager.AddExp(s.add, false);
      EXPECT_EQ(manager.GetLevel(), s.level);
      EXPECT_EQ(manager.game_data.player_info.exp, s.exp);
    }
  }
}

TEST_F(CurrenciesTest, ALevelGainedIsCountedReportedAndRaisedBeforeTheExperience) {
  GameManager& manager = Start();
  SetQuest(manager, "level_up", 3);
  // A started game is at level 1, so 190 + 10 meets the threshold of 200 exactly.
  manager.game_data.player_info.exp = 190.0;
  manager.AddExp(10.0, false);
  EXPECT_EQ(raised, (Strings{"OnLevelChanged", "OnExpChanged"}));
  EXPECT_EQ(manager.game_data.quest_state.cuest_counter, 1);
  // This has to be fatal, because the next line indexes the first element.
  ASSERT_EQ(services.analytics.events.size(), 1u);
  const AnalyticsEvent& e = services.analytics.events[0];
  EXPECT_EQ(e.name, analytics_names::kLevelAchieved);
  EXPECT_EQ(std::get<std::string>(e.parameters.at(analytics_names::kLevel)), "2");

  raised.clear();
  manager.AddExp(10.0, false);
  EXPECT_EQ(raised, Strings{"OnExpChanged"});
}

TEST_F(CurrenciesTest, ASavingChangeRaisesItsEventOnlyAfterTheFileIsWritten) {
  GameManager& manager = Start();
  struct Watcher {
    CurrenciesTest* test;
    std::vector<double> money_in_file;
    // The file is read while the event is being raised. A write that came after the event would
    // leave the old balance, or no readable file, to be seen here.
    void Seen() { money_in_file.push_back(test->Saved().player_info.money); }
  } watcher{this, {}};
  // Declared after the watcher, the subscription is destroyed first and never outlives the object
  // it calls.
  const EventSubscription watcher_subscription = manager.OnMoneyChanged.SubscribeScoped(&watcher, &Watcher::Seen);
  manager.game_data.player_info.money = 1000.0;
  manager.AddMoney(800.0, true);
  EXPECT_EQ(watcher.money_in_file, std::vector<double>{1800.0});

  manager.AddDiamonds(1.0, true);
  EXPECT_EQ(Saved().player_info.diamonds, 101.0);
  manager.AddExp(5.0, true);
  EXPECT_EQ(Saved().player_info.exp, 5.0);
}

}  // namespace
}  // namespace gigsmith
