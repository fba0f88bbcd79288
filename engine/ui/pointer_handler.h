#pragma once

#include "engine/ui/ui_types.h"

namespace engine {

// What the event system tells the element under the pointer. Positions are screen pixels.
struct PointerEvent {
  Vec2 position;
  Vec2 press_position;
  Vec2 delta;  // movement since the last event of a drag
};

// Presses and clicks. A click is a press and a release on the same element without a drag
// in between.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  // A pressed element becomes the selected one (an input field takes the keyboard).
  virtual bool Selectable() const { return false; }
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  // While selected: whether it takes typed text (the backend turns the system's text input
  // and its input method on), and where on the screen the typing happens.
  virtual bool WantsTextInput() const { return false; }
  virtual Rect TextInputArea() const { return {}; }
};

// Drags: a press that moves past the drag threshold; the press no longer clicks.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

// The mouse wheel over an element; dy > 0 is a turn away from the user (scroll up).
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(const PointerEvent&, float dy) = 0;
};

}  // namespace engine
