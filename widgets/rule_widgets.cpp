/*
 * Holds small independent components that each apply one rule to their own object or to a panel
 * they reference. Most of their work hangs on the component callbacks: parts are looked up in
 * Awake, and the rule is then applied on an event, on enabling or on every update. Lookups may
 * come back null, and the rules then skip the part concerned.
 */
#include "widgets/rule_widgets.h"

#include "core/game_manager.h"
#include "engine/core/engine.h"
#include "engine/core/url_opener.h"
#include "engine/ui/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "widgets/widget_util.h"

#ifndef GIGSMITH_VERSION
#error "GIGSMITH_VERSION is defined by the build (cmake/GigsmithLibraries.cmake)"
#endif

namespace gigsmith {

void ButtonLocker::Reflect(engine::TypeBuilder<ButtonLocker>& type) {
  type.Field("levelToUnlock", &ButtonLocker::levelToUnlock).Op("UpdateLocker", &ButtonLocker::UpdateLocker);
}

void ButtonLocker::Awake() {
  _button = gameObject()->GetComponent<engine::Button>();
  _locker = gameObject()->Child("LockContainer");
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  // Runs after the two lookups, which it uses, and sets the starting state without waiting for a
  // level change.
  UpdateLocker();
  subscription_ = manager->OnLevelChanged.SubscribeScoped(this, &ButtonLocker::UpdateLocker);
}

// The subscription lasts until destruction, not just until disabling, so a level gained while the
// object is hidden still updates the lock.
void ButtonLocker::OnDestroy() { subscription_.Reset(); }

void ButtonLocker::UpdateLocker() {
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  // Reaching the level is enough: with levelToUnlock 5, level 4 is locked and level 5 is open.
  const bool locked = manager->Model().player_info.level < levelToUnlock;
  if (_button != nullptr) _button->SetInteractable(!locked);
  widgets::SetShown(_locker, locked);
}

void ObjectDestroyer::Reflect(engine::TypeBuilder<ObjectDestroyer>& type) {
  type.Field("autodestroy", &ObjectDestroyer::autodestroy)
      .Field("destroy_time", &ObjectDestroyer::destroy_time)
      .Op("DestroyObject", &ObjectDestroyer::DestroyObject);
}

void ObjectDestroyer::OnEnable() {
  _self = gameObject();
  if (autodestroy) DestroyObject();
}

void ObjectDestroyer::DestroyObject() {
  // A new trigger restarts the wait, so the object stays its full time after the last one.
  StopAllRoutines();
  // With a destroy_time of 1, triggers at 0 and 0.6 seconds hide the object at about 1.6, not at
  // 1.
  StartRoutine(HideLater());
}

engine::Routine ObjectDestroyer::HideLater() {
  co_await engine::WaitForSeconds(destroy_time);
  if (_self != nullptr) _self->SetActive(false);
}

void AudioMuter::Reflect(engine::TypeBuilder<AudioMuter>& type) { type.Field("is_music", &AudioMuter::is_music); }

void AudioMuter::Awake() {
  if (engine::GameObject* object = engine::Scenes().Find(kManagerObject)) _gm = object->GetComponent<GameManager>();
  _as = gameObject()->GetComponent<engine::AudioSource>();
  // Must be read before Apply first runs: a volume taken after muting would be 0, and the source
  // would stay silent with its setting on.
  if (_as != nullptr) _base_volume = _as->volume;
}

void AudioMuter::OnEnable() { Apply(); }

// The setting is polled, so a change in the options is heard without any event. It also means a
// volume set elsewhere is pulled back to `_base_volume` or 0.
void AudioMuter::Update(float) { Apply(); }

void AudioMuter::Apply() {
  if (_gm == nullptr || _as == nullptr) return;
  const bool on = is_music ? _gm->game_settings.music : _gm->game_settings.sounds;
  const float volume = on ? _base_volume : 0.0f;
  if (_as->volume != volume) _as->SetVolume(volume);
}

void URLGo::Reflect(engine::TypeBuilder<URLGo>& type) {
  type.Field("url_address", &URLGo::url_address).Op("GoURL", &URLGo::GoURL);
}

void URLGo::GoURL() { engine::OpenURL(url_address); }

void VersionLabel::Reflect(engine::TypeBuilder<VersionLabel>&) {}

// The build must define the macro as text, since it is appended to a string.
std::string VersionLabel::VersionText() { return std::string("v.") + GIGSMITH_VERSION; }

void VersionLabel::Awake() {
  _text = gameObject()->GetComponent<engine::Text>();
  widgets::SetLabel(_text, VersionText());
}

void PanelToggler::Reflect(engine::TypeBuilder<PanelToggler>& type) {
  type.Field("Panel", &PanelToggler::Panel).Op("TogglePanel", &PanelToggler::TogglePanel);
}

// Asks the panel for its present state instead of keeping a flag, so it still toggles correctly
// after something else closed the panel.
void PanelToggler::TogglePanel() { widgets::SetShown(Panel, !widgets::IsShown(Panel)); }

}  // namespace gigsmith
