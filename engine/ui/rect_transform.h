#pragma once

#include <cmath>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/ui/ui_types.h"

namespace engine {

class StateHash;

// Maps a canvas's reference units to screen pixels: screen = offset + scale * point. Element
// scale (the animator's pop, a pressed look) nests as another such map about the pivot.
struct UiXform {
  Vec2 scale{1.0f, 1.0f};
  Vec2 offset{};
  Vec2 Apply(Vec2 p) const { return {offset.x + scale.x * p.x, offset.y + scale.y * p.y}; }
  Vec2 Inverse(Vec2 s) const {
    return {scale.x == 0.0f ? 0.0f : (s.x - offset.x) / scale.x, scale.y == 0.0f ? 0.0f : (s.y - offset.y) / scale.y};
  }
  Rect Apply(const Rect& r) const {
    const Vec2 a = Apply(Vec2{r.x, r.y});
    const Vec2 b = Apply(Vec2{r.right(), r.bottom()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  }
  friend bool operator==(const UiXform&, const UiXform&) = default;
};

// The rectangle of an interface element, placed in its parent's rectangle by anchors, a
// pivot and offsets, in reference pixels (1280 x 720 by default, see Canvas). Coordinates
// run from the top left: anchor 0 0 is the parent's top-left corner, 1 1 its bottom right,
// and a positive position.y moves the element down.
//
//   anchors  anchorMin/anchorMax: fractions of the parent rectangle; equal anchors pin a
//            point, different ones stretch with the parent.
//   size     added to the anchored span (sizeDelta): with pinned anchors it is the size,
//            with stretched anchors it grows (or, negative, shrinks) the span.
//   pivot    the fraction of the element that sits at the anchored point plus position; scale
//            and rotation turn about it.
//   offsetMin/offsetMax  another way to say position and size for stretched elements: the
//            top-left and bottom-right corners' distances from their anchors.
class RectTransform : public Component {
 public:
  static constexpr const char* kTypeName = "RectTransform";
  static void Reflect(TypeBuilder<RectTransform>& t);

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100.0f, 100.0f};

  // The rectangle in the parent's rectangle, both in reference pixels.
  static Rect Place(const Rect& parent, Vec2 anchor_min, Vec2 anchor_max, Vec2 pivot, Vec2 position, Vec2 size);
  Rect PlaceIn(const Rect& parent) const {
    return Place(parent, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta);
  }
  // Sets position and size so that the corners sit at these distances from the anchors.
  void SetOffsets(Vec2 offset_min, Vec2 offset_max);
  // Adds what the layout places this element from.
  void AddLayoutState(StateHash& h) const;

  // Results of the last layout pass (see UiFrame): the rectangle in reference pixels of its
  // canvas, the map to screen pixels, and the rectangle on screen.
  const Rect& rect() const { return rect_; }
  const UiXform& xform() const { return xform_; }
  const Rect& screenRect() const { return screen_rect_; }
  bool ContainsScreenPoint(Vec2 p) const { return screen_rect_.Contains(p); }
  // Whether the last layout pass reached this element (it is under an active canvas).
  bool laid_out() const { return laid_out_pass_ != 0; }
  // Moves the last pass's rectangles along with a change of position made before the next
  // pass (a scroll view moving its content twice in one frame).
  void screen_rect_shift(Vec2 screen_delta) {
    screen_rect_.x += screen_delta.x;
    screen_rect_.y += screen_delta.y;
    if (xform_.scale.x != 0.0f) rect_.x += screen_delta.x / xform_.scale.x;
    if (xform_.scale.y != 0.0f) rect_.y += screen_delta.y / xform_.scale.y;
  }

 protected:
  void Awake() override;

 private:
  friend class UiFrameBuilder;
  Vec2 offset_min_{NAN, NAN};
  Vec2 offset_max_{NAN, NAN};
  Rect rect_{};
  UiXform xform_{};
  Rect screen_rect_{};
  long laid_out_pass_ = 0;
  // Set by a layout group of the parent during the pass that placed this element.
  Rect driven_rect_{};
  long driven_pass_ = 0;
};

}  // namespace engine
