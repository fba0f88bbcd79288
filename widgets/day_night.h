#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {
class Animator;
}

namespace gigsmith {

// Lights a room by the time of day: its own animator's current animation (the sky layers,
// the sun and moon, the night shade) is placed every frame at the share of the 240-second
// game day that has passed.
class DayNight : public engine::Component {
 public:
  static constexpr const char* kTypeName = "DayNight";
  static void Reflect(engine::TypeBuilder<DayNight>& type);

  engine::Animator* _anim = nullptr;

  // The place in the day animation for a time of day: 0 at its start, below 1 at its end; a
  // time outside the day (a save file's stray value) is wrapped into it.
  static float DayFraction(float time);

 protected:
  void Start() override;
  void Update(float delta_time) override;
};

}  // namespace gigsmith
