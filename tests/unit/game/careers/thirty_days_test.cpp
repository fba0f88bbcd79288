// Thirty game days of a career through the clock: contracts every day, a course, a research,
// a product released and taken off the market, two hires and shares. Every frame the model
// keeps its invariants, and the same seed gives the same final save.
#include <gtest/gtest.h>

#include <filesystem>

#include "activities/research.h"
#include "core/model_json.h"
#include "simulation/game_clock.h"
#include "unit/game/careers/career_fixture.h"

namespace gigsmith {
namespace {

using testing::CareerFixture;
using testing::RaiseCounter;

// Plays a scripted career twice with one seed and compares the two final saves. On each frame Play
// makes the player's choices, the clock moves the game on, and CheckInvariants inspects the
// result. The shared model carries the state between these steps, and three flags stop the course,
// the research and the product from being started twice in a run. Random numbers must be seeded
// before the game starts, or the runs would differ from their first draw.
constexpr float kFrame = 0.1f;
constexpr int kDays = 30;

class ThirtyDaysTest : public CareerFixture {
 protected:
  struct Played {
    std::string final_save;
    int contracts = 0;
  };

  // Fails the test at the first frame that breaks an invariant.
  void CheckInvariants(int frame) {
    // A fatal assertion leaves just this function, so the caller has to ask HasFatalFailure
    // afterwards to stop the run.
    const GameModel& m = model();
    const BasePlayer& p = m.player_info;
    ASSERT_GE(p.money, 0.0) << frame;
    ASSERT_GE(p.diamonds, 0.0) << frame;
    for (const int need : {p.happy, p.eat, p.sleep, p.heal, p.communication}) {
      ASSERT_GE(need, 0) << frame;
      ASSERT_LE(need, 100) << frame;
    }
    for (const int skill : {p.speed, p.development, p.design, p.art, p.marketing, p.management, p.apps, p.games})
      ASSERT_GE(skill, 0) << frame;
    ASSERT_EQ(m.team.members.size(), static_cast<std::size_t>(TeamInfo::kSeats)) << frame;
    // Here -1 is allowed and means that no quest is current; otherwise the value must index
    // QuestsDB.
    ASSERT_GE(m.quest_state.current_quest, -1) << frame;
    ASSERT_LT(m.quest_state.current_quest, static_cast<int>(manager->game_database.QuestsDB.size())) << frame;
    const WorkState& w = m.work_info;
    // The flags add up as integers: idle gives 0 and one job gives 1. A contract and a project at
    // once would give 2 and fail.
    const int kinds = w.is_contract + w.is_education + w.is_research + w.is_project;
    ASSERT_EQ(kinds, w.work_started ? 1 : 0) << frame;
  }

  // The player's choices, looked at on every frame.
  void Play() {
    GameModel& m = model();
    WorkState& w = m.work_info;
    const int day = m.player_info.day_number;
    if (!m.team.available_team.empty() && HiredEmployees() < 2) manager->TakeTeam(0);
    // A share as soon as the purse allows it from day 10: the purchase refuses a short purse.
    if (day >= 10 && m.companies.list[19].my_percentage == 0.0f) manager->BuyCompany(19, 0);
    if (w.work_started) return;
    if (day >= 2 && !studied_) {
      studied_ = true;
      manager->AddMoney(-1200.0, false);
      manager->AddExp(20.0, false);
      manager->StartEducation("development", 2, 30);
    } else if (day >= 4 && !researched_ && m.research.points >= 5) {
      researched_ = true;
      const ResearchDetail& d = *FindResearchItem(manager->game_database, 0, 0);
      manager->AddMoney(-d.MoneyNeed, false);
      m.research.points -= d.PointsNeed;
      manager->AddExp(20.0, false);
      manager->StartResearch(0, 0);
    } else if (day >= 6 && !released_ && !m.project.is_released) {
      released_ = true;
      // The genre, technology and add-on of the product, as if researched on the way; the
      // platform is the career's own research.
      for (int category = 1; category <= 3; ++category) m.research.list.push_back(RI_Value{category, 0, true, 0});
      ProjectInfo product;
      product.project_name = "Pocket Forest";
      product.project_type = 0;
      product.project_points = 40;
      product.steps_to_review = 1;
      ASSERT_EQ(manager->StartProject(product), Refusal::None);
    } else if (!w.available_contracts.empty()) {
      manager->TakeContract(0);
    }
  }

  int HiredEmployees() {
    int hired = 0;
    // Each occupied seat adds 1, since a true flag converts to 1.
    for (const TeamMemeber& seat : model().team.members) hired += seat.has_employer;
    return hired;
  }

  Played PlayThirtyDays(std::uint64_t seed) {
    std::filesystem::remove(Path("game_datas.wxd"));
    std::filesystem::remove(Path("game_datas.wxd.bak"));
    engine::Random::Global().Seed(seed);  // the new game's company list draws too
    StartGame();
    manager = GameManager::Instance();
    studied_ = researched_ = released_ = false;
    GameModel& m = model();
    m.player_info.tutorial_launched = false;
    m.player_info.tutorial_step = 30;
    m.player_info.level = 8;
    m.player_info.money = 400000.0;
    m.game_state.office_0 = true;
    m.team.max_team = 2;
    m.quest_state.current_quest = 0;

    RaiseCounter contracts;
    auto counted = manager->OnContractEnded.SubscribeScoped(&contracts, &RaiseCounter::Hit);
    engine().time().delta_time = kFrame;
    int frame = 0;
    while (m.player_info.day_number < kDays) {
      Play();
      manager->UpdateGameTime();
      CheckInvariants(frame++);
      if (HasFatalFailure()) return {};
    }
    manager->SaveGame();
    return {Read("game_datas.wxd"), contracts.count};
  }

  bool studied_ = false, researched_ = false, released_ = false;
};

TEST_F(ThirtyDaysTest, ACareerKeepsItsInvariantsAndRepeatsForTheSameSeed) {
  const Played first = PlayThirtyDays(11);
  ASSERT_FALSE(HasFatalFailure());
  const GameModel& m = model();
  EXPECT_GE(first.contracts, kDays);
  EXPECT_EQ(m.player_info.development, 3);
  EXPECT_TRUE(IsResearched(m.research, 0, 0));
  EXPECT_GT(m.game_state.latest_project_release_day, 0);
  EXPECT_FALSE(m.project.is_released) << "the market takes the product off within the month";
  EXPECT_EQ(m.project.steps_to_review, -1);
  EXPECT_EQ(HiredEmployees(), 2);
  EXPECT_FLOAT_EQ(m.companies.list[19].my_percentage, 0.001f);
  EXPECT_GT(m.companies.payouts, 0.0);

  const Played second = PlayThirtyDays(11);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(second.contracts, first.contracts);
  ASSERT_FALSE(first.final_save.empty());
  EXPECT_EQ(second.final_save, first.final_save);
}

}  // namespace
}  // namespace gigsmith
