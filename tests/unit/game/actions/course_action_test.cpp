// Buying a course: the query's reasons, and what the purchase does, in order.
#include <gtest/gtest.h>

#include "unit/game/actions/action_fixture.h"

namespace gigsmith {
namespace {

using testing::ActionFixture;

// Checks buying a course from three sides: a table of refusals, one purchase followed through to
// its journal, and the same purchase asked for by name as a script does. An accepted course takes
// the money at once and occupies the player's single work slot, so the work state decides whether
// another can be bought. The journal is emptied by reading it, which is why it is read before the
// step under test.
class CourseActionTest : public ActionFixture {};

TEST_F(CourseActionTest, RefusalsLeaveTheGameAsItWas) {
  struct Case {
    const char* what;
    int course;
    int level;
    double money;
    bool working;
    Refusal expected;
  };
  // Course 0: level 1, $1,200; course 2: level 2, $1,500 (tests/data catalogue).
  const Case cases[] = {
      {"unknown course", 3, 5, 1e6, false, Refusal::UnknownItem},
      {"negative index", -1, 5, 1e6, false, Refusal::UnknownItem},
      {"level below the course's", 2, 1, 1e6, false, Refusal::LevelTooLow},
      {"a work running", 0, 5, 1e6, true, Refusal::WorkRunning},
      {"a dollar short", 0, 5, 1199.0, false, Refusal::NotEnoughMoney},
      {"the exact price is enough", 0, 5, 1200.0, false, Refusal::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    player().level = c.level;
    player().money = c.money;
    // Clears whatever study or work an earlier row left, so that only the row's own flag can cause
    // WorkRunning.
    work() = WorkState{};
    work().work_started = c.working;
    Journal();
    EXPECT_EQ(manager->CanBuyCourse(c.course), c.expected);
    // Taken after the query, so this comparison covers the purchase alone; the journal was emptied
    // before both calls and would show a save or event from either.
    const std::string before = GameModelToJson(model());
    EXPECT_EQ(manager->BuyCourse(c.course), c.expected);
    if (c.expected != Refusal::None) {
      EXPECT_EQ(GameModelToJson(model()), before);
      EXPECT_TRUE(Journal().empty());
    }
  }
}

TEST_F(CourseActionTest, ABoughtCoursePaysStartsTheStudySavesOnceThenNotifies) {
  player().money = 2000.0;
  player().exp = 0.0;
  Journal();
  ASSERT_EQ(manager->BuyCourse(1), Refusal::None);
  // Course 1 takes 1,500 of the 2,000. The 500 left would not pay for course 0 at 1,200, yet the
  // last check expects WorkRunning: a running work is reported ahead of missing money.
  EXPECT_EQ(player().money, 500.0);
  EXPECT_EQ(player().exp, GameManager::kPurchaseExp);
  EXPECT_TRUE(work().work_started && work().is_education);
  EXPECT_EQ(work().edu_perk, "development");
  EXPECT_EQ(work().edu_value, 2);
  EXPECT_EQ(work().max_points, 30);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"save", "OnMoneyChanged", "OnExpChanged", "OnEducationStarted"}));
  // A second course while this one runs is refused.
  EXPECT_EQ(manager->BuyCourse(0), Refusal::WorkRunning);
}

TEST_F(CourseActionTest, AScriptBuysThroughTheSameAction) {
  player().money = 100.0;
  std::string error;
  engine::FoundOperation op = engine::FindOperation(*manager->gameObject(), "BuyCourse", error);
  ASSERT_NE(op.operation, nullptr) << error;
  // A true result means only that the operation was found and its text argument accepted. The
  // purchase itself is refused with 100 dollars, so the work state has to be checked separately.
  ASSERT_TRUE(op.operation->invoke(*op.component, {"0"}, error)) << error;
  EXPECT_FALSE(work().work_started);  // refused: not enough money
  player().money = 5000.0;
  ASSERT_TRUE(op.operation->invoke(*op.component, {"0"}, error)) << error;
  EXPECT_TRUE(work().is_education);
}

}  // namespace
}  // namespace gigsmith
