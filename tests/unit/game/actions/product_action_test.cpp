// The player's product as actions: what the design adds up to, when a product may start, close
// or be promoted, and what each changes, saves and raises, in order.
#include <gtest/gtest.h>

#include <functional>

#include "activities/product_design.h"
#include "core/model_json.h"
#include "unit/game/actions/action_fixture.h"

namespace gigsmith {
namespace {

using testing::ActionFixture;

// Covers the product from its design figures to its promotion. The first tests call the design
// rules directly, with no game behind them; the rest act through the game manager on a fixture
// where the first entry of each category is researched. A product moves from a design to a running
// work, and once it is on sale it can be promoted or closed. Refused starts must leave the model
// equal to a copy taken beforehand, while accepted actions must save once and then notify in a
// fixed order.
TEST(ProductDesignRules, EveryChoiceAddsItsRowOfTheCostTable) {
  struct Case {
    const char* what;
    DesignCost cost, expected;
  } cases[] = {
      {"a game", ProductTypeCost(0), {20, 30'000.0}},
      {"an app", ProductTypeCost(1), {20, 20'000.0}},
      {"any other type is an app", ProductTypeCost(7), {20, 20'000.0}},
      {"a theme", ProductThemeCost(), {20, 25'000.0}},
      {"a platform of 3", ResearchChoiceCost(0, 3), {6, 30'000.0}},
      {"a genre of 2", ResearchChoiceCost(1, 2), {4, 3'000.0}},
      {"a technology of 1", ResearchChoiceCost(2, 1), {2, 1'500.0}},
      {"an add-on of 2", ResearchChoiceCost(3, 2), {4, 3'000.0}},
      {"no such category", ResearchChoiceCost(4, 9), {0, 0.0}},
  };
  // Sums every row, the two app rows included, and the check below takes those off again: 96 - 40
  // = 56 points and 132,500 - 40,000 = 92,500 dollars.
  DesignCost total;
  for (const Case& c : cases) {
    EXPECT_EQ(c.cost, c.expected) << c.what;
    total.points += c.cost.points;
    total.price += c.cost.price;
  }
  // The design of a game with a platform of 3, a theme, a genre of 2, a technology of 1 and an
  // add-on of 2: the rows above without the app rows.
  const DesignCost apps{40, 40'000.0};
  EXPECT_EQ(total.points - apps.points, 56);
  EXPECT_EQ(total.price - apps.price, 92'500.0);
}

// Spaces, tabs and line breaks at the ends are trimmed before the name is judged, so a name of
// nothing else becomes Unnamed. Letters outside ASCII must come through unchanged.
TEST(ProductDesignRules, ABlankNameIsUnnamed) {
  const struct {
    const char* typed;
    const char* saved;
  } cases[] = {{"", "Unnamed"},
               {"   ", "Unnamed"},
               {"\t\n", "Unnamed"},
               {"  Orbit Run ", "Orbit Run"},
               {"Котопланета", "Котопланета"}};
  for (const auto& c : cases) EXPECT_EQ(ProductNameOrDefault(c.typed), c.saved) << '"' << c.typed << '"';
}

// Tests here start with no product of their own and change the model or a copy of Game() from
// there.
class ProductActionsTest : public ActionFixture {
 protected:
  // A game of the first entry of every category, each researched unless a case takes one away.
  void SetUp() override {
    // The base goes first, since the research is added to the model it prepares.
    ActionFixture::SetUp();
    // The order of pushing matters: category 1, the genre, lands at position 1, which is where the
    // case of the unresearched genre erases.
    for (int category = 0; category <= 3; ++category) model().research.list.push_back(RI_Value{category, 0, true, 0});
    model().project = ProjectInfo{};
  }
  // Points and price are the totals worked out in the cost table test. The choices not set here
  // keep their defaults, which the tests rely on to mean the first entries.
  static ProjectInfo Game() {
    ProjectInfo p;
    p.project_name = "Orbit Run";
    p.project_type = 0;
    p.project_points = 56;
    p.project_price = 92'500.0;
    p.steps_to_review = 1;
    return p;
  }
};

TEST_F(ProductActionsTest, AProductIsRefusedForEveryReasonTheDesignScreenShows) {
  struct Case {
    const char* what;
    // Changes either side of the question: the game the product is started in, or the product
    // itself.
    std::function<void(GameModel&, ProjectInfo&)> prepare;
    Refusal refusal;
  } cases[] = {
      {"a contract runs", [](GameModel& m, ProjectInfo&) { m.work_info.work_started = m.work_info.is_contract = true; },
       Refusal::WorkRunning},
      {"a product is on sale", [](GameModel& m, ProjectInfo&) { m.project.is_released = true; }, Refusal::AlreadyOwned},
      {"the genre is not researched",
       [](GameModel& m, ProjectInfo&) { m.research.list.erase(m.research.list.begin() + 1); }, Refusal::UnknownItem},
      {"the add-on is outside the catalogue", [](GameModel&, ProjectInfo& p) { p.project_other = 99; },
       Refusal::UnknownItem},
      {"the theme is outside the catalogue", [](GameModel&, ProjectInfo& p) { p.project_theme = -1; },
       Refusal::UnknownItem},
      // The test catalogue: the first genre and add-on suit games only, the second theme apps only.
      {"an app of game-only parts", [](GameModel&, ProjectInfo& p) { p.project_type = 1; }, Refusal::Unavailable},
      {"a game of a theme for apps", [](GameModel&, ProjectInfo& p) { p.project_theme = 1; }, Refusal::Unavailable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Run again for each row because the rows spoil the model. Without it the contract of the
    // first row would still be running and would answer WorkRunning for the rows after it.
    SetUp();
    ProjectInfo product = Game();
    c.prepare(model(), product);
    Journal();
    // Copied after the row's own changes but before the query, so the comparison catches a change
    // made by the query as well as by the action.
    const GameModel before = model();
    EXPECT_EQ(manager->CanStartProject(product), c.refusal);
    EXPECT_EQ(manager->StartProject(product), c.refusal);
    EXPECT_EQ(model(), before);
    EXPECT_TRUE(Journal().empty()) << "nothing saved, nothing raised";
  }
}

TEST_F(ProductActionsTest, AStartRecordsTheProductSavesOnceAndThenRaises) {
  player().money = 0.0;  // the budget is a figure, not a price
  ProjectInfo product = Game();
  // Blank on purpose: the action itself must apply the default name, while the remaining fields
  // are recorded as given.
  product.project_name = "  ";
  ASSERT_EQ(manager->CanStartProject(product), Refusal::None);
  Journal();
  ASSERT_EQ(manager->StartProject(product), Refusal::None);
  // No OnMoneyChanged is expected, in keeping with a start that charges nothing.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"save", "OnProjectStarted"}));

  ProjectInfo expected = Game();
  expected.project_name = "Unnamed";
  EXPECT_EQ(model().project, expected);
  EXPECT_EQ(player().money, 0.0);
  EXPECT_TRUE(work().work_started && work().is_project && player().is_work);
  EXPECT_EQ(work().current_points, 0);
  // The length of the work is the product's own 56 design points, counted up from 0.
  EXPECT_EQ(work().max_points, 56);
  EXPECT_EQ(manager->CanStartProject(Game()), Refusal::WorkRunning) << "one product at a time";
}

TEST_F(ProductActionsTest, OnlyAProductOnSaleCanBeClosed) {
  player().exp = 0.0;
  Journal();
  EXPECT_EQ(manager->CanCloseProject(), Refusal::NotOwned);
  EXPECT_EQ(manager->CloseProject(), Refusal::NotOwned);
  EXPECT_EQ(player().exp, 0.0) << "no experience for closing nothing";
  EXPECT_TRUE(Journal().empty());

  // Being on sale is the one thing changed since the refusal above, so the flag alone decides.
  model().project.is_released = true;
  EXPECT_EQ(manager->CloseProject(), Refusal::None);
  EXPECT_FALSE(model().project.is_released);
  EXPECT_EQ(player().exp, 250.0);
  // The first journal check emptied the list, so this holds the entries of the successful close
  // only.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"save", "OnExpChanged"}));
  EXPECT_EQ(manager->CloseProject(), Refusal::NotOwned) << "closed once, paid once";
  EXPECT_EQ(player().exp, 250.0);
}

TEST_F(ProductActionsTest, ACampaignPaysBringsItsGainSavesOnceThenNotifies) {
  struct Case {
    const char* what;
    bool fans;
    std::vector<std::string> journal;
  } cases[] = {
      // The advertising counts for the quests; the quest counter raises nothing by itself.
      {"advertising", false, {"save", "OnExpChanged", "OnMoneyChanged"}},
      {"fans", true, {"save", "OnExpChanged", "OnMoneyChanged"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Everything a campaign touches is set again for each row, since the first row spends money
    // and adds to the budget, the experience and the installs.
    model().project.is_released = true;
    model().project.project_installs = 0.0;
    model().project.project_price = 50'000.0;
    model().game_state.current_fans = 0.0;
    player().level = 8;
    player().money = 40'000.0;
    player().exp = 0.0;
    Journal();
    // Filled in by the action with the gain it drew, which is the only way to check a random
    // amount exactly.
    double gained = 0.0;
    ASSERT_EQ(c.fans ? manager->PromoteFans(0, gained) : manager->PromoteProject(0, gained), Refusal::None);
    EXPECT_EQ(Journal(), c.journal);
    const GameDatas& catalogue = manager->game_database;
    // Cost and gain limits are read from the loaded catalogue rather than repeated here. The gain
    // may equal GainMin but must stay below GainMax.
    const CampaignOffer& offer = (c.fans ? catalogue.FansCampaigns : catalogue.AdsCampaigns).at(0);
    EXPECT_EQ(player().money, 40'000.0 - offer.Cost);
    EXPECT_EQ(player().exp, 50.0);
    EXPECT_EQ(model().project.project_price, 50'000.0 + offer.Cost) << "the budget figure grows with the campaign";
    EXPECT_GE(gained, offer.GainMin);
    EXPECT_LT(gained, offer.GainMax);
    // Installs and fans both began at 0, so the total must equal the reported gain.
    EXPECT_EQ(c.fans ? model().game_state.current_fans : model().project.project_installs, gained);
  }
}

}  // namespace
}  // namespace gigsmith
