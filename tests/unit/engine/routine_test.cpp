// Routines wait across frames on scaled time and stop with their component.
#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace engine {
namespace {

// Its routines write to log as they go, so a test can tell from the entries how far each one has
// come.
class Waiter : public Component {
 public:
  std::vector<std::string> log;

  Routine Sequence() {
    log.push_back("begin");
    co_await WaitForSeconds(1.0f);
    log.push_back("after 1s");
    co_await NextFrame{};
    log.push_back("next frame");
    co_await Child();
    log.push_back("child done");
  }
  Routine Child() {
    log.push_back("child begin");
    co_await WaitForSeconds(0.5f);
    log.push_back("child end");
  }
  // The name is taken by value because the routine keeps its own copy across waits. A reference to
  // the caller's temporary string would dangle after the first one.
  Routine Tick(std::string name, float every) {
    for (;;) {
      co_await WaitForSeconds(every);
      log.push_back(name);
    }
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  // The scene is opened here because routines start only on an active component. The scene owns
  // the object, so both pointers are borrowed and become invalid once the object is destroyed.
  RoutineTest() {
    auto scene = std::make_unique<Scene>("Test");
    object = scene->CreateRoot("Waiter");
    waiter = object->AddComponent<Waiter>();
    engine.scenes().OpenScene(std::move(scene));
  }
  Engine engine;
  GameObject* object;
  Waiter* waiter;
};

TEST_F(RoutineTest, WaitsForSecondsThenFramesThenAnAwaitedRoutine) {
  waiter->StartRoutine(waiter->Sequence());
  EXPECT_EQ(waiter->log, (std::vector<std::string>{"begin"})) << "runs at once up to its first wait";
  for (int i = 0; i < 9; ++i) engine.RunFrame(0.1f);
  EXPECT_EQ(waiter->log.size(), 1u) << "0.9 s is not yet 1 s";
  // The tenth frame of 0.1 s completes the wait of one second.
  engine.RunFrame(0.1f);
  EXPECT_EQ(waiter->log.back(), "after 1s");
  // One frame ends the NextFrame wait and also enters Child, which runs at once up to its own
  // wait.
  engine.RunFrame(0.1f);
  EXPECT_EQ(waiter->log, (std::vector<std::string>{"begin", "after 1s", "next frame", "child begin"}));
  // Five frames make up the child's 0.5 s. The waiting routine goes on in the same frame in which
  // the child ends, so "child done" is already the last entry.
  for (int i = 0; i < 5; ++i) engine.RunFrame(0.1f);
  EXPECT_EQ(waiter->log.back(), "child done");
  EXPECT_EQ(waiter->running_routines(), 0);
}

TEST_F(RoutineTest, TimeScaleSlowsScaledWaits) {
  // At half speed ten frames of 0.1 s count as 0.5 s, too little for the first tick. Twenty make 1
  // s, enough for exactly one.
  engine.time().time_scale = 0.5f;
  waiter->StartRoutine(waiter->Tick("tick", 1.0f));
  for (int i = 0; i < 10; ++i) engine.RunFrame(0.1f);
  EXPECT_TRUE(waiter->log.empty());
  for (int i = 0; i < 10; ++i) engine.RunFrame(0.1f);
  EXPECT_EQ(waiter->log.size(), 1u);
}

TEST_F(RoutineTest, SeveralRunSideBySideAndAllStopWhenTheObjectIsDeactivated) {
  waiter->StartRoutine(waiter->Tick("fast", 0.2f));
  waiter->StartRoutine(waiter->Tick("slow", 0.5f));
  for (int i = 0; i < 10; ++i) engine.RunFrame(0.1f);
  // In one second the fast routine ticks at 0.2, 0.4, 0.6, 0.8 and 1.0, the slow one at 0.5 and
  // 1.0.
  EXPECT_EQ(std::count(waiter->log.begin(), waiter->log.end(), "fast"), 5);
  EXPECT_EQ(std::count(waiter->log.begin(), waiter->log.end(), "slow"), 2);
  object->SetActive(false);
  EXPECT_EQ(waiter->running_routines(), 0);
  object->SetActive(true);
  const auto before = waiter->log.size();
  for (int i = 0; i < 10; ++i) engine.RunFrame(0.1f);
  EXPECT_EQ(waiter->log.size(), before) << "a stopped routine does not come back";
}

TEST_F(RoutineTest, AnInactiveComponentCannotStartARoutine) {
  object->SetActive(false);
  // The body does not run even up to its first wait, so "begin" is missing from the log.
  waiter->StartRoutine(waiter->Sequence());
  EXPECT_TRUE(waiter->log.empty());
}

TEST_F(RoutineTest, RoutinesDieWithTheirObject) {
  waiter->StartRoutine(waiter->Tick("tick", 0.1f));
  engine.Destroy(object);
  engine.RunFrame(0.1f);  // must not touch the destroyed component
  EXPECT_TRUE(engine.scenes().activeScene()->roots().empty());
}

}  // namespace
}  // namespace engine
