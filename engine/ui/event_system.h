#pragma once

#include "engine/core/engine.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_frame.h"

namespace engine {

// Turns the primary pointer (the left mouse button; the backends make the first finger act
// as it) into presses, clicks, drags and wheel turns on interface elements, and into taps on
// world objects. The element under the pointer is the front-most raycast target of the
// overlay canvases (highest sortingOrder first), then of the world canvases; only when the
// pointer is over none of them does a press reach the world's colliders through the main
// camera. So interface elements block the world behind them.
class EventSystem {
 public:
  EventSystem();
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // The event system of the running interface (the first one made), or null.
  static EventSystem* Current();

  // Handles this frame's pointer input against the laid-out interface.
  void Process(Input& input, const UiFrame& frame);

  // Whether the pointer was over an interface raycast target in the last processed frame.
  bool IsPointerOverUI() const { return over_ui_; }
  // The selected element (an input field with the keyboard), or null.
  Component* selected() const { return selected_; }
  // The element the pointer is over (the handler it would press), or null.
  Component* hovered() const { return hovered_; }
  void Select(Component* component);

  // Screen pixels a press may move before it becomes a drag.
  float drag_threshold = 10.0f;

  // The front-most interface object with a raycast target at a screen point, or null.
  static GameObject* RaycastUI(const UiFrame& frame, Vec2 point);
  // Drops every reference to a component that is going away (handlers call it from OnDisable).
  static void Forget(const Component* component);

 private:
  template <class H>
  static Component* FindHandler(GameObject* object);
  GameObject* HitAt(Vec2 point, bool& over_ui) const;
  void Press(Vec2 at);
  void Release(Vec2 at);
  void Move(Vec2 at, bool held);

  const UiFrame* frame_ = nullptr;
  bool over_ui_ = false;
  Component* hovered_ = nullptr;
  Component* pressed_ = nullptr;
  Component* drag_ = nullptr;
  Component* selected_ = nullptr;
  bool dragging_ = false;
  bool press_active_ = false;
  Vec2 press_position_{};
  Vec2 last_position_{};
};

}  // namespace engine
