#pragma once

// The career's history: one record for each game day, kept in its own file of the data folder
// (one JSON object a line), so charts can show how the money, the income, the fans and the
// installs went. The game's save file does not hold it. A long career stays small: past a year
// of daily records, the oldest days are folded into weekly records.

#include <string>
#include <vector>

#include "core/field_table.h"
#include "core/money_ledger.h"

namespace gigsmith {

struct HistoryRecord {
  int day = 0;   // the first game day the record covers
  int span = 1;  // days covered: 1, or up to 7 for a folded week
  int level = 1;
  double money = 0.0;    // at the end of the last day
  double rockets = 0.0;  // at the end of the last day
  IncomeBySource income;
  SpendingByKind spending;
  double fans = 0.0;
  double installs = 0.0;
  int team = 0;

  static constexpr auto Fields() {
    using R = HistoryRecord;
    return std::tuple{Field("day", &R::day),           Field("span", &R::span),       Field("level", &R::level),
                      Field("money", &R::money),       Field("rockets", &R::rockets), Field("income", &R::income),
                      Field("spending", &R::spending), Field("fans", &R::fans),       Field("installs", &R::installs),
                      Field("team", &R::team)};
  }
  friend bool operator==(const HistoryRecord&, const HistoryRecord&) = default;
};

// Folds the oldest daily records into weeks of seven, as many whole weeks as there are days
// beyond the last `keep_days`: incomes and spendings add up, the end-of-day figures are the
// week's last. Records already folded stay as they are.
std::vector<HistoryRecord> FoldOldDays(std::vector<HistoryRecord> records, int keep_days);

// The records a chart of the last `days` game days shows (all of them for 0 or less): those that
// end within the last `days` days of the newest record.
std::vector<HistoryRecord> LastDays(const std::vector<HistoryRecord>& records, int days);

class CareerHistory {
 public:
  static constexpr int kDailyDays = 365;
  static constexpr const char* kFileName = "career_history.jsonl";

  explicit CareerHistory(std::string path) : path_(std::move(path)) {}

  // Reads the file. A last line cut off by a crash is dropped and the rest kept; a file with a
  // damaged line elsewhere is set aside (as the saves are) and written anew from what read.
  void Load();
  // Appends a day. Past the daily limit (with a week's slack, so a rewrite is rare) the oldest
  // days are folded and the file is rewritten whole, atomically. False when the write failed;
  // the record is kept in memory all the same.
  bool Append(const HistoryRecord& record);

  const std::vector<HistoryRecord>& records() const { return records_; }
  const std::string& path() const { return path_; }

 private:
  bool Rewrite();

  std::string path_;
  std::vector<HistoryRecord> records_;
};

}  // namespace gigsmith
