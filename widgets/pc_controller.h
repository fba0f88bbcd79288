#pragma once

#include "core/game_event.h"
#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace gigsmith {

// Keeps the computer on the desk in line with the model: the installed case and monitor (each
// hidden while none is owned) and the broken overlay while the computer is damaged.
class PCController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "PCController";
  static void Reflect(engine::TypeBuilder<PCController>& type);

  engine::GameObject* PCBlock = nullptr;    // the case's sprite object
  engine::GameObject* PCMonitor = nullptr;  // the monitor's sprite object
  engine::GameObject* Damaged = nullptr;    // the broken overlay

  void UpdatePCDetails();
  void UpdatePCDamage();

 protected:
  // Redrawn and subscribed while enabled, so a computer shown again is current at once.
  void OnEnable() override;
  void OnDisable() override;

 private:
  EventSubscription details_subscription_;
  EventSubscription damage_subscription_;
};

}  // namespace gigsmith
