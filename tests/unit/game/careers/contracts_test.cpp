// Contracts: the daily offers, taking one, and the work ticks up to the payment.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "activities/rounding.h"
#include "unit/game/careers/career_fixture.h"

namespace gigsmith {
namespace {

using testing::CareerFixture;
using testing::RaiseCounter;

// Drives the contract rules through a started GameManager: GetContractsState fills the table of
// offers, TakeContract turns one into the running work, and ProcessContract adds points until a
// further call pays out. The offer tests either replay the random draws with a second generator or
// check the ranges these can give. The work tests mostly skip the table and set up a running
// contract with RunContract, so needs, total and deadline are known numbers. Results are read from
// the shared WorkState and player, and from counted events and saves.
class ContractsTest : public CareerFixture {
 protected:
  // Draws the offers of `rounds` days and collects their sizes.
  std::set<int> SizesOverDays(int rounds) {
    // A set drops repeats, so the result is the range of sizes that can occur, whatever their
    // order or frequency.
    std::set<int> sizes;
    for (int i = 0; i < rounds; ++i) {
      manager->GetContractsState();
      for (const ContractInfo& offer : work().available_contracts) sizes.insert(offer.contractValue);
    }
    return sizes;
  }

  // A catalogue entry with just an index to recognise it by and the needs that a taken contract
  // multiplies by its size.
  std::shared_ptr<ProductionDetail> Kind(int index, std::vector<PerksNeeds> needs) {
    auto kind = std::make_shared<ProductionDetail>();
    kind->index = index;
    kind->Needs = std::move(needs);
    return kind;
  }
};

// Offers round their money and experience this way, and the choice shows at odd levels: at level 5
// a draw of 249 gives 5 * 249 * 0.5 = 622.5, paid as 622, while 151 gives 377.5, paid as 378.
// Rounding halves up would break the first, rounding them down the second.
TEST(RoundHalfToEvenTest, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double x;
    double rounded;
  };
  for (const Case c : {Case{2.5, 2.0},
                       {3.5, 4.0},
                       {622.5, 622.0},
                       {377.5, 378.0},
                       {-2.5, -2.0},
                       {2.4999, 2.0},
                       {2.5001, 3.0},
                       {8.0 / 3.0, 3.0},
                       {0.5, 0.0},
                       {7.0, 7.0}})
    EXPECT_EQ(RoundHalfToEven(c.x), c.rounded) << c.x;
}

TEST_F(ContractsTest, OffersFollowTheDrawsInTheirWrittenOrder) {
  // Level 12 with two employees, one of them on holiday: a = 3, m = 6. Level 5 rounds halves.
  Hire(0, 5);
  Hire(1, 5, /*on_holiday=*/true);
  // Four kinds, yet the draw below is Range(0, 3), whose upper end is excluded: the last kind
  // stays out of the offers.
  manager->game_database.Components = {Kind(0, {{0, 8}}), Kind(1, {{1, 9}}), Kind(2, {{2, 4}}), Kind(3, {{3, 3}})};
  for (const int level : {12, 5}) {
    player().level = level;
    engine::Random::Global().Seed(99);
    manager->GetContractsState();

    // The twin repeats the manager's draws from the same seed. The count comes first, then for
    // each offer the kind, size, money, experience and deadline. Adding, dropping or swapping a
    // draw in the game shifts the values after it and fails here.
    engine::Random twin(0);
    twin.Seed(99);
    const int count = twin.Range(5, 8);
    const auto& offers = work().available_contracts;
    ASSERT_EQ(static_cast<int>(offers.size()), count) << level;
    for (const ContractInfo& offer : offers) {
      const int kind = twin.Range(0, 3);
      EXPECT_EQ(offer.contractType.get(), manager->game_database.Components[static_cast<std::size_t>(kind)].get());
      // At level 12 the draws 1, 2 and 3 give 12 * draw / 3 = 4, 8 and 12, times 6 for the team:
      // 24, 48 and 72. Below level 8 the range holds only the 1, and the team does not enter.
      const int size =
          level < 8 ? twin.Range(1, 2) : static_cast<int>(RoundHalfToEven(level * twin.Range(1, 4) / 3.0)) * 6;
      EXPECT_EQ(offer.contractValue, size);
      // Rounding comes before the team factor. At level 5 a draw of 151 gives 377.5, rounded to
      // 378 and then 1134; rounding after the multiplication would give 1132.
      EXPECT_EQ(offer.moneyAdds, RoundHalfToEven(level * twin.Range(150, 250) * 0.5) * 3);
      EXPECT_EQ(offer.expAdds, RoundHalfToEven(level * twin.Range(30, 50) * 0.5));
      EXPECT_EQ(offer.contractDeadline, twin.Range(1, 4));
    }
    if (level == 12) {
      for (const ContractInfo& offer : offers) {
        EXPECT_TRUE(offer.contractValue == 24 || offer.contractValue == 48 || offer.contractValue == 72);
        // 12 * draw * 0.5 * 3 is 18 * draw, so at this level the payment is a whole multiple of
        // 18.
        EXPECT_EQ(std::fmod(offer.moneyAdds, 18.0), 0.0);
      }
    }
  }
}

TEST_F(ContractsTest, ADayOfOffersAtLevelFive) {
  RaiseCounter& updated = Count(&GameManager::OnContractsUpdated);
  for (int day = 0; day < 20; ++day) {
    // Cleared each round, so the check below shows that this very call raised the flag.
    work().has_new_contracts = false;
    manager->GetContractsState();
    const auto& offers = work().available_contracts;
    ASSERT_GE(offers.size(), 5u);
    ASSERT_LE(offers.size(), 7u);
    for (const ContractInfo& offer : offers) {
      // The test catalogue has two kinds; the last is never offered.
      EXPECT_EQ(offer.contractType->index, 0);
      EXPECT_EQ(offer.contractValue, 1);
      // The ends follow from the draws: 5 * 150 / 2 = 375 and 5 * 249 / 2 = 622.5, rounded to 622.
      // Experience goes likewise from 5 * 30 / 2 = 75 to 5 * 49 / 2 = 122.5, rounded to 122.
      EXPECT_GE(offer.moneyAdds, 375.0);
      EXPECT_LE(offer.moneyAdds, 622.0);
      EXPECT_GE(offer.expAdds, 75.0);
      EXPECT_LE(offer.expAdds, 122.0);
      EXPECT_GE(offer.contractDeadline, 1);
      EXPECT_LE(offer.contractDeadline, 3);
    }
    EXPECT_TRUE(work().has_new_contracts);
    EXPECT_EQ(work().latest_generation_day, 10);
  }
  EXPECT_EQ(updated.count, 20);
  EXPECT_EQ(Saves(), 20);
}

// Level 8 is where sizes start to vary: 8/3, 16/3 and 24/3 round to 3, 5 and 8. One employee
// multiplies them by 4, two by 6. Level 7 stays at 1 even with three employees.
TEST_F(ContractsTest, SizesByLevelAndTeam) {
  struct Case {
    int level;
    int employees;
    std::set<int> sizes;
  };
  for (const Case& c :
       {Case{7, 0, {1}}, Case{7, 3, {1}}, Case{8, 0, {3, 5, 8}}, Case{8, 1, {12, 20, 32}}, Case{12, 2, {24, 48, 72}}}) {
    // Empties the seats, or employees hired for an earlier case would still enlarge the offers.
    for (auto& seat : model().team.members) seat = TeamMemeber{};
    for (int i = 0; i < c.employees; ++i) Hire(i, 3);
    player().level = c.level;
    // Twelve days bring at least 60 offers, plenty for each of the three sizes to turn up.
    EXPECT_EQ(SizesOverDays(12), c.sizes) << "level " << c.level << ", employees " << c.employees;
  }
}

// An employee on holiday still counts for the payment, though not for the work ticks. Level 8
// alone gives 8 * 150 / 2 = 600 up to 8 * 249 / 2 = 996, and both ends double.
TEST_F(ContractsTest, OneEmployeeDoublesThePayment) {
  player().level = 8;
  Hire(0, 3, /*on_holiday=*/true);
  for (int i = 0; i < 10; ++i) {
    manager->GetContractsState();
    for (const ContractInfo& offer : work().available_contracts) {
      EXPECT_EQ(std::fmod(offer.moneyAdds, 2.0), 0.0);
      EXPECT_GE(offer.moneyAdds, 2 * 600.0);
      EXPECT_LE(offer.moneyAdds, 2 * 996.0);
    }
  }
}

TEST_F(ContractsTest, SmallCatalogues) {
  // A single kind is offered; with no kind at all nothing is offered and nothing is drawn from it.
  manager->game_database.Components = {Kind(6, {{0, 5}})};
  manager->GetContractsState();
  ASSERT_FALSE(work().available_contracts.empty());
  for (const ContractInfo& offer : work().available_contracts) EXPECT_EQ(offer.contractType->index, 6);

  manager->game_database.Components.clear();
  RaiseCounter& updated = Count(&GameManager::OnContractsUpdated);
  manager->GetContractsState();
  EXPECT_TRUE(work().available_contracts.empty());
  // The update is announced even when the table ends up empty.
  EXPECT_EQ(updated.count, 1);

  player().tutorial_launched = true;
  // Step 7 is where the tutorial makes its own offer; without a kind to put in it, that one is
  // left out too.
  player().tutorial_step = 7;
  manager->GetContractsState();
  EXPECT_TRUE(work().available_contracts.empty());
}

// At tutorial step 7 a single offer with fixed values replaces the drawn ones. The generation day
// starts at 9 here so that the 0 found afterwards must have been written by the call.
TEST_F(ContractsTest, TheTutorialOffer) {
  player().tutorial_launched = true;
  player().tutorial_step = 7;
  work().latest_generation_day = 9;
  manager->GetContractsState();
  ASSERT_EQ(work().available_contracts.size(), 1u);
  const ContractInfo& offer = work().available_contracts[0];
  EXPECT_EQ(offer.contractType.get(), manager->game_database.Components[0].get());
  EXPECT_EQ(offer.contractValue, 2);
  EXPECT_EQ(offer.moneyAdds, 250.0);
  EXPECT_EQ(offer.expAdds, 20.0);
  EXPECT_EQ(offer.contractDeadline, 5);
  EXPECT_EQ(work().latest_generation_day, 0);
  EXPECT_TRUE(work().has_new_contracts);
}

TEST_F(ContractsTest, TakingAnOfferStartsItsWork) {
  manager->game_database.Components = {Kind(3, {{0, 8}, {2, 5}, {6, 2}}), Kind(5, {{1, 9}})};
  manager->GetContractsState();
  // A copy is edited and put back, which gives offer 2 a known size and deadline and keeps the
  // list to compare the remaining table with.
  auto offers = work().available_contracts;
  ASSERT_GE(offers.size(), 5u);
  offers[2].contractValue = 4;
  offers[2].contractDeadline = 2;
  work().available_contracts = offers;
  player().is_sleep = player().is_chating = player().is_playing = true;
  RaiseCounter& started = Count(&GameManager::OnContractStarted);
  messages.clear();

  manager->TakeContract(2);

  const WorkState& w = work();
  EXPECT_TRUE(w.work_started);
  EXPECT_TRUE(w.is_contract);
  EXPECT_TRUE(player().is_work);
  EXPECT_FALSE(player().is_sleep || player().is_chating || player().is_playing);
  EXPECT_EQ(w.currentContract, offers[2]);
  // Offers hold a number of days, the running work a calendar day: day 10 plus 2 is 12.
  EXPECT_EQ(w.contract_deadline, 12);
  ASSERT_EQ(w.generatedContract.size(), 3u);
  // Each need is multiplied by the size 4: 8, 5 and 2 become 32, 20 and 8. Their sum, 60, is the
  // total of points to reach.
  EXPECT_EQ(w.generatedContract[0], (PerksNeeds{0, 32}));
  EXPECT_EQ(w.generatedContract[1], (PerksNeeds{2, 20}));
  EXPECT_EQ(w.generatedContract[2], (PerksNeeds{6, 8}));
  EXPECT_EQ(w.current_points, 0);
  EXPECT_EQ(w.max_points, 60);
  offers.erase(offers.begin() + 2);
  EXPECT_EQ(w.available_contracts, offers);
  EXPECT_EQ(started.count, 1);
  EXPECT_EQ(Saves(), 1);
  ASSERT_FALSE(services.analytics.events.empty());
  const AnalyticsEvent& event = services.analytics.events.back();
  EXPECT_EQ(event.name, "work_started");
  EXPECT_EQ(std::get<std::string>(event.parameters.at("work_id")), "Contract Started, type #3");
}

// The contract is recorded as started, but the character does not sit down to it while the
// computer is damaged.
TEST_F(ContractsTest, AContractTakenOnABrokenComputerWaits) {
  manager->GetContractsState();
  model().room_state.is_damaged = true;
  manager->TakeContract(0);
  EXPECT_TRUE(work().work_started);
  EXPECT_TRUE(work().is_contract);
  EXPECT_FALSE(player().is_work);
}

TEST_F(ContractsTest, TakeContractRefusesStaleIndicesAndASecondWork) {
  manager->GetContractsState();
  const int count = static_cast<int>(work().available_contracts.size());
  RaiseCounter& started = Count(&GameManager::OnContractStarted);
  // Comparing the whole model shows that a refused call leaves no trace in any compared field, not
  // just in the work state.
  const GameModel before = model();
  for (const int index : {-1, count, count + 3}) {
    manager->TakeContract(index);
    EXPECT_EQ(model(), before) << index;
  }
  // A course is running: the offer stays on the table.
  manager->StartEducation("art", 2, 30);
  // A second snapshot, since starting the course has itself changed the model.
  const GameModel studying = model();
  manager->TakeContract(0);
  EXPECT_EQ(model(), studying);
  EXPECT_EQ(started.count, 0);
}

TEST_F(ContractsTest, PointsPerTickBySkillsAndGeneralState) {
  struct Case {
    const char* what;
    int needs[5];
    int skills[3];
    int points;
  };
  // The needs are in SetNeeds order: happy, eat, sleep, heal, communication. One low need is
  // enough to lower the state: 80 still counts as good, 79 as fair, 40 as poor. In the first case
  // 4 + 5 + 6 plus 1 makes 16.
  const Case cases[] = {
      {"good: each skill + 1, and 1 more", {100, 100, 80, 100, 100}, {3, 4, 5}, 16},
      {"fair: the skills", {100, 79, 100, 100, 100}, {3, 4, 5}, 12},
      {"poor: each skill - 1", {100, 100, 100, 40, 100}, {3, 4, 5}, 9},
      {"poor: a skill of 1 still adds 1, a skill of 0 adds 0", {0, 100, 100, 100, 100}, {1, 0, 2}, 2},
      {"good with skills of 0", {100, 100, 100, 100, 100}, {0, 0, 0}, 4},
  };
  for (const Case& c : cases) {
    // Needs on skills 1 (development), 2 (design) and 7 (games); the size does not enter.
    RunContract({{1, 10}, {2, 10}, {7, 10}}, 9, 1000);
    SetNeeds(c.needs[0], c.needs[1], c.needs[2], c.needs[3], c.needs[4]);
    player().development = c.skills[0];
    player().design = c.skills[1];
    player().games = c.skills[2];
    manager->ProcessContract();
    // RunContract put the points back to 0, so this is the yield of exactly one tick.
    EXPECT_EQ(work().current_points, c.points) << c.what;
  }
}

TEST_F(ContractsTest, EmployeesAtWorkAddTheirPowerUpToTheTotal) {
  RaiseCounter& processed = Count(&GameManager::OnContractProcessed);
  RunContract({{0, 10}}, 1, 1000);
  player().speed = 3;
  Hire(0, 5);
  Hire(4, 7);
  Hire(13, 100, /*on_holiday=*/true);
  manager->ProcessContract();
  // Speed 3 plus 1 in a good state, the two powers at work, and the extra 1: 17. The 100 of seat
  // 13 is on holiday and stays out.
  EXPECT_EQ(work().current_points, 4 + 5 + 7 + 1);
  EXPECT_EQ(processed.count, 1);

  // Capped at the total.
  RunContract({{0, 10}}, 1, 10);
  manager->ProcessContract();
  EXPECT_EQ(work().current_points, 10);
  // Reaching the total does not pay yet; the payment takes another call.
  EXPECT_TRUE(work().work_started);
  EXPECT_EQ(processed.count, 2);
}

// The due day itself is still in time. A late contract costs a quarter of its money, 250 of 1000,
// instead of paying: 5000 becomes 4750, while 100 stops at 0 although the report still says -250.
// Experience is paid in full either way.
TEST_F(ContractsTest, PaymentInTimeAndLate) {
  struct Case {
    int finished_on_day;
    double money_before;
    bool in_time;
    double money_after;
    double latest_money;
  };
  // Taken on day 10 for 2 days: due on day 12.
  for (const Case& c : {Case{11, 100.0, true, 1100.0, 1000.0}, Case{12, 100.0, true, 1100.0, 1000.0},
                        Case{13, 5000.0, false, 4750.0, -250.0}, Case{20, 100.0, false, 0.0, -250.0}}) {
    RunContract({{0, 10}}, 1, 10, 1000.0, 50.0, 12);
    // Points already at the total make the next call the paying one.
    work().current_points = 10;
    player().day_number = c.finished_on_day;
    player().money = c.money_before;
    player().level = 5;
    player().exp = 0.0;
    model().research.points = 3;
    RaiseCounter& ended = Count(&GameManager::OnContractEnded);
    // Count hands back the same counter for the same event, so it runs on across the cases and
    // only the difference tells.
    const int ended_before = ended.count;

    manager->ProcessContract();

    const WorkState& w = work();
    EXPECT_EQ(w.deadline_complete, c.in_time) << c.finished_on_day;
    EXPECT_EQ(player().money, c.money_after) << c.finished_on_day;
    EXPECT_EQ(w.latest_money, c.latest_money) << c.finished_on_day;
    EXPECT_EQ(w.latest_exp, 50.0);
    EXPECT_EQ(player().exp, 50.0);
    EXPECT_FALSE(w.work_started || w.is_contract || player().is_work);
    EXPECT_EQ(w.current_points, 0);
    EXPECT_EQ(w.max_points, 0);
    EXPECT_FALSE(w.currentContract.contractType);
    EXPECT_TRUE(w.generatedContract.empty());
    EXPECT_EQ(model().research.points, 5);
    EXPECT_EQ(ended.count, ended_before + 1);
  }
}

TEST_F(ContractsTest, TheEndCountsTheQuestAndReportsTheWork) {
  model().quest_state.current_quest = 0;  // "contract_complete", 2 to do
  RunContract({{0, 10}}, 1, 10);
  work().current_points = 10;
  // Saves counts log messages, so clearing them leaves only the save made by the payment.
  messages.clear();
  manager->ProcessContract();
  EXPECT_EQ(model().quest_state.cuest_counter, 1);
  EXPECT_EQ(Saves(), 1);
  const AnalyticsEvent& event = services.analytics.events.back();
  EXPECT_EQ(event.name, "work_ended");
  EXPECT_EQ(std::get<std::string>(event.parameters.at("work_id")), "Contract Started, type #4");
}

}  // namespace
}  // namespace gigsmith
