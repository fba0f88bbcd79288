#pragma once

#include <string>

#include "core/game_event.h"
#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class Text;
}  // namespace engine

namespace gigsmith {

// One course of the education window. The scene sets which course it shows (`EduIndex`); the
// course itself (the skill it raises and by how much, the study points, the price, the level)
// is the catalogue's (Courses of assets/catalogue/content.json), read when the panel wakes. Its
// labels are children found by name: "Headline", "Desc", "Price", "BuyButton",
// "PerkTime/Value", "PerkValue/Value", "PerkValue/Icon" and the lock "LockPanel" with a label
// inside. Buying is the manager's `BuyCourse`; the panel shows what its refusal means.
class EduItem : public engine::Component {
 public:
  static constexpr const char* kTypeName = "EduItem";
  static void Reflect(engine::TypeBuilder<EduItem>& type);

  // The education window, closed after a purchase.
  static constexpr const char* kEducationWindow = "Canvas/EducationUI";

  int EduIndex = 0;
  // The catalogue's course, as the panel shows it.
  std::string PerkItem = "speed";
  engine::SpriteRef PerkIcon;
  int PerkAdds = 0;
  int ScoresNeed = 0;
  double Price = 0.0;
  int LevelNeed = 1;
  engine::AudioSource* ClickAudio = nullptr;
  engine::AudioSource* BuyAudio = nullptr;
  engine::GameObject* BankUI = nullptr;

  void PurchaseItem();
  void CheckAvailable();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void ReadOffer();
  void WriteTexts();

  engine::GameObject* LockPanel = nullptr;
  engine::Text* LockPanelText = nullptr;
  engine::Text* HealineText = nullptr;
  engine::Text* DescText = nullptr;
  engine::Text* PriceText = nullptr;
  engine::Button* PuchaseButton = nullptr;
  engine::GameObject* PerkScoresObject = nullptr;
  engine::Text* PerkScoresText = nullptr;
  engine::GameObject* PerkAddsPanel = nullptr;
  engine::Text* PerkAddsText = nullptr;
  engine::Image* PerkAddsImage = nullptr;
  bool is_initialized = false;
  EventSubscription locale_changed_;
};

}  // namespace gigsmith
