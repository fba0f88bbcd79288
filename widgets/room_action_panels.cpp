/*
 * Fills the action panels of the room's objects and carries out their buttons. AfterOpen picks the
 * buttons to show, and DoAction acts and hides the panel. The lamp and the music box supply only
 * IsOn and Switch, which the shared switch panel calls; their state and the sleep flag stay in
 * GameManager, so the panels hold no copy that could go stale.
 */
#include "widgets/room_action_panels.h"

#include "core/game_manager.h"
#include "core/tutorial_steps.h"
#include "widgets/widget_util.h"

namespace gigsmith {

using widgets::SetShown;

// Without a manager the answer is false, so MayOpen does not hold the fridge and the sofa shut.
bool TutorialKeepsRoomClosed() {
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return false;
  const BasePlayer& player = manager->Model().player_info;
  // The fridge and the sofa open once the tutorial has asked for a meal.
  return TutorialBefore(player, TutorialStep::FoodPage);
}

void FridgeUIController::Reflect(engine::TypeBuilder<FridgeUIController>& type) {
  ReflectPanel(type);
  type.Field("EnableBTN", &FridgeUIController::EnableBTN)
      .Field("FridgeUI", &FridgeUIController::FridgeUI)
      .Op("DoAction", &FridgeUIController::DoAction);
}

void FridgeUIController::AfterOpen() { SetShown(EnableBTN, true); }

void FridgeUIController::DoAction(bool) {
  HidePanel();
  SetShown(FridgeUI, true);
}

void SofaUIController::Reflect(engine::TypeBuilder<SofaUIController>& type) {
  ReflectPanel(type);
  type.Field("EnableBTN", &SofaUIController::EnableBTN)
      .Field("DisableBTN", &SofaUIController::DisableBTN)
      .Op("DoAction", &SofaUIController::DoAction);
}

void SofaUIController::AfterOpen() {
  const GameManager* manager = GameManager::Instance();
  // A missing manager counts as awake, so the panel then offers sleep.
  const bool asleep = manager != nullptr && manager->Model().player_info.is_sleep;
  SetShown(EnableBTN, !asleep);
  SetShown(DisableBTN, asleep);
}

void SofaUIController::DoAction(bool) {
  if (GameManager* manager = GameManager::Instance()) {
    // The flag is read again at the press, so both buttons can share this method.
    if (manager->Model().player_info.is_sleep)
      manager->WakeUp();
    else
      manager->GoToSleep();
  }
  HidePanel();
}

void SwitchUIController::AfterOpen() {
  // Read once, so exactly one button is offered: a lamp that is on shows only DisableBTN.
  const bool on = IsOn();
  SetShown(EnableBTN, !on);
  SetShown(DisableBTN, on);
}

void SwitchUIController::DoAction(bool enable) {
  // Here the argument is the wanted state, not a toggle, so each button must pass its own value.
  Switch(enable);
  HidePanel();
}

bool LampUIController::IsOn() const {
  GameManager* manager = GameManager::Instance();
  return manager != nullptr && manager->GetLamp();
}
void LampUIController::Switch(bool enable) {
  if (GameManager* manager = GameManager::Instance()) manager->SetLampBox(enable, false);
}

bool BoomBoxUIController::IsOn() const {
  GameManager* manager = GameManager::Instance();
  return manager != nullptr && manager->GetBoomBox();
}
void BoomBoxUIController::Switch(bool enable) {
  if (GameManager* manager = GameManager::Instance()) manager->SetBoomBox(enable, false);
}

}  // namespace gigsmith
