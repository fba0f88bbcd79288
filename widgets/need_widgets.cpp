/*
 * Shows the player's needs as coloured numbers and as one general indicator. Both widgets redraw
 * on OnPlayerStateChanged and read the value from the manager each time, keeping no copy.
 * StateValue gets its subscription through ModelLabel's Listen, while StateButton makes and drops
 * its own.
 */
#include "widgets/need_widgets.h"

#include "core/game_manager.h"
#include "engine/ui/audio_source.h"
#include "engine/ui/text.h"
#include "widgets/widget_util.h"

namespace gigsmith {

void StateValue::Reflect(engine::TypeBuilder<StateValue>& type) {
  type.Field("state", &StateValue::state).Op("UpdateStateIndicators", &StateValue::UpdateStateIndicators);
}

engine::Color StateValue::BandColor(int value) {
  if (value <= 40) return kPoor;
  if (value < 80) return kMiddling;
  return kGood;
}

void StateValue::Listen(GameManager& manager) { Follow(manager, {&GameManager::OnPlayerStateChanged}); }

void StateValue::Redraw() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr || _text == nullptr) return;
  // The need is looked up by the name in state, which the scene can set for each label.
  const int value = manager->GetPlayerState(state);
  _text->SetText(std::to_string(value));
  _text->color = BandColor(value);
}

void StateButton::Reflect(engine::TypeBuilder<StateButton>& type) {
  type.Field("StateIndicators", &StateButton::StateIndicators)
      .Field("StatePanel", &StateButton::StatePanel)
      .Field("TapSound", &StateButton::TapSound)
      .Op("toggleStatePanel", &StateButton::toggleStatePanel)
      .Op("UpdateStateIndicators", &StateButton::UpdateStateIndicators);
}

void StateButton::Awake() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  // Drawn once before subscribing, so the button is right before the first change is raised.
  UpdateStateIndicators();
  subscription_ = manager->OnPlayerStateChanged.SubscribeScoped(this, &StateButton::UpdateStateIndicators);
}

void StateButton::OnDestroy() { subscription_.Reset(); }

void StateButton::UpdateStateIndicators() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  for (engine::GameObject* indicator : StateIndicators) widgets::SetShown(indicator, false);
  const int general = manager->GetGeneralPlayerState();
  // A general state of 1 shows the second indicator; a value outside the list leaves them all
  // hidden.
  if (general >= 0 && general < static_cast<int>(StateIndicators.size()))
    widgets::SetShown(StateIndicators[static_cast<std::size_t>(general)], true);
}

void StateButton::toggleStatePanel() {
  widgets::Play(TapSound);
  // Reads the panel's own visibility and not a stored flag, so the toggle stays right if something
  // else has closed the panel.
  widgets::SetShown(StatePanel, !widgets::IsShown(StatePanel));
}

}  // namespace gigsmith
