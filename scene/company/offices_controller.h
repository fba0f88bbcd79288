#pragma once

#include <vector>

#include "core/refusal.h"
#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {
class AudioSource;
}

namespace gigsmith {

class GameManager;

// The offices of the game scene, on the GameController object beside the controller: the
// list of offices for sale, their purchase, and the switcher between the rooms the player
// owns (the home room and the offices bought). The rules are the manager's (BuyOffice,
// SwitchOffice); this shows the windows, the button of the switcher and the money notice.
class OfficesController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "OfficesController";
  static void Reflect(engine::TypeBuilder<OfficesController>& type);

  engine::GameObject* OfficeUI = nullptr;             // the offices for sale
  engine::GameObject* OfficeSwitcherPanel = nullptr;  // the switcher
  // The switcher's entries: 0 the home room, 1 to 4 the offices 0 to 3.
  std::vector<engine::GameObject*> OfficeSwitchers;
  engine::GameObject* SwitchOfficeButton = nullptr;  // opens the switcher once an office is owned
  // A general overlay: while it is shown the switch is hidden (may be left empty).
  engine::GameObject* StatePanelGen = nullptr;
  engine::GameObject* BankUI = nullptr;
  engine::AudioSource* PurchaseSound = nullptr;

  void ShowOfficesUI();
  void BuyOffice(int office);
  void OpenSwitchOffice();
  // 0 the home room, 1 to 4 the offices 0 to 3; a room not owned is refused.
  void SwitchToOffice(int office);

 protected:
  void Start() override;
  void Update(float delta_time) override;
};

}  // namespace gigsmith
