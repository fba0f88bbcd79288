#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class RectTransform;

// Moves its content rectangle inside a viewport by dragging and by the mouse wheel, within
// the content's edges (a list shorter than the viewport stays at its start). A drag that
// ends moving carries on and slows down (inertia). Give the viewport a RectMask so that the
// content is cut at its edges. The content is usually a fitting layout group anchored to
// the viewport's top.
class ScrollRect : public Component, public DragHandler, public ScrollHandler {
 public:
  static constexpr const char* kTypeName = "ScrollRect";
  static void Reflect(TypeBuilder<ScrollRect>& t);

  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;  // its own rectangle when not set
  bool horizontal = false;
  bool vertical = true;
  float scrollSensitivity = 48.0f;  // reference pixels per wheel step
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed left after a second

  // 0 at the start (top or left), 1 at the end.
  float verticalNormalizedPosition() const;
  float horizontalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float t);
  void SetHorizontalNormalizedPosition(float t);

  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;
  void OnScroll(const PointerEvent& e, float dy) override;

 protected:
  void OnDisable() override;
  void Update(float dt) override;

 private:
  // Moves the content by a distance in reference pixels, kept within the edges; returns the
  // part of the move that happened.
  Vec2 MoveContent(Vec2 delta);
  // How far the content can still move towards its start (negative) and end (positive).
  bool Range(Vec2& min_move, Vec2& max_move) const;
  RectTransform* View() const;

  Vec2 velocity_{};
  bool dragging_ = false;
  double last_drag_time_ = 0.0;
};

}  // namespace engine
