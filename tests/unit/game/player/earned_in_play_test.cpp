// Every achievement and every leaderboard of the game-service account is earned by playing: one
// table names, for each identifier, the play that earns it (the game's own actions and its
// clock), and the local profile must hold it won, or hold the score, after that play. An
// identifier without a play in the table fails, so nothing the game cannot feed goes unnoticed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "business/achievements.h"
#include "business/game_service_account.h"
#include "business/game_service_ids.h"
#include "core/saturate.h"
#include "core/tutorial_steps.h"
#include "services/local_game_service.h"
#include "simulation/chance_events.h"
#include "simulation/game_clock.h"
#include "unit/game/actions/action_fixture.h"

namespace gigsmith::testing {
namespace {

using Ids = GameServiceIds;

class EarnedInPlayTest : public ActionFixture, public ::testing::WithParamInterface<std::size_t> {
 public:
  struct Play {
    const char* id;
    const char* how;                                 // the play, as a player would say it
    std::function<void(EarnedInPlayTest&)> arrange;  // the standing before it, if any
    std::function<void(EarnedInPlayTest&)> play;
    double player_stats::*score = nullptr;  // a leaderboard: the counter its score shows
  };
  static const std::vector<Play>& Plays();

 protected:
  void SetUp() override {
    // The game service of this build, with the account it serves, in place before the game starts.
    service_.emplace(GameServiceAccount(), Path("game_service.wxd"));
    Services::Install(&*service_);
    ActionFixture::SetUp();
    BasePlayer& p = player();
    p.speed = p.development = p.design = p.art = 40;  // the offers of the test catalogue finish in a few ticks
    p.money = 1e9;
  }
  void TearDown() override {
    StopGame();  // the manager goes before the service it holds
    Services::Install(&services.game);
  }

  // The service serves what the game asked, as it does once a frame.
  void Deliver() { service_->DeliverReplies(); }
  AchievementStanding Achievement(std::string_view id) {
    for (const AchievementStanding& a : service_->Achievements())
      if (a.id == id) return a;
    ADD_FAILURE() << id << " is not in the account";
    return {};
  }
  LeaderboardStanding Leaderboard(std::string_view id) {
    for (const LeaderboardStanding& board : service_->Leaderboards())
      if (board.id == id) return board;
    ADD_FAILURE() << id << " is not in the account";
    return {};
  }
  static bool IsLeaderboard(std::string_view id) {
    for (const char* board : Ids::kLeaderboards)
      if (id == board) return true;
    return false;
  }

  // A long career so far: the counter and the service's steps both one short of the total.
  void OneShort(double player_stats::*counter, const char* achievement) {
    const int steps = AchievementSteps(achievement) - 1;
    model().stats.*counter = steps;
    Write("game_service.wxd", std::string(R"({"achievements":{")") + achievement + R"(":{"steps":)" +
                                  std::to_string(steps) + R"(,"unlocked":false}},"leaderboards":{}})");
  }

  // State ticks until the running work has ended (and paid).
  void Work() {
    ASSERT_TRUE(work().work_started) << "no work started";
    for (int tick = 0; tick < 400 && work().work_started; ++tick) Tick();
    ASSERT_FALSE(work().work_started) << "the work never ended";
  }
  // Takes the first of today's offers and works it to the end.
  void Contract() {
    manager->GetContractsState();
    manager->TakeContract(0);
    Work();
  }
  // The clock runs a whole day, then the day ends.
  void OneDay() {
    Frame(game_clock::kDayLength);
    Frame(0.0f);
  }
  // Every part of a game researched, and one designed from them, developed until its release.
  void ReleaseAProduct() {
    for (int category = 0; category <= 3; ++category) model().research.list.push_back(RI_Value{category, 0, true, 0});
    ProjectInfo product;
    product.project_name = "Orbit Run";
    product.project_points = 56;
    product.steps_to_review = 1;
    ASSERT_EQ(manager->StartProject(product), Refusal::None);
    Work();
  }
  // A tapping race: the player taps until the bar is full, or the enemy's grows until it is.
  void Race(SpecialEvent event, bool win) {
    ChanceEvents office;
    office.Begin(event);
    std::optional<SpecialEvent> over;
    for (int step = 0; step < 200 && !over; ++step)
      over = win ? office.Tap() : office.UpdateEnemy(chance::kEnemyStepInterval, engine::Random::Global());
    ASSERT_EQ(over, event);
    manager->EndSpecialEvent(event, win);
  }

 private:
  std::optional<LocalGameService> service_;
};

// 1 % fourteen times, 10 %, then the last 1 %: a quarter, though the single-precision sum is a
// hair under 0.25.
void BuyAQuarterInSteps(GameManager& m) {
  for (int i = 0; i < 14; ++i) ASSERT_EQ(m.BuyCompany(3, 1), Refusal::None);
  ASSERT_EQ(m.BuyCompany(3, 2), Refusal::None);
  ASSERT_EQ(m.BuyCompany(3, 1), Refusal::None);
}

const std::vector<EarnedInPlayTest::Play>& EarnedInPlayTest::Plays() {
  using T = EarnedInPlayTest;
  using S = player_stats;
  static const std::vector<Play> plays = {
      {Ids::achievement_growth, "buy the first office", [](T& t) { t.player().level = 8; },
       [](T& t) { ASSERT_EQ(t.manager->BuyOffice(0), Refusal::None); }},
      {Ids::leaderboard_productivity, "release a product", nullptr, [](T& t) { t.ReleaseAProduct(); },
       &S::project_complete},
      {Ids::achievement_gigsmith, "complete the 200th contract",
       [](T& t) { t.OneShort(&S::contract_complete, Ids::achievement_gigsmith); }, [](T& t) { t.Contract(); }},
      {Ids::achievement_energizer, "use an energizer", [](T& t) { t.player().diamonds = 40.0; },
       [](T& t) { ASSERT_EQ(t.manager->BuyEnergizer(0), Refusal::None); }},
      {Ids::achievement_first_steps, "close the tutorial's last page",
       [](T& t) {
         t.player().tutorial_launched = true;
         t.player().tutorial_step = StepNumber(TutorialStep::CompanyPage);
       },
       [](T& t) { ASSERT_EQ(t.manager->CompleteTutorialStep(StepNumber(TutorialStep::CompanyPage)), Refusal::None); }},
      {Ids::achievement_marketolog, "launch 15 ad campaigns for the product on sale",
       [](T& t) { t.model().project.is_released = true; },
       [](T& t) {
         for (int i = 0; i < 15; ++i) ASSERT_EQ(t.manager->PromoteProject(0), Refusal::None);
       }},
      {Ids::achievement_spambusinessman, "win a hacker attack's race", nullptr,
       [](T& t) { t.Race(SpecialEvent::Attack, true); }},
      {Ids::achievement_events, "see 5 special events to their end, won or lost", nullptr,
       [](T& t) {
         t.Race(SpecialEvent::Virus, true);
         t.Race(SpecialEvent::Attack, false);
         t.Race(SpecialEvent::Virus, false);
         t.Race(SpecialEvent::Attack, true);
         t.Race(SpecialEvent::Virus, true);
       }},
      {Ids::achievement_bonus_time, "tap the bot when it walks in", nullptr,
       [](T& t) {
         ChanceEvents office;
         bool shown = false;
         for (int frame = 0; frame < 1000 && !shown; ++frame)
           shown = office.UpdateBot(chance::kBotDelayMax, engine::Random::Global());
         ASSERT_TRUE(shown);
         t.manager->CollectBotBonus();
       }},
      {Ids::achievement_quest_maker, "complete the 50th quest (two contracts, then its award)",
       [](T& t) {
         t.OneShort(&S::quests_complete, Ids::achievement_quest_maker);
         t.model().quest_state = QuestState{0, 0};  // the catalogue's first quest: two contracts
       },
       [](T& t) {
         t.Contract();
         t.Contract();
         ASSERT_EQ(t.model().quest_state.cuest_counter, t.manager->game_database.QuestsDB[0].counter_max);
         t.manager->CompleteCurrentQuest();
       }},
      {Ids::leaderboard_days, "end a day", nullptr, [](T& t) { t.OneDay(); }, &S::day_ended},
      {Ids::achievement_not_a_baby, "reach level 20 with a contract's experience",
       [](T& t) {
         t.OneShort(&S::level_up, Ids::achievement_not_a_baby);
         t.player().level = 19;
         t.player().exp = GameManager::ExpForNextLevel(19) - 1.0;
       },
       [](T& t) {
         t.Contract();
         ASSERT_EQ(t.player().level, 20);
       }},
      {Ids::achievement_big_boss, "release a product", nullptr, [](T& t) { t.ReleaseAProduct(); }},
      {Ids::achievement_big_boss, "buy a business", nullptr,
       [](T& t) { ASSERT_EQ(t.manager->BuyBusiness(0), Refusal::None); }},
      {Ids::achievement_great_team, "hire one of the day's candidates",
       [](T& t) {
         t.player().level = 8;
         t.model().game_state.office_0 = true;
         t.model().team.max_team = 2;
       },
       [](T& t) {
         t.Frame(0.0f);  // the day's candidates come with the clock
         ASSERT_EQ(t.manager->TakeTeam(0), Refusal::None);
       }},
      {Ids::achievement_researcher, "finish the 20th research",
       [](T& t) {
         t.OneShort(&S::research_complete, Ids::achievement_researcher);
         t.model().research.points = 5;
       },
       [](T& t) {
         ASSERT_EQ(t.manager->BuyResearch(0, 0), Refusal::None);
         t.Work();
       }},
      {Ids::achievement_idea, "earn research points with a contract", nullptr, [](T& t) { t.Contract(); }},
      {Ids::achievement_a_long_life, "end the 50th day",
       [](T& t) { t.OneShort(&S::day_ended, Ids::achievement_a_long_life); }, [](T& t) { t.OneDay(); }},
      {Ids::achievement_money_time, "earn past $50,000 with a contract",
       [](T& t) { t.model().stats.money_earn = 49'999.0; }, [](T& t) { t.Contract(); }},
      {Ids::leaderboard_smartest, "level up with a contract's experience",
       [](T& t) {
         t.model().stats.level_up = 5;  // the levels reached so far
         t.player().exp = GameManager::ExpForNextLevel(t.player().level) - 1.0;
       },
       [](T& t) {
         t.Contract();
         ASSERT_EQ(t.player().level, 6);
       },
       &S::level_up},
      {Ids::achievement_tune_your_pc, "tune the computer for the 20th time",
       [](T& t) {
         t.OneShort(&S::pc_tuned, Ids::achievement_tune_your_pc);
         t.model().room_state.pc_box = t.model().room_state.pc_monitor = 0;
       },
       [](T& t) {
         ASSERT_EQ(t.manager->TuneComputer(), Refusal::None);
         ASSERT_FALSE(t.model().room_state.is_damaged) << "a first tuning always works";
       }},
      {Ids::achievement_big_eater, "eat the 200th point of food from the fridge",
       [](T& t) { t.OneShort(&S::eat_purchased, Ids::achievement_big_eater); },
       [](T& t) {
         ASSERT_EQ(t.manager->BuyFood(0), Refusal::None);  // noodles: 20 points
         ASSERT_GE(t.model().stats.eat_purchased, AchievementSteps(Ids::achievement_big_eater));
       }},
      {Ids::achievement_trader, "buy shares of one company until a quarter is held",
       [](T& t) { t.model().companies.list[3].capital = 1'000'000.0; }, [](T& t) { BuyAQuarterInSteps(*t.manager); }},
      {Ids::leaderboard_rich, "earn money with a contract", nullptr, [](T& t) { t.Contract(); }, &S::money_earn},
  };
  return plays;
}

TEST(EarnedInPlay, EveryAchievementAndLeaderboardHasAPlayThatEarnsIt) {
  std::vector<std::string_view> ids(Ids::kAchievements.begin(), Ids::kAchievements.end());
  ids.insert(ids.end(), Ids::kLeaderboards.begin(), Ids::kLeaderboards.end());
  for (std::string_view id : ids) {
    bool played = false;
    for (const EarnedInPlayTest::Play& play : EarnedInPlayTest::Plays()) played = played || id == play.id;
    EXPECT_TRUE(played) << id << ": nothing in the game earns it (no play in the table)";
  }
  for (const EarnedInPlayTest::Play& play : EarnedInPlayTest::Plays())
    EXPECT_NE(std::find(ids.begin(), ids.end(), play.id), ids.end()) << play.id << " is not an identifier";
}

TEST_P(EarnedInPlayTest, ThePlayEarnsIt) {
  const Play& play = Plays()[GetParam()];
  SCOPED_TRACE(std::string(play.id) + ": " + play.how);
  if (play.arrange) play.arrange(*this);
  Deliver();  // the sign-in, and the records of the career so far
  const bool board = IsLeaderboard(play.id);
  ASSERT_EQ(board, play.score != nullptr) << "a leaderboard names its counter, an achievement none";
  const LeaderboardStanding board_before = board ? Leaderboard(play.id) : LeaderboardStanding{};
  if (!board) {
    ASSERT_FALSE(Achievement(play.id).unlocked) << "won before the play";
  }

  play.play(*this);
  if (HasFatalFailure()) return;
  Deliver();

  if (board) {
    const LeaderboardStanding after = Leaderboard(play.id);
    EXPECT_TRUE(after.has_score);
    EXPECT_EQ(after.best, SaturateToInt64(model().stats.*play.score)) << "the score is the counter";
    EXPECT_TRUE(!board_before.has_score || after.best > board_before.best) << "the play raised the score";
  } else {
    const AchievementStanding after = Achievement(play.id);
    EXPECT_TRUE(after.unlocked) << after.steps << " of " << after.total_steps << " steps";
  }
}

INSTANTIATE_TEST_SUITE_P(Plays, EarnedInPlayTest, ::testing::Range<std::size_t>(0, EarnedInPlayTest::Plays().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& param_info) {
                           const auto& plays = EarnedInPlayTest::Plays();
                           std::string name = plays[param_info.param].id;
                           // A second play of the same identifier is numbered.
                           int earlier = 0;
                           for (std::size_t i = 0; i < param_info.param; ++i) earlier += name == plays[i].id;
                           if (earlier > 0) name += "_" + std::to_string(earlier + 1);
                           return name;
                         });

}  // namespace
}  // namespace gigsmith::testing
