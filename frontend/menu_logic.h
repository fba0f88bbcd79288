#pragma once

#include <string>
#include <vector>

#include "core/game_event.h"
#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class InputField;
class Text;
}  // namespace engine

namespace gigsmith {

class GameManager;

// The menu scene's controller: the menu music and sounds, the one-time welcome and privacy
// windows, the hint carousel, the settings panel, the way into the game and, in its second
// half (frontend/character_creation.cpp), character creation. It owns no game state: it
// reads and writes flags of the manager's model and settings and asks the manager to save.
//
// On a desktop, Escape closes the topmost window of the menu and otherwise opens the
// settings; Enter in the name field confirms the name.
class MenuLogic : public engine::Component {
 public:
  static constexpr const char* kTypeName = "MenuLogic";
  static void Reflect(engine::TypeBuilder<MenuLogic>& type);

  static constexpr int kHintCount = 11;  // MENU_HINT0 to MENU_HINT10
  static constexpr float kMusicDelay = 1.0f;
  static constexpr float kMusicStart = 20.3f;  // the menu theme's intro ends here
  static constexpr float kFadeStep = 1.0f;     // each half of a transition

  // ---- Set in the scene ----
  engine::AudioSource* musicSource = nullptr;
  std::vector<engine::AudioSource*> sounds;  // 0: tap, 1: impact
  engine::GameObject* settingsUI = nullptr;
  engine::Text* musicValueUI = nullptr;
  engine::Text* soundsValueUI = nullptr;
  engine::Text* languageValueUI = nullptr;
  engine::Text* qualityValueUI = nullptr;
  engine::Text* hintValueUI = nullptr;
  // The chips behind the music and sounds values take the "on" or the "off" look.
  engine::Image* musicValueChip = nullptr;
  engine::Image* soundsValueChip = nullptr;
  engine::SpriteRef switchOnSprite;
  engine::SpriteRef switchOffSprite;
  engine::GameObject* faderUI = nullptr;
  engine::GameObject* loaderUI = nullptr;
  engine::GameObject* creationUI = nullptr;
  engine::Image* PlayerSprite = nullptr;
  engine::GameObject* nameUI = nullptr;
  engine::InputField* nameField = nullptr;
  engine::Button* nameButton = nullptr;
  engine::GameObject* classUI = nullptr;
  engine::GameObject* WelcomePanel = nullptr;
  engine::GameObject* PrivacyPanel = nullptr;
  // The credits window (fonts, icons, music): shown from the menu, closed like the settings.
  engine::GameObject* aboutUI = nullptr;

  int _current_hint = 0;
  int _max_hint = kHintCount - 1;
  int current_avatar = 0;
  int current_special = 0;

  // ---- Menu (frontend/menu_logic.cpp) ----
  void HideWelcomeWindow();
  void HidePrivacyWindow();
  void ShowWelcomeWindow();
  void ShowPrivacyWindow();
  void nextHint();
  void prevHint();
  void randomHint();
  void InitializeMenu();
  void renderHint();
  void ToggleAchievementsWindow();
  void ToggleAboutWindow(bool enable);
  // Starts the game, or character creation when no character exists yet. Ignored while a
  // transition runs, so a second tap cannot start a second load.
  void TogglePlayWindow();
  bool transition_running() const { return _transition_running; }

  void _playTapSound();
  void _playImpactSound();
  void _stopMusic();

  // ---- Settings panel (frontend/menu_settings.cpp) ----
  void ToggleGameSettings(bool enable);
  void ToggleMusic();
  void ToggleSounds();
  void ToggleLanguage();
  void ToggleQuality();
  void UpdateSettingsUI();

  // ---- Character creation (frontend/character_creation.cpp) ----
  void toggleCreator();
  void nextAvatar();
  void prevAvatar();
  void goNextFromAvatar();
  void ConfirmClass(int classn);
  void validateCreation();
  void saveCharacter();
  // Keeps the typed name within the field's limit counted in UTF-16 units (as the game
  // service counts names), so the field shows exactly the name that will be saved. Bound to
  // the field's onValueChanged.
  void LimitName();
  // The name as it will be saved (see PlayerNameForSave).
  std::string TypedName() const;

 protected:
  void Start() override;
  void Update(float delta_time) override;
  void OnDestroy() override;

 private:
  engine::Routine _playMenuMusic();
  engine::Routine showCharacterPanel();
  engine::Routine goToGame();
  void StartTransition(engine::Routine routine);
  void ShowFader();
  void HandleKeys();
  void ShowAvatar();
  int AvatarCount() const;

  EventSubscription locale_subscription_;
  bool _transition_running = false;
  bool name_focused_last_frame_ = false;
};

}  // namespace gigsmith
