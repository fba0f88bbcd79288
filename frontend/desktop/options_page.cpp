/*
 * Turns the page's taps, slider moves and key presses into edits of the DesktopOptionsStore and
 * draws the stored state back into labels and sliders. The handlers for scale, window, frame cap
 * and volumes only call Change; the listener registered in OnEnable does the redraw. The music,
 * sounds and language switches live outside that store, so their handlers call Refresh themselves.
 * A rebind runs from StartRebind through Update or PressKeyForRebind to Bind, and ends in
 * CancelRebind. The two file-level variables let CapturingKey answer for whichever page is
 * waiting.
 */
#include "frontend/desktop/options_page.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "core/localization_manager.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/ui/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "frontend/settings_switches.h"
#include "widgets/widget_util.h"

namespace gigsmith {
namespace {

// The page that holds the wait, not owned. One page holds it at a time: a later StartRebind on
// another page takes it over, and CancelRebind clears it only for the page that holds it.
OptionsPage* g_capturing = nullptr;
long g_capture_ended_frame = -1;  // the key that ended a wait is nobody else's in that frame

// Without a running engine each call gives 0, so Update never reaches the frame StartRebind asks
// for (0 + 1); PressKeyForRebind still works then, as it does not look at the frame.
long FrameNow() { return engine::Engine::HasCurrent() ? engine::Time().frame_count : 0; }

// The next entry of a list of choices, in either direction, wrapping at the ends.
int Step(const std::vector<int>& choices, int current, int direction) {
  // A current value that is not in the list counts as the first entry, so a step forward from it
  // gives the second and a step back gives the last. The list must not be empty.
  const auto it = std::find(choices.begin(), choices.end(), current);
  const int n = static_cast<int>(choices.size());
  const int at = it == choices.end() ? 0 : static_cast<int>(it - choices.begin());
  // The remainder of a negative number is negative in C++, hence the added n: with four choices,
  // stepping back from 0 gives (-1 % 4 + 4) % 4 = 3, the last one. A direction of 0 steps forward.
  return choices[static_cast<std::size_t>(((at + (direction < 0 ? -1 : 1)) % n + n) % n)];
}

std::string Percent(int value) { return std::to_string(value) + " %"; }

}  // namespace

void OptionsPage::Reflect(engine::TypeBuilder<OptionsPage>& type) {
  type.Field("scaleValue", &OptionsPage::scaleValue)
      .Field("windowValue", &OptionsPage::windowValue)
      .Field("frameValue", &OptionsPage::frameValue)
      .Field("musicValue", &OptionsPage::musicValue)
      .Field("effectsValue", &OptionsPage::effectsValue)
      .Field("musicSlider", &OptionsPage::musicSlider)
      .Field("effectsSlider", &OptionsPage::effectsSlider)
      .Field("languageValue", &OptionsPage::languageValue)
      .Field("keyValues", &OptionsPage::keyValues)
      .Field("keyStatus", &OptionsPage::keyStatus)
      .Field("tapSound", &OptionsPage::tapSound)
      .Op("StepUiScale", &OptionsPage::StepUiScale)
      .Op("ToggleFullscreen", &OptionsPage::ToggleFullscreen)
      .Op("StepFrameCap", &OptionsPage::StepFrameCap)
      .Op("MusicVolumeChanged", &OptionsPage::MusicVolumeChanged)
      .Op("EffectsVolumeChanged", &OptionsPage::EffectsVolumeChanged)
      .Op("ToggleMusic", &OptionsPage::ToggleMusic)
      .Op("ToggleSounds", &OptionsPage::ToggleSounds)
      .Op("ToggleLanguage", &OptionsPage::ToggleLanguage)
      .Op("StartRebind", &OptionsPage::StartRebind)
      .Op("CancelRebind", &OptionsPage::CancelRebind)
      .Op("ResetKeys", &OptionsPage::ResetKeys)
      .Op("PressKeyForRebind", &OptionsPage::PressKeyForRebind);
}

// Stays true for the rest of the frame in which a wait ended, so the answer does not depend on
// whether the asker runs before or after the page's own Update.
bool OptionsPage::CapturingKey() { return g_capturing != nullptr || g_capture_ended_frame == FrameNow(); }

DesktopOptionsStore* OptionsPage::Store() const { return DesktopOptionsStore::Current(); }

void OptionsPage::OnEnable() {
  if (LocalizationManager* locale = LocalizationManager::Instance())
    locale_subscription_ = locale->OnLocaleChanged.SubscribeScoped(this, &OptionsPage::Refresh);
  if (DesktopOptionsStore* store = Store()) {
    // Remembers which store the listener number belongs to, for the check in OnDisable.
    listened_ = store;
    // F11 or the window's own button change the options while the page is open.
    listener_ = store->Listen([this](const DesktopOptions&) { Refresh(); });
  }
  waiting_.reset();
  ShowStatus("");
  Refresh();
}

void OptionsPage::OnDisable() {
  locale_subscription_.Reset();
  // The remembered store is only touched if it is still the current one; otherwise the pointer may
  // be stale, and it is compared but not followed.
  if (listened_ != nullptr && listened_ == Store()) listened_->Unlisten(listener_);
  listened_ = nullptr;
  // Closing the page in the middle of a wait has to release g_capturing, or CapturingKey would
  // keep answering true with no page open to end it.
  CancelRebind();
}

void OptionsPage::Tap() { widgets::Play(tapSound); }

void OptionsPage::StepUiScale(int direction) {
  Tap();
  if (DesktopOptionsStore* store = Store())
    store->Change([&](DesktopOptions& o) { o.ui_scale = Step(UiScales(), o.ui_scale, direction); });
}

void OptionsPage::ToggleFullscreen() {
  Tap();
  if (DesktopOptionsStore* store = Store()) store->Change([](DesktopOptions& o) { o.fullscreen = !o.fullscreen; });
}

void OptionsPage::StepFrameCap(int direction) {
  Tap();
  if (DesktopOptionsStore* store = Store())
    store->Change([&](DesktopOptions& o) { o.frame_cap = Step(FrameCaps(), o.frame_cap, direction); });
}

// The slider runs in fractions and the store in whole percent. Rounding matters: 0.347 becomes
// 34.7 and is stored as 35, where a plain cast would cut it to 34.
void OptionsPage::MusicVolumeChanged() {
  if (DesktopOptionsStore* store = Store(); store != nullptr && musicSlider != nullptr)
    store->Change(
        [&](DesktopOptions& o) { o.music_volume = static_cast<int>(std::lround(musicSlider->value * 100.0f)); });
}

// Unlike the other handlers, this one taps after the change; with the tap first, the sound would
// be played before the store has the new volume.
void OptionsPage::EffectsVolumeChanged() {
  if (DesktopOptionsStore* store = Store(); store != nullptr && effectsSlider != nullptr)
    store->Change(
        [&](DesktopOptions& o) { o.effects_volume = static_cast<int>(std::lround(effectsSlider->value * 100.0f)); });
  Tap();  // a sample of the new level
}

void OptionsPage::ToggleMusic() {
  Tap();
  // The argument picks the switch: true for music, false for the sounds in ToggleSounds.
  FlipSoundSetting(true);
  Refresh();
}

void OptionsPage::ToggleSounds() {
  Tap();
  FlipSoundSetting(false);
  Refresh();
}

void OptionsPage::ToggleLanguage() {
  Tap();
  SwitchLanguage();  // the labels follow through OnLocaleChanged
  // Also covers a page that found no LocalizationManager when it was enabled and so has no
  // subscription.
  Refresh();
}

// `index` counts along KeyActions(), the order Refresh uses for keyValues. An index out of range
// leaves a running wait as it is; a valid one during a wait moves the wait to the new action.
void OptionsPage::StartRebind(int index) {
  Tap();
  if (index < 0 || index >= static_cast<int>(KeyActions().size())) return;
  waiting_ = KeyActions()[static_cast<std::size_t>(index)].action;
  g_capturing = this;
  // The press that chose the chip may itself be a key (Enter): wait for the next frame's.
  capture_from_frame_ = FrameNow() + 1;
  ShowStatus(widgets::Tr("UI_OPTIONS_PRESS_KEY") + " " + widgets::Tr(Info(*waiting_).text_key));
}

// Ends a wait for whatever reason: Escape, a successful bind, a reset or the page closing. It can
// be called when nothing is waiting. The two halves are checked apart because another page may
// have taken over g_capturing; this page then drops its own wait and leaves the other's alone. The
// frame is noted only by the holder, so an idle call does not hold back the shortcuts.
void OptionsPage::CancelRebind() {
  if (g_capturing == this) {
    g_capturing = nullptr;
    g_capture_ended_frame = FrameNow();
  }
  if (!waiting_) return;
  waiting_.reset();
  ShowStatus("");
}

void OptionsPage::ResetKeys() {
  Tap();
  CancelRebind();
  // Only the keys are taken from a default-built DesktopOptions; the scale, window, frame cap and
  // volumes keep their values.
  if (DesktopOptionsStore* store = Store()) store->Change([](DesktopOptions& o) { o.keys = DesktopOptions().keys; });
  ShowStatus("");
}

// Goes straight to Bind, past the frame check in Update, so it can follow StartRebind in the same
// frame. A name that is no key is ignored and the wait goes on.
void OptionsPage::PressKeyForRebind(std::string key_name) {
  const auto key = engine::KeyFromName(key_name);
  if (!waiting_ || !key) return;
  Bind(*key);
}

void OptionsPage::Bind(engine::Key key) {
  if (!waiting_) return;
  DesktopOptionsStore* store = Store();
  if (store == nullptr) return;
  const KeyAction action = *waiting_;
  // Handled before Rebind, so Escape can never be bound to an action from this page.
  if (key == engine::Key::Escape) {
    CancelRebind();
    return;
  }
  // Rebind returns the action that already holds the key, or nothing once the key is bound.
  if (const auto holder = store->Rebind(action, key)) {
    // Refused: the key stays with its action, and the list keeps waiting for another.
    ShowStatus(engine::KeyName(key) + " " + widgets::Tr("UI_OPTIONS_KEY_TAKEN") + " " +
               widgets::Tr(Info(*holder).text_key));
    return;
  }
  CancelRebind();
  Refresh();
}

void OptionsPage::Update(float) {
  // Keys pressed before capture_from_frame_ are ignored: a wait started in frame 100 listens from
  // frame 101.
  if (!waiting_ || FrameNow() < capture_from_frame_) return;
  const auto& pressed = engine::GetInput().keysDown();
  if (pressed.empty()) return;
  // Modifier keys alone bind nothing (Alt belongs to Alt+Enter).
  for (engine::Key key : pressed) {
    // Skipped rather than ending the search, so another key pressed in the same frame is still
    // bound; Alt alone leaves the wait running. Of several keys, the first one in the set's order
    // goes to Bind, even if Bind then refuses it.
    if (key == engine::Key::LeftAlt || key == engine::Key::RightAlt) continue;
    Bind(key);
    return;
  }
}

void OptionsPage::ShowStatus(const std::string& text) { widgets::SetLabel(keyStatus, text); }

// Redraws the whole page from the current state, so it can be called at any time and any number of
// times. With no store it shows the default options; with no GameManager or LocalizationManager
// the labels that depend on them keep their text.
void OptionsPage::Refresh() {
  DesktopOptionsStore* store = Store();
  const DesktopOptions options = store ? store->options() : DesktopOptions();
  const engine::Vec2 screen =
      engine::Engine::HasCurrent() ? engine::Engine::Current().screen_size() : engine::Vec2{1280.0f, 720.0f};
  // The percentage the canvas really uses on this screen, measured against a 1280 x 720 layout. A
  // chosen 150 that can only be drawn at 120 reads "150 % (120 %)"; the automatic scale shows its
  // word with the drawn value in brackets.
  const int drawn =
      engine::Canvas::EffectivePercent(screen, {1280.0f, 720.0f}, options.ui_scale, engine::Canvas::pixel_density());
  if (options.ui_scale == DesktopOptions::kAutoUiScale)
    widgets::SetLabel(scaleValue, widgets::Tr("UI_OPTIONS_AUTO") + " (" + Percent(drawn) + ")");
  else if (drawn != options.ui_scale)
    // The window is too small for the chosen scale: say what it shows instead.
    widgets::SetLabel(scaleValue, Percent(options.ui_scale) + " (" + Percent(drawn) + ")");
  else
    widgets::SetLabel(scaleValue, Percent(options.ui_scale));
  widgets::SetLabel(windowValue, widgets::Tr(options.fullscreen ? "UI_OPTIONS_FULLSCREEN" : "UI_OPTIONS_WINDOW"));
  widgets::SetLabel(frameValue, options.frame_cap == DesktopOptions::kUnlimitedFrames
                                    ? widgets::Tr("UI_OPTIONS_UNLIMITED")
                                    : std::to_string(options.frame_cap));
  // Set without notifying: a notification would run MusicVolumeChanged, which changes the store,
  // whose listener calls Refresh again. A stored 35 puts the slider at 0.35.
  if (musicSlider != nullptr) musicSlider->SetValueWithoutNotify(static_cast<float>(options.music_volume) / 100.0f);
  if (effectsSlider != nullptr)
    effectsSlider->SetValueWithoutNotify(static_cast<float>(options.effects_volume) / 100.0f);

  if (const GameManager* manager = GameManager::Instance()) {
    widgets::SetLabel(musicValue, widgets::Tr(manager->game_settings.music ? "ON" : "OFF"));
    widgets::SetLabel(effectsValue, widgets::Tr(manager->game_settings.sounds ? "ON" : "OFF"));
    // Off stays off: the slider then shows its level but plays nothing.
    if (musicSlider != nullptr) musicSlider->interactable = manager->game_settings.music;
    if (effectsSlider != nullptr) effectsSlider->interactable = manager->game_settings.sounds;
  }
  if (const LocalizationManager* locale = LocalizationManager::Instance())
    if (const Language* language = locale->FindLanguage(locale->currentLanguageID))
      widgets::SetLabel(languageValue, language->languageString);

  const auto& actions = KeyActions();
  // Bounded by both lists, so a page with fewer labels than actions, or more, is still drawn. An
  // action with no key shows a dash.
  for (std::size_t i = 0; i < keyValues.size() && i < actions.size(); ++i) {
    const auto key = options.KeyOf(actions[i].action);
    widgets::SetLabel(keyValues[i], key ? engine::KeyName(*key) : std::string("—"));
  }
}

}  // namespace gigsmith
