// Courses: study points tick by tick, then the skill grows.
#include <gtest/gtest.h>

#include "unit/game/careers/career_fixture.h"

namespace gigsmith {
namespace {

using testing::CareerFixture;
using testing::RaiseCounter;

class EducationTest : public CareerFixture {
 protected:
  // Ticks until the course has paid out; the tick numbers at which its points were complete
  // and at which it paid.
  std::pair<int, int> TicksOfACourse() {
    int complete = 0;
    int tick = 0;
    while (work().is_education && tick < 100) {
      manager->ProcessEducation();
      ++tick;
      if (complete == 0 && work().current_points >= work().max_points) complete = tick;
    }
    return {complete, tick};
  }
};

TEST_F(EducationTest, StartingACourse) {
  RaiseCounter& started = Count(&GameManager::OnEducationStarted);
  work().contract_deadline = 9;
  work().generatedContract = {{1, 2}};
  player().is_sleep = true;
  manager->StartEducation("design", 3, 30);
  const WorkState& w = work();
  EXPECT_TRUE(w.work_started && w.is_education && player().is_work);
  EXPECT_FALSE(player().is_sleep);
  EXPECT_EQ(w.contract_deadline, 0);
  EXPECT_TRUE(w.generatedContract.empty());
  EXPECT_EQ(w.current_points, 0);
  EXPECT_EQ(w.max_points, 30);
  EXPECT_EQ(w.edu_perk, "design");
  EXPECT_EQ(w.edu_value, 3);
  EXPECT_EQ(started.count, 1);
  EXPECT_EQ(Saves(), 1);
  const AnalyticsEvent& event = services.analytics.events.back();
  EXPECT_EQ(event.name, "work_started");
  EXPECT_EQ(std::get<std::string>(event.parameters.at("edu_id")), "Education for perk design");

  // On a broken computer the course is recorded, and the character stays away.
  model().room_state.is_damaged = true;
  manager->StartEducation("art", 2, 30);
  EXPECT_TRUE(work().is_education);
  EXPECT_FALSE(player().is_work);
}

TEST_F(EducationTest, TicksOfATenPointCourse) {
  struct Case {
    bool lamp;
    int needs;  // every need at this value
    int complete_at;
    int paid_at;
  };
  // Alone: 4 a tick in a good state, 3 fair, 2 poor; the lamp adds 5.
  for (const Case& c : {Case{false, 100, 3, 4}, Case{true, 100, 2, 3}, Case{false, 60, 4, 5}, Case{false, 20, 5, 6},
                        Case{true, 20, 2, 3}}) {
    model().game_state.has_lamp = c.lamp;
    SetNeeds(c.needs, c.needs, c.needs, c.needs, c.needs);
    manager->StartEducation("art", 2, 10);
    EXPECT_EQ(TicksOfACourse(), std::make_pair(c.complete_at, c.paid_at)) << c.lamp << " " << c.needs;
  }
}

TEST_F(EducationTest, EmployeesOnHolidayDoNotStudy) {
  RaiseCounter& progress = Count(&GameManager::OnEducationProcess);
  Hire(0, 50);
  Hire(1, 50, /*on_holiday=*/true);
  manager->StartEducation("art", 2, 100);
  manager->ProcessEducation();
  EXPECT_EQ(work().current_points, 2 + 2 + 1);  // 1 + one at work, the good state, 1
  EXPECT_EQ(progress.count, 1);
}

TEST_F(EducationTest, TheFinishedCourseRaisesItsSkill) {
  RaiseCounter& ended = Count(&GameManager::OnEducationEnded);
  model().quest_state.current_quest = -1;
  player().games = 1;
  player().exp = 0.0;
  model().research.points = 0;
  manager->StartEducation("games", 3, 10);
  work().current_points = 12;  // passed on the last tick
  messages.clear();
  manager->ProcessEducation();

  const WorkState& w = work();
  EXPECT_FALSE(w.work_started || w.is_education || player().is_work);
  EXPECT_EQ(w.current_points, 0);
  EXPECT_EQ(w.max_points, 0);
  EXPECT_EQ(w.latest_exp, 60.0);
  EXPECT_EQ(player().exp, 60.0);
  EXPECT_TRUE(w.deadline_complete);
  EXPECT_EQ(w.latest_money, 0.0);
  EXPECT_EQ(player().games, 4);
  EXPECT_EQ(model().research.points, 2);
  EXPECT_EQ(ended.count, 1);
  EXPECT_EQ(Saves(), 1);
  const AnalyticsEvent& event = services.analytics.events.back();
  EXPECT_EQ(event.name, "edu_ended");
  EXPECT_EQ(std::get<std::string>(event.parameters.at("edu_id")), "Education for perk games");

  // The music box doubles the experience.
  model().game_state.has_boombox = true;
  player().exp = 0.0;
  manager->StartEducation("games", 3, 0);
  manager->ProcessEducation();
  EXPECT_EQ(player().exp, 120.0);
}

}  // namespace
}  // namespace gigsmith
