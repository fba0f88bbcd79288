// Each logging operation makes exactly one report with the event's name, number and parameters.
#include <gtest/gtest.h>

#include <functional>

#include "unit/game/player/player_fixture.h"

namespace gigsmith {
namespace {

namespace names = analytics_names;
using Parameters = AnalyticsEvent::ParameterMap;

class AnalyticsEventsTest : public testing::PlayerFixture {};

// Each row pairs one logging call with the full event it must produce. Because the parameters are
// compared as a whole map, a missing, extra or renamed one fails the row just as a wrong value
// does.
TEST_F(AnalyticsEventsTest, EveryOperationReportsItsEventOnce) {
  struct Case {
    std::function<void(GameManager&)> log;
    std::string name;
    Parameters parameters;
    // Stays empty for events that carry no amount. In this table only the spent credits have one,
    // so their 1234.0 travels as the event's value and not as a parameter.
    std::optional<float> value;
  };
  // The type of a parameter counts as well as its content. Levels, days, quests and skins are sent
  // as text, so level 12 is "12", whereas the tutorial's success flag is the integer 1. Changing a
  // number to text or back would break the comparison even though it prints the same.
  const Case cases[] = {
      {[](GameManager& m) { m.LogAchieveLevelEvent(12); }, names::kLevelAchieved, {{names::kLevel, "12"}}, {}},
      {[](GameManager& m) { m.LogCompleteRegistrationEvent("default"); },
       names::kCompletedRegistration,
       {{names::kRegistrationMethod, "default"}},
       {}},
      {[](GameManager& m) { m.LogCompleteTutorialEvent("Complete Tutorial Step: 3", "startup_tutorial_3", true); },
       names::kCompletedTutorial,
       {{names::kContent, "Complete Tutorial Step: 3"},
        {names::kContentId, "startup_tutorial_3"},
        {names::kSuccess, 1LL}},
       {}},
      {[](GameManager& m) { m.LogSpendCreditsEvent("Spend", "currency_1", "dollars", 1234.0); },
       names::kSpentCredits,
       {{names::kContent, "Spend"}, {names::kContentId, "currency_1"}, {names::kContentType, "dollars"}},
       1234.0f},
      {[](GameManager& m) { m.LogUnlockAchievementEvent("Trader achievement"); },
       names::kUnlockedAchievement,
       {{names::kDescription, "Trader achievement"}},
       {}},
      {[](GameManager& m) { m.LogCharacterSelectedEvent(4); }, "character_selected", {{"character_skin", "4"}}, {}},
      {[](GameManager& m) { m.LogProjectStarted("Tiny Ark"); }, "project_started", {{"project_name", "Tiny Ark"}}, {}},
      {[](GameManager& m) { m.LogProjectEnded("Tiny Ark"); }, "project_ended", {{"project_name", "Tiny Ark"}}, {}},
      {[](GameManager& m) { m.LogWorkStarted("Contract Started, type #2"); },
       "work_started",
       {{"work_id", "Contract Started, type #2"}},
       {}},
      {[](GameManager& m) { m.LogWorkEnded("Contract Started, type #2"); },
       "work_ended",
       {{"work_id", "Contract Started, type #2"}},
       {}},
      {[](GameManager& m) { m.LogEduStarted("Education for perk art"); },
       "work_started",
       {{"edu_id", "Education for perk art"}},
       {}},
      {[](GameManager& m) { m.LogEduEnded("Education for perk art"); },
       "edu_ended",
       {{"edu_id", "Education for perk art"}},
       {}},
      {[](GameManager& m) { m.LogResearchStarted("Research #1 in Category #2"); },
       "research_started",
       {{"research_id", "Research #1 in Category #2"}},
       {}},
      {[](GameManager& m) { m.LogResearchEnded("Research #1 in Category #2"); },
       "research_ended",
       {{"research_id", "Research #1 in Category #2"}},
       {}},
      {[](GameManager& m) { m.LogAdsBoost(); }, "ads_boost", {{"boosted", "true"}}, {}},
      {[](GameManager& m) { m.LogRocketBoost(); }, "rocket_boost", {{"boosted", "true"}}, {}},
      {[](GameManager& m) { m.LogDaysInGame(1024); }, "days_in_game", {{"days", "1024"}}, {}},
      {[](GameManager& m) { m.LogQuestComplete(28); }, "completed_quest", {{"quest", "28"}}, {}},
  };
  GameManager& manager = Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Events logged while the game started, or by the row before, are dropped so that the count
    // below belongs to this call alone.
    services.analytics.events.clear();
    c.log(manager);
    // This has to stop the test on failure, because the next line reads the first event and would
    // run past the end of an empty list. Asking for exactly one also catches an operation that
    // logs twice.
    ASSERT_EQ(services.analytics.events.size(), 1u);
    const AnalyticsEvent& e = services.analytics.events[0];
    EXPECT_EQ(e.name, c.name);
    EXPECT_EQ(e.parameters, c.parameters);
    // Two empty optionals compare equal, so this also proves that no amount was attached where
    // none is expected.
    EXPECT_EQ(e.value_to_sum, c.value);
  }
}

}  // namespace
}  // namespace gigsmith
