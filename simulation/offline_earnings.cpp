// The tiers of the offline earnings, and the manager's payout of them on a return.
#include "simulation/offline_earnings.h"

#include <cmath>

#include "core/action_transaction.h"
#include "core/game_manager.h"
#include "core/save_date.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace gigsmith {

AwaySpan SplitAwaySpan(std::chrono::duration<double> away) {
  AwaySpan span;
  const double seconds = away.count();
  if (!(seconds > 0.0)) return span;  // also a span that is not a number
  span.total_minutes = seconds / 60.0;
  const double whole_minutes = std::floor(span.total_minutes);
  span.days = static_cast<std::int64_t>(std::floor(whole_minutes / (24.0 * 60.0)));
  const double in_day = whole_minutes - static_cast<double>(span.days) * 24.0 * 60.0;
  span.hours = static_cast<int>(in_day / 60.0);
  span.minutes = static_cast<int>(in_day - span.hours * 60.0);
  return span;
}

OfflineEarnings EvaluateOfflineEarnings(std::chrono::duration<double> away, int level) {
  // A clock set back gives a negative span: the "none" tier. A damaged level pays nothing
  // rather than taking money.
  if (!(away.count() > 0.0) || level < 1) return {};
  const AwaySpan span = SplitAwaySpan(away);
  if (span.days >= 1) return {OfflineTier::Days, level * offline::kDaysPerLevel};
  if (span.hours >= offline::kHoursTierFrom) return {OfflineTier::Hours, level * offline::kHoursPerLevel};
  if (span.minutes >= offline::kMinutesTierFrom)
    return {OfflineTier::Minutes, level * offline::kPerLevelPerFiveMinutes * (span.total_minutes / 5.0)};
  return {};
}

OfflineEarnings GameManager::CollectOfflineEarnings() {
  const BasePlayer& player = game_data.player_info;
  if (player.tutorial_launched) return {};
  const std::string& stamp = game_data.game_state.latest_date;
  // A game that was never saved has no time away to pay for.
  if (stamp.empty()) return {};
  const auto saved = ParseSaveDate(stamp);
  if (!saved) {
    engine::Log::Error("Не удалось прочитать дату последнего сохранения \"" + stamp +
                       "\": доход за время отсутствия не начислен.");
    return {};
  }
  // Both moments are absolute: a change of time zone or of summer time between them adds or
  // takes no hours. The saved date holds whole seconds, so now is taken in whole seconds too:
  // the part of a second the save's text dropped is not paid as time away.
  const auto now = std::chrono::floor<std::chrono::seconds>(engine::LocalClock::Now());
  const OfflineEarnings earnings = EvaluateOfflineEarnings(now - *saved, player.level);
  if (earnings.tier == OfflineTier::None) return earnings;
  ActionTransaction action(*this);
  WorkState& work = game_data.work_info;
  // The work's next step then ends it and shows its completion.
  if (CompletesRunningWork(earnings.tier) && work.work_started) work.current_points = work.max_points;
  // The save stamps the new date: a second check pays only for the time after this one.
  AddMoneyOn(MoneyLine::OfflineEarnings, earnings.amount, true);
  return earnings;
}

}  // namespace gigsmith
