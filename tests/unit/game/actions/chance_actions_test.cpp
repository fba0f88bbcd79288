// The rewards of chance and of time away as actions: one save, then the notifications, and the
// money booked on its line of the day.
#include <gtest/gtest.h>

#include <functional>

#include "core/save_date.h"
#include "engine/core/clock.h"
#include "simulation/chance_events.h"
#include "simulation/offline_earnings.h"
#include "unit/game/actions/action_fixture.h"

namespace gigsmith {
namespace {

using testing::ActionFixture;
using Steps = std::vector<std::string>;

// Runs each reward on one manager and compares the journal of saves and notifications, the change
// in the player's money, and the day's income lines. The rows share one game, so each measures
// differences from a snapshot taken just before its action.
class ChanceActionsTest : public ActionFixture {};

TEST_F(ChanceActionsTest, EachRewardSavesOnceThenNotifiesAndBooksItsMoneyOnItsLine) {
  using namespace std::chrono_literals;
  struct Case {
    const char* what;
    std::function<void(GameManager&)> act;
    Steps journal;
    bool on_events_line;  // else on the time away's
  };
  const Steps money_and_exp{"save", "OnMoneyChanged", "OnExpChanged"};
  const Case cases[] = {
      {"bot bonus", [](GameManager& m) { m.CollectBotBonus(); }, money_and_exp, true},
      {"virus won", [](GameManager& m) { m.EndSpecialEvent(SpecialEvent::Virus, true); }, money_and_exp, true},
      {"attack lost", [](GameManager& m) { m.EndSpecialEvent(SpecialEvent::Attack, false); }, money_and_exp, true},
      {"back after 30 minutes",
       [](GameManager& m) {
         // Half an hour away is staged by moving latest_date back from the clock's present time,
         // so the test need not wait.
         m.game_data.game_state.latest_date = FormatSaveDate(engine::LocalClock::Now() - 30min);
         m.CollectOfflineEarnings();
       },
       {"save", "OnMoneyChanged"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    player().money = 5000.0;
    const IncomeBySource before = manager->DayMoney().income;
    // Drops entries left by the setup or the previous row, so the next call returns only what this
    // action did.
    Journal();
    c.act(*manager);
    EXPECT_EQ(Journal(), c.journal);
    const double gained = player().money - 5000.0;
    // With a gain of zero the line checks below would hold even if nothing were booked, so the
    // test stops here.
    ASSERT_NE(gained, 0.0);
    const IncomeBySource& after = manager->DayMoney().income;
    EXPECT_DOUBLE_EQ(after.events - before.events, c.on_events_line ? gained : 0.0);
    EXPECT_DOUBLE_EQ(after.offline - before.offline, c.on_events_line ? 0.0 : gained);
    EXPECT_DOUBLE_EQ(after.other, before.other);
  }
}

}  // namespace
}  // namespace gigsmith
