/*
 * Fills one food panel from the catalogue and passes its purchase to the manager. Awake finds the
 * panel's parts, copies the offer and draws it; a language change runs Fill again. Fill ends in
 * CheckAvailable, which OnEnable also calls, so the lock is checked each time the panel is drawn
 * or shown again.
 */
#include "widgets/fridge_item.h"

#include "core/game_manager.h"
#include "core/localization_manager.h"
#include "core/tutorial_steps.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "simulation/amount_format.h"
#include "widgets/scene_services.h"
#include "widgets/widget_util.h"

namespace gigsmith {

void FridgeItem::Reflect(engine::TypeBuilder<FridgeItem>& type) {
  type.Field("FoodIndex", &FridgeItem::FoodIndex);
  ReflectShopItem(type);
  type.Op("PurchaseItem", &FridgeItem::PurchaseItem).Op("CheckAvailable", &FridgeItem::CheckAvailable);
}

void FridgeItem::Awake() {
  engine::GameObject* self = gameObject();
  FindCommonParts();
  // These parts are looked up by object name, so renaming them in the scene breaks the link.
  FoodAddsPanel = widgets::FindDescendant(self, "EatAdds");
  MoodAddsPanel = widgets::FindDescendant(self, "MoodAdds");
  FoodAddsText = widgets::LabelOf(FoodAddsPanel);
  MoodAddsText = widgets::LabelOf(MoodAddsPanel);
  ReadOffer();
  Fill();
  if (LocalizationManager* locale = LocalizationManager::Instance())
    locale_subscription_ = locale->OnLocaleChanged.SubscribeScoped(this, &FridgeItem::Fill);
  // Set last, because OnEnable must not check the lock before the offer and the parts are in
  // place.
  is_initialized = true;
}

void FridgeItem::OnEnable() {
  if (is_initialized) CheckAvailable();
}

void FridgeItem::OnDestroy() { locale_subscription_.Reset(); }

void FridgeItem::ReadOffer() {
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  const auto& offers = manager->game_database.FridgeOffers;
  // The negative test comes first, since the cast would turn -1 into a huge index. On a bad index
  // Offer keeps its default values and the panel is still filled from those.
  if (FoodIndex < 0 || static_cast<std::size_t>(FoodIndex) >= offers.size()) {
    engine::Log::Error("Блюдо " + std::to_string(FoodIndex) + " не найдено в каталоге.");
    return;
  }
  Offer = offers[static_cast<std::size_t>(FoodIndex)];
}

void FridgeItem::Fill() {
  widgets::SetLabel(HealineText, widgets::Tr(Offer.HeadlineText));
  widgets::SetLabel(DescText, widgets::Tr(Offer.DescText));
  widgets::SetLabel(PriceText, "$" + FormatN0(Offer.MoneyNeed));
  widgets::SetLabel(FoodAddsText, "+" + std::to_string(Offer.FoodAdds));
  widgets::SetLabel(MoodAddsText, "+" + std::to_string(Offer.MoodAdds));
  // A meal with a mood bonus of 0 would otherwise read "+0".
  if (Offer.MoodAdds <= 0) widgets::SetShown(MoodAddsPanel, false);
  CheckAvailable();
}

void FridgeItem::CheckAvailable() { ShowLock(Offer.RequiredLevel); }

void FridgeItem::PurchaseItem() {
  // The click sounds before the purchase is tried, so a refused one is heard too.
  widgets::Play(ClickAudio);
  GameManager* manager_ptr = GameManager::Instance();
  // The tutorial part below is reached only when ShowOutcome returns true for the purchase result.
  if (manager_ptr == nullptr || !ShowOutcome(manager_ptr->BuyFood(FoodIndex))) return;
  GameManager& manager = *manager_ptr;

  const BasePlayer& player = manager.Model().player_info;
  if (TutorialAt(player, TutorialStep::BuyFood)) {
    widgets::SetShown(engine::Scenes().Find(kFridgePanelPath), false);
    if (TutorialSteps* tutorial = TutorialSteps::Running()) tutorial->GoToNextTutorial();
  }
}

}  // namespace gigsmith
