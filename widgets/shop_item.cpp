#include "widgets/shop_item.h"

#include "core/game_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "widgets/widget_util.h"

namespace gigsmith {

std::string ShopItem::LockText(int level) {
  return widgets::Tr("AVAILABLE_FROM") + std::to_string(level) + widgets::Tr("AVAILABLE_FROM2");
}

void ShopItem::FindCommonParts() {
  engine::GameObject* self = gameObject();
  LockPanel = widgets::FindDescendant(self, "LockPanel");
  LockPanelText = widgets::LabelOf(LockPanel);
  HealineText = widgets::LabelOf(widgets::FindDescendant(self, "Headline"));
  DescText = widgets::LabelOf(widgets::FindDescendant(self, "Desc"));
  PriceText = widgets::LabelOf(widgets::FindDescendant(self, "Price"));
  engine::GameObject* buy = widgets::FindDescendant(self, "BuyButton");
  PuchaseButton = buy != nullptr ? buy->GetComponent<engine::Button>() : nullptr;
}

void ShopItem::ShowLock(int required) {
  GameManager* manager = GameManager::Instance();
  const bool locked = manager != nullptr && manager->Model().player_info.level < required;
  widgets::SetShown(LockPanel, locked);
  if (locked) widgets::SetLabel(LockPanelText, LockText(required));
}

bool ShopItem::ShowOutcome(Refusal refusal) {
  switch (refusal) {
    case Refusal::None:
      ConfirmPurchase();
      return true;
    case Refusal::NotEnoughMoney:
      widgets::ShowAndRestart(BankUI);
      return false;
    default:
      return false;
  }
}

void ShopItem::ConfirmPurchase() {
  widgets::Play(BuyAudio);
  // The purchase itself may have closed the shop (the tutorial's computer is complete): then
  // there is nothing to confirm in.
  if (gameObject()->activeInHierarchy()) StartRoutine(_completePurchase());
}

engine::Routine ShopItem::_completePurchase() {
  confirming_ = true;
  widgets::ShowAndRestart(PurchaseCompleteUI);
  co_await engine::WaitForSeconds(kConfirmationSeconds);
  widgets::SetShown(PurchaseCompleteUI, false);
  confirming_ = false;
}

void ShopItem::OnDisable() {
  // The shop closed within the two seconds: the routine stops with it, so the notice is put
  // away here rather than greeting the next visit.
  if (confirming_) widgets::SetShown(PurchaseCompleteUI, false);
  confirming_ = false;
}

}  // namespace gigsmith
