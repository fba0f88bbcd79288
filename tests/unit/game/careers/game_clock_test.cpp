// The game clock: the time of day, the day end, the state tick and what it runs.
#include "simulation/game_clock.h"

#include <gtest/gtest.h>

#include "unit/game/careers/career_fixture.h"

namespace gigsmith {
namespace {

using testing::CareerFixture;
using testing::RaiseCounter;

// Steps GameManager::UpdateGameTime frame by frame and checks what each call sets off. A call acts
// on the time and the tick timer as the previous one left them, so a limit reached in one frame
// takes effect in the next. Frame passes a chosen number of seconds, while Tick zeroes the timer
// first to force a state tick. A tick lowers the needs, moves the current activity on, advances
// the work if the character is free, and counts towards the periodic save. Day ends bring the new
// day number, business income, and offers.
class GameClockTest : public CareerFixture {};

TEST_F(GameClockTest, TheDayEndsOnTheCallAfterItsTimeIsUp) {
  RaiseCounter& day_changed = Count(&GameManager::OnDayChanged);
  player().time = 239.99f;
  Frame(0.02f);
  EXPECT_FLOAT_EQ(player().time, 240.01f);
  EXPECT_EQ(player().day_number, 10);
  // The time is already past the end, but the check came before the 0.02 was added, so the day
  // still stands.
  EXPECT_EQ(day_changed.count, 0);

  // The day end takes its frame and adds no time.
  Frame(0.02f);
  EXPECT_EQ(player().time, 0.0f);
  EXPECT_EQ(player().day_number, 11);
  EXPECT_EQ(day_changed.count, 1);
  EXPECT_EQ(model().research.points, 5);
  const AnalyticsEvent& event = services.analytics.events.back();
  EXPECT_EQ(event.name, "days_in_game");
  EXPECT_EQ(std::get<std::string>(event.parameters.at("days")), "11");

  Frame(0.5f);
  EXPECT_FLOAT_EQ(player().time, 0.5f);
}

TEST_F(GameClockTest, BusinessIncomesAtTheDayEnd) {
  struct Case {
    bool bar, store, consulting, cat;
    double income;
  };
  // Bar, store and consulting bring 800, 3000 and 40000, and the cat doubles each of them. A cat
  // without a business earns nothing.
  for (const Case& c : {Case{true, true, true, true, 1600.0 + 6000.0 + 80000.0},
                        Case{true, true, true, false, 800.0 + 3000.0 + 40000.0}, Case{true, false, false, true, 1600.0},
                        Case{false, false, true, false, 40000.0}, Case{false, false, false, true, 0.0}}) {
    model().business = BusinessStates{c.bar, c.store, c.consulting};
    model().game_state.has_kitty = c.cat;
    player().money = 100.0;
    // With the time already at the limit, the next frame is the day end.
    player().time = game_clock::kDayLength;
    Frame(0.02f);
    EXPECT_EQ(player().money, 100.0 + c.income) << c.bar << c.store << c.consulting << c.cat;
  }
}

TEST_F(GameClockTest, OneSaveAtTheDayEndAndOneOnEveryFourthTick) {
  // The counter starts at 3: ticks one to three count down, the fourth saves and resets it.
  manager->cycles_to_save = 3;
  for (int i = 0; i < 3; ++i) Tick();
  EXPECT_EQ(Saves(), 0);
  Tick();
  EXPECT_EQ(Saves(), 1);
  EXPECT_EQ(manager->cycles_to_save, 3);

  // A day end alone saves once (offers made already for the new day: their own save is not
  // counted here); on the frame of a fourth tick twice.
  work().latest_generation_day = 11;
  messages.clear();
  player().time = game_clock::kDayLength;
  // A full timer keeps the state tick out of this frame, so the one save can only come from the
  // day end.
  manager->states_update_timer = 4.0f;
  Frame(0.02f);
  EXPECT_EQ(Saves(), 1);
  messages.clear();
  work().latest_generation_day = 12;
  player().time = game_clock::kDayLength;
  // Zero makes the forced tick a saving one, in the same frame as the day end: the two saves are
  // not merged.
  manager->cycles_to_save = 0;
  Tick();
  EXPECT_EQ(Saves(), 2);
}

TEST_F(GameClockTest, NeedsFallOnlyOnceTheTutorialIsFarEnough) {
  struct Case {
    bool tutorial_launched;
    int tutorial_step;
    int need_after;
  };
  // Step 11 is the first at which a running tutorial lets the needs fall. Once it is over the step
  // no longer matters, as the case with step 3 shows.
  for (const Case& c : {Case{true, 10, 50}, Case{true, 11, 49}, Case{false, 3, 49}, Case{true, 0, 50}}) {
    player().tutorial_launched = c.tutorial_launched;
    player().tutorial_step = c.tutorial_step;
    SetNeeds(50, 50, 50, 50, 50);
    Tick();
    for (int need : {player().happy, player().eat, player().sleep, player().heal, player().communication})
      EXPECT_EQ(need, c.need_after) << c.tutorial_launched << " " << c.tutorial_step;
  }
}

TEST_F(GameClockTest, FallingAsleepAtZeroAndWakingAboveNinetyFour) {
  RaiseCounter& sleep_events = Count(&GameManager::OnPlayerSleep);
  RunContract({{0, 10}}, 1, 1000);
  SetNeeds(100, 100, 1, 50, 100);
  player().is_chating = true;
  Tick();
  // 1 - 1 = 0: asleep at once, and this tick already restores.
  EXPECT_TRUE(player().is_sleep);
  EXPECT_FALSE(player().is_work || player().is_chating || player().is_playing);
  EXPECT_EQ(player().sleep, 10);
  // The loss comes first, then the gain: 50 - 1 + 5 = 54.
  EXPECT_EQ(player().heal, 54);
  EXPECT_EQ(sleep_events.count, 1);
  // The character fell asleep before the work had its turn, so this tick adds no points.
  EXPECT_EQ(work().current_points, 0);

  int ticks = 1;
  while (player().is_sleep && ticks < 100) {
    // The tick takes 1 off before it looks at the sleep, and that lowered value decides about
    // waking.
    const int sleep_before_the_gain = player().sleep - 1;
    Tick();
    ++ticks;
    // Net +9 sleep and +4 health a sleeping tick; the character wakes when the sleep read
    // before the gain was above 94.
    EXPECT_EQ(player().is_sleep, sleep_before_the_gain <= game_clock::kActivityEndsAbove) << ticks;
  }
  // Sleep is 10 after the first tick and grows by 9 to 91 after the tenth. The eleventh reads 90
  // and fills it to 100; the twelfth reads 99, above 94, and wakes the character.
  EXPECT_EQ(ticks, 12);
  EXPECT_EQ(player().sleep, 100);
  EXPECT_EQ(player().heal, 54 + 11 * 4);
  EXPECT_TRUE(player().is_work);  // back at the running contract
  // One raise for falling asleep and one for waking.
  EXPECT_EQ(sleep_events.count, 2);
}

TEST_F(GameClockTest, ActivitiesEndAboveNinetyFour) {
  struct Case {
    bool chat;
    int need;  // communication when chatting, happy when playing, before the tick's loss
    bool still_active;
    int happy_after;
  };
  // Chatting restores communication +10 and mood +5; playing mood +10.
  for (const Case& c : {Case{true, 95, true, 100}, Case{true, 96, false, 100}, Case{true, 60, true, 100},
                        Case{false, 95, true, 100}, Case{false, 96, false, 100}, Case{false, 50, true, 59}}) {
    SetNeeds(c.chat ? 70 : c.need, 100, 100, 100, c.chat ? c.need : 100);
    player().is_chating = c.chat;
    player().is_playing = !c.chat;
    player().is_work = false;
    model().room_state.is_damaged = false;
    RunContract({{0, 10}}, 1, 1000);
    // RunContract sets this flag, so it is cleared again; otherwise the return to work checked
    // below would prove nothing.
    player().is_work = false;
    Tick();
    const bool active = c.chat ? player().is_chating : player().is_playing;
    EXPECT_EQ(active, c.still_active) << c.chat << " " << c.need;
    if (!c.still_active) {
      EXPECT_TRUE(player().is_work);
    }
    // Chatting starts from a mood of 70 in each case, so happy_after is used for playing only.
    EXPECT_EQ(player().happy, c.chat ? 70 - 1 + 5 : c.happy_after) << c.need;
  }
}

// Playing ends because the mood reads 99, but the damaged computer keeps the character from
// returning to the contract, which stays open.
TEST_F(GameClockTest, AnActivityEndingOnABrokenComputerLeavesTheCharacterIdle) {
  RunContract({{0, 10}}, 1, 1000);
  model().room_state.is_damaged = true;
  SetNeeds(100, 100, 100, 100, 100);
  player().is_playing = true;
  Tick();
  EXPECT_FALSE(player().is_playing);
  EXPECT_FALSE(player().is_work);
}

TEST_F(GameClockTest, WorkWaitsWhileTheCharacterIsBusyOrTheComputerBroken) {
  struct Case {
    const char* what;
    bool sleeping, chatting, playing, on_map, broken;
  };
  for (const Case& c :
       {Case{"asleep", true, false, false, false, false}, Case{"chatting", false, true, false, false, false},
        Case{"playing", false, false, true, false, false}, Case{"on the map", false, false, false, true, false},
        Case{"broken computer", false, false, false, false, true}}) {
    RunContract({{0, 10}}, 1, 1000);
    // At 60 the needs are far below 94, so sleeping, chatting or playing lasts through the tick
    // instead of ending and letting the work run.
    SetNeeds(60, 100, 60, 100, 60);
    player().is_sleep = c.sleeping;
    player().is_chating = c.chatting;
    player().is_playing = c.playing;
    player().is_on_map = c.on_map;
    model().room_state.is_damaged = c.broken;
    manager->cycles_to_save = 2;
    Tick();
    EXPECT_EQ(work().current_points, 0) << c.what;
    EXPECT_EQ(manager->cycles_to_save, 1) << c.what;  // the tick still counts towards the save
  }
  // The same contract with nothing in the way does advance, so the zeros above come from the
  // obstacles.
  RunContract({{0, 10}}, 1, 1000);
  player().is_sleep = player().is_chating = player().is_playing = player().is_on_map = false;
  model().room_state.is_damaged = false;
  Tick();
  EXPECT_GT(work().current_points, 0);
}

TEST_F(GameClockTest, OnlyTheFirstKindSetAdvances) {
  RaiseCounter& contract = Count(&GameManager::OnContractProcessed);
  RaiseCounter& education = Count(&GameManager::OnEducationProcess);
  RaiseCounter& project = Count(&GameManager::OnProjectProcess);
  RaiseCounter& research = Count(&GameManager::OnResearchProcess);
  RunContract({{0, 10}}, 1, 1000);
  // With all four flags set the order of precedence shows: contract, education, project, research.
  // Each is cleared in turn to let the next one through.
  work().is_education = work().is_project = work().is_research = true;
  Tick();
  EXPECT_EQ(contract.count, 1);
  work().is_contract = false;
  Tick();
  EXPECT_EQ(education.count, 1);
  work().is_education = false;
  Tick();
  EXPECT_EQ(project.count, 1);
  work().is_project = false;
  Tick();
  EXPECT_EQ(research.count, 1);
  // Four ticks and four raises in total: no tick advanced two kinds.
  EXPECT_EQ(contract.count + education.count + project.count + research.count, 4);
}

TEST_F(GameClockTest, TheTickComesOnTheCallAfterItsTimerRanOut) {
  RaiseCounter& processed = Count(&GameManager::OnContractProcessed);
  RunContract({{0, 10}}, 1, 1000);
  manager->states_update_timer = 4.0f;
  for (int i = 0; i < 4; ++i) Frame(1.0f);  // 4, 3, 2, 1 -> 0
  EXPECT_EQ(processed.count, 0);
  Frame(1.0f);
  EXPECT_EQ(processed.count, 1);
  // The tick's own frame restarts the timer at the full 4 and takes nothing off it.
  EXPECT_EQ(manager->states_update_timer, 4.0f);
}

TEST_F(GameClockTest, OffersAtTheDayEndAndDuringTheTutorialsContractStep) {
  // Outside the tutorial: new offers at a day end.
  player().time = game_clock::kDayLength;
  // The offers count as made for day 10, so the change to day 11 makes them outdated.
  work().latest_generation_day = 10;
  Frame(0.02f);
  EXPECT_EQ(work().latest_generation_day, 11);
  EXPECT_GE(work().available_contracts.size(), 5u);

  // While the tutorial runs a day end makes none.
  player().tutorial_launched = true;
  player().tutorial_step = 12;
  work().available_contracts.clear();
  player().time = game_clock::kDayLength;
  Frame(0.02f);
  EXPECT_TRUE(work().available_contracts.empty());

  // At its contract step the single offer comes back whenever the table is empty.
  player().tutorial_step = 7;
  Frame(0.02f);
  ASSERT_EQ(work().available_contracts.size(), 1u);
  EXPECT_EQ(work().available_contracts[0].contractValue, 2);
  // Taking the only offer empties the table, and the next frame puts it back even though the
  // contract is now running.
  manager->TakeContract(0);
  Frame(0.02f);
  EXPECT_EQ(work().available_contracts.size(), 1u);
}

TEST_F(GameClockTest, TrendsAreDrawnWhenNeverDrawnOrDue) {
  // -1 stands for never drawn. A draw lasts until six days after its day: 10 gives 16, and 17
  // gives 23.
  model().trands.current.update_day = -1;
  Frame(0.02f);
  EXPECT_EQ(model().trands.current.update_day, 16);
  player().day_number = 16;
  Frame(0.02f);
  EXPECT_EQ(model().trands.current.update_day, 16);  // lasts through its last day
  player().day_number = 17;
  Frame(0.02f);
  EXPECT_EQ(model().trands.current.update_day, 23);
}

}  // namespace
}  // namespace gigsmith
