// The return from the background: the game scene's controller pays the time away through
// its operation, found by name, and nothing else is asked.
#include "app/background_rule.h"

#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace gigsmith {
namespace {

class OfflinePayer : public engine::Component {
 public:
  static constexpr const char* kTypeName = "OfflinePayer";
  static void Reflect(engine::TypeBuilder<OfflinePayer>& t) { t.Op("GetOfflineEarnings", &OfflinePayer::Pay); }
  void Pay() { ++paid; }
  int paid = 0;
};

class Bystander : public engine::Component {
 public:
  static constexpr const char* kTypeName = "Bystander";
  static void Reflect(engine::TypeBuilder<Bystander>&) {}
};

TEST(BackgroundRuleTest, OnlyTheGameScenesControllerIsAskedToPayAndAMissingOperationIsNoFault) {
  struct Case {
    const char* scene;
    const char* object;
    bool has_operation;
    int paid;
  };
  const Case cases[] = {
      {"GameScene", "GameController", true, 1},
      {"Menu", "GameController", true, 0},  // away from the office nothing is paid
      {"GameScene", "Elsewhere", true, 0},
      {"GameScene", "GameController", false, 0},  // the controller does not bind it (yet)
  };
  for (const Case& c : cases) {
    engine::Engine engine;
    engine.types().Add<OfflinePayer>();
    engine.types().Add<Bystander>();
    auto scene = std::make_unique<engine::Scene>(c.scene);
    engine::GameObject* object = scene->CreateRoot(c.object);
    object->AddComponent<Bystander>();
    OfflinePayer* payer = c.has_operation ? object->AddComponent<OfflinePayer>() : nullptr;
    engine.scenes().OpenScene(std::move(scene));

    PayTimeAway(engine.scenes());
    EXPECT_EQ(payer != nullptr ? payer->paid : 0, c.paid) << c.scene << " / " << c.object;
  }
}

}  // namespace
}  // namespace gigsmith
