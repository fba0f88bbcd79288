#pragma once

#include <vector>

#include "core/game_event.h"
#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace gigsmith {

// The contract offers window: one offer at a time with its title, days, payment, experience,
// size and skill requirements, browsed with next and previous, taken with start. It lives on
// the window's own object and starts again from the first offer whenever it is shown and
// whenever the manager replaces the offers (a day ending while the window is open).
class ContractsUI : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ContractsUI";
  static void Reflect(engine::TypeBuilder<ContractsUI>& type);

  int currentContractID = 0;  // the offer on show, an index into the offers
  engine::GameObject* ContractUI = nullptr;
  engine::GameObject* NoContractUI = nullptr;
  engine::Text* ContractHeadUI = nullptr;
  engine::Text* ContractDaysUI = nullptr;
  engine::Text* ContractAwardUI = nullptr;
  engine::Text* ContractExpUI = nullptr;
  engine::Image* ContractImage = nullptr;
  engine::Text* ContractProdValue = nullptr;
  // One icon and one value per skill requirement. A slot the offer's kind does not use is
  // hidden with its parent (the row that holds the icon and the value).
  std::vector<engine::Image*> ContractNeedsImage;
  std::vector<engine::Text*> ContractNeedsValue;
  engine::Button* NextContract = nullptr;
  engine::Button* PrevContract = nullptr;
  engine::Button* StartContract = nullptr;

  void UpdateCurrentContract();
  void SwitchNext();
  void SwitchPrev();
  void TakeContract();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OffersChanged();

  EventSubscription offers_changed_;
  EventSubscription locale_changed_;
};

}  // namespace gigsmith
