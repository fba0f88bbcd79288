#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

// Turns a tap on its object into calls: on a world object it needs a 2D collider (the room
// objects), on an interface element a raycast target (a tap area). A tap is a press and a
// release on the object without a drag.
class Tappable : public Component, public PointerHandler {
 public:
  static constexpr const char* kTypeName = "Tappable";
  static void Reflect(TypeBuilder<Tappable>& t);

  bool interactable = true;
  EventBinding onTap;

  void Tap();
  int taps() const { return taps_; }
  void OnPointerClick(const PointerEvent&) override { Tap(); }

 protected:
  void OnDisable() override;

 private:
  int taps_ = 0;
};

}  // namespace engine
