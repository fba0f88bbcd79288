#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class Image;
class RectTransform;

// A horizontal value from 0 to 1 set with the pointer: a press anywhere on the bar puts the
// value there and a drag carries it along; the mouse wheel moves it by a step. `fill` (a
// filled image) shows the value; onValueChanged runs after every change made by the player.
class Slider : public Component, public PointerHandler, public DragHandler, public ScrollHandler {
 public:
  static constexpr const char* kTypeName = "Slider";
  static void Reflect(TypeBuilder<Slider>& t);

  float value = 1.0f;
  float step = 0.1f;  // what the wheel and Nudge move it by
  bool interactable = true;
  Image* fill = nullptr;
  RectTransform* handle = nullptr;  // a knob that follows the value along the bar
  EventBinding onValueChanged;

  // Sets the value without telling anyone (a page showing what is stored).
  void SetValueWithoutNotify(float v);
  // Sets the value as the player would: clamped, shown, and told when it changed.
  void SetValue(float v);
  void Nudge(int steps) { SetValue(value + step * static_cast<float>(steps)); }

  void OnPointerDown(const PointerEvent& e) override { FromPointer(e.position); }
  void OnDrag(const PointerEvent& e) override { FromPointer(e.position); }
  void OnScroll(const PointerEvent&, float dy) override { Nudge(dy > 0 ? 1 : -1); }

 protected:
  void Awake() override { SetValueWithoutNotify(value); }

 private:
  void FromPointer(Vec2 screen);
};

}  // namespace engine
