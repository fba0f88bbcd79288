/*
 * Opens a room object's panel and watches for presses elsewhere: ShowActionPanel asks MayOpen,
 * shows ActionUI and then calls AfterOpen, while Update keeps testing the pointer against the
 * panel's rectangle.
 */
#include "widgets/action_panel_controller.h"

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "widgets/widget_util.h"

namespace gigsmith {

void ActionPanelController::ShowActionPanel() {
  if (!MayOpen()) return;
  widgets::ShowAndRestart(ActionUI);
  AfterOpen();
}

void ActionPanelController::HidePanel() { widgets::SetShown(ActionUI, false); }

void ActionPanelController::Update(float) { HideIfClickedOutside(ActionUI); }

void ActionPanelController::HideIfClickedOutside(engine::GameObject* panel) {
  if (!widgets::IsShown(panel)) return;
  const engine::Input& input = engine::GetInput();
  const bool touching = input.touchCount() > 0;
  if (!touching && !input.GetMouseButton(0)) return;
  // Touch takes precedence over the mouse, and only the first touch is tested, so a second finger
  // outside does not close the panel.
  const engine::Vec2 pointer = touching ? input.touches().front().position : input.mousePosition();
  const auto* rect = panel->GetComponent<engine::RectTransform>();
  // A panel opened this frame has no rectangle on screen until the next layout: it stays.
  if (rect == nullptr || !rect->laid_out()) return;
  if (!rect->ContainsScreenPoint(pointer)) panel->SetActive(false);
}

}  // namespace gigsmith
