/*
 * Holds the text of each achievement and leaderboard identifier as compile-time constants, plus
 * two arrays that gather them. The rows of kStatReports and the unlock methods of GameManager pick
 * constants by name, while GameServiceAccount walks the arrays to build the account of the local
 * service. The same text goes to the service and, after "A_", into the preference key, so editing
 * a string also makes an earlier completion mark unfindable.
 */
#pragma once

#include <array>

namespace gigsmith {

// The game service's identifiers of the achievements and leaderboards, as the game-service
// account defines them. The preference "A_" + identifier marks an achievement the game has
// seen completed, so it is not reported again.
struct GameServiceIds {
  static constexpr const char* achievement_growth = "achievement_growth";
  static constexpr const char* leaderboard_productivity = "leaderboard_productivity";
  static constexpr const char* achievement_gigsmith = "achievement_gigsmith";
  static constexpr const char* achievement_energizer = "achievement_energizer";
  // No row of kStatReports names this achievement, nor the big boss, trader and growth ones. Each
  // of the four has its own GameManager method, which reports 100 percent without reading or
  // setting the "A_" preference.
  static constexpr const char* achievement_first_steps = "achievement_first_steps";
  static constexpr const char* achievement_marketolog = "achievement_marketolog";
  static constexpr const char* achievement_spambusinessman = "achievement_spambusinessman";
  static constexpr const char* achievement_events = "achievement_events";
  static constexpr const char* achievement_bonus_time = "achievement_bonus_time";
  static constexpr const char* achievement_quest_maker = "achievement_quest_maker";
  static constexpr const char* leaderboard_days = "leaderboard_days";
  static constexpr const char* achievement_not_a_baby = "achievement_not_a_baby";
  static constexpr const char* achievement_big_boss = "achievement_big_boss";
  static constexpr const char* achievement_great_team = "achievement_great_team";
  static constexpr const char* achievement_researcher = "achievement_researcher";
  static constexpr const char* achievement_idea = "achievement_idea";
  static constexpr const char* achievement_a_long_life = "achievement_a_long_life";
  static constexpr const char* achievement_money_time = "achievement_money_time";
  static constexpr const char* leaderboard_smartest = "leaderboard_smartest";
  static constexpr const char* achievement_tune_your_pc = "achievement_tune_your_pc";
  static constexpr const char* achievement_big_eater = "achievement_big_eater";
  static constexpr const char* achievement_trader = "achievement_trader";
  static constexpr const char* leaderboard_rich = "leaderboard_rich";

  // Every achievement and every leaderboard of the account, in the order above.
  static constexpr std::array kAchievements{
      achievement_growth,      achievement_gigsmith,     achievement_energizer,
      achievement_first_steps, achievement_marketolog,   achievement_spambusinessman,
      achievement_events,      achievement_bonus_time,   achievement_quest_maker,
      achievement_not_a_baby,  achievement_big_boss,     achievement_great_team,
      achievement_researcher,  achievement_idea,         achievement_a_long_life,
      achievement_money_time,  achievement_tune_your_pc, achievement_big_eater,
      achievement_trader};
  // The length is deduced from the list. A new constant must be added to its array as well,
  // because GameServiceAccount sees nothing but the arrays and would leave the identifier out of
  // the local account.
  static constexpr std::array kLeaderboards{leaderboard_productivity, leaderboard_days, leaderboard_smartest,
                                            leaderboard_rich};
};

}  // namespace gigsmith
