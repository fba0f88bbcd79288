/*
 * Shows one course as a card and passes its purchase on. Waking collects the child widgets, copies
 * the course's figures from the catalogue, writes the texts and then sets the lock. A change of
 * language rewrites the texts, and showing the card again repeats the lock check. A purchase
 * reaches the manager as a course index, and the refusal it returns decides which sound or window
 * follows.
 */
#include "scene/edu_item.h"

#include "core/game_manager.h"
#include "core/localization_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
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
      .Field("ClickAudio", &EduItem::ClickAudio)
      .Field("BuyAudio", &EduItem::BuyAudio)
      .Field("BankUI", &EduItem::BankUI)
      .Op("PurchaseItem", &EduItem::PurchaseItem);
}

namespace {
// Gives null both when the path leads nowhere and when the object there lacks the component, so
// Awake needs no check between the two steps.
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
  // Must come before the texts, the icon, the tooltip and the lock, which all use the fields it
  // fills.
  ReadOffer();
  WriteTexts();
  scene::SetSprite(PerkAddsImage, PerkIcon);
  scene::NameSkillInTooltip(PerkAddsPanel, PerkItem);
  CheckAvailable();
  // Until this is set, OnEnable and WriteTexts skip the lock check, because the widgets and
  // LevelNeed may not be in place yet. That is why Awake calls CheckAvailable itself.
  is_initialized = true;
  if (LocalizationManager* locale = LocalizationManager::Instance())
    locale_changed_ = locale->OnLocaleChanged.SubscribeScoped(this, &EduItem::WriteTexts);
}

void EduItem::OnEnable() {
  // The player's level or a running work may have changed while the card was hidden.
  if (is_initialized) CheckAvailable();
}

void EduItem::OnDestroy() { locale_changed_.Reset(); }

void EduItem::ReadOffer() {
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  const GameDatas& catalogue = manager->game_database;
  // An index outside the catalogue is logged, and the fields keep the values they had, on a first
  // read the defaults of the header.
  if (EduIndex < 0 || static_cast<std::size_t>(EduIndex) >= catalogue.Courses.size()) {
    engine::Log::Error("Курс " + std::to_string(EduIndex) + " не найден в каталоге.");
    return;
  }
  const CourseOffer& offer = catalogue.Courses[static_cast<std::size_t>(EduIndex)];
  PerkItem = offer.PerkCode;
  PerkAdds = offer.PerkAdds;
  ScoresNeed = offer.ScoresNeed;
  Price = offer.Price;
  LevelNeed = offer.Level;
  // The course names its skill by code, so the icon is looked up by that code. With no match
  // PerkIcon stays as it was.
  for (const PerkDetail& perk : catalogue.PerksDB)
    if (perk.Code == offer.PerkCode) PerkIcon = perk.DetailSprite;
}

// The texts that depend on the language; rewritten when the player switches it.
void EduItem::WriteTexts() {
  widgets::SetLabel(PriceText, "$" + FormatN0(Price));
  widgets::SetLabel(HealineText, Tr("PC_EDUCATION_HEAD_" + std::to_string(EduIndex)));
  widgets::SetLabel(DescText, Tr("PC_EDUCATION_DESC_" + std::to_string(EduIndex)));
  widgets::SetLabel(PerkScoresText, std::to_string(ScoresNeed));
  widgets::SetLabel(PerkAddsText, "+" + std::to_string(PerkAdds));
  // The lock's label is translated as well, so a change of language has to rewrite it too.
  if (is_initialized) CheckAvailable();
}

void EduItem::CheckAvailable() {
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  // The needed level itself is enough: with LevelNeed 5, level 4 is locked and level 5 is open.
  const bool locked = manager->Model().player_info.level < LevelNeed;
  scene::SetShown(LockPanel, locked);
  if (locked)
    widgets::SetLabel(LockPanelText, Tr("AVAILABLE_FROM") + std::to_string(LevelNeed) + Tr("AVAILABLE_FROM2"));
  // The button follows the running work alone; a level that is too low shows in the lock panel.
  if (PuchaseButton != nullptr) PuchaseButton->SetInteractable(!manager->Model().work_info.work_started);
}

void EduItem::PurchaseItem() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  scene::Play(ClickAudio);
  // ClickAudio has answered the press whatever the outcome; BuyAudio is added only when the
  // purchase went through.
  switch (manager->BuyCourse(EduIndex)) {
    case Refusal::None:
      scene::Play(BuyAudio);
      scene::SetShown(engine::Scenes().Find(kEducationWindow), false);
      return;
    case Refusal::NotEnoughMoney:
      scene::SetShown(BankUI, true);
      return;
    default:  // locked, or a work runs: the panel already shows why
      return;
  }
}

}  // namespace gigsmith
