// The player's product: development, release and close.
#include <gtest/gtest.h>

#include "unit/game/careers/career_fixture.h"

namespace gigsmith {
namespace {

using testing::CareerFixture;
using testing::RaiseCounter;

// Takes a product from StartProject through repeated ProcessProject calls to its release, and then
// through CloseProject. The tests set up the shared model directly, call the manager and compare
// the work state, the project record, the player's experience, the raised events and the
// analytics. Order matters: a product is started before it is processed, and processed to its
// release before it is closed.
class ProjectsTest : public CareerFixture {
 protected:
  void SetUp() override {
    // This override replaces the base set-up, so it is called by hand, ahead of the pushes, which
    // then add to what it leaves.
    CareerFixture::SetUp();
    // The parts of the product below: the first entry of every research category (games).
    for (int category = 0; category <= 3; ++category) model().research.list.push_back(RI_Value{category, 0, true, 0});
  }
  static ProjectInfo Product(int points) {
    ProjectInfo p;
    p.project_name = "Pocket Forest";
    p.project_type = 0;
    p.project_points = points;
    p.project_price = 42000.0;
    p.steps_to_review = 1;
    return p;
  }
};

TEST_F(ProjectsTest, AFiftySixPointProductIsReleasedOnTheFifteenthTick) {
  RaiseCounter& started = Count(&GameManager::OnProjectStarted);
  RaiseCounter& progress = Count(&GameManager::OnProjectProcess);
  RaiseCounter& ended = Count(&GameManager::OnProjectEnded);
  model().project.project_revenue = 5.0;  // the last product's record is replaced
  ASSERT_EQ(manager->StartProject(Product(56)), Refusal::None);
  EXPECT_EQ(model().project, Product(56));
  EXPECT_TRUE(work().work_started && work().is_project && player().is_work);
  EXPECT_EQ(work().max_points, 56);
  EXPECT_EQ(started.count, 1);
  EXPECT_EQ(services.analytics.events.back().name, "project_started");
  EXPECT_EQ(std::get<std::string>(services.analytics.events.back().parameters.at("project_name")), "Pocket Forest");

  // Experience starts at 0, so the 250 read after the release is the award alone.
  player().level = 10;
  player().exp = 0.0;
  player().day_number = 9;
  int tick = 0;
  int reached = 0;
  // The limit of 100 ticks stops the loop if the product is never released.
  while (work().is_project && tick < 100) {
    manager->ProcessProject();
    ++tick;
    // Looked at inside the loop because the release resets current_points to 0. At 4 points a
    // tick, 14 ticks give 56; the 15th call finds the target met and ends the work, so it raises
    // OnProjectEnded and not OnProjectProcess.
    if (reached == 0 && work().current_points >= 56) reached = tick;
  }
  EXPECT_EQ(reached, 14);
  EXPECT_EQ(tick, 15);
  EXPECT_EQ(progress.count, 14);
  EXPECT_EQ(ended.count, 1);
  EXPECT_TRUE(model().project.is_released);
  EXPECT_EQ(model().game_state.latest_project_release_day, 9);
  EXPECT_FALSE(work().work_started || player().is_work);
  EXPECT_EQ(work().current_points, 0);
  EXPECT_EQ(work().max_points, 0);
  EXPECT_EQ(work().latest_exp, 250.0);
  EXPECT_EQ(player().exp, 250.0);
  EXPECT_TRUE(work().deadline_complete);
  EXPECT_EQ(work().latest_money, 0.0);
  EXPECT_EQ(services.analytics.events.back().name, "project_ended");
}

TEST_F(ProjectsTest, TheTeamAddsOnePerEmployeeAtWork) {
  Hire(0, 40);
  Hire(1, 40);
  // Hired but away: this employee must not raise the expected total of 4.
  Hire(2, 40, /*on_holiday=*/true);
  SetNeeds(10, 100, 100, 100, 100);  // poor
  ASSERT_EQ(manager->StartProject(Product(100)), Refusal::None);
  manager->ProcessProject();
  EXPECT_EQ(work().current_points, 3 + 0 + 1);
}

TEST_F(ProjectsTest, ClosingKeepsTheRecordAndGivesExperience) {
  // With 0 points to make, the target is met from the start, so the single ProcessProject call
  // below releases the product.
  ASSERT_EQ(manager->StartProject(Product(0)), Refusal::None);
  manager->ProcessProject();
  model().project.project_installs = 1200.0;
  player().level = 10;
  // The release has already given experience; zeroing it here leaves only what closing gives.
  player().exp = 0.0;
  messages.clear();
  EXPECT_EQ(manager->CloseProject(), Refusal::None);
  EXPECT_FALSE(model().project.is_released);
  EXPECT_EQ(model().project.project_installs, 1200.0);
  EXPECT_EQ(model().project.project_name, "Pocket Forest");
  EXPECT_EQ(player().exp, 250.0);
  EXPECT_EQ(Saves(), 1);
}

}  // namespace
}  // namespace gigsmith
