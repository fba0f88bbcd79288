// Research and meals: each action's refusals, and what a purchase does, in order.
#include <gtest/gtest.h>

#include "unit/game/actions/action_fixture.h"

namespace gigsmith {
namespace {

using testing::ActionFixture;

// Checks the purchases of research and meals, first as tables of refusals and then as one accepted
// purchase of each kind. Research is paid for in two currencies, money and research points, and
// takes the player's work slot; a meal costs money only and acts on the player's needs at once.
// ExpectOutcome puts the query and the action to the same expected reason, and the tests of
// accepted purchases compare the journal in order.
class ShopActionTest : public ActionFixture {};

// tests/data catalogue: genre 1 costs $2,000 and 6 points; platform 0 $1,500 and 5 points.
TEST_F(ShopActionTest, ResearchIsRefusedWithItsReason) {
  struct Case {
    const char* what;
    int category, item;
    bool researched, working;
    double money;
    int points;
    Refusal expected;
  };
  // The two shortage rows each lack one currency by a single unit: 1,999 dollars with 100 points,
  // then 2,000 dollars with 5 of the 6 points. The last row has exactly 2,000 and 6, so the limits
  // themselves are enough.
  const Case cases[] = {
      {"no such add-on (a category past the third names the add-ons)", 4, 1, false, false, 1e6, 100,
       Refusal::UnknownItem},
      {"no such item", 1, 2, false, false, 1e6, 100, Refusal::UnknownItem},
      {"researched already", 1, 1, true, false, 1e6, 100, Refusal::AlreadyOwned},
      {"a work running", 1, 1, false, true, 1e6, 100, Refusal::WorkRunning},
      {"a dollar short", 1, 1, false, false, 1999.0, 100, Refusal::NotEnoughMoney},
      {"a point short", 1, 1, false, false, 2000.0, 5, Refusal::NotEnoughResearchPoints},
      {"exactly enough of both", 1, 1, false, false, 2000.0, 6, Refusal::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops what an earlier row researched; otherwise the item would go on being refused as owned.
    model().research = ResearchModel{};
    if (c.researched) model().research.list.push_back({.category_id = 1, .item_id = 1, .is_opened = true});
    model().research.points = c.points;
    work() = WorkState{};
    work().work_started = c.working;
    player().money = c.money;
    ExpectOutcome(
        c.expected, [&] { return manager->CanBuyResearch(c.category, c.item); },
        [&] { return manager->BuyResearch(c.category, c.item); });
  }
}

TEST_F(ShopActionTest, BoughtResearchPaysInMoneyAndPointsStartsSavesOnceThenNotifies) {
  player().money = 2500.0;
  player().exp = 0.0;
  model().research.points = 10;
  Journal();
  ASSERT_EQ(manager->BuyResearch(0, 0), Refusal::None);
  // Platform 0 costs 1,500 dollars and 5 points: 2,500 - 1,500 = 1,000, and 10 - 5 = 5 points are
  // left.
  EXPECT_EQ(player().money, 1000.0);
  EXPECT_EQ(model().research.points, 5);
  EXPECT_EQ(player().exp, GameManager::kPurchaseExp);
  EXPECT_TRUE(work().work_started && work().is_research);
  // For this item the work to be done is as long as its price in points, 5.
  EXPECT_EQ(work().max_points, 5);
  // Spending points is no gain: OnResPointsAdded is not raised.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"save", "OnMoneyChanged", "OnExpChanged", "OnResearchStarted"}));
}

// tests/data content: meal 0 $80 (level 1, food +20); meal 2 $450 (level 3, food +45, mood +15).
TEST_F(ShopActionTest, AMealIsRefusedWithItsReason) {
  struct Case {
    const char* what;
    int offer, level;
    double money;
    Refusal expected;
  };
  // Meals are numbered 0 to 2, so 3 is the first index outside. Meal 2 serves the other rows, as
  // its level of 3 leaves room for a player one level below.
  const Case cases[] = {
      {"no such meal", 3, 30, 1e6, Refusal::UnknownItem},
      {"a level below the meal's", 2, 2, 1e6, Refusal::LevelTooLow},
      {"a dollar short", 2, 3, 449.0, Refusal::NotEnoughMoney},
      {"the exact price", 2, 3, 450.0, Refusal::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    player().level = c.level;
    player().money = c.money;
    ExpectOutcome(
        c.expected, [&] { return manager->CanBuyFood(c.offer); }, [&] { return manager->BuyFood(c.offer); });
  }
}

TEST_F(ShopActionTest, AMealPaysFeedsCheersSavesOnceThenNotifies) {
  player().level = 3;
  player().money = 500.0;
  // Starts low enough for the gains to show in full: 10 + 45 = 55 for food and 50 + 15 = 65 for
  // mood.
  player().eat = 10;
  player().happy = 50;
  Journal();
  ASSERT_EQ(manager->BuyFood(2), Refusal::None);
  EXPECT_EQ(player().money, 50.0);
  EXPECT_EQ(player().eat, 55);
  EXPECT_EQ(player().happy, 65);
  // Unlike research, a meal is expected to raise no experience event.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"save", "OnMoneyChanged", "OnPlayerStateChanged"}));
}

}  // namespace
}  // namespace gigsmith
