/*
 * Finds the tooltip under the pointer, waits until the pointer has rested on it, then fills and
 * places one shared box. TooltipPresenter asks for the hovered element each frame and drives it
 * all; a Tooltip only holds its keys and builds its text on request.
 */
#include "frontend/desktop/tooltip.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"
#include "frontend/desktop/desktop_options.h"
#include "widgets/widget_util.h"

namespace gigsmith {

void Tooltip::Reflect(engine::TypeBuilder<Tooltip>& type) {
  type.Field("key", &Tooltip::key).Field("shortcut", &Tooltip::shortcut);
}

std::string Tooltip::Text() const {
  std::string text = widgets::Tr(key);
  if (shortcut.empty()) return text;
  const DesktopOptionsStore* store = DesktopOptionsStore::Current();
  const DesktopOptions options = store ? store->options() : DesktopOptions();
  // A shortcut that matches no action, or an action with no key bound, leaves the plain text
  // without brackets.
  for (const KeyActionInfo& info : KeyActions()) {
    if (shortcut != info.id) continue;
    if (const auto bound = options.KeyOf(info.action)) text += " (" + engine::KeyName(*bound) + ")";
  }
  return text;
}

void Tooltip::OnDisable() { engine::EventSystem::Forget(this); }

void TooltipPresenter::Reflect(engine::TypeBuilder<TooltipPresenter>& type) {
  type.Field("box", &TooltipPresenter::box)
      .Field("label", &TooltipPresenter::label)
      .Field("delay", &TooltipPresenter::delay);
}

const Tooltip* TooltipPresenter::Hovered() {
  const engine::EventSystem* events = engine::EventSystem::Current();
  const engine::Component* hovered = events ? events->hovered() : nullptr;
  // Climbs from the hovered element to the nearest enabled Tooltip, so a picture inside a button
  // finds the button's.
  for (const engine::GameObject* o = hovered ? hovered->gameObject() : nullptr; o != nullptr; o = o->parent())
    if (const auto* tip = o->GetComponent<Tooltip>(); tip != nullptr && tip->enabled()) return tip;
  return nullptr;
}

void TooltipPresenter::Start() { Hide(); }

void TooltipPresenter::Hide() {
  shown_ = nullptr;
  if (box != nullptr) box->gameObject()->SetActive(false);
}

void TooltipPresenter::Update(float) {
  const engine::Input& input = engine::GetInput();
  const Tooltip* now = input.GetMouseButton(0) ? nullptr : Hovered();
  // A change of target, including a press or leaving, hides the box and restarts the full delay.
  // candidate_ and shown_ are only compared, never followed, so a destroyed tooltip does no harm
  // there.
  if (now != candidate_) {
    candidate_ = now;
    rested_ = 0.0f;
    Hide();
    return;
  }
  if (now == nullptr) return;
  rested_ += engine::Time().unscaled_delta_time;
  if (rested_ < delay || box == nullptr) return;

  // Built again each frame, so a new language or key binding shows while the box is open.
  const std::string text = now->Text();
  if (shown_ != now || (label != nullptr && label->text != text)) widgets::SetLabel(label, text);
  shown_ = now;
  box->gameObject()->SetActive(true);
  // Sized to its text (an estimate of the glyphs' width), beside the pointer, inside the screen.
  const auto* area = gameObject()->GetComponent<engine::RectTransform>();
  if (area == nullptr) return;
  const float font = label != nullptr ? static_cast<float>(label->fontSize) : 20.0f;
  const float chars = static_cast<float>(engine::DecodeUtf8(text).size());
  // Counts characters, not bytes: "Map (M)" at size 20 gives 7 * 20 * 0.52 + 28 = 100.8.
  const float width = std::clamp(chars * font * 0.52f + 28.0f, 60.0f, 460.0f);
  const float height = box->sizeDelta.y;
  const engine::Vec2 at = area->xform().Inverse(input.mousePosition());
  const engine::Rect bounds = area->rect();
  float x = at.x + 14.0f, y = at.y + 26.0f;
  // With a right edge of 1280, a pointer at 1250 and that width, 1264 + 100.8 passes 1276, so the
  // box flips left to 1143.2.
  if (x + width > bounds.right() - 4.0f) x = std::max(bounds.x + 4.0f, at.x - width - 6.0f);
  if (y + height > bounds.bottom() - 4.0f) y = std::max(bounds.y + 4.0f, at.y - height - 10.0f);
  box->anchorMin = box->anchorMax = {0.0f, 0.0f};
  box->pivot = {0.0f, 0.0f};
  // Measured from the area's top left corner, since its own coordinates need not start at 0.
  box->anchoredPosition = {x - bounds.x, y - bounds.y};
  box->sizeDelta = {width, height};
}

}  // namespace gigsmith
