#pragma once

#include <string>

#include "core/game_event.h"
#include "core/refusal.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class Text;
}  // namespace engine

namespace gigsmith {

// What the offer panels of the shops share: the sounds of the buy button and of a purchase,
// the bank panel shown when the money does not suffice, the two-second confirmation after a
// purchase, and the lock shown while the player's level is too low.
class ShopItem : public engine::Component {
 public:
  static constexpr float kConfirmationSeconds = 2.0f;

  engine::AudioSource* ClickAudio = nullptr;
  engine::AudioSource* BuyAudio = nullptr;
  engine::GameObject* BankUI = nullptr;
  engine::GameObject* PurchaseCompleteUI = nullptr;

  engine::GameObject* LockPanel = nullptr;
  engine::Text* LockPanelText = nullptr;
  engine::Text* HealineText = nullptr;
  engine::Text* DescText = nullptr;
  engine::Text* PriceText = nullptr;
  engine::Button* PuchaseButton = nullptr;
  bool is_initialized = false;

  // "Available at level N and up" in the current language.
  static std::string LockText(int level);

 protected:
  template <class T>
  static void ReflectShopItem(engine::TypeBuilder<T>& type) {
    type.template Field<engine::AudioSource*>("ClickAudio", &T::ClickAudio)
        .template Field<engine::AudioSource*>("BuyAudio", &T::BuyAudio)
        .template Field<engine::GameObject*>("BankUI", &T::BankUI)
        .template Field<engine::GameObject*>("PurchaseCompleteUI", &T::PurchaseCompleteUI);
  }

  // Finds the parts every offer has among the panel's children: "LockPanel" with its text,
  // "Headline", "Desc", "Price", "BuyButton".
  void FindCommonParts();
  // Shows the lock with its text while `level` is below `required`; hides it otherwise.
  void ShowLock(int required);
  // What a purchase's answer shows: the confirmation when it was bought, the bank panel when
  // the money is short, nothing for the reasons the panel already shows (a lock, owned).
  // True when it was bought.
  bool ShowOutcome(Refusal refusal);
  // Plays the purchase sound and shows the confirmation for two seconds.
  void ConfirmPurchase();

  void OnDisable() override;

 private:
  engine::Routine _completePurchase();
  bool confirming_ = false;
};

}  // namespace gigsmith
