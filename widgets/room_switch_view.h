#pragma once

#include "core/game_event.h"
#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {
class Animator;
}

namespace gigsmith {

class GameManager;

// A room object that is either on or off (the lava lamp, the music box): its own animator's
// bool parameter "Enabled" follows the state from the start and on every change.
class RoomSwitchView : public engine::Component {
 public:
  static constexpr const char* kEnabledParameter = "Enabled";

  engine::Animator* _anim = nullptr;

  void _updateRender();

 protected:
  void Start() override;
  void OnDestroy() override;

  virtual bool State(GameManager& manager) const = 0;
  virtual Event& Changed(GameManager& manager) const = 0;

 private:
  EventSubscription subscription_;
};

// The lava lamp on the side table.
class LampController : public RoomSwitchView {
 public:
  static constexpr const char* kTypeName = "LampController";
  static void Reflect(engine::TypeBuilder<LampController>& type);

 protected:
  bool State(GameManager& manager) const override;
  Event& Changed(GameManager& manager) const override;
};

// The music box on the shelf.
class BoomBoxController : public RoomSwitchView {
 public:
  static constexpr const char* kTypeName = "BoomBoxController";
  static void Reflect(engine::TypeBuilder<BoomBoxController>& type);

 protected:
  bool State(GameManager& manager) const override;
  Event& Changed(GameManager& manager) const override;
};

}  // namespace gigsmith
