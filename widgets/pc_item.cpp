/*
 * Presents one computer part for sale, a monitor or a case depending on IsMonitor, and passes its
 * purchase to the manager. Awake resolves the part, finds the panel's labels and draws them
 * through Fill, which ends in CheckAvailable. Later part changes call only CheckAvailable, while a
 * change of language runs the whole of Fill.
 */
#include "widgets/pc_item.h"

#include "core/game_manager.h"
#include "core/localization_manager.h"
#include "engine/core/log.h"
#include "engine/ui/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "simulation/amount_format.h"
#include "widgets/widget_util.h"

namespace gigsmith {

void PCItem::Reflect(engine::TypeBuilder<PCItem>& type) {
  type.Field("IsMonitor", &PCItem::IsMonitor).Field("DetailIndex", &PCItem::DetailIndex);
  ReflectShopItem(type);
  type.Op("PurchaseItem", &PCItem::PurchaseItem).Op("CheckAvailable", &PCItem::CheckAvailable);
}

void PCItem::Awake() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  const GameDatas& catalogue = manager->game_database;
  CurrentItem = widgets::PartAt(IsMonitor ? catalogue.PC_Monitors : catalogue.PC_Blocks, DetailIndex);
  if (CurrentItem == nullptr) {
    // An offer for a part the catalogue does not have would sell nothing: it is not shown.
    engine::Log::Warning(gameObject()->Path() + ": no " + (IsMonitor ? "monitor" : "case") + " " +
                         std::to_string(DetailIndex) + " in the catalogue; the offer is hidden");
    // Leaving here keeps is_initialized false and makes no subscriptions, so OnEnable does nothing
    // even if the object is activated again.
    gameObject()->SetActive(false);
    return;
  }
  engine::GameObject* self = gameObject();
  FindCommonParts();
  engine::GameObject* icon = widgets::FindDescendant(self, "Icon");
  DetailImage = icon != nullptr ? icon->GetComponent<engine::Image>() : nullptr;
  PowerAddsPanel = widgets::FindDescendant(self, "PowerAdds");
  GraphicsAddsPanel = widgets::FindDescendant(self, "GraphicsAdds");
  PowerAddsText = widgets::LabelOf(PowerAddsPanel);
  GraphicsAddsText = widgets::LabelOf(GraphicsAddsPanel);
  // Needs the parts found above; it also writes the first price and lock state before events can
  // arrive.
  Fill();
  details_subscription_ = manager->OnPCDetailsChanged.SubscribeScoped(this, &PCItem::CheckAvailable);
  if (LocalizationManager* locale = LocalizationManager::Instance())
    locale_subscription_ = locale->OnLocaleChanged.SubscribeScoped(this, &PCItem::Fill);
  is_initialized = true;
}

void PCItem::OnEnable() {
  if (is_initialized) CheckAvailable();
}

void PCItem::OnDestroy() {
  details_subscription_.Reset();
  locale_subscription_.Reset();
}

void PCItem::Fill() {
  if (CurrentItem == nullptr) return;
  if (DetailImage != nullptr) DetailImage->SetSprite(CurrentItem->DetailSprite);
  widgets::SetLabel(HealineText, CurrentItem->NameSTR);
  // The key is built from the kind and the index: monitor 2 reads PC_DETAIL_0_2 and case 2 reads
  // PC_DETAIL_1_2.
  widgets::SetLabel(DescText,
                    widgets::Tr("PC_DETAIL_" + std::string(IsMonitor ? "0" : "1") + "_" + std::to_string(DetailIndex)));
  widgets::SetLabel(PriceText, "$" + FormatN0(CurrentItem->price));
  widgets::SetLabel(PowerAddsText, "+" + std::to_string(CurrentItem->power));
  widgets::SetLabel(GraphicsAddsText, "+" + std::to_string(CurrentItem->graphics));
  // Must follow the price label, because for an owned part it replaces the price with the
  // purchased text.
  CheckAvailable();
}

void PCItem::CheckAvailable() {
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr || CurrentItem == nullptr) return;
  // The level lock comes first so that the owned case below has the last word.
  ShowLock(CurrentItem->need_level);
  const RoomObjectsStates& room = manager->Model().room_state;
  const GameDatas& catalogue = manager->game_database;
  const int owned = IsMonitor ? widgets::InstalledIndex(room.pc_monitor, catalogue.PC_Monitors)
                              : widgets::InstalledIndex(room.pc_box, catalogue.PC_Blocks);
  // Parts count as steps of an upgrade: with part 3 installed, offers 0 to 3 show as purchased and
  // offer 4 stays on sale. The order of the catalogue lists therefore matters.
  if (owned >= DetailIndex) {
    if (PuchaseButton != nullptr) PuchaseButton->SetInteractable(false);
    widgets::SetLabel(PriceText, widgets::Tr("ALREADY_PURCHASED"));
  }
}

void PCItem::PurchaseItem() {
  widgets::Play(ClickAudio);
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  // The offer is not redrawn here; its purchased state appears when OnPCDetailsChanged calls
  // CheckAvailable.
  ShowOutcome(manager->BuyPCPart(IsMonitor, DetailIndex));
}

}  // namespace gigsmith
