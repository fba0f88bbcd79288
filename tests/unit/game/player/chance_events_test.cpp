// The office's surprises: the bot's and the special events' draws on their timers, the tapping
// race, and the payouts through the manager.
#include "simulation/chance_events.h"

#include <gtest/gtest.h>

#include "unit/game/player/player_fixture.h"

namespace gigsmith {
namespace {

using Strings = std::vector<std::string>;

// The 50 frames of 0.5 s use up a first delay of 25 s and end at exactly 0 without a draw, since
// 0.5 has no rounding error in a float.
TEST(ChanceEventsTest, TheBotIsDrawnWhenItsTimerRunsOutOneTimeInFiveAndTheNextDrawComesIn25To120Seconds) {
  engine::Random random(7);
  ChanceEvents events;
  // The first delay counts down frame by frame; the draw comes on the first frame after it.
  for (int frame = 0; frame < 50; ++frame) ASSERT_FALSE(events.UpdateBot(0.5f, random)) << frame;
  EXPECT_FLOAT_EQ(events.BotTime, 0.0f);

  int shown = 0;
  const int draws = 5000;
  float shortest = 1000.0f, longest = 0.0f;
  for (int draw = 0; draw < draws; ++draw) {
    // Setting the timer to 0 makes the next update draw at once. Afterwards BotTime holds the new
    // delay, which is what shortest and longest gather.
    events.BotTime = 0.0f;
    if (events.UpdateBot(0.5f, random)) ++shown;
    shortest = std::min(shortest, events.BotTime);
    longest = std::max(longest, events.BotTime);
  }
  // One in five of 5000 draws is 1000, with 100 allowed either way. The fixed seed makes the
  // outcome the same on each run.
  EXPECT_NEAR(shown, draws / 5, draws / 50);
  EXPECT_GE(shortest, 25.0f);
  EXPECT_LT(shortest, 26.0f);
  EXPECT_LE(longest, 120.0f);
  EXPECT_GT(longest, 119.0f);
}

TEST(ChanceEventsTest, ASpecialEventIsDrawnEvery120SecondsOneTimeInFiveVirusOrAttackAlike) {
  engine::Random random(11);
  ChanceEvents events;
  // 60 frames of 0.5 s cover the first 30 seconds, during which no event may start.
  for (int frame = 0; frame < 60; ++frame) ASSERT_FALSE(events.UpdateSpecialEventDraw(0.5f, random)) << frame;

  int viruses = 0, attacks = 0;
  const int draws = 5000;
  for (int draw = 0; draw < draws; ++draw) {
    events.SE_Time = 0.0f;
    // Both races are reset so that the running flag checked below can only come from this draw.
    events.virus = events.attack = {};
    const auto started = events.UpdateSpecialEventDraw(0.5f, random);
    // The next draw is due in 120 s whether or not one started.
    ASSERT_EQ(events.SE_Time, 120.0f);
    if (!started) continue;
    (*started == SpecialEvent::Virus ? viruses : attacks) += 1;
    EXPECT_TRUE(events.RaceOf(*started).running);
  }
  // About 1000 of the 5000 draws should start an event, give or take 100. The two kinds may differ
  // by up to 200, which allows for chance in an even split.
  EXPECT_NEAR(viruses + attacks, draws / 5, draws / 50);
  EXPECT_NEAR(viruses, attacks, draws / 25);
}

TEST(ChanceEventsTest, TheSixtySeventhTapWinsAndATapWithNothingRunningChangesNothing) {
  ChanceEvents events;
  EXPECT_FALSE(events.Tap().has_value());
  EXPECT_EQ(events.virus.player, 0.0f);
  EXPECT_EQ(events.attack.player, 0.0f);

  // The virus race has ended before the attack race begins, so each kind is tapped on its own.
  for (const SpecialEvent kind : {SpecialEvent::Virus, SpecialEvent::Attack}) {
    events.RaceOf(kind) = {true, 0.0f, 0.0f};
    // 66 taps must stay below a full bar and the next must fill it, which fits a step of about
    // 0.015: 66 of them make 0.99.
    for (int tap = 1; tap <= 66; ++tap) ASSERT_FALSE(events.Tap().has_value()) << tap;
    EXPECT_LT(events.RaceOf(kind).player, 1.0f);
    EXPECT_EQ(events.Tap(), kind);
    EXPECT_EQ(events.RaceOf(kind).player, 1.0f) << "the bar stops full";
    EXPECT_FALSE(events.RaceOf(kind).running);
  }
}

TEST(ChanceEventsTest, TheEnemyStepsOnceASecondAndFillingItsBarLosesTheEvent) {
  engine::Random random(3);
  ChanceEvents events;
  events.virus = {true, 0.0f, 0.0f};
  float before = 0.0f;
  // Eight steps of at most 0.1 reach 0.8, so the race can't end inside this loop and UpdateEnemy
  // has to return nothing throughout.
  for (int second = 0; second < 8; ++second) {
    // Ten frames of 0.1 s wait out the timer; the eleventh steps.
    for (int frame = 0; frame < 10; ++frame) ASSERT_FALSE(events.UpdateEnemy(0.1f, random));
    EXPECT_EQ(events.virus.enemy, before) << "no step before the second is over";
    ASSERT_FALSE(events.UpdateEnemy(0.1f, random));
    const float step = events.virus.enemy - before;
    // The small allowance covers the rounding in subtracting two float bar values.
    EXPECT_GE(step, 0.05f - 1e-6f);
    EXPECT_LE(step, 0.1f + 1e-6f);
    before = events.virus.enemy;
  }

  // At 0.95 the smallest step reaches 1: lost.
  events.virus.enemy = 0.95f;
  events._timeToUpdate = 0.0f;
  // 0.95 plus the smallest step of 0.05 fills the bar, so the loss doesn't depend on the number
  // drawn. The timer goes back to 1 s even on the step that ends the race.
  EXPECT_EQ(events.UpdateEnemy(0.1f, random), SpecialEvent::Virus);
  EXPECT_FALSE(events.virus.running);
  EXPECT_EQ(events._timeToUpdate, 1.0f);
  // Nothing running: the timer restarts and nothing is drawn.
  events._timeToUpdate = 0.0f;
  EXPECT_FALSE(events.UpdateEnemy(0.1f, random).has_value());
  EXPECT_EQ(events._timeToUpdate, 1.0f);
}

// While both races run, the enemy's step goes to the virus and the tap to the attack, so neither
// call moves both.
TEST(ChanceEventsTest, WithBothRunningTheVirusGrowsByTimeWhileTapsFightTheAttack) {
  engine::Random random(5);
  ChanceEvents events;
  events.virus = {true, 0.0f, 0.0f};
  events.attack = {true, 0.0f, 0.0f};
  events._timeToUpdate = 0.0f;
  events.UpdateEnemy(0.1f, random);
  EXPECT_GT(events.virus.enemy, 0.0f);
  EXPECT_EQ(events.attack.enemy, 0.0f);
  events.Tap();
  EXPECT_GT(events.attack.player, 0.0f);
  EXPECT_EQ(events.virus.player, 0.0f);
  // A new draw of a running kind starts its bars again.
  events.SE_Time = 0.0f;
  events.virus.enemy = 0.5f;
  // A virus comes up in about one draw in ten, so 200 tries practically always include one. An
  // attack drawn on the way restarts only its own bars and leaves the virus at 0.5.
  for (int draw = 0; draw < 200; ++draw) {
    events.SE_Time = 0.0f;
    if (events.UpdateSpecialEventDraw(0.0f, random) == SpecialEvent::Virus) break;
  }
  EXPECT_EQ(events.virus.enemy, 0.0f);
  EXPECT_TRUE(events.virus.running);
}

// The step matters only while the tutorial is running: the last row allows events at Welcome
// because the tutorial is off.
TEST(ChanceEventsTest, SpecialEventsWaitForTheTutorialsStep14) {
  struct Case {
    bool tutorial;
    TutorialStep step;
    bool allowed;
  } const cases[] = {{true, TutorialStep::Welcome, false},
                     {true, TutorialStep::QuestsPage, false},
                     {true, TutorialStep::StudyPage, true},
                     {true, TutorialStep::CompanyPage, true},
                     {false, TutorialStep::Welcome, true}};
  for (const Case& c : cases) {
    BasePlayer player;
    player.tutorial_launched = c.tutorial;
    player.tutorial_step = StepNumber(c.step);
    EXPECT_EQ(chance::SpecialEventsAllowed(player), c.allowed) << c.tutorial << " " << StepNumber(c.step);
  }
}

class ChancePayoutsTest : public testing::PlayerFixture {
 protected:
  // Counts successful saves of the game file by its log messages. A message must hold both the
  // file name and the Russian word for "successfully", so one that names the file without
  // reporting success isn't counted.
  int GameSaves() const {
    int saves = 0;
    for (const auto& m : messages)
      if (m.text.find("game_datas.wxd") != std::string::npos && m.text.find("успешно") != std::string::npos) ++saves;
    return saves;
  }
};

TEST_F(ChancePayoutsTest, TheBotPaysTheDrawnAmountTwiceWithTheCatAndExperienceCountsTheBonusAndSavesOnce) {
  GameManager& manager = Start();
  for (const bool kitty : {false, true}) {
    SCOPED_TRACE(kitty);
    SetQuest(manager, "bonuses_used", 3);
    manager.game_data.game_state.has_kitty = kitty;
    manager.game_data.player_info.money = 100.0;
    manager.game_data.player_info.exp = 0.0;
    manager.game_data.player_info.level = 5;
    // Cleared after the setup, so the notifications and saves checked below come from
    // CollectBotBonus alone.
    raised.clear();
    messages.clear();
    // The returned amount is the one drawn, before the cat doubles it. With the cat, a draw of 700
    // returns 700 but raises the money from 100 to 1500.
    const double drawn = manager.CollectBotBonus();
    EXPECT_GE(drawn, 500.0);
    EXPECT_LT(drawn, 1500.0);
    EXPECT_EQ(drawn, static_cast<int>(drawn)) << "a whole amount";
    EXPECT_EQ(manager.GetMoney(), 100.0 + (kitty ? 2.0 : 1.0) * drawn);
    EXPECT_EQ(manager.game_data.player_info.exp, 50.0);
    EXPECT_EQ(manager.game_data.quest_state.cuest_counter, 1);
    EXPECT_EQ(GameSaves(), 1);
    EXPECT_EQ(Saved().player_info.money, manager.GetMoney()) << "the save holds the bonus";
    // Each notification comes once, money before experience.
    EXPECT_EQ(raised, (Strings{"OnMoneyChanged", "OnExpChanged"}));
  }
}

// A win adds 1500 and a loss takes 1500, so 2000 becomes 3500 or 500; at level 5 the experience is
// 50 or 10. events_completed counts wins and losses alike, while viruses_killed and
// fights_complete count only a win of their own kind.
TEST_F(ChancePayoutsTest, AnEventsEndPaysOrTakesAndCountsItsKeys) {
  struct Case {
    SpecialEvent event;
    bool won;
    const char* key;  // the quest under test
    double money;     // from 2,000
    double exp;
    int counted;
  } const cases[] = {
      {SpecialEvent::Virus, true, "viruses_killed", 3500.0, 50.0, 1},
      {SpecialEvent::Attack, true, "fights_complete", 3500.0, 50.0, 1},
      {SpecialEvent::Virus, true, "fights_complete", 3500.0, 50.0, 0},
      {SpecialEvent::Attack, false, "fights_complete", 500.0, 10.0, 0},
      {SpecialEvent::Virus, false, "events_completed", 500.0, 10.0, 1},
      {SpecialEvent::Attack, true, "events_completed", 3500.0, 50.0, 1},
  };
  GameManager& manager = Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + (c.won ? " won" : " lost"));
    SetQuest(manager, c.key, 5);
    manager.game_data.player_info.money = 2000.0;
    manager.game_data.player_info.exp = 0.0;
    manager.game_data.player_info.level = 5;
    messages.clear();
    manager.EndSpecialEvent(c.event, c.won);
    EXPECT_EQ(manager.GetMoney(), c.money);
    EXPECT_EQ(manager.game_data.player_info.exp, c.exp);
    EXPECT_EQ(manager.game_data.quest_state.cuest_counter, c.counted);
    // Money, experience and counters change together but are written in a single save.
    EXPECT_EQ(GameSaves(), 1);
  }
  // A loss never takes the purse below zero.
  manager.game_data.player_info.money = 600.0;
  // 600 is less than the 1500 a loss costs, so the money stops at 0 instead of falling to -900.
  manager.EndSpecialEvent(SpecialEvent::Attack, false);
  EXPECT_EQ(manager.GetMoney(), 0.0);
}

// Three events end here, so events_completed is 3. The lost attack adds nothing to
// fights_complete, which stays at 1 from the attack that was won.
TEST_F(ChancePayoutsTest, TheSurprisesFeedTheLifetimeCountersOfTheirAchievements) {
  GameManager& manager = Start();
  manager.CollectBotBonus();
  manager.EndSpecialEvent(SpecialEvent::Virus, true);
  manager.EndSpecialEvent(SpecialEvent::Attack, true);
  manager.EndSpecialEvent(SpecialEvent::Attack, false);
  const player_stats& stats = manager.game_data.stats;
  EXPECT_EQ(stats.bonuses_used, 1.0);
  EXPECT_EQ(stats.events_completed, 3.0);
  EXPECT_EQ(stats.viruses_killed, 1.0);
  EXPECT_EQ(stats.fights_complete, 1.0);
}

}  // namespace
}  // namespace gigsmith
