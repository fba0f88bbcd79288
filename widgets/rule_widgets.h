#pragma once

#include <string>

#include "core/game_event.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"

namespace engine {
class AudioSource;
class Button;
class Text;
}  // namespace engine

namespace gigsmith {

class GameManager;

// Small rule widgets of both scenes.

// Locks its button below a level: not interactable, with the child "LockContainer" shown.
class ButtonLocker : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ButtonLocker";
  static void Reflect(engine::TypeBuilder<ButtonLocker>& type);

  int levelToUnlock = 1;
  engine::Button* _button = nullptr;
  engine::GameObject* _locker = nullptr;

  void UpdateLocker();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  EventSubscription subscription_;
};

// Hides its own object (it is not destroyed) `destroy_time` seconds after being triggered:
// on every showing with `autodestroy`, or by DestroyObject.
class ObjectDestroyer : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ObjectDestroyer";
  static void Reflect(engine::TypeBuilder<ObjectDestroyer>& type);

  bool autodestroy = false;
  float destroy_time = 1.0f;
  engine::GameObject* _self = nullptr;

  void DestroyObject();

 protected:
  void OnEnable() override;

 private:
  engine::Routine HideLater();
};

// Keeps the audio source on its object silent while its setting (music or sounds) is off and
// at its own volume while it is on. Playback itself goes on either way.
class AudioMuter : public engine::Component {
 public:
  static constexpr const char* kTypeName = "AudioMuter";
  static void Reflect(engine::TypeBuilder<AudioMuter>& type);

  static constexpr const char* kManagerObject = "GAME_MANAGER";

  bool is_music = false;
  GameManager* _gm = nullptr;
  engine::AudioSource* _as = nullptr;
  float _base_volume = 1.0f;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update(float delta_time) override;

 private:
  void Apply();
};

// Opens a web address in the browser (see engine/core/url_opener.h).
class URLGo : public engine::Component {
 public:
  static constexpr const char* kTypeName = "URLGo";
  static void Reflect(engine::TypeBuilder<URLGo>& type);

  std::string url_address;

  void GoURL();
};

// "v.0.1.0": the application's version in the label on its object.
class VersionLabel : public engine::Component {
 public:
  static constexpr const char* kTypeName = "VersionLabel";
  static void Reflect(engine::TypeBuilder<VersionLabel>& type);

  engine::Text* _text = nullptr;

  static std::string VersionText();

 protected:
  void Awake() override;
};

// Shows its panel when it is not shown, and hides it when it is.
class PanelToggler : public engine::Component {
 public:
  static constexpr const char* kTypeName = "PanelToggler";
  static void Reflect(engine::TypeBuilder<PanelToggler>& type);

  engine::GameObject* Panel = nullptr;

  void TogglePanel();
};

}  // namespace gigsmith
