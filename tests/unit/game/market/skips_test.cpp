// Finishing a work early, for rockets or by a rewarded video.
#include <gtest/gtest.h>

#include "unit/game/market/market_fixture.h"

namespace gigsmith {
namespace {

using testing::MarketFixture;
using testing::RaiseCounter;

// Checks the two ways to finish a running work early: paying rockets fills the points at once,
// while a rewarded video adds points only after OnAdsDidFinish reports it as finished. A table
// drives the same test bodies through the contract, education, research and product skips, with
// the price, event and action text of each. The model, manager and services are shared by the
// passes of a loop, so each pass sets up the work and rockets it needs. Analytics events pile up
// meanwhile and are compared with an earlier count or a total.
struct SkipKind {
  const char* name;
  Refusal (*skip)(GameManager&, bool);
  // Returns a reference, so that a test subscribes to the manager's own event and not to a copy.
  Event& (*progress)(GameManager&);
  double rockets;
  const char* action;
};

// The lambdas capture nothing, which lets them convert to plain function pointers. They need the
// explicit "-> Event&", since a lambda without it would return by value.
const SkipKind kKinds[] = {
    {"contract", [](GameManager& m, bool ads) { return m.SkipContract(ads); },
     [](GameManager& m) -> Event& { return m.OnContractProcessed; }, 25.0, "skip_contract"},
    {"education", [](GameManager& m, bool ads) { return m.SkipEducation(ads); },
     [](GameManager& m) -> Event& { return m.OnEducationProcess; }, 100.0, "skip_education"},
    {"research", [](GameManager& m, bool ads) { return m.SkipResearch(ads); },
     [](GameManager& m) -> Event& { return m.OnResearchProcess; }, 100.0, "skip_research"},
    {"product", [](GameManager& m, bool ads) { return m.SkipProject(ads); },
     [](GameManager& m) -> Event& { return m.OnProjectProcess; }, 200.0, "skip_project"},
};

class SkipsTest : public MarketFixture {
 protected:
  // Sets only these fields, so a test that needs a blank state must assign WorkState{} itself. A
  // test without a ready video must clear ads_is_ready after this call, not before.
  void Work(int current, int max) {
    WorkState& w = model.work_info;
    w.work_started = true;
    w.is_contract = true;
    w.current_points = current;
    w.max_points = max;
    manager.ads_is_ready = true;  // the video service has one ready unless a test says not
  }
  int Events(const std::string& name) const {
    int n = 0;
    for (const AnalyticsEvent& e : services.analytics.events) n += e.name == name;
    return n;
  }
  void FinishVideo(ShowResult result, const std::string& placement = "rewardedVideo") {
    manager.OnAdsDidFinish(placement, result);
  }
};

TEST_F(SkipsTest, RocketsFinishEveryPointOfTheRunningWork) {
  for (const SkipKind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    // The quest is started again in each pass, because one skip is expected to bring the counter
    // to exactly 1.
    RunQuest("work_speedup");
    Work(3, 56);
    model.player_info.diamonds = kind.rockets;  // exactly enough
    // Locals are destroyed in reverse order, so the subscription goes before the counter whose
    // address it was given.
    RaiseCounter progress;
    const EventSubscription progress_subscription =
        kind.progress(manager).SubscribeScoped(&progress, &RaiseCounter::Count);
    // Earlier passes leave their events behind, so only the growth by one is checked.
    const int boosts = Events("rocket_boost");
    kind.skip(manager, false);
    EXPECT_EQ(model.player_info.diamonds, 0.0);
    EXPECT_EQ(model.work_info.current_points, 56);
    EXPECT_EQ(progress.raises, 1);
    EXPECT_EQ(model.quest_state.cuest_counter, 1);
    EXPECT_EQ(Events("rocket_boost"), boosts + 1);
    EXPECT_TRUE(services.video.shown.empty());
  }
}

// A rewarded skip asks for the video and waits; a finished video adds a quarter of the
// points, rounded to the nearest (halves to even), capped at the total.
TEST_F(SkipsTest, AFinishedVideoAddsAQuarterOfThePoints) {
  struct Case {
    int current, max, after;
  };
  // For 30 points a quarter is 7.5, which rounds to 8: 10 becomes 18, and 25 would become 33 but
  // stops at 30. The halves go to the even side: 2.5 adds 2 for a total of 10, 3.5 adds 4 for 14,
  // and 0.5 adds nothing for 2. A total of 1 gives 0.25, so that video adds no point but still
  // counts as used.
  for (const Case& c :
       {Case{10, 30, 18}, Case{25, 30, 30}, Case{0, 10, 2}, Case{0, 14, 4}, Case{1, 2, 1}, Case{0, 1, 0}}) {
    for (const SkipKind& kind : kKinds) {
      SCOPED_TRACE(std::string(kind.name) + " " + std::to_string(c.current) + "/" + std::to_string(c.max));
      Work(c.current, c.max);
      // More than any price in the table, so a video skip that charged rockets would show up below
      // 500.
      model.player_info.diamonds = 500.0;
      model.player_info.day_number = 12;
      model.game_state.latest_ads_day = 3;
      services.video.shown.clear();
      RaiseCounter progress;
      const EventSubscription progress_subscription =
          kind.progress(manager).SubscribeScoped(&progress, &RaiseCounter::Count);

      kind.skip(manager, true);
      EXPECT_EQ(manager.ads_action, kind.action);
      ASSERT_EQ(services.video.shown, std::vector<std::string>{"rewardedVideo"});
      EXPECT_EQ(model.work_info.current_points, c.current) << "nothing happens before the video ends";
      EXPECT_EQ(progress.raises, 0);

      FinishVideo(ShowResult::Finished);
      EXPECT_EQ(model.work_info.current_points, c.after);
      EXPECT_EQ(model.game_state.latest_ads_day, 12) << "the day's video is used";
      EXPECT_EQ(model.player_info.diamonds, 500.0) << "a video costs no rockets";
      EXPECT_EQ(progress.raises, 1);
      EXPECT_EQ(manager.ads_action, kind.action) << "the action keeps its value after use";
    }
  }
  EXPECT_EQ(Events("ads_boost"), 6 * 4);
}

// Each row breaks one condition: the first two name the rewarded placement without ending as
// Finished, and the third ends as Finished for another placement.
TEST_F(SkipsTest, AVideoNotWatchedToTheEndChangesNothing) {
  struct Case {
    ShowResult result;
    const char* placement;
  };
  for (const Case& c : {Case{ShowResult::Skipped, "rewardedVideo"}, Case{ShowResult::Failed, "rewardedVideo"},
                        Case{ShowResult::Finished, "interstitial"}}) {
    Work(10, 30);
    model.player_info.day_number = 12;
    model.game_state.latest_ads_day = 3;
    manager.SkipContract(true);
    FinishVideo(c.result, c.placement);
    EXPECT_EQ(model.work_info.current_points, 10);
    EXPECT_EQ(model.game_state.latest_ads_day, 3) << "the day's video is still there";
  }
}

// A skip panel left open after its work ended, or a video that ends after the work did.
TEST_F(SkipsTest, ASkipWhileNoWorkRunsDoesNothing) {
  for (const SkipKind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    RunQuest("work_speedup");
    model.work_info = WorkState{};
    model.player_info.diamonds = 300.0;
    services.video.shown.clear();
    RaiseCounter progress;
    const EventSubscription progress_subscription =
        kind.progress(manager).SubscribeScoped(&progress, &RaiseCounter::Count);

    kind.skip(manager, false);
    kind.skip(manager, true);
    EXPECT_EQ(model.player_info.diamonds, 300.0);
    EXPECT_TRUE(services.video.shown.empty());

    Work(10, 30);
    kind.skip(manager, true);
    // The video was allowed when it was asked for, so the work has to be looked at again when it
    // ends. The event and quest counts show that the late video was ignored, which the points of a
    // blank state could not show alone.
    model.work_info = WorkState{};  // the work ends while the video plays
    FinishVideo(ShowResult::Finished);
    EXPECT_EQ(model.work_info.current_points, 0);
    EXPECT_EQ(progress.raises, 0);
    EXPECT_EQ(model.quest_state.cuest_counter, 0);
  }
  EXPECT_EQ(Events("rocket_boost"), 0);
}

// Whatever work runs, each completion acts on the shared points.
TEST_F(SkipsTest, TheContractSkipFinishesWhateverWorkRuns) {
  Work(4, 40);
  model.work_info.is_contract = false;
  model.work_info.is_research = true;
  model.player_info.diamonds = 25.0;
  manager.SkipContract(false);
  EXPECT_EQ(model.work_info.current_points, 40);
}

// Each reason a skip is refused, for rockets and for a video; a refused skip changes nothing.
TEST_F(SkipsTest, ASkipIsRefusedWithItsReason) {
  struct Case {
    const char* name;
    bool for_ads;
    bool working;
    // An offset to the kind's price, not an amount: -1 with a price of 25 gives 24 rockets.
    double rockets;
    bool video_ready;
    int latest_ads_day;
    Refusal expected;
  };
  // The rows without work have ample rockets and an unused, ready video, so the missing work is
  // the only possible reason. Day 12 is the current day in the loop below, which makes day 3 an
  // unused video.
  const Case cases[] = {
      {"no work, rockets", false, false, 500.0, true, 3, Refusal::NoWorkRunning},
      {"no work, video", true, false, 500.0, true, 3, Refusal::NoWorkRunning},
      {"one rocket short", false, true, -1.0, true, 3, Refusal::NotEnoughRockets},
      {"no video ready", true, true, 0.0, false, 3, Refusal::Unavailable},
      {"today's video used", true, true, 0.0, true, 12, Refusal::Unavailable},
      {"exactly enough rockets", false, true, 0.0, true, 3, Refusal::None},
      {"a video ready today", true, true, 0.0, true, 3, Refusal::None},
  };
  for (const SkipKind& kind : kKinds) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(kind.name) + ": " + c.name);
      model.work_info = WorkState{};
      if (c.working) Work(10, 30);
      // Must follow Work, which sets the flag to true and would undo the row without a ready
      // video.
      manager.ads_is_ready = c.video_ready;
      model.player_info.day_number = 12;
      model.game_state.latest_ads_day = c.latest_ads_day;
      model.player_info.diamonds = kind.rockets + c.rockets;
      EXPECT_EQ(manager.CanSkipWork(c.for_ads, kind.rockets), c.expected);
      // An allowed skip would change the state, so these rows stop after asking CanSkipWork.
      if (c.expected == Refusal::None) continue;
      services.video.shown.clear();
      EXPECT_EQ(kind.skip(manager, c.for_ads), c.expected);
      EXPECT_EQ(model.player_info.diamonds, kind.rockets + c.rockets);
      EXPECT_EQ(model.work_info.current_points, c.working ? 10 : 0);
      EXPECT_TRUE(services.video.shown.empty());
    }
  }
}

// The day's video, once watched, is used up for every kind of work until the day changes,
// whoever asks; rockets still work.
TEST_F(SkipsTest, ASecondVideoTheSameDayIsRefused) {
  manager.ads_is_ready = true;
  Work(0, 40);
  model.player_info.day_number = 12;
  model.game_state.latest_ads_day = 11;
  manager.SkipContract(true);
  FinishVideo(ShowResult::Finished);
  ASSERT_EQ(model.work_info.current_points, 10);
  ASSERT_EQ(model.game_state.latest_ads_day, 12);

  for (const SkipKind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    services.video.shown.clear();
    // The action keeps its value after a video, so it is cleared here to show that a refused skip
    // does not set it.
    manager.ads_action.clear();
    const int boosts = Events("ads_boost");
    kind.skip(manager, true);
    EXPECT_TRUE(services.video.shown.empty());
    EXPECT_EQ(manager.ads_action, "");
    EXPECT_EQ(Events("ads_boost"), boosts);
  }
  model.player_info.diamonds = 25.0;
  manager.SkipContract(false);
  EXPECT_EQ(model.work_info.current_points, 40);

  // Work also sets the ready flag again, so with day 13 against the stored day 12 a video can be
  // asked for once more.
  Work(0, 40);
  model.player_info.day_number = 13;
  services.video.shown.clear();
  manager.SkipResearch(true);
  EXPECT_EQ(services.video.shown, std::vector<std::string>{"rewardedVideo"}) << "a new day, a new video";
}

TEST_F(SkipsTest, OnlyTheRewardedPlacementMakesTheVideoReady) {
  manager.ads_is_ready = false;
  manager.OnAdsReady("banner");
  EXPECT_FALSE(manager.ads_is_ready);
  manager.OnAdsReady("rewardedVideo");
  EXPECT_TRUE(manager.ads_is_ready);
}

}  // namespace
}  // namespace gigsmith
