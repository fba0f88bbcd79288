#pragma once

#include "widgets/shop_item.h"

namespace gigsmith {

struct PCDetail;

// One computer case or monitor in the computer store, filled from the catalogue entry it
// names. Owning a part at an index counts as owning every lower one (the catalogue is in
// order of quality), so those offers show "Purchased" with their button disabled.
class PCItem : public ShopItem {
 public:
  static constexpr const char* kTypeName = "PCItem";
  static void Reflect(engine::TypeBuilder<PCItem>& type);

  bool IsMonitor = false;
  int DetailIndex = 0;

  const PCDetail* CurrentItem = nullptr;
  engine::Image* DetailImage = nullptr;
  engine::GameObject* PowerAddsPanel = nullptr;
  engine::GameObject* GraphicsAddsPanel = nullptr;
  engine::Text* PowerAddsText = nullptr;
  engine::Text* GraphicsAddsText = nullptr;

  void CheckAvailable();
  void PurchaseItem();

 protected:
  // The panel is filled as soon as it is first shown, so it never shows a frame unfilled.
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Fill();

  EventSubscription details_subscription_;
  EventSubscription locale_subscription_;
};

}  // namespace gigsmith
