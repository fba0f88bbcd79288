/*
 * Keeps one office offer in step with the catalogue, the player's level and the offices owned.
 * Awake finds the child objects, subscribes and fills the texts; after that a level change
 * refreshes only the lock and button, while a language change rewrites the texts too. Both paths
 * end in UpdateItem, and a purchase is passed on to the bound controller operation.
 */
#include "scene/company/office_item_ui.h"

#include <string>

#include "core/game_manager.h"
#include "core/localization_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "scene/panels/panel_util.h"
#include "scene/scene_util.h"
#include "simulation/amount_format.h"
#include "widgets/widget_util.h"

namespace gigsmith {

void OfficeItemUI::Reflect(engine::TypeBuilder<OfficeItemUI>& type) {
  type.Field("office_id", &OfficeItemUI::office_id)
      .Field("level_need", &OfficeItemUI::level_need)
      .Field("PriceText", &OfficeItemUI::PriceText)
      .Field("SeatsText", &OfficeItemUI::SeatsText)
      .Field("LockText", &OfficeItemUI::LockText)
      .Field("Controller", &OfficeItemUI::Controller)
      .Op("UpdateItem", &OfficeItemUI::UpdateItem)
      .Op("PurchaseItem", &OfficeItemUI::PurchaseItem);
}

void OfficeItemUI::Awake() {
  engine::GameObject* self = gameObject();
  locker = widgets::FindDescendant(self, "LockContainer");
  if (engine::GameObject* buy = widgets::FindDescendant(self, "BuyResearch"))
    buy_button = buy->GetComponent<engine::Button>();
  if (GameManager* manager = GameManager::Instance())
    level_changed_ = manager->OnLevelChanged.SubscribeScoped(this, &OfficeItemUI::UpdateItem);
  if (LocalizationManager* locale = LocalizationManager::Instance())
    locale_changed_ = locale->OnLocaleChanged.SubscribeScoped(this, &OfficeItemUI::Fill);
  Fill();
  // Set last, so that an enable before this point does not refresh an item whose lock and button
  // have not been looked up.
  is_initialized = true;
}

// Catches up with whatever changed while the object was hidden, such as an office bought.
void OfficeItemUI::OnEnable() {
  if (is_initialized) UpdateItem();
}

void OfficeItemUI::OnDestroy() {
  level_changed_.Reset();
  locale_changed_.Reset();
}

void OfficeItemUI::Fill() {
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  // An id the catalogue does not know keeps the scene's own level_need and labels, and the lock
  // text below uses that level.
  if (const OfficeDetail* office = manager->game_database.Office(office_id)) {
    level_need = office->level_need;
    widgets::SetLabel(PriceText, "$" + FormatN0(office->price));
    widgets::SetLabel(SeatsText, "+" + std::to_string(office->seats));
  }
  widgets::SetLabel(LockText,
                    widgets::Tr("AVAILABLE_FROM") + std::to_string(level_need) + widgets::Tr("AVAILABLE_FROM2"));
  UpdateItem();
}

void OfficeItemUI::UpdateItem() {
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  // The needed level itself is enough: with level_need 5, level 4 is locked and level 5 is not.
  const bool locked = manager->Model().player_info.level < level_need;
  scene::SetShown(locker, locked);
  // Locked by level is the one reason the offer shows; a short purse still reaches the bank.
  if (buy_button != nullptr) buy_button->SetInteractable(!locked);
  if (manager->OwnsOffice(office_id)) scene::SetShown(gameObject(), false);
}

}  // namespace gigsmith

namespace gigsmith {

// The purchase is the controller's: it shows the bank when the money is short.
void OfficeItemUI::PurchaseItem() { Controller(office_id); }

}  // namespace gigsmith
