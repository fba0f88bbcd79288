// The three unlocks, the lifetime counters and what they report to the game service.
#include <gtest/gtest.h>

#include "business/game_service_ids.h"
#include "engine/core/prefs.h"
#include "unit/game/player/player_fixture.h"

namespace gigsmith {
namespace {

using Strings = std::vector<std::string>;

// The fake service records requests in calls and keeps the callbacks waiting for an answer in
// bool_replies. Reports empties the first and AnswerAll the second, independently of each other,
// so a test can look at the requests before it decides how they are answered.
class AchievementsTest : public testing::PlayerFixture {
 protected:
  // Starting the game may itself send requests, so both lists are emptied here and a test sees
  // just what its own calls cause.
  GameManager& Begin() {
    GameManager& manager = Start();
    services.game.calls.clear();
    services.game.bool_replies.clear();
    return manager;
  }
  // The requests sent since the last call, without the cloud save's.
  Strings Reports() {
    Strings reports;
    for (const std::string& call : services.game.calls)
      if (call.rfind("Report", 0) == 0 || call.rfind("Increment", 0) == 0) reports.push_back(call);
    // Every recorded call is dropped, including those the prefix filter left out, so the next use
    // starts from an empty list.
    services.game.calls.clear();
    return reports;
  }
  // Answers every pending report and returns the analytics descriptions logged.
  Strings AnswerAll(bool taken) {
    services.analytics.events.clear();
    // The callbacks are moved out before they run. If one of them queues a new request, its
    // callback joins the emptied list and waits for the next AnswerAll instead of disturbing this
    // loop.
    auto replies = std::move(services.game.bool_replies);
    services.game.bool_replies.clear();
    for (auto& reply : replies) reply(taken);
    Strings descriptions;
    for (const AnalyticsEvent& e : services.analytics.events) {
      EXPECT_EQ(e.name, analytics_names::kUnlockedAchievement);
      // at throws if the description is missing and std::get throws if it isn't a string, so a
      // wrongly built event fails the test rather than being skipped.
      descriptions.push_back(std::get<std::string>(e.parameters.at(analytics_names::kDescription)));
    }
    return descriptions;
  }
};

TEST_F(AchievementsTest, UnlocksReportFullProgressEveryTimeAndLogTheAnswer) {
  struct Case {
    void (GameManager::*unlock)();
    const char* id;
    const char* description;
  };
  const Case cases[] = {
      {&GameManager::UnlockFirstRunAchievement, GameServiceIds::achievement_first_steps, "First run achievement"},
      {&GameManager::UnlockBusinessmanAchievement, GameServiceIds::achievement_big_boss, "Businessman achievement"},
      {&GameManager::UnlockTraderAchievement, GameServiceIds::achievement_trader, "Trader achievement"},
      {&GameManager::UnlockGrowthAchievement, GameServiceIds::achievement_growth, "Business growth achievement"},
  };
  GameManager& manager = Begin();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    services.analytics.events.clear();
    (manager.*c.unlock)();
    (manager.*c.unlock)();
    // The fake writes progress with six decimals, so full progress reads 100.000000.
    const std::string report = std::string("ReportProgress ") + c.id + " 100.000000";
    EXPECT_EQ(Reports(), (Strings{report, report})) << "nothing is kept locally: a repeat is reported again";
    EXPECT_TRUE(services.analytics.events.empty()) << "logged on the answer, not before";
    EXPECT_EQ(AnswerAll(false), (Strings{c.description, c.description})) << "failed answers are logged too";
  }
}

// Each row sets a counter to start, adds value through SetPlayerGlobalStats, and checks the new
// total, the requests in their order, and the descriptions logged once they are answered. A
// leaderboard gets the new total while an increment gets the amount added: eating 30 on top of 10
// gives 40 but sends 30.
TEST_F(AchievementsTest, CountersReportByTheirKeysTable) {
  struct Case {
    const char* key;
    double start;
    double value;
    double after;
    Strings reports;
    Strings logged;
  };
  // The edge rows matter most. Earning exactly 50000 reports only the score, while 50001.5 also
  // unlocks the money achievement and sends a score cut to 50001. The first level_up takes the
  // counter from 0 to 2 and sends an increment of 2; later ones add 1. A total of 1.4e19 doesn't
  // fit a 64-bit integer, so the score stops at 9223372036854775807. Keys with empty lists are
  // counted but not reported.
  const Case cases[] = {
      {"contract_complete", 0, 1, 1, {"IncrementAchievement achievement_gigsmith 1"}, {"200 contracts achievement"}},
      {"research_complete", 3, 1, 4, {"IncrementAchievement achievement_researcher 1"}, {"20 research achievement"}},
      {"project_complete", 1, 1, 2, {"ReportScore leaderboard_productivity 2"}, {"Project Complete Achievement"}},
      {"day_ended",
       9,
       1,
       10,
       {"ReportScore leaderboard_days 10", "IncrementAchievement achievement_a_long_life 1"},
       {"50 days achievement"}},
      {"money_earn", 49000, 1000, 50000, {"ReportScore leaderboard_rich 50000"}, {}},
      {"money_earn",
       49000,
       1001.5,
       50001.5,
       {"ReportScore leaderboard_rich 50001", "ReportProgress achievement_money_time 100.000000"},
       {"50000$ earned achievement"}},
      {"eat_purchased", 10, 30, 40, {"IncrementAchievement achievement_big_eater 30"}, {"200 pts. food achievement"}},
      {"pc_tuned", 0, 1, 1, {"IncrementAchievement achievement_tune_your_pc 1"}, {"20x tunes of PC achievement"}},
      {"quests_complete", 0, 1, 1, {"IncrementAchievement achievement_quest_maker 1"}, {"50 quests achievement"}},
      {"level_up",
       0,
       1,
       2,
       {"ReportScore leaderboard_smartest 2", "IncrementAchievement achievement_not_a_baby 2"},
       {"20 level achievement"}},
      {"level_up",
       2,
       1,
       3,
       {"ReportScore leaderboard_smartest 3", "IncrementAchievement achievement_not_a_baby 1"},
       {"20 level achievement"}},
      {"bonuses_used", 0, 1, 1, {"ReportProgress achievement_bonus_time 100.000000"}, {"Bonus Usage achievement"}},
      {"rpoints_taked", 0, 5, 5, {"ReportProgress achievement_idea 100.000000"}, {"Research points achievement"}},
      {"events_completed", 0, 1, 1, {"IncrementAchievement achievement_events 1"}, {"5 events complete achievement"}},
      {"team_hired", 0, 1, 1, {"ReportProgress achievement_great_team 100.000000"}, {"New team member achievement"}},
      {"energizers_used", 0, 1, 1, {"ReportProgress achievement_energizer 100.000000"}, {"Energizer Used achievement"}},
      {"fights_complete", 0, 1, 1, {"ReportProgress achievement_spambusinessman 100.000000"}, {"Fight achievement"}},
      {"ads_launched", 0, 1, 1, {"IncrementAchievement achievement_marketolog 1"}, {"15 ad campaings achievement"}},
      {"viruses_killed", 0, 1, 1, {}, {}},
      {"wait_new_quests", 2, 1, 3, {}, {}},
      {"pc_broken", 0, 1, 1, {}, {}},
      {"money_earn",
       4e18,
       1e19,
       1.4e19,
       {"ReportScore leaderboard_rich 9223372036854775807", "ReportProgress achievement_money_time 100.000000"},
       {"50000$ earned achievement"}},
  };
  GameManager& manager = Begin();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.start));
    // A stored 1 would silence the money achievement, so it is cleared for each row and the
    // money_earn rows don't depend on one another.
    engine::Prefs::SetInt(std::string("A_") + GameServiceIds::achievement_money_time, 0);
    double* counter = nullptr;
    // The key is also the field's name in player_stats. The pointer stays null if no field
    // matches, which the next check catches before it is dereferenced.
    VisitFieldByName(manager.game_data.stats, c.key, [&](double& f) { counter = &f; });
    ASSERT_NE(counter, nullptr);
    *counter = c.start;
    manager.SetPlayerGlobalStats(c.key, c.value);
    EXPECT_EQ(*counter, c.after);
    EXPECT_EQ(Reports(), c.reports);
    EXPECT_EQ(AnswerAll(false), c.logged);
  }
  // An unknown key must be ignored, so the whole record is compared with a copy to show that no
  // counter moved.
  const player_stats before = manager.game_data.stats;
  manager.SetPlayerGlobalStats("not_a_counter", 1);
  EXPECT_EQ(manager.game_data.stats, before);
  EXPECT_TRUE(Reports().empty());
}

TEST_F(AchievementsTest, AnAchievementTheServiceTookAsCompleteIsNotReportedAgain) {
  GameManager& manager = Begin();
  // An unlock is taken at its first answer that succeeds.
  manager.SetPlayerGlobalStats("bonuses_used", 1);
  // A failed answer leaves the achievement unmarked. Reports isn't called between the two unlocks,
  // so the count of 2 below covers both the first request and its repeat.
  AnswerAll(false);
  manager.SetPlayerGlobalStats("bonuses_used", 1);
  EXPECT_EQ(Reports().size(), 2u) << "not taken yet: reported again";
  AnswerAll(true);
  EXPECT_EQ(engine::Prefs::GetInt("A_achievement_bonus_time"), 1);
  manager.SetPlayerGlobalStats("bonuses_used", 1);
  EXPECT_TRUE(Reports().empty());
  EXPECT_EQ(manager.game_data.stats.bonuses_used, 3.0) << "the counter keeps counting";

  // An incremental achievement is complete once the counter reaches its size.
  manager.game_data.stats.events_completed = 3;
  // 3 + 1 = 4 is still short of the size of 5, so even a successful answer leaves the mark at 0.
  // The next call reaches 5, and its successful answer sets the mark to 1.
  manager.SetPlayerGlobalStats("events_completed", 1);
  AnswerAll(true);
  EXPECT_EQ(engine::Prefs::GetInt("A_achievement_events"), 0);
  manager.SetPlayerGlobalStats("events_completed", 1);
  AnswerAll(true);
  EXPECT_EQ(engine::Prefs::GetInt("A_achievement_events"), 1);
  // Drops the two increments sent above, so the empty list checked next speaks only for the sixth
  // event.
  Reports();
  manager.SetPlayerGlobalStats("events_completed", 1);
  EXPECT_TRUE(Reports().empty());

  // Steps the service lost (its answers failed while it was away) do not keep the achievement
  // from being won: once the counter reaches the size it is reported complete, until taken.
  manager.game_data.stats.contract_complete = 199;
  // 199 + 1 = 200 reaches the size, so the ordinary increment is followed by a report of full
  // progress. At 201 both are sent again, because the failed answers left no mark.
  manager.SetPlayerGlobalStats("contract_complete", 1);
  EXPECT_EQ(Reports(),
            (Strings{"IncrementAchievement achievement_gigsmith 1", "ReportProgress achievement_gigsmith 100.000000"}));
  EXPECT_EQ(AnswerAll(false), Strings{"200 contracts achievement"}) << "logged once, for the increment";
  manager.SetPlayerGlobalStats("contract_complete", 1);
  EXPECT_EQ(Reports().size(), 2u) << "not taken: reported complete again";
  AnswerAll(true);
  EXPECT_EQ(engine::Prefs::GetInt("A_achievement_gigsmith"), 1);
  manager.SetPlayerGlobalStats("contract_complete", 1);
  EXPECT_TRUE(Reports().empty());

  // Leaderboards are always reported; the increment beside one stops on its own.
  manager.game_data.stats.day_ended = 49;
  manager.SetPlayerGlobalStats("day_ended", 1);
  AnswerAll(true);
  // The requests for day 50 are dropped here. Day 51 then sends its score alone, since the
  // successful answer at 50 marked the achievement.
  Reports();
  manager.SetPlayerGlobalStats("day_ended", 1);
  EXPECT_EQ(Reports(), Strings{"ReportScore leaderboard_days 51"});
}

// Drives the counters through the ordinary game operations instead of SetPlayerGlobalStats. The
// cat doubles the 700 to 1400, and spending 300 afterwards takes nothing off money_earn, which
// counts income only.
TEST_F(AchievementsTest, TheCountersGrowInPlayAndSurviveAReload) {
  GameManager& manager = Begin();
  manager.game_data.quest_state = {-1, 0};
  manager.game_data.game_state.has_kitty = true;
  manager.AddMoney(700.0, false);
  manager.AddPlayerState("eat", 25, false);
  manager.AddExp(250.0, false);
  manager.AddPlayerPerk("art", 2, false);
  manager.BuyPCDetail(false, 0, false);
  manager.AddMoney(-300.0, true);
  // This is a copy, so it can still be compared after the first game has been stopped.
  const player_stats stats = manager.game_data.stats;
  EXPECT_EQ(stats.money_earn, 1400.0);
  EXPECT_EQ(stats.eat_purchased, 25.0);
  EXPECT_EQ(stats.level_up, 2.0);
  EXPECT_EQ(stats.add_player_perk, 2.0);
  EXPECT_EQ(stats.pc_upgraded, 1.0);

  StopGame();
  GameManager& again = StartGame();
  EXPECT_EQ(again.game_data.stats, stats);
}

}  // namespace
}  // namespace gigsmith
