/*
 * Turns anchors, pivot, position and size into a rectangle, and corner offsets into position and
 * size. Place does the first from its arguments alone, and SetOffsets does the second by writing
 * the two fields. Awake applies offsets read through reflection once and then resets them to NaN,
 * so from then on position and size alone count.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/state_hash.h"

namespace engine {

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
  t.Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("position", &RectTransform::anchoredPosition)
      .Field("size", &RectTransform::sizeDelta)
      .Field("offsetMin", &RectTransform::offset_min_)
      .Field("offsetMax", &RectTransform::offset_max_);
}

void RectTransform::Awake() {
  // Offsets given in the scene replace position and size; either corner may be left out.
  const bool has_min = !std::isnan(offset_min_.x);
  const bool has_max = !std::isnan(offset_max_.x);
  if (!has_min && !has_max) return;
  // A corner left out keeps its present place. With position 10, size 100 and pivot 0.5 the
  // corners are at -40 and 60; an offsetMin of -20 alone then gives size 80 and position 20.
  const Vec2 current_min{anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
  const Vec2 current_max{current_min.x + sizeDelta.x, current_min.y + sizeDelta.y};
  SetOffsets(has_min ? offset_min_ : current_min, has_max ? offset_max_ : current_max);
  offset_min_ = offset_max_ = Vec2{NAN, NAN};
}

void RectTransform::AddLayoutState(StateHash& h) const {
  h.Add(anchorMin), h.Add(anchorMax), h.Add(pivot), h.Add(anchoredPosition), h.Add(sizeDelta);
}

void RectTransform::SetOffsets(Vec2 offset_min, Vec2 offset_max) {
  sizeDelta = offset_max - offset_min;
  // Uses the sizeDelta just set, so the order of these two lines matters.
  anchoredPosition = {offset_min.x + sizeDelta.x * pivot.x, offset_min.y + sizeDelta.y * pivot.y};
}

Rect RectTransform::Place(const Rect& parent, Vec2 amin, Vec2 amax, Vec2 pivot, Vec2 position, Vec2 size) {
  const float ax0 = parent.x + amin.x * parent.w, ay0 = parent.y + amin.y * parent.h;
  const float ax1 = parent.x + amax.x * parent.w, ay1 = parent.y + amax.y * parent.h;
  const float w = (ax1 - ax0) + size.x;
  const float h = (ay1 - ay0) + size.y;
  // The pivot is used twice: here it picks the point within the anchored span, and in the result
  // the point of the element placed there. For a parent 200 wide at 0, anchors 0 and 1, size -20,
  // pivot 0.5 and position 0, w is 180, px is 100 and the left edge is 10.
  const float px = ax0 + (ax1 - ax0) * pivot.x + position.x;
  const float py = ay0 + (ay1 - ay0) * pivot.y + position.y;
  return {px - w * pivot.x, py - h * pivot.y, w, h};
}

}  // namespace engine
