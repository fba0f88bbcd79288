#pragma once

#include "core/game_event.h"
#include "engine/core/component.h"
#include "engine/core/operation_ref.h"
#include "engine/core/type_registry.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace gigsmith {

// One office in the list of offices for sale: its price and seats from the catalogue, a lock
// over it while the player's level is below the office's, and its buy button, which asks the
// controller's BuyOffice for this office. An office already owned hides itself.
class OfficeItemUI : public engine::Component {
 public:
  static constexpr const char* kTypeName = "OfficeItemUI";
  static void Reflect(engine::TypeBuilder<OfficeItemUI>& type);

  int office_id = 0;  // 0 to 3
  // The level the lock waits for: the catalogue's, read at start (a scene value is replaced).
  int level_need = 0;
  engine::GameObject* locker = nullptr;  // the child "LockContainer"
  engine::Button* buy_button = nullptr;  // the button of the child "BuyResearch"
  engine::Text* PriceText = nullptr;     // on the buy button
  engine::Text* SeatsText = nullptr;     // the team places the office adds
  engine::Text* LockText = nullptr;      // "From level N" on the lock
  // The object whose BuyOffice(office) buys it (the game scene's controller), checked when the
  // scene loads.
  engine::OperationRef<int> Controller{"BuyOffice"};
  bool is_initialized = false;

  void UpdateItem();
  // The buy button.
  void PurchaseItem();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Fill();
  EventSubscription locale_changed_;
  EventSubscription level_changed_;
};

}  // namespace gigsmith
