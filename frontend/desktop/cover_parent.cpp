/*
 * Scales an object so that its picture covers the parent, on enabling and again on each update, so
 * a resized parent is followed without any event.
 */
#include "frontend/desktop/cover_parent.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace gigsmith {

void CoverParent::Reflect(engine::TypeBuilder<CoverParent>& type) {
  type.Field("width", &CoverParent::width).Field("height", &CoverParent::height).Field("area", &CoverParent::area);
}

float CoverParent::CoverScale(float picture_w, float picture_h, float area_w, float area_h, bool width, bool height) {
  // Starting from 1 is what prevents shrinking. A 1000 by 500 picture in a 1500 by 1000 area needs
  // 1.5 and 2, so both directions give 2 and width alone gives 1.5.
  float scale = 1.0f;
  if (width && picture_w > 0.0f) scale = std::max(scale, area_w / picture_w);
  if (height && picture_h > 0.0f) scale = std::max(scale, area_h / picture_h);
  return scale;
}

void CoverParent::Fit() {
  const auto* own = gameObject()->GetComponent<engine::RectTransform>();
  const engine::GameObject* parent = gameObject()->parent();
  const auto* cover = parent != nullptr ? parent->GetComponent<engine::RectTransform>() : nullptr;
  // Until the parent is laid out the scale stays as it is; a later update tries again.
  if (own == nullptr || cover == nullptr || !cover->laid_out()) return;
  const engine::Rect& r = cover->rect();
  const engine::Vec2 size = area.x > 0.0f && area.y > 0.0f ? area : own->sizeDelta;
  const float scale = CoverScale(size.x, size.y, r.w, r.h, width, height);
  engine::Vec3& local = gameObject()->transform.local_scale;
  local.x = local.y = scale;
}

}  // namespace gigsmith
