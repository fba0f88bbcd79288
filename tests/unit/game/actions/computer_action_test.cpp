// The computer's actions: buying a part, tuning and repairing.
#include <gtest/gtest.h>

#include "unit/game/actions/action_fixture.h"

namespace gigsmith {
namespace {

using testing::ActionFixture;

// Puts part purchases, tuning and repair of the computer through the game manager and checks the
// player, the room and the journal afterwards. Refusals are tabled: a row sets the state, then
// ExpectOutcome holds the query and the action to one expected reason, carrying out the accepted
// rows too. The other tests follow a single accepted action and fix the exact order of its
// journal, with the save ahead of the notifications. Reading the journal empties it, so those
// tests read it once before acting.
class ComputerActionTest : public ActionFixture {
 protected:
  RoomObjectsStates& room() { return model().room_state; }
};

// tests/data catalogue: cases $1,200 (level 1), $6,000 (3), $18,000 (5); monitors $800 (1),
// $4,500 (3).
TEST_F(ComputerActionTest, APartIsRefusedWithItsReason) {
  struct Case {
    const char* what;
    bool monitor;
    int index;
    // Catalogue index of the fitted part, or -1 for none. With case 1 fitted, both index 1 and the
    // lesser index 0 are refused as owned.
    int installed;
    int level;
    double money;
    Refusal expected;
  };
  // A row that tests one reason leaves the player well off in the others, so that no other reason
  // can answer instead. The level row has 1e6 dollars and fails only because case 2 needs level 5
  // and the player has 4.
  const Case cases[] = {
      {"no such case", false, 3, -1, 30, 1e6, Refusal::UnknownItem},
      {"no such monitor", true, -1, -1, 30, 1e6, Refusal::UnknownItem},
      {"the installed case", false, 1, 1, 30, 1e6, Refusal::AlreadyOwned},
      {"a lesser case than the installed", false, 0, 1, 30, 1e6, Refusal::AlreadyOwned},
      {"a level below the part's", false, 2, 0, 4, 1e6, Refusal::LevelTooLow},
      {"a dollar short", true, 1, 0, 3, 4499.0, Refusal::NotEnoughMoney},
      {"the exact price", true, 1, 0, 3, 4500.0, Refusal::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    room() = RoomObjectsStates{};
    (c.monitor ? room().pc_monitor : room().pc_box) = c.installed;
    player().level = c.level;
    player().money = c.money;
    ExpectOutcome(
        c.expected, [&] { return manager->CanBuyPCPart(c.monitor, c.index); },
        [&] { return manager->BuyPCPart(c.monitor, c.index); });
  }
}

TEST_F(ComputerActionTest, ABoughtPartIsPaidInstalledSavedOnceThenAnnounced) {
  player().money = 2000.0;
  player().exp = 0.0;
  Journal();
  ASSERT_EQ(manager->BuyPCPart(false, 0), Refusal::None);
  // Case 0 costs 1,200, so 2,000 leaves 800.
  EXPECT_EQ(player().money, 800.0);
  EXPECT_EQ(player().exp, GameManager::kPurchaseExp);
  EXPECT_EQ(room().pc_box, 0);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"save", "OnMoneyChanged", "OnExpChanged", "OnPCDetailsChanged"}));
}

TEST_F(ComputerActionTest, TuningAndRepairAreRefusedWithTheirReasons) {
  struct Case {
    const char* what;
    bool whole_computer;
    bool damaged;
    // Both prices follow from this level. At 2, tuning costs (2 + 1) x 2,000 = 6,000 and a repair
    // 2 x 500 = 1,000, so 1,000 dollars pays for the repair alone and 999 for neither.
    int tune;
    double money;
    Refusal tune_expected;
    Refusal repair_expected;
  };
  // Tuning costs (tune + 1) x $2,000; a repair tune x $500.
  const Case cases[] = {
      {"no monitor", false, false, 0, 1e6, Refusal::NotOwned, Refusal::Unavailable},
      {"an intact computer has nothing to repair", true, false, 2, 1e6, Refusal::None, Refusal::Unavailable},
      {"a dollar short of both", true, true, 2, 999.0, Refusal::NotEnoughMoney, Refusal::NotEnoughMoney},
      {"enough to repair, not to tune", true, true, 2, 1000.0, Refusal::NotEnoughMoney, Refusal::None},
      {"the exact tuning price", true, false, 2, 6000.0, Refusal::None, Refusal::Unavailable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Run ahead of both outcomes, because an accepted tuning spends the money and can change the
    // tuning level from which the repair price is worked out.
    const auto prepare = [&] {
      room() = RoomObjectsStates{};
      room().pc_box = 0;
      room().pc_monitor = c.whole_computer ? 0 : -1;
      room().pc_tune = c.tune;
      room().is_damaged = c.damaged;
      player().money = c.money;
    };
    prepare();
    ExpectOutcome(
        c.tune_expected, [&] { return manager->CanTuneComputer(); }, [&] { return manager->TuneComputer(); });
    prepare();
    ExpectOutcome(
        c.repair_expected, [&] { return manager->CanRepairComputer(); }, [&] { return manager->RepairComputer(); });
  }
}

TEST_F(ComputerActionTest, ARepairPaysMendsSavesOnceThenNotifies) {
  room().pc_box = room().pc_monitor = 0;
  room().pc_tune = 2;
  room().is_damaged = true;
  // Exactly 2 x 500, so a correct charge leaves nothing.
  player().money = 1000.0;
  Journal();
  ASSERT_EQ(manager->RepairComputer(), Refusal::None);
  EXPECT_EQ(player().money, 0.0);
  EXPECT_FALSE(room().is_damaged);
  // The damage event comes before the tuning event here; a tuning raises the same two in the
  // opposite order.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"save", "OnMoneyChanged", "OnExpChanged", "OnPCDamageChanged",
                                                 "OnPCTuneChanged"}));
}

TEST_F(ComputerActionTest, ATuningPaysRollsAndSavesOnce) {
  room().pc_box = room().pc_monitor = 0;
  room().pc_tune = 0;  // a certain success
  // The price from level 0 is (0 + 1) x 2,000, the whole purse.
  player().money = 2000.0;
  Journal();
  ASSERT_EQ(manager->TuneComputer(), Refusal::None);
  EXPECT_EQ(player().money, 0.0);
  EXPECT_EQ(room().pc_tune, 1);
  EXPECT_FALSE(room().is_damaged);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"save", "OnMoneyChanged", "OnExpChanged", "OnPCTuneChanged",
                                                 "OnPCDamageChanged"}));
}

}  // namespace
}  // namespace gigsmith
