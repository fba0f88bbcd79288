#pragma once

#include <string>

#include "widgets/shop_item.h"

namespace gigsmith {

// One food offer in the fridge: its price, what it adds to the food need and to the mood (the
// mood bonus is hidden when it adds nothing) and its title and description by language key.
// A purchase while the tutorial waits at step 11 closes the fridge and moves the tutorial on.
class FridgeItem : public ShopItem {
 public:
  static constexpr const char* kTypeName = "FridgeItem";
  static void Reflect(engine::TypeBuilder<FridgeItem>& type);

  static constexpr const char* kFridgePanelPath = "Canvas/FridgeUI";

  // Which meal of the catalogue's FridgeOffers the panel offers; the rest is read from there.
  int FoodIndex = 0;
  int RequiredLevel = 1;
  double MoneyNeed = 0.0;
  int FoodAdds = 0;
  int MoodAdds = 0;
  // Language keys, bound as "HeadlineText" and "DescText" (the labels they fill are the base's
  // HealineText and DescText).
  std::string HeadlineKey;
  std::string DescKey;

  engine::GameObject* FoodAddsPanel = nullptr;
  engine::GameObject* MoodAddsPanel = nullptr;
  engine::Text* FoodAddsText = nullptr;
  engine::Text* MoodAddsText = nullptr;

  void CheckAvailable();
  void PurchaseItem();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void ReadOffer();
  void Fill();
  EventSubscription locale_subscription_;
};

}  // namespace gigsmith
