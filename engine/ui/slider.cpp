/*
 * Turns pointer positions, wheel steps and direct calls into one clamped value, mirrored on the
 * fill and the handle. Player input funnels through SetValue, which adds the interactable check
 * and the event to SetValueWithoutNotify.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Slider::Reflect(TypeBuilder<Slider>& t) {
  t.Field("value", &Slider::value)
      .Field("step", &Slider::step)
      .Field("interactable", &Slider::interactable)
      .Field("fill", &Slider::fill)
      .Field("handle", &Slider::handle)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Op("SetValue", &Slider::SetValue)
      .Op("Nudge", &Slider::Nudge);
}

void Slider::SetValueWithoutNotify(float v) {
  value = std::clamp(v, 0.0f, 1.0f);
  if (fill != nullptr) fill->SetFillAmount(value);
  if (handle != nullptr) handle->anchorMin.x = handle->anchorMax.x = value;
}

void Slider::SetValue(float v) {
  if (!interactable) return;
  const float before = value;
  SetValueWithoutNotify(v);
  // Compared after clamping, so dragging further past the end, say to 1.3 with the value already
  // 1, raises no event.
  if (value != before) onValueChanged.Invoke();
}

void Slider::FromPointer(Vec2 screen) {
  const auto* rt = gameObject()->GetComponent<RectTransform>();
  if (rt == nullptr || rt->screenRect().w <= 0.0f) return;
  const Rect& r = rt->screenRect();
  SetValue((screen.x - r.x) / r.w);
}

}  // namespace engine
