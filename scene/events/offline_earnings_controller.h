#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {
class Text;
}

namespace gigsmith {

// The welcome back, on the game scene's controller object. The manager pays
// (GameManager::CollectOfflineEarnings); this shows the notice of the tier: OfflineUI for an
// absence of less than a day, WelcomeBackUI for a day or more.
//
// The check runs when the scene wakes, once it is built and before its first frame. Later
// would be too late: in every frame the manager's clock runs before the scene's components
// start, and a save of that first frame (a periodic save, a day end, new trends) would move
// the date of the last save to now and the time away would be lost.
//
// GetOfflineEarnings may run again in the same scene (a window restored after a while): the
// payout's save moves the date of the last save on, so each check pays only for the time
// since the one before.
class OfflineEarningsController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "OfflineEarningsController";
  static void Reflect(engine::TypeBuilder<OfflineEarningsController>& type);

  engine::GameObject* OfflineUI = nullptr;
  engine::Text* OfflineEarnings = nullptr;
  engine::GameObject* WelcomeBackUI = nullptr;
  engine::Text* WBEarnings = nullptr;

  // What the last check paid, before the cat's doubling; 0 before any.
  double _offline_added = 0.0;

  void GetOfflineEarnings();

 protected:
  void Awake() override;
};

}  // namespace gigsmith
