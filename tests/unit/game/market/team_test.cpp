// The team: candidates, salaries, energy and holidays, hiring, dismissal and upgrades.
#include <gtest/gtest.h>

#include "unit/game/market/market_fixture.h"

namespace gigsmith {
namespace {

using testing::MarketFixture;
using testing::RaiseCounter;

// Runs the team through candidate lists, pay, tiring and rest, hiring, dismissal and upgrades,
// with seats written straight into the model. Random results are checked by replay: after Seed,
// the manager makes its draws and the test repeats them on twin with the same ranges in the same
// order. An added, dropped or moved draw in the manager therefore breaks these tests even if the
// figures stay plausible. Event counters tell a leave, which raises both team events, from a
// dismissal, which raises only one.
class TeamTest : public MarketFixture {
 protected:
  // Names are drawn from 0 to 25 for one skin and from 26 to 50 for the others, so texts 0 to 50
  // must all exist.
  TeamTest() {
    for (int k = 0; k <= 50; ++k) AddText("TEAM_NAME_" + std::to_string(k), "Name " + std::to_string(k));
  }
  // Overwrites the seat without charging money or raising events. The returned reference points
  // into the model, so a test sees later changes through it as long as the members array is not
  // replaced or resized.
  TeamMemeber& Hire(int seat, double salary, int energy = 100, int energy_max = 100) {
    TeamMemeber& m = model.team.members[static_cast<std::size_t>(seat)];
    m = TeamMemeber{};
    m.has_employer = true;
    m.name = "Seat " + std::to_string(seat);
    m.salary = salary;
    m.energy = energy;
    m.energy_max = energy_max;
    return m;
  }
  static TeamMemeber Candidate(const std::string& name, double salary) {
    TeamMemeber c;
    c.has_employer = true;
    c.name = name;
    c.salary = salary;
    c.level = 7;
    c.energy = c.energy_max = 116;
    return c;
  }
};

TEST_F(TeamTest, CandidatesFollowThePlayersLevel) {
  model.player_info.level = 10;
  model.player_info.day_number = 17;
  RaiseCounter updated;
  const EventSubscription updated_subscription = manager.OnTeamUpdated.SubscribeScoped(&updated, &RaiseCounter::Count);
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    Seed(seed);
    manager.GetTeamState();
    const auto& candidates = model.team.available_team;
    // The upper bound of Range is not included, so a list has 3 or 4 candidates.
    ASSERT_EQ(static_cast<int>(candidates.size()), twin.Range(3, 5));
    for (const TeamMemeber& c : candidates) {
      // The draws of one candidate, in their order.
      ASSERT_EQ(c.level, twin.Range(9, 11));
      ASSERT_EQ(c.salary, twin.Range(50, 150) * 10);
      ASSERT_EQ(c.skin, twin.Range(0, 3));
      ASSERT_EQ(c.update_price, twin.Range(50, 150) * c.level);
      ASSERT_EQ(c.power, twin.Range(2, 5) * 10);
      // The range depends on the skin drawn earlier: skin 2 takes names 0 to 25, skins 0 and 1
      // take 26 to 50. Both use one draw, so the next candidate starts in step.
      ASSERT_EQ(c.name, "Name " + std::to_string(c.skin == 2 ? twin.Range(0, 26) : twin.Range(26, 51)));

      EXPECT_TRUE(c.level == 9 || c.level == 10);
      EXPECT_GE(c.salary, 500.0);
      EXPECT_LE(c.salary, 1490.0);
      EXPECT_GE(c.power, 20);
      EXPECT_LE(c.power, 40);
      // The same for drawn levels 9 and 10, so energy does not follow the candidate's own level.
      EXPECT_EQ(c.energy, 120);
      EXPECT_EQ(c.energy_max, 120);
      EXPECT_TRUE(c.has_employer);
      EXPECT_FALSE(c.in_otpusk);
    }
  }
  EXPECT_EQ(model.team.latest_generation_day, 17);
  EXPECT_EQ(updated.raises, 100);
  EXPECT_TRUE(Exists("game_datas.wxd"));
}

// Paid in seat order, each against the money left; an employee who cannot be paid draws 0 to 4
// and stays only on 0.
TEST_F(TeamTest, SalariesArePaidInSeatOrderAndTheUnpaidMostlyLeave) {
  RaiseCounter left, taken;
  const EventSubscription left_subscription = manager.OnTeamLeaved.SubscribeScoped(&left, &RaiseCounter::Count);
  const EventSubscription taken_subscription = manager.OnTeamTaked.SubscribeScoped(&taken, &RaiseCounter::Count);
  int leavers = 0;
  for (std::uint64_t seed = 1; seed <= 500; ++seed) {
    for (int seat = 0; seat < TeamInfo::kSeats; ++seat)
      model.team.members[static_cast<std::size_t>(seat)] = TeamMemeber{};
    // Of the 500, seat 0 takes 300 and leaves 200. Seat 3 asks for 800 and goes unpaid, then seat
    // 5 takes the last 200. One unpaid seat means one draw, which is why twin draws once below.
    Hire(0, 300.0);
    Hire(3, 800.0);
    Hire(5, 200.0);
    model.player_info.money = 500.0;
    left.raises = taken.raises = 0;
    Seed(seed);
    manager.UpdateTeamSalary();
    const bool leaves = twin.Range(0, 5) != 0;
    ASSERT_EQ(model.player_info.money, 0.0) << "seats 0 and 5 are paid";
    ASSERT_EQ(model.team.members[3].has_employer, !leaves);
    if (leaves) {
      ASSERT_EQ(model.team.members[3], TeamMemeber{}) << "the seat is empty again";
    }
    ASSERT_TRUE(model.team.members[0].has_employer && model.team.members[5].has_employer);
    ASSERT_EQ(left.raises, leaves ? 1 : 0);
    ASSERT_EQ(taken.raises, leaves ? 1 : 0);
    leavers += leaves;
  }
  // Four of the five equally likely draws, 1 to 4, make the employee leave.
  EXPECT_NEAR(leavers / 500.0, 0.8, 0.06);
}

TEST_F(TeamTest, EmployeesTireOnDutyAndRestOnHoliday) {
  struct Case {
    bool vinyl;
    int work_ticks;
  };
  // From 120 energy, 12 ticks mean a loss of 10 a tick, and 24 ticks with vinyl a loss of 5.
  for (const Case& c : {Case{false, 12}, Case{true, 24}}) {
    SCOPED_TRACE(c.vinyl ? "vinyl" : "no vinyl");
    model.game_state.has_vinyl = c.vinyl;
    TeamMemeber& e = Hire(2, 100.0, 120, 120);
    int ticks = 0;
    while (!e.in_otpusk) {
      manager.UpdateTeamMood();
      ++ticks;
      ASSERT_LE(ticks, 100);
    }
    EXPECT_EQ(ticks, c.work_ticks);
    EXPECT_EQ(e.energy, 0);
    int rest = 0;
    while (e.in_otpusk) {
      manager.UpdateTeamMood();
      ++rest;
      ASSERT_LE(rest, 100);
    }
    EXPECT_EQ(rest, 12) << "rest is 10 a tick, with or without music";
    EXPECT_EQ(e.energy, 120);
  }
  EXPECT_FALSE(model.team.members[0].has_employer);
  EXPECT_EQ(model.team.members[0].energy, 0) << "an empty seat does not tire";
}

TEST_F(TeamTest, AHireFillsTheFirstFreeSeat) {
  RunQuest("team_hired");
  Hire(0, 100.0);
  model.team.max_team = 2;
  model.team.available_team = {Candidate("A", 700.0), Candidate("B", 900.0), Candidate("C", 800.0)};
  model.player_info.money = 900.0;  // exactly the salary
  model.player_info.level = 30;
  model.player_info.exp = 0.0;
  RaiseCounter taken;
  const EventSubscription taken_subscription = manager.OnTeamTaked.SubscribeScoped(&taken, &RaiseCounter::Count);
  // The argument is a place in the candidate list, not a seat: it picks B, who lands in seat 1
  // because seat 0 is taken.
  manager.TakeTeam(1);
  EXPECT_EQ(model.player_info.money, 0.0);
  EXPECT_EQ(model.player_info.exp, 50.0);
  EXPECT_EQ(model.quest_state.cuest_counter, 1);
  EXPECT_EQ(model.team.members[1].name, "B");
  EXPECT_TRUE(model.team.members[1].has_employer);
  ASSERT_EQ(model.team.available_team.size(), 2u);
  EXPECT_EQ(model.team.available_team[0].name, "A");
  EXPECT_EQ(model.team.available_team[1].name, "C");
  EXPECT_EQ(taken.raises, 1);

  // An index past the list, or no free seat: nothing is charged.
  model.player_info.money = 5000.0;
  manager.TakeTeam(2);
  manager.TakeTeam(-1);
  manager.TakeTeam(0);  // both desks of the offices are taken
  // The limit now lies one above the real seats, so the search for a free seat must stop at the
  // end of the array and not at max_team.
  model.team.max_team = TeamInfo::kSeats + 1;
  for (int seat = 0; seat < TeamInfo::kSeats; ++seat) Hire(seat, 1.0);
  manager.TakeTeam(0);
  EXPECT_EQ(model.player_info.money, 5000.0);
  EXPECT_EQ(model.team.available_team.size(), 2u);
  EXPECT_EQ(taken.raises, 1);
}

TEST_F(TeamTest, DismissalAndHolidayChangeOneSeat) {
  RaiseCounter left, taken;
  const EventSubscription left_subscription = manager.OnTeamLeaved.SubscribeScoped(&left, &RaiseCounter::Count);
  const EventSubscription taken_subscription = manager.OnTeamTaked.SubscribeScoped(&taken, &RaiseCounter::Count);
  Hire(4, 100.0);
  Hire(6, 100.0);
  manager.GoToHolliday(6);
  EXPECT_TRUE(model.team.members[6].in_otpusk);
  manager.KickOutTeam(4);
  EXPECT_EQ(model.team.members[4], TeamMemeber{});
  EXPECT_EQ(taken.raises, 1);
  EXPECT_EQ(left.raises, 0) << "a dismissal is not a leave";
  // Seat 4 was just emptied, while -1 and 14 lie just outside the seats 0 to 13.
  for (const int seat : {4, -1, 14}) {
    manager.KickOutTeam(seat);
    manager.GoToHolliday(seat);
    manager.UpgradeTeam(seat);
  }
  EXPECT_EQ(model.team.members[4], TeamMemeber{}) << "an empty seat stays empty";
  EXPECT_EQ(taken.raises, 1);
}

TEST_F(TeamTest, AnUpgradeRedrawsTheFiguresFromTheEmployeesLevel) {
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    TeamMemeber& e = Hire(1, 150.0, 37, 106);
    e.level = 3;
    e.update_price = 400.0;
    e.power = 9;
    model.player_info.money = 1000.0;
    // Far from the employee's level, so figures that are multiples of 4 show that the player's
    // level is not used.
    model.player_info.level = 20;
    model.player_info.exp = 0.0;
    Seed(seed);
    manager.UpgradeTeam(1);
    EXPECT_EQ(model.player_info.money, 600.0);
    EXPECT_EQ(model.player_info.exp, 50.0);
    EXPECT_EQ(e.level, 4);
    // The new level is the factor, not the old one: a draw of 60 gives 240, not 180. The order of
    // the three draws matters to twin.
    EXPECT_EQ(e.salary, twin.Range(50, 150) * 4);
    EXPECT_EQ(e.update_price, twin.Range(50, 150) * 4);
    EXPECT_EQ(e.power, twin.Range(2, 5) * 4);
    EXPECT_EQ(e.energy_max, 108);
    EXPECT_EQ(e.energy, 37);
  }
}

}  // namespace
}  // namespace gigsmith
