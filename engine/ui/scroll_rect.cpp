#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void ScrollRect::Reflect(TypeBuilder<ScrollRect>& t) {
  t.Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Op("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition)
      .Op("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition);
}

RectTransform* ScrollRect::View() const { return viewport ? viewport : gameObject()->GetComponent<RectTransform>(); }

bool ScrollRect::Range(Vec2& min_move, Vec2& max_move) const {
  const RectTransform* view = View();
  if (content == nullptr || view == nullptr || !content->laid_out() || !view->laid_out()) return false;
  // Both rectangles in screen pixels, converted back by the content's scale.
  const Rect c = content->screenRect(), v = view->screenRect();
  const Vec2 k{content->xform().scale.x, content->xform().scale.y};
  if (k.x == 0.0f || k.y == 0.0f) return false;
  // Moving by +d shifts the content right/down. It may go right until its left edge meets
  // the viewport's, and left until its right edge does (or not at all when narrower).
  const float slack_x = std::max(0.0f, c.w - v.w), slack_y = std::max(0.0f, c.h - v.h);
  min_move = {(v.x - c.x - slack_x) / k.x, (v.y - c.y - slack_y) / k.y};
  max_move = {(v.x - c.x) / k.x, (v.y - c.y) / k.y};
  return true;
}

Vec2 ScrollRect::MoveContent(Vec2 delta) {
  Vec2 lo, hi;
  if (!Range(lo, hi)) return {};
  if (!horizontal) delta.x = 0.0f;
  if (!vertical) delta.y = 0.0f;
  const Vec2 moved{std::clamp(delta.x, std::min(lo.x, 0.0f), std::max(hi.x, 0.0f)),
                   std::clamp(delta.y, std::min(lo.y, 0.0f), std::max(hi.y, 0.0f))};
  content->anchoredPosition = content->anchoredPosition + moved;
  // Until the next layout pass the rectangles lag behind: shift them now, so that a second
  // move in the same frame sees the new place.
  const Vec2 screen{moved.x * content->xform().scale.x, moved.y * content->xform().scale.y};
  content->screen_rect_shift(screen);
  return moved;
}

float ScrollRect::verticalNormalizedPosition() const {
  Vec2 lo, hi;
  if (!Range(lo, hi) || hi.y - lo.y <= 0.0f) return 0.0f;
  return std::clamp(hi.y / (hi.y - lo.y), 0.0f, 1.0f);
}

float ScrollRect::horizontalNormalizedPosition() const {
  Vec2 lo, hi;
  if (!Range(lo, hi) || hi.x - lo.x <= 0.0f) return 0.0f;
  return std::clamp(hi.x / (hi.x - lo.x), 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float t) {
  Vec2 lo, hi;
  if (!Range(lo, hi)) return;
  // hi is how far the content may still move towards its start: 0 at the top, the whole
  // range at the bottom; moving by d leaves hi - d.
  const float target_hi = Clamp01(t) * (hi.y - lo.y);
  const bool was = vertical;
  vertical = true;
  MoveContent({0.0f, hi.y - target_hi});
  vertical = was;
}

void ScrollRect::SetHorizontalNormalizedPosition(float t) {
  Vec2 lo, hi;
  if (!Range(lo, hi)) return;
  const float target_hi = Clamp01(t) * (hi.x - lo.x);
  const bool was = horizontal;
  horizontal = true;
  MoveContent({hi.x - target_hi, 0.0f});
  horizontal = was;
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
  dragging_ = true;
  velocity_ = {};
  last_drag_time_ = Time().time;
  OnDrag(e);
}

void ScrollRect::OnDrag(const PointerEvent& e) {
  if (content == nullptr) return;
  const Vec2 k{content->xform().scale.x, content->xform().scale.y};
  if (k.x == 0.0f || k.y == 0.0f) return;
  const Vec2 moved = MoveContent({e.delta.x / k.x, e.delta.y / k.y});
  const float dt = std::max(1e-3f, Time().unscaled_delta_time);
  // The speed of the last moves, smoothed, carries the list on after the release.
  velocity_ = Vec2{Lerp(velocity_.x, moved.x / dt, 0.5f), Lerp(velocity_.y, moved.y / dt, 0.5f)};
  last_drag_time_ = Time().time;
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
  dragging_ = false;
  // A drag that stopped before the release does not fling.
  if (!inertia || Time().time - last_drag_time_ > 0.1) velocity_ = {};
}

void ScrollRect::OnScroll(const PointerEvent&, float dy) {
  velocity_ = {};
  // The wheel turned away from the user shows what is above: the content moves down.
  if (vertical)
    MoveContent({0.0f, dy * scrollSensitivity});
  else if (horizontal)
    MoveContent({-dy * scrollSensitivity, 0.0f});
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
  EventSystem::Forget(this);
}

void ScrollRect::Update(float) {
  if (dragging_ || (velocity_.x == 0.0f && velocity_.y == 0.0f)) return;
  const float dt = Time().unscaled_delta_time;
  const Vec2 moved = MoveContent(velocity_ * dt);
  const float keep = std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
  // A move stopped by an edge ends the glide on that axis.
  velocity_ = {std::fabs(moved.x) < std::fabs(velocity_.x * dt) * 0.5f ? 0.0f : velocity_.x * keep,
               std::fabs(moved.y) < std::fabs(velocity_.y * dt) * 0.5f ? 0.0f : velocity_.y * keep};
  if (std::fabs(velocity_.x) < 1.0f) velocity_.x = 0.0f;
  if (std::fabs(velocity_.y) < 1.0f) velocity_.y = 0.0f;
}

}  // namespace engine
