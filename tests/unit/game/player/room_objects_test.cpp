// The computer's parts, tuning and repair, and the room objects.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "unit/game/player/player_fixture.h"

namespace gigsmith {
namespace {

using Strings = std::vector<std::string>;

// Buys, tunes, breaks and repairs the computer and switches the room's objects, then compares the
// room state, the player's money and experience, the quest counter and the events raised. SetQuest
// installs a quest for the key under test, so a counter change shows that the action reported
// itself. The list of raised events grows across calls, so the table tests clear it before each
// action. Reading the save file back tells whether an action also wrote to disk.
class RoomObjectsTest : public testing::PlayerFixture {};

// The test catalogue: cases (5,2) (10,4) (18,8), monitors (1,4) (2,8).
TEST_F(RoomObjectsTest, PartsAddUpAndTheBestComputerReachesTheUpgradeQuest) {
  GameManager& manager = Start();
  // The target of 5 is more than the three purchases below, so reaching it needs the jump made
  // when both parts are the best.
  SetQuest(manager, "pc_upgraded", 5);
  const RoomObjectsStates& room = manager.game_data.room_state;

  manager.BuyPCDetail(true, 0, false);
  EXPECT_EQ(room.pc_monitor, 0);
  EXPECT_EQ(room.pc_box, -1);
  EXPECT_EQ(manager.GetPCState(true), 1) << "a monitor alone gives its own figures";
  EXPECT_EQ(manager.GetPCState(false), 4);
  EXPECT_EQ(raised, Strings{"OnPCDetailsChanged"});

  manager.BuyPCDetail(false, 2, false);  // the best case
  // Case 2 and monitor 0 add up: 18 + 1 = 19 power and 8 + 4 = 12 graphics.
  EXPECT_EQ(room.pc_power, 19);
  EXPECT_EQ(room.pc_graphics, 12);
  EXPECT_EQ(manager.game_data.quest_state.cuest_counter, 2) << "the monitor is not the best yet: one step";

  manager.BuyPCDetail(true, 1, true);  // the best monitor: nothing left to upgrade
  EXPECT_EQ(room.pc_power, 20);
  EXPECT_EQ(room.pc_graphics, 16);
  EXPECT_EQ(manager.game_data.quest_state.cuest_counter, 5);
  EXPECT_EQ(Saved().room_state.pc_monitor, 1);

  manager.BuyPCDetail(false, 7, false);  // past the catalogue (a stale file): no figures, no crash
  // Only monitor 1 still counts, with its own 2 and 8.
  EXPECT_EQ(room.pc_power, 2);
  EXPECT_EQ(room.pc_graphics, 8);
}

TEST_F(RoomObjectsTest, TuningPaysDrawsAgainstItsChanceAndBreaksOnFailure) {
  struct Case {
    int tune;
    bool boombox;
    int forced_roll;  // 0: any roll; otherwise a seed is searched that draws this roll first
    bool success;
    int tune_after;
    double price;
    double exp;
  };
  // The price is 2000 for each level being reached: from 0 it is 2000, from 20 it is 21 * 2000 =
  // 42000. At level 1 a roll of 95 succeeds and 96 fails; at level 20 even a roll of 1 fails. A
  // failure costs one level, and the boombox doubles the 50 experience.
  const Case cases[] = {
      {0, false, 0, true, 1, 2000.0, 50.0},     {0, true, 100, true, 1, 2000.0, 100.0},
      {1, false, 95, true, 2, 4000.0, 50.0},    {1, false, 96, false, 0, 4000.0, 50.0},
      {20, false, 1, false, 19, 42000.0, 50.0}, {25, false, 1, false, 24, 52000.0, 50.0},
  };
  GameManager& manager = Start();
  for (const Case& c : cases) {
    SCOPED_TRACE("tune " + std::to_string(c.tune) + " roll " + std::to_string(c.forced_roll));
    std::uint64_t seed = 1;
    if (c.forced_roll != 0) {
      // Tries seeds until the first draw is the wanted roll. The range must match the one TunePC
      // draws from, or the forced roll would mean something else there.
      for (;; ++seed) {
        engine::Random probe(seed);
        if (probe.Range(1, 101) == c.forced_roll) break;
      }
    }
    // Seeded before the setup, so nothing between here and TunePC may draw a number, or the roll
    // would shift.
    engine::Random::Global().Seed(seed);
    SetQuest(manager, c.success ? "pc_tuned" : "pc_broken", 3);
    manager.game_data.game_state.has_boombox = c.boombox;
    manager.game_data.room_state = RoomObjectsStates{};
    manager.game_data.room_state.pc_tune = c.tune;
    // Starts from the opposite of the expected end state, so the check on damage cannot pass by
    // doing nothing.
    manager.game_data.room_state.is_damaged = c.success;  // success repairs, failure breaks
    manager.game_data.player_info.money = 100000.0;
    manager.game_data.player_info.exp = 0.0;
    manager.game_data.player_info.level = 50;
    raised.clear();

    EXPECT_EQ(manager.TunePC(false), c.success);
    EXPECT_EQ(manager.game_data.room_state.pc_tune, c.tune_after);
    EXPECT_EQ(manager.GetPCDamageState(), !c.success);
    EXPECT_EQ(manager.GetMoney(), 100000.0 - c.price);
    EXPECT_EQ(manager.game_data.player_info.exp, c.exp);
    EXPECT_EQ(manager.game_data.quest_state.cuest_counter, 1);
    EXPECT_EQ(raised, (Strings{"OnMoneyChanged", "OnExpChanged", "OnPCTuneChanged", "OnPCDamageChanged"}));
  }
}

TEST_F(RoomObjectsTest, ARepairCostsHalfAThousandPerLevelAndSendsTheCharacterBackToWork) {
  struct Case {
    int tune;
    bool work_started;
    double price;
    Strings events;
  };
  // At level 4 the price is 4 * 500 = 2000; at level 0 the repair is free but still raises the
  // money event.
  const Case cases[] = {
      {0, false, 0.0, {"OnMoneyChanged", "OnExpChanged", "OnPCDamageChanged", "OnPCTuneChanged"}},
      {4, true, 2000.0, {"OnPlayerSleep", "OnMoneyChanged", "OnExpChanged", "OnPCDamageChanged", "OnPCTuneChanged"}},
  };
  GameManager& manager = Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tune);
    SetQuest(manager, "pc_fixed", 2);
    manager.game_data.room_state.pc_tune = c.tune;
    manager.game_data.room_state.is_damaged = true;
    manager.game_data.work_info.work_started = c.work_started;
    // Starts as not working, so is_work can become true only through the repair, and only when
    // work had been started.
    manager.game_data.player_info.is_work = false;
    manager.game_data.player_info.money = 5000.0;
    manager.game_data.player_info.exp = 0.0;
    raised.clear();
    services.analytics.events.clear();

    manager.FixPC(true);
    EXPECT_FALSE(manager.GetPCDamageState());
    EXPECT_EQ(manager.game_data.room_state.pc_tune, c.tune) << "a repair keeps the tuning";
    EXPECT_EQ(manager.GetMoney(), 5000.0 - c.price);
    EXPECT_EQ(manager.game_data.player_info.exp, 25.0);
    EXPECT_EQ(manager.game_data.player_info.is_work, c.work_started);
    EXPECT_EQ(manager.game_data.quest_state.cuest_counter, 1);
    EXPECT_EQ(raised, c.events);
    EXPECT_EQ(services.analytics.events.size(), c.price > 0.0 ? 1u : 0u) << "a free repair spends nothing";
    EXPECT_FALSE(Saved().room_state.is_damaged);
  }
}

TEST_F(RoomObjectsTest, RoomObjectsAreOwnedByNumberAndAlwaysSaved) {
  struct Case {
    int robj;
    // Names the one flag that the number must set. For 7 and -1 it is null: no flag changes, yet
    // the event and the save still happen.
    bool GameState::*flag;
  };
  const Case cases[] = {{0, &GameState::has_boombox},
                        {1, &GameState::has_lamp},
                        {2, &GameState::has_kitty},
                        {3, &GameState::has_posters},
                        {4, &GameState::has_stickers},
                        {5, &GameState::has_vinyl},
                        {7, nullptr},
                        {-1, nullptr}};
  GameManager& manager = Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.robj);
    manager.game_data.game_state = GameState{};
    // Removed so that Saved() cannot read the file of the previous case.
    std::filesystem::remove(Path("game_datas.wxd"));
    raised.clear();
    manager.AddRoomObject(c.robj, false);
    EXPECT_EQ(raised, Strings{"OnRoomObjectsChanged"});
    const GameState saved = Saved().game_state;
    GameState expected;
    if (c.flag != nullptr) expected.*c.flag = true;
    // The date is stamped while saving, so it is taken from the file and the comparison covers the
    // other fields.
    expected.latest_date = saved.latest_date;
    EXPECT_EQ(saved, expected) << "saved although save_game was false";
  }
}

TEST_F(RoomObjectsTest, TheMusicBoxAndTheLampSwitch) {
  GameManager& manager = Start();
  manager.SetBoomBox(true, false);
  manager.SetLampBox(false, false);
  EXPECT_TRUE(manager.GetBoomBox());
  EXPECT_FALSE(manager.GetLamp());
  EXPECT_EQ(raised, (Strings{"OnBoomboxChanged", "OnLampChanged"}));
  // Both switches were called with false as the second argument, so nothing may have been written
  // yet.
  EXPECT_FALSE(Exists("game_datas.wxd"));
  manager.SetLampBox(true, true);
  EXPECT_TRUE(Saved().room_state.lavaLamp);
  manager.SetPCDamageState(true, false);
  EXPECT_TRUE(manager.GetPCDamageState());
}

}  // namespace
}  // namespace gigsmith
