#pragma once

#include <string>

#include "core/catalogue_records.h"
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
  // The catalogue's meal, as the panel shows it.
  FoodOffer Offer;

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
