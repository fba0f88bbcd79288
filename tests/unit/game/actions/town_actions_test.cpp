// The town's purchases as actions: each query's reasons (a refused purchase leaves the game as
// it was, writes nothing and notifies nothing), what each purchase changes, its one save before
// its notifications, and the day-end income of the businesses it buys.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/model_json.h"
#include "unit/game/actions/action_fixture.h"

namespace gigsmith::testing {
namespace {

// Checks what the player can do in town: bar offers, businesses, mall objects, the consulting
// report and energizers, and also the trip itself and the income at the day's end. Refusals of all
// the purchases share one table, whose rows pair a query with its action and go through
// ExpectRefused. Accepted purchases are tested by kind, at or just above the exact price, with the
// journal compared in order. Rows often share one model, so a test resets the fields it measures
// or notes their values first.
class TownPurchasesTest : public ActionFixture {
 protected:
  // One refusal as data: how to bring the game into the state, then what to ask and what to
  // attempt. The query receives the manager as const, the action does not.
  struct Refused {
    const char* what;
    std::function<void(GameModel&)> arrange;
    std::function<Refusal(const GameManager&)> query;
    std::function<Refusal(GameManager&)> action;
    Refusal expected;
  };

  using Notes = std::vector<std::string>;
  // Applies the row, asks, then attempts, and compares the model around the attempt alone, since
  // the snapshot and the emptying of the journal come after the query. The copy taken first is put
  // back at the end, so the flags and purse of one row never reach the next. The checks do not
  // stop the function, so the model is restored even when one fails.
  void ExpectRefused(const Refused& c) {
    SCOPED_TRACE(c.what);
    GameModel start = model();
    c.arrange(model());
    EXPECT_EQ(c.query(*manager), c.expected);
    const std::string before = GameModelToJson(model());
    Journal();
    EXPECT_EQ(c.action(*manager), c.expected);
    EXPECT_EQ(GameModelToJson(model()), before);
    EXPECT_TRUE(Journal().empty());
    model() = start;
  }
};

TEST_F(TownPurchasesTest, RefusalsLeaveTheGameAsItWas) {
  // Builds a query and an action bound to the same index, so a row cannot ask about one offer and
  // buy another. The index is captured by value because both lambdas are called after the helper
  // has returned.
  const auto bar = [](int element) {
    return std::pair{[element](const GameManager& m) { return m.CanBuyBarElement(element); },
                     [element](GameManager& m) { return m.BuyBarElement(element); }};
  };
  const auto business = [](int index) {
    return std::pair{[index](const GameManager& m) { return m.CanBuyBusiness(index); },
                     [index](GameManager& m) { return m.BuyBusiness(index); }};
  };
  const auto mall = [](int element) {
    return std::pair{[element](const GameManager& m) { return m.CanBuyMallItem(element); },
                     [element](GameManager& m) { return m.BuyMallItem(element); }};
  };
  const auto energizer = [](int offer) {
    return std::pair{[offer](const GameManager& m) { return m.CanBuyEnergizer(offer); },
                     [offer](GameManager& m) { return m.BuyEnergizer(offer); }};
  };
  const auto report = std::pair{[](const GameManager& m) { return m.CanBuyConsultingUpdate(); },
                                [](GameManager& m) { return m.BuyConsultingUpdate(); }};
  // Sets the purse and empties the rockets. Sleep defaults to 100 so that tiredness, which the bar
  // reports ahead of missing money, stays out of rows that do not ask for it.
  const auto money = [](double amount, int sleep = 100) {
    return [=](GameModel& m) {
      m.player_info.money = amount;
      m.player_info.diamonds = 0;
      m.player_info.sleep = sleep;
    };
  };
  struct Row {
    const char* what;
    std::function<void(GameModel&)> arrange;
    std::pair<std::function<Refusal(const GameManager&)>, std::function<Refusal(GameManager&)>> op;
    Refusal expected;
  };
  // Each range is tested just outside its end: the bar has offers 0 to 3, businesses run 0 to 2,
  // the mall 0 to 5 and energizers 0 to 2. The unknown energizer is asked for with no rockets at
  // all, so the offer must be checked before the price.
  const Row rows[] = {
      {"bar: no such offer", money(1e6), bar(4), Refusal::UnknownItem},
      {"bar: negative offer", money(1e6), bar(-1), Refusal::UnknownItem},
      {"bar: a dollar short", money(499.0), bar(0), Refusal::NotEnoughMoney},
      // Too tired comes first: the bar sends the player to the energizers whatever the purse.
      {"bar: too tired at sleep 4", money(1e6, 4), bar(3), Refusal::Unavailable},
      {"bar: too tired and broke", money(0.0, 0), bar(0), Refusal::Unavailable},
      {"business: no such business", money(1e7), business(3), Refusal::UnknownItem},
      {"business: a dollar short", money(24999.0), business(0), Refusal::NotEnoughMoney},
      {"business: owned already",
       [](GameModel& m) {
         m.player_info.money = 1e7;
         // The flag must belong to the index asked for: has_store is business 1, as has_vinyl is
         // mall object 5 further down.
         m.business.has_store = true;
       },
       business(1), Refusal::AlreadyOwned},
      {"mall: no such object", money(1e7), mall(6), Refusal::UnknownItem},
      {"mall: a dollar short", money(699999.0), mall(4), Refusal::NotEnoughMoney},
      {"mall: owned already",
       [](GameModel& m) {
         m.player_info.money = 1e7;
         m.game_state.has_vinyl = true;
       },
       mall(5), Refusal::AlreadyOwned},
      {"report: a dollar short", money(14999.0), report, Refusal::NotEnoughMoney},
      {"energizer: no such offer", money(0.0), energizer(3), Refusal::UnknownItem},
      {"energizer: a rocket short", [](GameModel& m) { m.player_info.diamonds = 39; }, energizer(0),
       Refusal::NotEnoughRockets},
  };
  for (const Row& row : rows) ExpectRefused({row.what, row.arrange, row.op.first, row.op.second, row.expected});
}

TEST_F(TownPurchasesTest, ABarOfferAtTheExactPriceCostsSleepRestoresItsNeedAndCountsItsQuest) {
  struct Case {
    int element;
    double price;
    // Pointer to the member the offer restores, so a single loop body can set and read a different
    // need in each row.
    int BasePlayer::*need;
  };
  const Case cases[] = {{0, 500.0, &BasePlayer::eat},
                        {1, 700.0, &BasePlayer::communication},
                        {2, 750.0, &BasePlayer::happy},
                        {3, 850.0, &BasePlayer::heal}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    player().money = c.price;
    player().exp = 0.0;
    player().sleep = 5;  // one above too tired: the drink is bought, sleep drops to 0
    // The offer adds 15, so 50 becomes 65.
    player().*c.need = 50;
    // The counter keeps growing from row to row, so only the difference is checked.
    const double counted = model().stats.bar_item_purchased;
    Journal();
    ASSERT_EQ(manager->BuyBarElement(c.element), Refusal::None);
    EXPECT_EQ(player().money, 0.0);
    EXPECT_EQ(player().sleep, 0);
    EXPECT_EQ(player().*c.need, 65);
    EXPECT_EQ(player().exp, 20.0);
    EXPECT_EQ(model().stats.bar_item_purchased, counted + 1.0);
    EXPECT_EQ(Journal(), (Notes{"save", "OnMoneyChanged", "OnPlayerStateChanged", "OnExpChanged"}));
  }
}

TEST_F(TownPurchasesTest, ABusinessIsOwnedPaidForAndRewardedOnce) {
  struct Case {
    int business;
    // Names the ownership flag of the row's business; flags set by earlier rows stay set, as the
    // loop does not clear them.
    bool BusinessStates::*flag;
    double price;
    double exp;
  };
  const Case cases[] = {{0, &BusinessStates::has_bar, 25000.0, 20.0},
                        {1, &BusinessStates::has_store, 100000.0, 50.0},
                        {2, &BusinessStates::has_consulting, 2000000.0, 150.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.business);
    // One dollar over the price, so what is left shows that exactly the price was taken.
    player().money = c.price + 1.0;
    player().exp = 0.0;
    Journal();
    ASSERT_EQ(manager->BuyBusiness(c.business), Refusal::None);
    EXPECT_TRUE(model().business.*c.flag);
    EXPECT_EQ(player().money, 1.0);
    EXPECT_EQ(player().exp, c.exp);
    EXPECT_EQ(Journal(), (Notes{"save", "OnMoneyChanged", "OnExpChanged"}));
    // The button is gone once owned; a script asking again pays nothing.
    player().money = 1e7;
    // With 1e7 dollars even the dearest business, at 2,000,000, is affordable, so the refusal can
    // only come from ownership.
    EXPECT_EQ(manager->BuyBusiness(c.business), Refusal::AlreadyOwned);
    EXPECT_EQ(player().money, 1e7);
  }
}

TEST_F(TownPurchasesTest, AMallObjectIsPlacedInTheRoomAtOnceAndSavedOnce) {
  struct Case {
    int element;
    bool GameState::*flag;
    double price;
  };
  const Case cases[] = {{0, &GameState::has_boombox, 425000.0},  {1, &GameState::has_lamp, 500000.0},
                        {2, &GameState::has_kitty, 925000.0},    {3, &GameState::has_posters, 525000.0},
                        {4, &GameState::has_stickers, 700000.0}, {5, &GameState::has_vinyl, 425000.0}};
  // Counts this event for the whole test and is held by reference, so it is set back to 0 before
  // each purchase.
  RaiseCounter& placed = Count(&GameManager::OnRoomObjectsChanged);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    // Removes all objects, including the one bought in the previous row, so that each object is
    // bought for an otherwise empty room.
    model().game_state = GameState{};
    player().money = c.price;
    player().exp = 0.0;
    placed.count = 0;
    Journal();
    ASSERT_EQ(manager->BuyMallItem(c.element), Refusal::None);
    EXPECT_TRUE(model().game_state.*c.flag);
    EXPECT_EQ(player().money, 0.0);
    EXPECT_EQ(player().exp, 20.0);
    EXPECT_EQ(placed.count, 1);
    EXPECT_EQ(Journal(), (Notes{"save", "OnMoneyChanged", "OnExpChanged", "OnRoomObjectsChanged"}));
  }
}

TEST_F(TownPurchasesTest, TheReportCopiesTodaysTrendsAndLeavesTheMarketsOwn) {
  // The first value is the day of the update. It is 12 here and the player's day is 10, so the two
  // cannot be confused: the player's copy must carry 10 with the same 1, 2, 3, 0, while the
  // market's own record keeps 12.
  model().trands.current = TrandInfo{12, 1, 2, 3, 0};
  player().day_number = 10;
  player().money = 15000.0;
  player().exp = 0.0;
  messages.clear();
  ASSERT_EQ(manager->BuyConsultingUpdate(), Refusal::None);
  EXPECT_EQ(model().trands.my, (TrandInfo{10, 1, 2, 3, 0}));
  EXPECT_EQ(model().trands.current.update_day, 12);
  EXPECT_EQ(player().money, 0.0);
  EXPECT_EQ(player().exp, 50.0);
  // Experience is announced before money here, the reverse of the businesses and the mall.
  EXPECT_EQ(Journal(), (Notes{"save", "OnExpChanged", "OnMoneyChanged"}));
}

TEST_F(TownPurchasesTest, AnEnergizerFillsEveryNeedCountsEachGainInFullAndItsUse) {
  struct Case {
    int offer;
    double rockets;
    int adds;
    int from;
    int to;
  };
  // Needs stop at 100: 3 + 100 gives 100, 30 + 50 gives 80, and 95 + 10 gives 100. In the last row
  // food really rises by 5, yet the statistic must grow by 10.
  const Case cases[] = {{0, 40.0, 100, 3, 100}, {1, 22.0, 50, 30, 80}, {2, 5.0, 10, 95, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offer);
    player().diamonds = c.rockets;  // the exact price is enough
    player().exp = 0.0;
    player().happy = player().eat = player().sleep = player().heal = player().communication = c.from;
    // Both statistics carry over between rows, so their old values are noted and the increase is
    // compared.
    const double eaten = model().stats.eat_purchased;
    const double used = model().stats.energizers_used;
    Journal();
    ASSERT_EQ(manager->BuyEnergizer(c.offer), Refusal::None);
    EXPECT_EQ(player().diamonds, 0.0);
    for (int need : {player().happy, player().eat, player().sleep, player().heal, player().communication})
      EXPECT_EQ(need, c.to);
    EXPECT_EQ(model().stats.eat_purchased, eaten + c.adds);  // the full gain, clamp or not
    EXPECT_EQ(model().stats.energizers_used, used + 1.0);
    EXPECT_EQ(player().exp, 10.0);
    EXPECT_EQ(Journal(), (Notes{"save", "OnDiamondsChanged", "OnPlayerStateChanged", "OnExpChanged"}));
  }
}

TEST_F(TownPurchasesTest, GoingToTownStopsWhatTheCharacterDoesAndComingBackKeepsTheWork) {
  // Gives the character a work to be interrupted; it stays unfinished through all three rounds.
  RunContract({{0, 10}}, 1, 1000);
  const std::array<std::function<void(GameManager&)>, 3> starts = {[](GameManager& m) { m.GoToChat(); },
                                                                   [](GameManager& m) { m.GoToPlay(); },
                                                                   [](GameManager& m) { m.GoToSleep(); }};
  for (const auto& start : starts) {
    SetNeeds(50, 50, 50, 50, 50);
    start(*manager);
    // Shows that the activity really did interrupt the work. Without this the later check of
    // is_work would prove nothing, as the flag might never have been cleared.
    ASSERT_FALSE(player().is_work);
    manager->GoToMap();
    EXPECT_TRUE(player().is_on_map);
    EXPECT_FALSE(player().is_chating || player().is_playing || player().is_sleep);
    EXPECT_TRUE(player().is_work);  // the contract resumes once back in the office
    manager->ReturnFromMap();
    EXPECT_FALSE(player().is_on_map);
    EXPECT_TRUE(player().is_work);
  }
}

TEST_F(TownPurchasesTest, BusinessesPayAtTheDayEndDoubledByTheCat) {
  model().business = BusinessStates{true, true, true};
  for (bool cat : {false, true}) {
    SCOPED_TRACE(cat);
    // The only difference between the two rounds: 43,800 without the cat, and 2 x 43,800 = 87,600
    // with it.
    model().game_state.has_kitty = cat;
    // Emptied each round, so the money afterwards is the income of that one day end.
    player().money = 0.0;
    // Puts the clock straight at the end of the day, so a frame of zero length is enough to
    // trigger the payment and no other time passes.
    player().time = 240.0f;
    Frame(0.0f);
    EXPECT_EQ(player().money, cat ? 87600.0 : 43800.0);
  }
}

}  // namespace
}  // namespace gigsmith::testing
