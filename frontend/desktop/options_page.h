#pragma once

#include <optional>
#include <vector>

#include "core/game_event.h"
#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "frontend/desktop/desktop_options.h"

namespace engine {
class AudioSource;
class Slider;
class Text;
}  // namespace engine

namespace gigsmith {

// The options page of the desktop, in the menu and in the game scene: the interface scale,
// window or fullscreen, the frame cap, the music and effects volumes beside the settings'
// on/off switches, the language, and the key list. Every change applies at once and is kept
// (the desktop options file; the switches and the language in the settings file).
//
// The key list: pressing a key's chip waits for the next key; Escape gives up, a key another
// action holds is refused and that action named, any other key is bound.
class OptionsPage : public engine::Component {
 public:
  static constexpr const char* kTypeName = "OptionsPage";
  static void Reflect(engine::TypeBuilder<OptionsPage>& type);

  engine::Text* scaleValue = nullptr;
  engine::Text* windowValue = nullptr;
  engine::Text* frameValue = nullptr;
  engine::Text* musicValue = nullptr;    // the music switch: on or off
  engine::Text* effectsValue = nullptr;  // the sounds switch
  engine::Slider* musicSlider = nullptr;
  engine::Slider* effectsSlider = nullptr;
  engine::Text* languageValue = nullptr;
  std::vector<engine::Text*> keyValues;  // one per action of the key list, in its order
  engine::Text* keyStatus = nullptr;
  engine::AudioSource* tapSound = nullptr;

  void StepUiScale(int direction);
  void ToggleFullscreen();
  void StepFrameCap(int direction);
  void MusicVolumeChanged();
  void EffectsVolumeChanged();
  void ToggleMusic();
  void ToggleSounds();
  void ToggleLanguage();
  void StartRebind(int index);
  void CancelRebind();
  void ResetKeys();
  // Binds the action being rebound to a key named as the key list shows it ("M", "F5");
  // what a key press does, for scripts.
  void PressKeyForRebind(std::string key_name);
  void Refresh();

  // A key list is waiting for a key: the shortcuts and Escape's closing stand back.
  static bool CapturingKey();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;

 private:
  DesktopOptionsStore* Store() const;
  void Tap();
  void Bind(engine::Key key);
  void ShowStatus(const std::string& text);

  std::optional<KeyAction> waiting_;
  long capture_from_frame_ = 0;
  EventSubscription locale_subscription_;
  int listener_ = 0;
  DesktopOptionsStore* listened_ = nullptr;
};

}  // namespace gigsmith
