/*
 * Maps the key of a lifetime counter to what the game service is told when it grows.
 * SetPlayerGlobalStats first raises the counter, then looks its row up with FindStatReport and
 * acts on the kind; GameServiceAccount takes the size of each achievement from the same rows
 * through AchievementSteps, so the two cannot disagree.
 */
#include <array>

#include "business/achievements.h"
#include "business/game_service_ids.h"

namespace gigsmith {
namespace {

using Ids = GameServiceIds;
using Kind = StatReport::Kind;

// The fields are positional: key, leaderboard, kind, achievement, total, unlock_over, description.
// A key must equal the name of a stats field, or SetPlayerGlobalStats returns before it gets here.
// The total is also the count at which completion is reported: contract_complete going from 199 to
// 200 meets it. The money_earn limit is strict, so exactly 50000 does not unlock yet.
constexpr std::array kStatReports{
    StatReport{"contract_complete", nullptr, Kind::kIncrement, Ids::achievement_gigsmith, 200, 0.0,
               "200 contracts achievement"},
    StatReport{"research_complete", nullptr, Kind::kIncrement, Ids::achievement_researcher, 20, 0.0,
               "20 research achievement"},
    StatReport{"project_complete", Ids::leaderboard_productivity, Kind::kNone, nullptr, 0, 0.0,
               "Project Complete Achievement"},
    StatReport{"day_ended", Ids::leaderboard_days, Kind::kIncrement, Ids::achievement_a_long_life, 50, 0.0,
               "50 days achievement"},
    StatReport{"money_earn", Ids::leaderboard_rich, Kind::kUnlockOver, Ids::achievement_money_time, 0, 50000.0,
               "50000$ earned achievement"},
    StatReport{"eat_purchased", nullptr, Kind::kIncrement, Ids::achievement_big_eater, 200, 0.0,
               "200 pts. food achievement"},
    StatReport{"pc_tuned", nullptr, Kind::kIncrement, Ids::achievement_tune_your_pc, 20, 0.0,
               "20x tunes of PC achievement"},
    StatReport{"quests_complete", nullptr, Kind::kIncrement, Ids::achievement_quest_maker, 50, 0.0,
               "50 quests achievement"},
    StatReport{"level_up", Ids::leaderboard_smartest, Kind::kIncrement, Ids::achievement_not_a_baby, 20, 0.0,
               "20 level achievement"},
    StatReport{"bonuses_used", nullptr, Kind::kUnlock, Ids::achievement_bonus_time, 0, 0.0, "Bonus Usage achievement"},
    StatReport{"rpoints_taked", nullptr, Kind::kUnlock, Ids::achievement_idea, 0, 0.0, "Research points achievement"},
    StatReport{"events_completed", nullptr, Kind::kIncrement, Ids::achievement_events, 5, 0.0,
               "5 events complete achievement"},
    StatReport{"team_hired", nullptr, Kind::kUnlock, Ids::achievement_great_team, 0, 0.0,
               "New team member achievement"},
    StatReport{"energizers_used", nullptr, Kind::kUnlock, Ids::achievement_energizer, 0, 0.0,
               "Energizer Used achievement"},
    StatReport{"fights_complete", nullptr, Kind::kUnlock, Ids::achievement_spambusinessman, 0, 0.0,
               "Fight achievement"},
    StatReport{"ads_launched", nullptr, Kind::kIncrement, Ids::achievement_marketolog, 15, 0.0,
               "15 ad campaings achievement"},
};

}  // namespace

const StatReport* FindStatReport(std::string_view key) {
  for (const StatReport& report : kStatReports) {
    if (report.key == key) return &report;
  }
  return nullptr;
}

// Rows of other kinds carry a total of 0, so the kind is tested before the total is used:
// achievement_big_eater gives 200, while achievement_idea falls through to 1.
int AchievementSteps(std::string_view achievement) {
  for (const StatReport& report : kStatReports) {
    if (report.kind == Kind::kIncrement && report.achievement != nullptr && achievement == report.achievement)
      return report.total;
  }
  return 1;
}

}  // namespace gigsmith
