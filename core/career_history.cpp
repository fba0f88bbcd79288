/*
 * Keeps the day records in memory and in a file with one JSON object a line. Load comes first,
 * because Append judges a new day against the records in memory. Append usually writes a single
 * line, and turns to Rewrite when records have to be removed or folded. Records are expected
 * oldest first: folding takes days from the front, and the newest day is read from the back.
 */
#include "core/career_history.h"

#include <algorithm>
#include <cstdio>

#include "core/json_reader.h"
#include "core/json_writer.h"
#include "engine/core/file_util.h"
#include "engine/core/kept_file.h"
#include "engine/core/log.h"

namespace gigsmith {
namespace {

constexpr int kWeek = 7;
constexpr const char* kWhat = "Файл истории карьеры";

// Amounts are summed, while balances and counts take the later day's figure. The span runs from
// the week's first day to the end of the added one: day 10 added to a week begun on day 8 gives 10
// + 1 - 8 = 3, even if day 9 has no record.
void AddInto(HistoryRecord& week, const HistoryRecord& day) {
  week.income.contracts += day.income.contracts;
  week.income.product += day.income.product;
  week.income.businesses += day.income.businesses;
  week.income.shares += day.income.shares;
  week.income.offline += day.income.offline;
  week.income.events += day.income.events;
  week.income.other += day.income.other;
  week.spending.salaries += day.spending.salaries;
  week.spending.purchases += day.spending.purchases;
  week.spending.courses += day.spending.courses;
  week.spending.research += day.spending.research;
  week.spending.campaigns += day.spending.campaigns;
  week.span = day.day + day.span - week.day;
  week.level = day.level;
  week.money = day.money;
  week.rockets = day.rockets;
  week.fans = day.fans;
  week.installs = day.installs;
  week.team = day.team;
}

}  // namespace

std::vector<HistoryRecord> FoldOldDays(std::vector<HistoryRecord> records, int keep_days) {
  const auto daily = static_cast<int>(
      std::count_if(records.begin(), records.end(), [](const HistoryRecord& r) { return r.span == 1; }));
  // Whole weeks only, so a folded record is never mistaken for a day.
  int to_fold = std::max(0, daily - keep_days) / kWeek * kWeek;
  if (to_fold == 0) return records;
  std::vector<HistoryRecord> out;
  out.reserve(records.size());
  int in_week = 0;
  for (const HistoryRecord& record : records) {
    if (record.span != 1 || to_fold == 0) {
      out.push_back(record);
      continue;
    }
    --to_fold;
    // The first day of a week is copied as the record that the next six are added to. As to_fold
    // is a multiple of seven, no week is left part filled.
    if (in_week == 0) {
      out.push_back(record);
    } else {
      AddInto(out.back(), record);
    }
    in_week = (in_week + 1) % kWeek;
  }
  return out;
}

std::vector<HistoryRecord> LastDays(const std::vector<HistoryRecord>& records, int days) {
  if (days <= 0 || records.empty()) return records;
  // The last day the newest record covers. If it is 100 and 30 days are asked for, records ending
  // on day 71 or later stay, including a whole week that began before 71.
  const int newest = records.back().day + records.back().span - 1;
  std::vector<HistoryRecord> out;
  for (const HistoryRecord& r : records)
    if (r.day + r.span - 1 > newest - days) out.push_back(r);
  return out;
}

void CareerHistory::Load() {
  records_.clear();
  const std::optional<std::string> text = engine::ReadWholeFile(path_);
  if (!text) return;  // no history yet
  bool damaged = false;
  bool cut_off = false;
  std::size_t start = 0;
  while (start < text->size()) {
    const std::size_t end = text->find('\n', start);
    const bool last = end == std::string::npos;
    const std::string_view line(text->data() + start, (last ? text->size() : end) - start);
    start = last ? text->size() : end + 1;
    if (line.empty()) continue;
    HistoryRecord record;
    // A span below 1 is rejected because the last day is computed as day + span - 1, which would
    // fall before the first.
    if (json::FromJson(line, record) && record.span >= 1) {
      records_.push_back(record);
    } else if (last) {
      cut_off = true;  // the write of the last day was cut short: that day is lost, no more
    } else {
      damaged = true;
    }
  }
  if (damaged) {
    // Setting aside comes before Rewrite, which writes to the same path.
    engine::SetKeptFileAside(path_, kWhat, "строка не читается");
    Rewrite();
  } else if (cut_off) {
    engine::Log::Warning(std::string(kWhat) + " \"" + path_ + "\": последняя строка оборвана и отброшена.");
    Rewrite();  // so the next day is not appended to the broken line
  }
}

bool CareerHistory::Append(const HistoryRecord& record) {
  // A day at or before the last one recorded means another career (or an older save): the
  // history goes back to before that day.
  if (!records_.empty() && records_.back().day + records_.back().span > record.day) {
    // With days 10, 11 and 12 recorded, a new day 11 removes 11 and 12 and is then added.
    // Appending cannot take lines out of the file, hence the rewrite.
    std::erase_if(records_, [&](const HistoryRecord& r) { return r.day >= record.day; });
    records_.push_back(record);
    return Rewrite();
  }
  records_.push_back(record);
  const auto daily =
      std::count_if(records_.begin(), records_.end(), [](const HistoryRecord& r) { return r.span == 1; });
  // The 373rd daily record triggers the fold, which leaves 366 of them, so the next rewrite for
  // this reason is seven appended days away.
  if (daily > kDailyDays + kWeek) {
    records_ = FoldOldDays(std::move(records_), kDailyDays);
    return Rewrite();
  }
  const std::string line = json::ToJson(record) + "\n";
  std::FILE* file = std::fopen(path_.c_str(), "ab");
  if (file == nullptr) {
    engine::Log::Error(std::string(kWhat) + " \"" + path_ + "\" не открывается для записи.");
    return false;
  }
  // The flush is part of the test because fwrite may only fill the buffer, and a full disk can
  // show up only when it is flushed.
  const bool written = std::fwrite(line.data(), 1, line.size(), file) == line.size() && std::fflush(file) == 0;
  std::fclose(file);
  if (!written) engine::Log::Error(std::string(kWhat) + " \"" + path_ + "\": день не записан.");
  return written;
}

bool CareerHistory::Rewrite() {
  std::string text;
  for (const HistoryRecord& record : records_) text += json::ToJson(record) + "\n";
  std::string error;
  if (engine::WriteFileAtomically(path_, text, &error)) return true;
  engine::Log::Error(std::string(kWhat) + " \"" + path_ + "\" не записан: " + error);
  return false;
}

}  // namespace gigsmith
