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

  static constexpr double kPurchaseExp = 20.0;

  bool IsMonitor = false;
  int DetailIndex = 0;

  const PCDetail* _CurrentItem = nullptr;
  engine::Image* _DetailImage = nullptr;
  engine::GameObject* _PowerAddsPanel = nullptr;
  engine::GameObject* _GraphicsAddsPanel = nullptr;
  engine::Text* _PowerAddsText = nullptr;
  engine::Text* _GraphicsAddsText = nullptr;

  void _CheckAvailable();
  void PurchaseItem();

 protected:
  // The panel is filled as soon as it is first shown, so it never shows a frame unfilled.
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void _Fill();

  EventSubscription details_subscription_;
  EventSubscription locale_subscription_;
};

}  // namespace gigsmith
