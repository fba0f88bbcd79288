#include "scene/edu_item.h"

#include "core/game_manager.h"
#include "core/localization_manager.h"
#include "engine/core/engine.h"
#include "engine/ui/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scene/scene_util.h"
#include "simulation/amount_format.h"
#include "widgets/widget_util.h"

namespace gigsmith {

using widgets::Tr;

void EduItem::Reflect(engine::TypeBuilder<EduItem>& type) {
  type.Field("EduIndex", &EduItem::EduIndex)
      .Field("PerkItem", &EduItem::PerkItem)
      .Field("PerkIcon", &EduItem::PerkIcon)
      .Field("PerkAdds", &EduItem::PerkAdds)
      .Field("ScoresNeed", &EduItem::ScoresNeed)
      .Field("Price", &EduItem::Price)
      .Field("LevelNeed", &EduItem::LevelNeed)
      .Field("ClickAudio", &EduItem::ClickAudio)
      .Field("BuyAudio", &EduItem::BuyAudio)
      .Field("BankUI", &EduItem::BankUI)
      .Op("PurchaseItem", &EduItem::PurchaseItem);
}

namespace {
template <class T>
T* ComponentAt(const engine::GameObject& root, std::string_view path) {
  engine::GameObject* object = root.Find(path);
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}
}  // namespace

void EduItem::Awake() {
  const engine::GameObject& self = *gameObject();
  LockPanel = self.Find("LockPanel");
  LockPanelText = LockPanel != nullptr ? LockPanel->GetComponentInChildren<engine::Text>(true) : nullptr;
  HealineText = ComponentAt<engine::Text>(self, "Headline");
  DescText = ComponentAt<engine::Text>(self, "Desc");
  PriceText = ComponentAt<engine::Text>(self, "Price");
  PuchaseButton = ComponentAt<engine::Button>(self, "BuyButton");
  PerkScoresObject = self.Find("PerkTime");
  PerkScoresText = ComponentAt<engine::Text>(self, "PerkTime/Value");
  PerkAddsPanel = self.Find("PerkValue");
  PerkAddsText = ComponentAt<engine::Text>(self, "PerkValue/Value");
  PerkAddsImage = ComponentAt<engine::Image>(self, "PerkValue/Icon");
  WriteTexts();
  scene::SetSprite(PerkAddsImage, PerkIcon);
  CheckAvailable();
  is_initialized = true;
  if (LocalizationManager* locale = LocalizationManager::Instance())
    locale_changed_ = locale->OnLocaleChanged.SubscribeScoped(this, &EduItem::WriteTexts);
}

void EduItem::OnEnable() {
  if (is_initialized) CheckAvailable();
}

void EduItem::OnDestroy() { locale_changed_.Reset(); }

// The texts that depend on the language; rewritten when the player switches it.
void EduItem::WriteTexts() {
  widgets::SetLabel(PriceText, "$" + FormatN0(Price));
  widgets::SetLabel(HealineText, Tr("PC_EDUCATION_HEAD_" + std::to_string(EduIndex)));
  widgets::SetLabel(DescText, Tr("PC_EDUCATION_DESC_" + std::to_string(EduIndex)));
  widgets::SetLabel(PerkScoresText, std::to_string(ScoresNeed));
  widgets::SetLabel(PerkAddsText, "+" + std::to_string(PerkAdds));
  if (is_initialized) CheckAvailable();
}

void EduItem::CheckAvailable() {
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  const bool locked = manager->game_data.player_info.level < LevelNeed;
  scene::SetShown(LockPanel, locked);
  if (locked)
    widgets::SetLabel(LockPanelText, Tr("AVAILABLE_FROM") + std::to_string(LevelNeed) + Tr("AVAILABLE_FROM2"));
  if (PuchaseButton != nullptr) PuchaseButton->SetInteractable(!manager->game_data.work_info.work_started);
}

void EduItem::PurchaseItem() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  scene::Play(ClickAudio);
  // A locked course or a second work cannot be bought, whatever reaches this operation.
  if (manager->game_data.player_info.level < LevelNeed || manager->game_data.work_info.work_started) return;
  if (Price > manager->game_data.player_info.money) {
    scene::SetShown(BankUI, true);
    return;
  }
  manager->AddMoney(-Price, false);
  manager->AddExp(20, false);
  manager->StartEducation(PerkItem, PerkAdds, ScoresNeed);
  scene::Play(BuyAudio);
  scene::SetShown(engine::Scenes().Find(kEducationWindow), false);
}

}  // namespace gigsmith
