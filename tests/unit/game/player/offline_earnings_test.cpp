// The pay for time away: the tiers by the parts of the span, and the return as the manager
// pays it, measured on the engine's clock from the date of the last save.
#include "simulation/offline_earnings.h"

#include <gtest/gtest.h>

#include "core/save_date.h"
#include "unit/game/player/player_fixture.h"

namespace gigsmith {
namespace {

using namespace std::chrono_literals;
using Minutes = std::chrono::duration<double, std::ratio<60>>;

// These tests check the pay for an absence twice: first the pure calculation from a span and a
// level, then CollectOfflineEarnings() on a started manager. The manager derives the span from
// latest_date and the engine's clock, so the fixture sets an absence by writing an earlier date
// into the model. A payout goes into the balance and is saved with a new date, which becomes the
// start of the next span. When nothing is due, balance, date and file stay as they were.
TEST(OfflineEarningsTest, TheTiersTestTheSpansPartsInOrder) {
  struct Case {
    // Held as floating-point minutes, so that hour literals and fractions such as 30.5 fit the
    // same column.
    Minutes away;
    OfflineTier tier;
    // Days and hours pay a flat sum. The minutes tier is chosen by the minutes part, which must
    // exceed 5, but pays for the whole span: 2 h 10 min is 130 minutes, 130 / 5 = 26, times 4 * 50
    // gives 5200. At 1 h 3 min the part is only 3, so the full hour pays nothing either.
    double amount;  // at level 4
  } const cases[] = {
      {25h, OfflineTier::Days, 40000.0},
      {24h, OfflineTier::Days, 40000.0},
      {72h + 2min, OfflineTier::Days, 40000.0},
      {23h + 59min, OfflineTier::Hours, 4800.0},
      {5h + 30min, OfflineTier::Hours, 4800.0},
      {3h, OfflineTier::Hours, 4800.0},
      {2h + 10min, OfflineTier::Minutes, 4 * 50 * 26.0},
      {Minutes(59.0), OfflineTier::Minutes, 4 * 50 * 11.8},
      {30min, OfflineTier::Minutes, 1200.0},
      {6min, OfflineTier::Minutes, 4 * 50 * 1.2},
      {Minutes(30.5), OfflineTier::Minutes, 4 * 50 * 6.1},  // fractional minutes, unrounded
      {1h + 3min, OfflineTier::None, 0.0},                  // the minutes part is 3
      {2h + 5min, OfflineTier::None, 0.0},
      {5min, OfflineTier::None, 0.0},
      {Minutes(5.99), OfflineTier::None, 0.0},
      {0min, OfflineTier::None, 0.0},
      {-3h, OfflineTier::None, 0.0},  // the clock was set back
      {-25h, OfflineTier::None, 0.0},
  };
  for (const Case& c : cases) {
    const OfflineEarnings e = EvaluateOfflineEarnings(c.away, 4);
    EXPECT_EQ(e.tier, c.tier) << c.away.count() << " min";
    EXPECT_DOUBLE_EQ(e.amount, c.amount) << c.away.count() << " min";
  }
  EXPECT_EQ(EvaluateOfflineEarnings(25h, 0).tier, OfflineTier::None) << "a damaged level takes nothing";
  // NaN compares false with every number, so a span that is not a number must end in no tier
  // rather than slip through a range test.
  EXPECT_EQ(EvaluateOfflineEarnings(std::chrono::duration<double>(std::nan("")), 4).tier, OfflineTier::None);
}

class OfflineReturnTest : public testing::PlayerFixture {
 protected:
  // A player at level 4 past the tutorial whose last save was `away` ago.
  GameManager& Returning(std::chrono::seconds away) {
    GameManager& manager = Start();
    BasePlayer& player = manager.game_data.player_info;
    // The tutorial blocks the payout, so it has to be off before an absence can earn anything.
    player.tutorial_launched = false;
    player.level = 4;
    player.money = 1000.0;
    // The date is stored as text, so each check also passes through formatting and reading it
    // back.
    manager.game_data.game_state.latest_date = FormatSaveDate(engine::LocalClock::Now() - away);
    return manager;
  }
  // Leaves a contract at 10 of 90 points, so a finished work (90) can be told from an untouched
  // one (10).
  void RunningContract(GameManager& manager) {
    WorkState& work = manager.game_data.work_info;
    work.work_started = work.is_contract = true;
    work.current_points = 10;
    work.max_points = 90;
  }
};

// The cat doubles what reaches the balance but not the amount returned for the notice: 25 hours
// return 40,000 and add 80,000, which makes 81,000 from 1,000. Only the hours tier fills the
// contract's points; the longer days tier leaves them at 10.
TEST_F(OfflineReturnTest, AReturnPaysItsTierSavesAndFinishesARunningWorkOnlyInTheHoursTier) {
  struct Case {
    std::chrono::seconds away;
    bool kitty;
    OfflineTier tier;
    double paid;   // as the notice shows it
    double money;  // from 1,000
    int points;    // of the contract, 10 of 90 before
  } const cases[] = {
      {25h, false, OfflineTier::Days, 40000.0, 41000.0, 10},
      {25h, true, OfflineTier::Days, 40000.0, 81000.0, 10},
      {5h + 30min, false, OfflineTier::Hours, 4800.0, 5800.0, 90},
      {30min, false, OfflineTier::Minutes, 1200.0, 2200.0, 10},
      {5min, false, OfflineTier::None, 0.0, 1000.0, 10},
      {-2h, false, OfflineTier::None, 0.0, 1000.0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.away.count());
    GameManager& manager = Returning(c.away);
    manager.game_data.game_state.has_kitty = c.kitty;
    RunningContract(manager);
    const std::string before = manager.game_data.game_state.latest_date;
    const OfflineEarnings e = manager.CollectOfflineEarnings();
    EXPECT_EQ(e.tier, c.tier);
    EXPECT_DOUBLE_EQ(e.amount, c.paid);
    EXPECT_DOUBLE_EQ(manager.GetMoney(), c.money);
    EXPECT_EQ(manager.game_data.work_info.current_points, c.points);
    if (c.tier == OfflineTier::None) {
      EXPECT_FALSE(Exists("game_datas.wxd")) << "nothing paid, nothing saved";
      EXPECT_EQ(manager.game_data.game_state.latest_date, before);
    } else {
      EXPECT_DOUBLE_EQ(Saved().player_info.money, c.money);
      // The payout's save moves the date to the present, which keeps the same absence from being
      // paid twice.
      EXPECT_EQ(Saved().game_state.latest_date, FormatSaveDate(engine::LocalClock::Now()));
    }
    // The game is stopped and its files removed after each case, since the unpaid cases expect no
    // file and the paid cases before them have written one.
    StopGame();
    std::filesystem::remove(Path("game_datas.wxd"));
    std::filesystem::remove(Path("game_datas.wxd.bak"));
  }
}

// Had the first payout kept the old date, the second check would find 25 hours again and pay
// another 40,000.
TEST_F(OfflineReturnTest, ASecondCheckPaysOnlyForTheTimeSinceThePayoutsSave) {
  GameManager& manager = Returning(25h);
  EXPECT_EQ(manager.CollectOfflineEarnings().tier, OfflineTier::Days);
  EXPECT_EQ(manager.CollectOfflineEarnings().tier, OfflineTier::None) << "at once again: nothing";
  // Advance takes seconds, here 2400. The 40 minutes then pay 40 / 5 = 8 times 4 * 50, which is
  // 1600.
  engine::LocalClock::Advance(std::chrono::duration<double>(40min).count());
  const OfflineEarnings again = manager.CollectOfflineEarnings();
  EXPECT_EQ(again.tier, OfflineTier::Minutes);
  EXPECT_DOUBLE_EQ(again.amount, 4 * 50 * 8.0);
  EXPECT_DOUBLE_EQ(manager.GetMoney(), 1000.0 + 40000.0 + 1600.0);
}

TEST_F(OfflineReturnTest, NothingIsPaidDuringTheTutorialOrForADateThatDoesNotRead) {
  // A hundred hours would reach the days tier, so only the tutorial flag, and later the unreadable
  // date, can hold back the pay.
  GameManager& manager = Returning(100h);
  manager.game_data.player_info.tutorial_launched = true;
  EXPECT_EQ(manager.CollectOfflineEarnings().tier, OfflineTier::None);
  EXPECT_EQ(manager.GetMoney(), 1000.0);

  manager.game_data.player_info.tutorial_launched = false;
  manager.game_data.game_state.latest_date = "the day before yesterday";
  EXPECT_EQ(manager.CollectOfflineEarnings().tier, OfflineTier::None);
  EXPECT_EQ(manager.GetMoney(), 1000.0);
  EXPECT_TRUE(LoggedContaining(engine::LogType::Error, "the day before yesterday"));
  EXPECT_TRUE(Exists("game_log.wxd")) << "the error reaches the error log";

  // A game never saved has no time away: no error either.
  messages.clear();
  manager.game_data.game_state.latest_date.clear();
  EXPECT_EQ(manager.CollectOfflineEarnings().tier, OfflineTier::None);
  // The messages were cleared just before, otherwise the error about the unreadable date would
  // still be found here.
  EXPECT_TRUE(Logged(engine::LogType::Error).empty());
}

}  // namespace
}  // namespace gigsmith
