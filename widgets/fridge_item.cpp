#include "widgets/fridge_item.h"

#include "core/game_manager.h"
#include "core/localization_manager.h"
#include "engine/core/engine.h"
#include "engine/ui/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frontend/tutorial_manager.h"
#include "simulation/amount_format.h"
#include "widgets/widget_util.h"

namespace gigsmith {

void FridgeItem::Reflect(engine::TypeBuilder<FridgeItem>& type) {
  type.Field("RequiredLevel", &FridgeItem::RequiredLevel)
      .Field("MoneyNeed", &FridgeItem::MoneyNeed)
      .Field("FoodAdds", &FridgeItem::FoodAdds)
      .Field("MoodAdds", &FridgeItem::MoodAdds)
      .Field("HeadlineText", &FridgeItem::HeadlineKey)
      .Field("DescText", &FridgeItem::DescKey);
  ReflectShopItem(type);
  type.Op("PurchaseItem", &FridgeItem::PurchaseItem).Op("CheckAvailable", &FridgeItem::CheckAvailable);
}

void FridgeItem::Awake() {
  engine::GameObject* self = gameObject();
  FindCommonParts();
  FoodAddsPanel = widgets::FindDescendant(self, "EatAdds");
  MoodAddsPanel = widgets::FindDescendant(self, "MoodAdds");
  FoodAddsText = widgets::LabelOf(FoodAddsPanel);
  MoodAddsText = widgets::LabelOf(MoodAddsPanel);
  Fill();
  if (LocalizationManager* locale = LocalizationManager::Instance())
    locale_subscription_ = locale->OnLocaleChanged.SubscribeScoped(this, &FridgeItem::Fill);
  is_initialized = true;
}

void FridgeItem::OnEnable() {
  if (is_initialized) CheckAvailable();
}

void FridgeItem::OnDestroy() { locale_subscription_.Reset(); }

void FridgeItem::Fill() {
  widgets::SetLabel(HealineText, widgets::Tr(HeadlineKey));
  widgets::SetLabel(DescText, widgets::Tr(DescKey));
  widgets::SetLabel(PriceText, "$" + FormatN0(MoneyNeed));
  widgets::SetLabel(FoodAddsText, "+" + std::to_string(FoodAdds));
  widgets::SetLabel(MoodAddsText, "+" + std::to_string(MoodAdds));
  if (MoodAdds <= 0) widgets::SetShown(MoodAddsPanel, false);
  CheckAvailable();
}

void FridgeItem::CheckAvailable() { ShowLock(RequiredLevel); }

void FridgeItem::PurchaseItem() {
  if (!ClickAndCheckMoney(MoneyNeed)) return;
  GameManager& manager = *GameManager::Instance();
  manager.AddMoney(-MoneyNeed, false);
  manager.AddPlayerState("eat", FoodAdds, false);
  if (MoodAdds > 0) manager.AddPlayerState("happy", MoodAdds, false);
  manager.SaveGame();
  ConfirmPurchase();

  const BasePlayer& player = manager.game_data.player_info;
  if (player.tutorial_launched && player.tutorial_step == kTutorialFoodStep) {
    widgets::SetShown(engine::Scenes().Find(kFridgePanelPath), false);
    if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->GoToNextTutorial();
  }
}

}  // namespace gigsmith
