// The career's history file: its round trip, a cut-off or damaged file, the folding of old
// days into weeks, and the day's money booked by line into the record of each day end.
#include "core/career_history.h"

#include <gtest/gtest.h>

#include "core/json_writer.h"
#include "simulation/game_clock.h"
#include "unit/game/careers/career_fixture.h"

namespace gigsmith {
namespace {

using testing::CareerFixture;

// Checks the history file, the folding of old days and the manager's booking of money by line. Day
// builds a record whose figures follow from its number, so sums can be worked out by hand and a
// record traced back to its day. The file tests load a CareerHistory, append to it and compare it
// with a second one opened on the same path, which can know only what reached the disk. The last
// test goes through the manager instead: amounts gather in the day's ledger until EndDay turns
// them into a record.
HistoryRecord Day(int day, double money = 0.0) {
  HistoryRecord r;
  r.day = day;
  r.level = 1 + day / 10;
  r.money = money;
  r.income.contracts = 100.0 * day;
  r.spending.salaries = 10.0;
  r.fans = day;
  return r;
}

class CareerHistoryTest : public CareerFixture {
 protected:
  std::string File() { return Path("history_test.jsonl"); }
  std::vector<HistoryRecord> Reloaded() {
    CareerHistory again(File());
    again.Load();
    return again.records();
  }
};

TEST_F(CareerHistoryTest, DaysReadBackAsTheyWereWritten) {
  CareerHistory history(File());
  history.Load();
  EXPECT_TRUE(history.records().empty()) << "no file yet: an empty history";
  for (int day = 1; day <= 3; ++day) ASSERT_TRUE(history.Append(Day(day, 1000.0 * day)));
  EXPECT_EQ(Reloaded(), history.records());
  EXPECT_EQ(Reloaded().size(), 3u);
}

TEST_F(CareerHistoryTest, ACutOffLastLineIsDroppedAndTheRestKept) {
  // The third line stops inside a key and has no line end, which is what an append cut short
  // leaves behind.
  Write("history_test.jsonl", json::ToJson(Day(1)) + "\n" + json::ToJson(Day(2)) + "\n{\"day\":3,\"spa");
  CareerHistory history(File());
  history.Load();
  ASSERT_EQ(history.records().size(), 2u);
  EXPECT_TRUE(FilesStartingWith("history_test.jsonl.corrupt").empty()) << "a cut-off day is no damage";
  // The file ended without a line end, so a plain append would join day 3 to the broken text and
  // lose both on the next load.
  ASSERT_TRUE(history.Append(Day(3)));
  EXPECT_EQ(Reloaded().size(), 3u) << "the next day is not glued to the broken line";
}

TEST_F(CareerHistoryTest, ADamagedFileIsSetAsideAndWhatReadIsKept) {
  // The bad line stands in the middle and has its line end, so it cannot be an append cut short:
  // this counts as damage.
  const std::string damaged = json::ToJson(Day(1)) + "\nnot json\n" + json::ToJson(Day(3)) + "\n";
  Write("history_test.jsonl", damaged);
  CareerHistory history(File());
  history.Load();
  EXPECT_EQ(history.records(), (std::vector<HistoryRecord>{Day(1), Day(3)}));
  const std::vector<std::string> aside = FilesStartingWith("history_test.jsonl.corrupt");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(Read(aside[0]), damaged) << "the damaged file stays for inspection, byte for byte";
  // No append happens in between, so Load itself must have put the records it kept back under the
  // file's own name.
  EXPECT_EQ(Reloaded(), history.records());
}

TEST_F(CareerHistoryTest, OldDaysFoldIntoWeeksThatAddUpTheirMoney) {
  std::vector<HistoryRecord> days;
  for (int day = 1; day <= 20; ++day) days.push_back(Day(day, 50.0 * day));
  // Keep the last 10 days: of the 10 older ones, one whole week folds (days 1 to 7).
  const std::vector<HistoryRecord> folded = FoldOldDays(days, 10);
  // Twenty days less the seven folded, plus the one week that replaces them: 14 records.
  ASSERT_EQ(folded.size(), 14u);
  EXPECT_EQ(folded[0].day, 1);
  EXPECT_EQ(folded[0].span, 7);
  // Money that flows is summed over the week, here 100 times 28, or 2800. Balances such as money
  // and fans are taken from day 7.
  EXPECT_EQ(folded[0].income.contracts, 100.0 * (1 + 2 + 3 + 4 + 5 + 6 + 7));
  EXPECT_EQ(folded[0].spending.salaries, 70.0);
  EXPECT_EQ(folded[0].money, 350.0) << "the end-of-week figures are the last day's";
  EXPECT_EQ(folded[0].fans, 7.0);
  EXPECT_EQ(folded[1], days[7]);
  // Of the 14 records 13 are single days, only 3 beyond the limit of 10, so a second pass changes
  // nothing.
  EXPECT_EQ(FoldOldDays(folded, 10), folded) << "fewer than a week beyond the limit: nothing folds";
  // Five days later the next week folds behind the first.
  days = folded;
  // Now there are 18 single days, 8 beyond the limit: days 8 to 14 fold and 11 days stay, which
  // with two weeks makes 13 records.
  for (int day = 21; day <= 25; ++day) days.push_back(Day(day));
  const std::vector<HistoryRecord> again = FoldOldDays(days, 10);
  ASSERT_EQ(again.size(), 13u);
  EXPECT_EQ(again[0], folded[0]);
  EXPECT_EQ(again[1].day, 8);
  EXPECT_EQ(again[1].span, 7);
  EXPECT_EQ(again[2], days[8]);
}

TEST_F(CareerHistoryTest, ALongCareerStaysSmallAndAnotherCareerStartsAfresh) {
  CareerHistory history(File());
  history.Load();
  // Eight days past the limit let one whole week fold and leave one day over, so the count of
  // single days ends just above the limit.
  const int days = CareerHistory::kDailyDays + 8;
  for (int day = 1; day <= days; ++day) ASSERT_TRUE(history.Append(Day(day)));
  const std::vector<HistoryRecord> kept = Reloaded();
  EXPECT_EQ(kept, history.records());
  const auto daily = std::count_if(kept.begin(), kept.end(), [](const HistoryRecord& r) { return r.span == 1; });
  EXPECT_GE(daily, CareerHistory::kDailyDays) << "a year of days is kept whole";
  EXPECT_LT(daily, CareerHistory::kDailyDays + 7);
  EXPECT_EQ(kept.front().span, 7);
  EXPECT_EQ(kept.back().day, days);

  // A day number that jumps back to 1 means the old records belong to another course of events, so
  // they are dropped from the file too.
  ASSERT_TRUE(history.Append(Day(1)));  // a new career, or a save from before
  EXPECT_EQ(Reloaded(), std::vector<HistoryRecord>{Day(1)});
}

TEST_F(CareerHistoryTest, EachDayEndRecordsTheDaysMoneyByLine) {
  player().money = 10000.0;
  manager->AddMoneyOn(MoneyLine::Contracts, 500.0, false);
  // The penalty lowers the contracts' income, 500 less 125 giving 375, and does not appear as
  // spending.
  manager->AddMoneyOn(MoneyLine::Contracts, -125.0, false);  // a late contract's penalty
  manager->AddMoneyOn(MoneyLine::Salaries, -300.0, false);
  manager->AddMoneyOn(MoneyLine::Courses, -1200.0, false);
  // Without a named line the sign decides: a negative amount goes to purchases, a positive one to
  // other income.
  manager->AddMoney(-80.0, false);  // a purchase nobody named
  manager->AddMoney(250.0, false);  // a quest's reward
  model().business.has_bar = true;
  // Read before EndDay, because the record must carry the number of the day that ended.
  const int day = player().day_number;
  manager->EndDay();

  ASSERT_FALSE(manager->History().empty());
  const HistoryRecord& r = manager->History().back();
  EXPECT_EQ(r.day, day);
  EXPECT_EQ(r.income.contracts, 375.0);
  EXPECT_EQ(r.income.businesses, game_clock::kBarIncome);
  EXPECT_EQ(r.income.other, 250.0);
  EXPECT_EQ(r.spending.salaries, 300.0);
  EXPECT_EQ(r.spending.courses, 1200.0);
  EXPECT_EQ(r.spending.purchases, 80.0);
  // The record holds the balance that EndDay leaves, after its own bookings such as the bar's
  // income.
  EXPECT_EQ(r.money, player().money);
  EXPECT_EQ(manager->DayMoney(), DayLedger{}) << "the next day starts with nothing booked";

  // A payment that the money's floor cuts short is booked as far as it went.
  player().money = 50.0;
  // Of the 80 asked only 50 can be taken, and booking 80 would make the ledger disagree with the
  // balance.
  manager->AddMoney(-80.0, false);
  EXPECT_EQ(manager->DayMoney().spending.purchases, 50.0);
}

}  // namespace
}  // namespace gigsmith
