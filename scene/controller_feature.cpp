/*
 * Gives the features of the game scene their common way to the controller beside them and to the
 * running manager, and lets them open the controller's bank panel.
 */
#include "scene/controller_feature.h"

#include "core/game_manager.h"
#include "engine/core/game_object.h"
#include "scene/game_controller.h"
#include "widgets/widget_util.h"

namespace gigsmith {

GameController* ControllerFeature::Controller() const {
  return gameObject() != nullptr ? gameObject()->GetComponent<GameController>() : nullptr;
}

GameManager* ControllerFeature::Manager() { return GameManager::Instance(); }

void ControllerFeature::ShowBank() const {
  if (const GameController* controller = Controller()) widgets::SetShown(controller->BankUI, true);
}

}  // namespace gigsmith
