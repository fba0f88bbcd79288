#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace gigsmith {

// The energizer offers: an instant refill of every need for rockets. It sits beside
// GameController on the scene's controller object; the bar opens it for a tired player.
class EnergizerController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "EnergizerController";
  static void Reflect(engine::TypeBuilder<EnergizerController>& type);

  static constexpr int kSoundPurchase = 2;  // index into GameController::sounds

  engine::GameObject* EnergizerPanel = nullptr;

  void ShowEnergizerPanel();
  // Short rockets show the bank; a purchase closes the panel.
  void BuyEnergizer(int energizer);
};

}  // namespace gigsmith
