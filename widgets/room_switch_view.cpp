/*
 * Keeps the animator of a room object in step with an on/off value of the game manager. The base
 * class does the drawing and the subscribing, while each subclass names the getter to read and the
 * event to follow. The event only triggers a redraw; the value itself is read afresh each time.
 */
#include "widgets/room_switch_view.h"

#include "core/game_manager.h"
#include "engine/ui/animator.h"

namespace gigsmith {

void RoomSwitchView::Start() {
  _anim = gameObject()->GetComponent<engine::Animator>();
  // Drawn once before subscribing, because the event reports later changes and not the state the
  // room starts in.
  _updateRender();
  if (GameManager* manager = GameManager::Instance())
    subscription_ = Changed(*manager).SubscribeScoped(this, &RoomSwitchView::_updateRender);
}

void RoomSwitchView::OnDestroy() { subscription_.Reset(); }

void RoomSwitchView::_updateRender() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr || _anim == nullptr) return;
  _anim->SetBool(kEnabledParameter, State(*manager));
}

void LampController::Reflect(engine::TypeBuilder<LampController>& type) {
  // The method is inherited, so its address has the base class's pointer type; the cast turns it
  // into a member pointer of the class being reflected.
  type.Op("_updateRender", static_cast<void (LampController::*)()>(&LampController::_updateRender));
}
bool LampController::State(GameManager& manager) const { return manager.GetLamp(); }
Event& LampController::Changed(GameManager& manager) const { return manager.OnLampChanged; }

void BoomBoxController::Reflect(engine::TypeBuilder<BoomBoxController>& type) {
  type.Op("_updateRender", static_cast<void (BoomBoxController::*)()>(&BoomBoxController::_updateRender));
}
bool BoomBoxController::State(GameManager& manager) const { return manager.GetBoomBox(); }
Event& BoomBoxController::Changed(GameManager& manager) const { return manager.OnBoomboxChanged; }

}  // namespace gigsmith
