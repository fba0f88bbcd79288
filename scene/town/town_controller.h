#pragma once

#include <vector>

#include "core/game_event.h"
#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace gigsmith {

class GameController;
class GameManager;
enum class Refusal;

// The town: the map and its three places (the bar, the mall, the consulting office), each a
// full-screen panel with a fade-in and an ambience loop, and the purchases made there. It sits
// beside GameController on the scene's controller object and uses that controller's sounds
// (by the same indices), the bank panel and the purchase notice. The rules are the manager's:
// each purchase asks its action and turns a refusal into what the player sees.
class TownController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "TownController";
  static void Reflect(engine::TypeBuilder<TownController>& type);

  // Indices into GameController::sounds.
  static constexpr int kSoundPurchase = 2;
  static constexpr int kSoundWorkLoop = 4;
  static constexpr int kSoundMap = 7;
  static constexpr int kSoundBar = 8;
  static constexpr int kSoundMall = 11;
  static constexpr int kSoundConsulting = 12;

  engine::GameObject* Map = nullptr;
  engine::GameObject* MapFader = nullptr;
  engine::GameObject* BarUI = nullptr;
  engine::GameObject* BarFader = nullptr;
  engine::GameObject* MallUI = nullptr;
  engine::GameObject* MallFader = nullptr;
  std::vector<engine::GameObject*> MallButtons;  // by room object number
  engine::GameObject* ConsultUI = nullptr;
  engine::GameObject* ConsultFader = nullptr;
  engine::GameObject* ConsultYes = nullptr;  // the report
  engine::GameObject* ConsultNo = nullptr;   // the notice that none was bought yet
  engine::Text* ConsultPlatform = nullptr;
  engine::Text* ConsultGenre = nullptr;
  engine::Text* ConsultTheme = nullptr;
  engine::Text* ConsultAddon = nullptr;
  engine::Text* ConsultUpdated = nullptr;

  void ShowMap();
  void HideMap();
  void ShowBar();
  void HideBar();
  void ShowMall();
  void HideMall();
  void ShowConsulting();
  void HideConsulting();
  void BuyBarElement(int element);
  void BuyBusiness(int business);
  void BuyStoreElement(int element);
  void UpdateMallButtons();
  void BuyConsultingUpdate();

  // Escape in the town: a place goes back to the map, the map back to the office. False when
  // the player is in the office.
  bool StepBack();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The report is written by code: a change of language writes it again while it is shown.
  void RedrawReport();
  // The report's four trends and its age; `opening` shows the notice while none was bought.
  void FillReport(bool opening);
  // Leaves a place for the map: hides the place, shows the map with its fade, the map's
  // ambience instead of the place's.
  void BackToMap(engine::GameObject* place, int place_sound);
  // Enters a place from the map.
  void EnterPlace(engine::GameObject* place, engine::GameObject* fader, int place_sound);
  // Closes whichever place is open (with its ambience): the map is entered and left whole.
  void ClosePlaces();
  // What every purchase shows once done; false when the refusal was shown instead.
  bool Answer(Refusal refusal);

  GameController* SceneController() const;
  engine::AudioSource* SoundAt(int index) const;
  void PlaySound(int index) const;
  void StopSound(int index) const;

  EventSubscription locale_changed_;
};

}  // namespace gigsmith
