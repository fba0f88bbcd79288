// The energizer offers.
#include "scene/town/energizer_controller.h"

#include <string>

#include "core/game_manager.h"
#include "core/refusal.h"
#include "engine/core/log.h"
#include "scene/game_controller.h"
#include "scene/scene_util.h"

namespace gigsmith {

void EnergizerController::Reflect(engine::TypeBuilder<EnergizerController>& type) {
  using T = EnergizerController;
  type.Field("EnergizerPanel", &T::EnergizerPanel)
      .Op("ShowEnergizerPanel", &T::ShowEnergizerPanel)
      .Op("BuyEnergizer", &T::BuyEnergizer);
}

void EnergizerController::ShowEnergizerPanel() { scene::SetShown(EnergizerPanel, true); }

// The manager decides and carries out the purchase; this method only turns its answer into a sound
// or a panel. The sounds and the bank belong to the GameController on the same object, and without
// one the purchase still goes through silently.
void EnergizerController::BuyEnergizer(int energizer) {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  GameController* scene_controller = gameObject()->GetComponent<GameController>();
  switch (const Refusal refusal = manager->BuyEnergizer(energizer)) {
    case Refusal::None:
      if (scene_controller != nullptr) scene::Play(scene::At(scene_controller->sounds, kSoundPurchase));
      scene::SetShown(EnergizerPanel, false);
      break;
    // The offers stay open while the bank shows.
    case Refusal::NotEnoughRockets:
      if (scene_controller != nullptr) scene::SetShown(scene_controller->BankUI, true);
      break;
    // Other refusals only reach the log, with the panel left as it was.
    default:
      engine::Log::Warning(std::string("Энерджайзер не куплен: ") + RefusalName(refusal));
      break;
  }
}

}  // namespace gigsmith
