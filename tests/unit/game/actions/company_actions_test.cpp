// The company's player actions: offices, the team and shares. For each, the query's reasons
// (a refusal leaves the game as it was), then what the action does, in order.
#include <gtest/gtest.h>

#include <functional>

#include "unit/game/actions/action_fixture.h"

namespace gigsmith {
namespace {

using testing::ActionFixture;
using Steps = std::vector<std::string>;

// Checks offices, hiring, employee actions and share purchases on a live manager whose model the
// tests edit directly. Most refusal tests walk a table: a row sets up the model, then
// ExpectRefusal asks the query, runs the action and compares the model's JSON and the journal. The
// success tests clear the journal, act, then check the changed fields and the exact order of save
// and notifications. A granted row really carries out its action, so rows that share state set it
// anew.
class CompanyActionsTest : public ActionFixture {
 protected:
  TeamInfo& team() { return model().team; }
  // Replaces whoever sat at the desk with a fresh employee of known numbers and returns a
  // reference into the model, so a test can alter one field in place, as in Seat(3).in_otpusk =
  // true. The caller keeps the seat within 0 to kSeats - 1.
  TeamMemeber& Seat(int seat, double salary = 100.0) {
    TeamMemeber& m = team().members[static_cast<std::size_t>(seat)];
    m = TeamMemeber{};
    m.has_employer = true;
    m.name = "Seat " + std::to_string(seat);
    m.level = 3;
    m.salary = salary;
    m.update_price = 400.0;
    m.energy = 50;
    m.energy_max = 106;
    return m;
  }
  // Unlike Seat, this touches no model: the result counts only once a test puts it in
  // available_team.
  static TeamMemeber Candidate(const std::string& name, double salary) {
    TeamMemeber c;
    c.has_employer = true;
    c.name = name;
    c.salary = salary;
    return c;
  }

  // Asks the query, then the action, and checks that a refusal changed nothing and wrote nothing.
  void ExpectRefusal(const std::function<Refusal()>& query, const std::function<Refusal()>& action, Refusal expected) {
    // Emptied before the query, so a save or notification made by the query itself also fails the
    // check below.
    Journal();
    EXPECT_EQ(query(), expected);
    // Comparing the whole model as text catches a change in any field that GameModelToJson writes,
    // not just those the action is about.
    const std::string before = GameModelToJson(model());
    EXPECT_EQ(action(), expected);
    if (expected != Refusal::None) {
      EXPECT_EQ(GameModelToJson(model()), before);
      EXPECT_TRUE(Journal().empty());
    }
  }
};

TEST_F(CompanyActionsTest, AnOfficeIsRefusedForItsReasons) {
  struct Case {
    const char* what;
    int office;
    int level;
    double money;
    bool owned;
    Refusal expected;
  };
  // Office 1: level 12, $500,000 (the catalogue).
  const Case cases[] = {
      {"no office 4", 4, 30, 1e9, false, Refusal::UnknownItem},
      {"negative index", -1, 30, 1e9, false, Refusal::UnknownItem},
      {"owned already", 1, 30, 1e9, true, Refusal::AlreadyOwned},
      {"level below the office's", 1, 11, 1e9, false, Refusal::LevelTooLow},
      {"a dollar short", 1, 12, 499'999.0, false, Refusal::NotEnoughMoney},
      {"the exact price is enough", 1, 12, 500'000.0, false, Refusal::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The reset comes before the flag, which it would otherwise wipe. Only office 1 can be marked
    // as owned by a row.
    model().game_state = GameState{};
    model().game_state.office_1 = c.owned;
    player().level = c.level;
    player().money = c.money;
    ExpectRefusal([&] { return manager->CanBuyOffice(c.office); }, [&] { return manager->BuyOffice(c.office); },
                  c.expected);
  }
  // The last row paid the full 500,000 it had.
  EXPECT_EQ(player().money, 0.0);
}

TEST_F(CompanyActionsTest, ABoughtOfficeMovesThePlayerInAndAddsItsDesks) {
  player().level = 20;
  player().money = 5'000'000.0;
  player().exp = 0.0;
  team().max_team = 2;  // office 0's
  model().game_state.office_0 = true;
  Journal();
  ASSERT_EQ(manager->BuyOffice(2), Refusal::None);
  EXPECT_TRUE(model().game_state.office_2);
  EXPECT_FALSE(model().game_state.office_1);
  // Rooms are numbered one above offices, so office 2 is room 3.
  EXPECT_EQ(model().game_state.current_room, 3);
  // The office brings four desks on top of the two already there: 2 + 4 = 6.
  EXPECT_EQ(team().max_team, 6);
  EXPECT_EQ(player().exp, 1600.0);
  // The price taken is 4,500,000.
  EXPECT_EQ(player().money, 500'000.0);
  EXPECT_EQ(Journal(), (Steps{"save", "OnExpChanged", "OnMoneyChanged"}));
}

TEST_F(CompanyActionsTest, TheSwitcherGoesOnlyToRoomsOwned) {
  model().game_state.office_2 = true;
  struct Case {
    int room;
    Refusal expected;
  };
  // Only office 2 is marked as owned, which opens room 3. Room 1 belongs to office 0 and is
  // refused, while room 0 needs no office.
  for (const Case c : {Case{5, Refusal::UnknownItem}, Case{-1, Refusal::UnknownItem}, Case{1, Refusal::NotOwned},
                       Case{3, Refusal::None}, Case{0, Refusal::None}}) {
    SCOPED_TRACE(c.room);
    // Read anew for each row, since a granted switch moves the room for the rows after it.
    const int before = model().game_state.current_room;
    EXPECT_EQ(manager->CanSwitchOffice(c.room), c.expected);
    EXPECT_EQ(manager->SwitchOffice(c.room), c.expected);
    EXPECT_EQ(model().game_state.current_room, c.expected == Refusal::None ? c.room : before);
  }
  EXPECT_TRUE(Journal().empty()) << "the room is kept with the next save";
}

TEST_F(CompanyActionsTest, AHireIsRefusedForItsReasons) {
  struct Case {
    const char* what;
    int candidate;
    int max_team;
    int seats_taken;
    double money;
    Refusal expected;
  };
  // Two limits apply to desks: max_team, which the offices give, and the fixed kSeats. The row
  // with max_team 20 lifts the first out of the way so that the second must refuse. The money rows
  // pick candidate 1, whose salary is 900; 899 would have paid for candidate 0 at 700, so the
  // price must come from the chosen one.
  const Case cases[] = {
      {"no candidate 2", 2, 2, 0, 1e6, Refusal::UnknownItem},
      {"negative index", -1, 2, 0, 1e6, Refusal::UnknownItem},
      {"no office, no desk", 0, 0, 0, 1e6, Refusal::NoFreeSeat},
      {"the offices' desks all taken", 0, 2, 2, 1e6, Refusal::NoFreeSeat},
      {"all 14 seats taken", 0, 20, TeamInfo::kSeats, 1e6, Refusal::NoFreeSeat},
      {"a dollar short of the first salary", 1, 2, 1, 899.0, Refusal::NotEnoughMoney},
      {"the exact salary is enough", 1, 2, 1, 900.0, Refusal::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the row that fills all the seats would leave them taken, and the money rows
    // after it would be refused for want of a desk.
    for (TeamMemeber& m : team().members) m = TeamMemeber{};
    for (int seat = 0; seat < c.seats_taken; ++seat) Seat(seat);
    team().max_team = c.max_team;
    team().available_team = {Candidate("A", 700.0), Candidate("B", 900.0)};
    player().money = c.money;
    ExpectRefusal([&] { return manager->CanTakeTeam(c.candidate); }, [&] { return manager->TakeTeam(c.candidate); },
                  c.expected);
  }
}

TEST_F(CompanyActionsTest, AHireTakesTheFirstFreeDeskPaysTheFirstSalarySavesThenNotifies) {
  // With desk 0 taken, the first free one is desk 1, where the hire is expected below.
  Seat(0);
  team().max_team = 5;
  team().available_team = {Candidate("A", 700.0), Candidate("B", 900.0), Candidate("C", 800.0)};
  player().money = 1000.0;
  player().exp = 0.0;
  Journal();
  ASSERT_EQ(manager->TakeTeam(1), Refusal::None);
  EXPECT_EQ(team().members[1].name, "B");
  EXPECT_EQ(player().money, 100.0);
  EXPECT_EQ(player().exp, 50.0);
  ASSERT_EQ(team().available_team.size(), 2u);
  // The hired candidate leaves the list and the others keep their order: A, C.
  EXPECT_EQ(team().available_team[1].name, "C");
  EXPECT_EQ(Journal(), (Steps{"save", "OnMoneyChanged", "OnExpChanged", "OnTeamTaked"}));
}

TEST_F(CompanyActionsTest, TheEmployeeActionsRefuseAnEmptyDeskAndTheirOwnReasons) {
  Seat(3).in_otpusk = true;
  // One dollar more than the player has, for the upgrade row.
  Seat(4).update_price = 400.0;
  player().money = 399.0;
  struct Case {
    const char* what;
    std::function<Refusal()> query, action;
    Refusal expected;
  };
  // The lambdas hold this by reference and run only in the loop below, so it must outlive the
  // table.
  GameManager& m = *manager;
  const Case cases[] = {
      {"upgrade, empty desk", [&] { return m.CanUpgradeTeam(5); }, [&] { return m.UpgradeTeam(5); },
       Refusal::UnknownItem},
      {"upgrade, seat 14", [&] { return m.CanUpgradeTeam(14); }, [&] { return m.UpgradeTeam(14); },
       Refusal::UnknownItem},
      {"upgrade, a dollar short", [&] { return m.CanUpgradeTeam(4); }, [&] { return m.UpgradeTeam(4); },
       Refusal::NotEnoughMoney},
      {"holiday, empty desk", [&] { return m.CanGoToHolliday(5); }, [&] { return m.GoToHolliday(5); },
       Refusal::UnknownItem},
      {"holiday, on holiday already", [&] { return m.CanGoToHolliday(3); }, [&] { return m.GoToHolliday(3); },
       Refusal::Unavailable},
      {"dismissal, empty desk", [&] { return m.CanKickOutTeam(5); }, [&] { return m.KickOutTeam(5); },
       Refusal::UnknownItem},
      {"dismissal, seat -1", [&] { return m.CanKickOutTeam(-1); }, [&] { return m.KickOutTeam(-1); },
       Refusal::UnknownItem},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectRefusal(c.query, c.action, c.expected);
  }
}

TEST_F(CompanyActionsTest, EachEmployeeActionChangesItsDeskSavesOnceThenNotifies) {
  // Desk 2 is there to be dismissed, desk 4 to be upgraded and then sent on holiday.
  Seat(2);
  Seat(4).update_price = 400.0;
  player().money = 400.0;
  player().exp = 0.0;
  Journal();

  ASSERT_EQ(manager->UpgradeTeam(4), Refusal::None);
  EXPECT_EQ(team().members[4].level, 4);
  EXPECT_EQ(team().members[4].energy_max, 108);
  EXPECT_EQ(team().members[4].energy, 50) << "energy stays as it was";
  EXPECT_EQ(player().money, 0.0);
  // Each Journal call also empties the journal, so every list below covers a single action.
  EXPECT_EQ(Journal(), (Steps{"save", "OnMoneyChanged", "OnExpChanged"}));

  ASSERT_EQ(manager->GoToHolliday(4), Refusal::None);
  EXPECT_TRUE(team().members[4].in_otpusk);
  EXPECT_EQ(Journal(), (Steps{"save"}));

  ASSERT_EQ(manager->KickOutTeam(2), Refusal::None);
  // The desk returns to a default member, with nothing of the former employee left behind.
  EXPECT_EQ(team().members[2], TeamMemeber{});
  EXPECT_EQ(Journal(), (Steps{"save", "OnTeamTaked"})) << "a dismissal is no leave";
}

TEST_F(CompanyActionsTest, ASharePurchaseIsRefusedForItsReasons) {
  struct Case {
    const char* what;
    int company;
    int value;
    double money;
    bool owned;
    Refusal expected;
  };
  // Company 19's capital set to 2,500,000: 1 % costs 25,000 in single precision.
  const double one_percent = 0.009999999776482582 * 2'500'000.0;
  const Case cases[] = {
      {"no company 20", 20, 2, 1e12, false, Refusal::UnknownItem},
      {"negative index", -1, 2, 1e12, false, Refusal::UnknownItem},
      {"owned outright", 19, 0, 1e12, true, Refusal::AlreadyOwned},
      {"a dollar short", 19, 1, 24'999.0, false, Refusal::NotEnoughMoney},
      {"the exact price is enough", 19, 1, one_percent, false, Refusal::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CompanyInfo& company = model().companies.list[19];
    company.capital = 2'500'000.0;
    // Ownership is held both as a flag and as a share, so a row sets the two together.
    company.my_company = c.owned;
    company.my_percentage = c.owned ? 1.0f : 0.0f;
    player().money = c.money;
    ExpectRefusal([&] { return manager->CanBuyCompany(c.company, c.value); },
                  [&] { return manager->BuyCompany(c.company, c.value); }, c.expected);
  }
  // Exactly zero, because the last row holds the very product the purchase subtracts.
  EXPECT_EQ(player().money, 0.0);
}

TEST_F(CompanyActionsTest, TheLastShareMakesTheCompanyThePlayersSavesThenNotifies) {
  player().name = "Robin";
  player().money = 1e6;
  player().exp = 0.0;
  CompanyInfo& company = model().companies.list[19];
  company.capital = 1000.0;
  // The second argument of BuyCompany selects the size of the share: 1 buys one percent in the
  // test above, 2 buys ten percent here. In single precision 0.9f + 0.1f rounds to exactly 1.0f,
  // which allows the strict comparison below.
  company.my_percentage = 0.9f;
  Journal();
  ASSERT_EQ(manager->BuyCompany(19, 2), Refusal::None);
  EXPECT_TRUE(company.my_company);
  EXPECT_EQ(company.my_percentage, 1.0f);
  EXPECT_EQ(company.ceo_name, "Robin");
  // The constant is 0.1f widened to double, so the payment is slightly over 100 and a plain 100.0
  // would not compare equal.
  EXPECT_EQ(model().companies.payments, 0.10000000149011612 * 1000.0);
  EXPECT_EQ(player().exp, 100.0);
  EXPECT_EQ(Journal(), (Steps{"save", "OnExpChanged", "OnMoneyChanged", "OnCompanyPurchased"}));
}

}  // namespace
}  // namespace gigsmith
