// The five needs, the general state and the three activities.
#include <gtest/gtest.h>

#include "unit/game/player/player_fixture.h"

namespace gigsmith {
namespace {

using Strings = std::vector<std::string>;

// Table-driven tests write needs and activity flags into a started manager's model, call one
// method for each row and compare the model and the raised events with the row. Members are named
// by pointers to members, so one loop body serves several needs or activities. The manager is
// shared by the rows of a test, so each loop sets the fields it depends on and clears the recorded
// events where it checks them. Activities and work share the player's flags: starting an activity
// ends work, and stopping it may bring work back.
class PlayerNeedsTest : public testing::PlayerFixture {};

// The need is held within 0 to 100, while the quest receives the gain before that limit: eat goes
// from 90 to 100 but counts 30, not 10. A loss counts nothing.
TEST_F(PlayerNeedsTest, AddingToANeedClampsItAndCountsTheFullGain) {
  struct Case {
    const char* name;
    int start;
    int add;
    int BasePlayer::*field;
    // Names match exactly. An unknown name such as "Eat" changes happy, and the "money" row shows
    // that this counts nothing even when the mood quest is current.
    int expected;
    const char* quest_key;  // the current quest's key
    int counted;
  };
  const Case cases[] = {
      {"eat", 90, 30, &BasePlayer::eat, 100, "eat_purchased", 30},
      {"sleep", 0, -1, &BasePlayer::sleep, 0, "sleep_purchased", 0},
      {"heal", 50, -70, &BasePlayer::heal, 0, "heal_purchased", 0},
      {"communication", 10, 25, &BasePlayer::communication, 35, "comm_purchased", 25},
      {"happy", 95, 2000000000, &BasePlayer::happy, 100, "happy_purchased", 40},
      {"Eat", 50, 10, &BasePlayer::happy, 60, "eat_purchased", 0},  // not a need name: mood, nothing counted
      {"money", 50, 10, &BasePlayer::happy, 60, "happy_purchased", 0},
  };
  GameManager& manager = Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The target of 40 caps the count, so the gain of two billion is counted as 40.
    SetQuest(manager, c.quest_key, 40);
    manager.game_data.player_info.*c.field = c.start;
    raised.clear();
    manager.AddPlayerState(c.name, c.add, false);
    EXPECT_EQ(manager.game_data.player_info.*c.field, c.expected);
    EXPECT_EQ(manager.game_data.quest_state.cuest_counter, c.counted);
    EXPECT_EQ(raised, Strings{"OnPlayerStateChanged"});
  }
  // The heal row took 50 - 70 down to 0, and no later row touches that need.
  EXPECT_EQ(manager.GetPlayerState("heal"), 0);
  EXPECT_EQ(manager.GetPlayerState("anything"), manager.game_data.player_info.happy);
  EXPECT_FALSE(Exists("game_datas.wxd"));
  // The first row left eat at 100, so 95 is expected in the file, which only this saving call
  // writes.
  manager.AddPlayerState("eat", -5, true);
  EXPECT_EQ(Saved().player_info.eat, 95);
}

// Needs are checked in the order of the fields below, and the first one under 80 settles the
// result: above 40 gives 1, otherwise 0. With none under 80 it is 2. So happy 79 gives 1 although
// the rest are 0, and sleep 60 gives 1 although heal is 10.
TEST_F(PlayerNeedsTest, TheFirstNeedBelowEightyDecidesTheGeneralState) {
  struct Case {
    int happy, eat, sleep, heal, communication;
    int expected;
  };
  const Case cases[] = {
      {80, 80, 80, 80, 80, 2},     {100, 100, 100, 100, 100, 2}, {80, 40, 100, 100, 100, 0},
      {79, 0, 0, 0, 0, 1},         {41, 100, 100, 100, 100, 1},  {40, 100, 100, 100, 100, 0},
      {100, 100, 100, 100, 79, 1}, {100, 100, 100, 100, 5, 0},   {100, 100, 60, 10, 100, 1},
  };
  GameManager& manager = Start();
  for (const Case& c : cases) {
    BasePlayer& p = manager.game_data.player_info;
    p.happy = c.happy, p.eat = c.eat, p.sleep = c.sleep, p.heal = c.heal, p.communication = c.communication;
    EXPECT_EQ(manager.GetGeneralPlayerState(), c.expected)
        << c.happy << " " << c.eat << " " << c.sleep << " " << c.heal << " " << c.communication;
  }
}

TEST_F(PlayerNeedsTest, StartingAnActivityClearsTheOthersAndWorkUnlessItsNeedIsFull) {
  struct Case {
    void (GameManager::*start)();
    int BasePlayer::*need;
    bool BasePlayer::*flag;
    const char* event;
  };
  const Case cases[] = {
      {&GameManager::GoToSleep, &BasePlayer::sleep, &BasePlayer::is_sleep, "OnPlayerSleep"},
      {&GameManager::GoToChat, &BasePlayer::communication, &BasePlayer::is_chating, "OnPlayerChating"},
      {&GameManager::GoToPlay, &BasePlayer::happy, &BasePlayer::is_playing, "OnPlayerPlay"},
  };
  GameManager& manager = Start();
  BasePlayer& p = manager.game_data.player_info;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    p.is_sleep = p.is_chating = p.is_playing = false;
    // Work is running before the refused start, so the checks can show that a refusal leaves it
    // running.
    p.is_work = true;
    p.*c.need = 100;
    raised.clear();
    (manager.*c.start)();
    EXPECT_TRUE(raised.empty()) << "a full need refuses the activity";
    EXPECT_TRUE(p.is_work);
    EXPECT_FALSE(p.*c.flag);

    // 99 is the highest value that still lets the activity start.
    p.*c.need = 99;
    // The other two activities are switched on together with work, and only the tested flag is
    // off, so the start has to clear three flags and set one.
    p.is_sleep = p.is_chating = p.is_playing = true;
    p.*c.flag = false;
    (manager.*c.start)();
    // Ending the other activities raises no event of their own; only the started one is announced.
    EXPECT_EQ(raised, Strings{c.event});
    EXPECT_TRUE(p.*c.flag);
    EXPECT_EQ(int{p.is_sleep} + p.is_chating + p.is_playing + p.is_work, 1) << "only the new activity is left";
  }
  EXPECT_FALSE(Exists("game_datas.wxd")) << "activities do not save";
}

// Work comes back only if it was started and the computer is not damaged; otherwise is_work ends
// false.
TEST_F(PlayerNeedsTest, StoppingAnActivityResumesOnlyAWorkOnAnIntactComputer) {
  struct Case {
    void (GameManager::*stop)();
    bool BasePlayer::*flag;
    const char* event;
  };
  const Case stops[] = {
      {&GameManager::WakeUp, &BasePlayer::is_sleep, "OnPlayerSleep"},
      {&GameManager::StopChat, &BasePlayer::is_chating, "OnPlayerChating"},
      {&GameManager::StopPlay, &BasePlayer::is_playing, "OnPlayerPlay"},
  };
  struct World {
    bool work_started, is_damaged, resumes;
  };
  const World worlds[] = {{true, false, true}, {true, true, false}, {false, false, false}};
  GameManager& manager = Start();
  BasePlayer& p = manager.game_data.player_info;
  for (const Case& c : stops) {
    for (const World& w : worlds) {
      SCOPED_TRACE(std::string(c.event) + (w.work_started ? " work" : " idle") + (w.is_damaged ? " broken" : ""));
      manager.game_data.work_info.work_started = w.work_started;
      manager.game_data.room_state.is_damaged = w.is_damaged;
      p.*c.flag = true;
      // Preset to the opposite of the expected value, so the check passes only if the stop really
      // writes the flag.
      p.is_work = !w.resumes;
      raised.clear();
      (manager.*c.stop)();
      EXPECT_FALSE(p.*c.flag);
      EXPECT_EQ(p.is_work, w.resumes);
      // Stopping raises the same event as starting, so a listener has to read the flag to tell the
      // two apart.
      EXPECT_EQ(raised, Strings{c.event});
    }
  }
}

}  // namespace
}  // namespace gigsmith
