/*
 * Runs the menu scene: the opening sounds and one-time windows, the keys, the hint carousel and
 * the timed transitions into character creation or the game. Update polls the keys, while the
 * scene reaches the other actions by the names registered in Reflect. The transitions are routines
 * sharing one running flag: TogglePlayWindow and HandleKeys test it before acting, StartTransition
 * sets it, and showCharacterPanel clears it at its end. The manager's model remembers which
 * one-time windows were shown.
 */
#include "frontend/menu_logic.h"

#include "core/game_manager.h"
#include "core/localization_manager.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/ui/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "frontend/desktop/options_page.h"
#include "frontend/fade_animation.h"
#include "scene/closable_panel.h"
#include "widgets/widget_util.h"

namespace gigsmith {

void MenuLogic::Reflect(engine::TypeBuilder<MenuLogic>& type) {
  type.Field("musicSource", &MenuLogic::musicSource)
      .Field("sounds", &MenuLogic::sounds)
      .Field("settingsUI", &MenuLogic::settingsUI)
      .Field("musicValueUI", &MenuLogic::musicValueUI)
      .Field("soundsValueUI", &MenuLogic::soundsValueUI)
      .Field("languageValueUI", &MenuLogic::languageValueUI)
      .Field("qualityValueUI", &MenuLogic::qualityValueUI)
      .Field("hintValueUI", &MenuLogic::hintValueUI)
      .Field("musicValueChip", &MenuLogic::musicValueChip)
      .Field("soundsValueChip", &MenuLogic::soundsValueChip)
      .Field("switchOnSprite", &MenuLogic::switchOnSprite)
      .Field("switchOffSprite", &MenuLogic::switchOffSprite)
      .Field("faderUI", &MenuLogic::faderUI)
      .Field("loaderUI", &MenuLogic::loaderUI)
      .Field("creationUI", &MenuLogic::creationUI)
      .Field("PlayerSprite", &MenuLogic::PlayerSprite)
      .Field("nameUI", &MenuLogic::nameUI)
      .Field("nameField", &MenuLogic::nameField)
      .Field("nameButton", &MenuLogic::nameButton)
      .Field("classUI", &MenuLogic::classUI)
      .Field("WelcomePanel", &MenuLogic::WelcomePanel)
      .Field("PrivacyPanel", &MenuLogic::PrivacyPanel)
      .Field("aboutUI", &MenuLogic::aboutUI)
      .Op("HideWelcomeWindow", &MenuLogic::HideWelcomeWindow)
      .Op("HidePrivacyWindow", &MenuLogic::HidePrivacyWindow)
      .Op("nextHint", &MenuLogic::nextHint)
      .Op("prevHint", &MenuLogic::prevHint)
      .Op("randomHint", &MenuLogic::randomHint)
      .Op("InitializeMenu", &MenuLogic::InitializeMenu)
      .Op("ToggleGameSettings", &MenuLogic::ToggleGameSettings)
      .Op("ToggleMusic", &MenuLogic::ToggleMusic)
      .Op("ToggleSounds", &MenuLogic::ToggleSounds)
      .Op("ToggleLanguage", &MenuLogic::ToggleLanguage)
      .Op("ToggleQuality", &MenuLogic::ToggleQuality)
      .Op("ToggleAchievementsWindow", &MenuLogic::ToggleAchievementsWindow)
      .Op("ToggleAboutWindow", &MenuLogic::ToggleAboutWindow)
      .Op("TogglePlayWindow", &MenuLogic::TogglePlayWindow)
      .Op("toggleCreator", &MenuLogic::toggleCreator)
      .Op("nextAvatar", &MenuLogic::nextAvatar)
      .Op("prevAvatar", &MenuLogic::prevAvatar)
      .Op("goNextFromAvatar", &MenuLogic::goNextFromAvatar)
      .Op("ConfirmClass", &MenuLogic::ConfirmClass)
      .Op("validateCreation", &MenuLogic::validateCreation)
      .Op("LimitName", &MenuLogic::LimitName)
      .Op("saveCharacter", &MenuLogic::saveCharacter);
}

void MenuLogic::Start() {
  _current_hint = engine::Random::Global().Range(_current_hint, _max_hint);
  renderHint();
  // A change of language draws the same hint number again in the new language. OnDestroy drops the
  // subscription, so the event cannot call a destroyed menu.
  if (LocalizationManager* locale = LocalizationManager::Instance())
    locale_subscription_ = locale->OnLocaleChanged.SubscribeScoped(this, &MenuLogic::renderHint);

  _playImpactSound();
  // Started as a routine, so its delay does not hold up the windows below.
  StartRoutine(_playMenuMusic());

  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  const GameState& state = manager->Model().game_state;
  if (!state.welcome_shown) {
    ShowWelcomeWindow();
    // Leaving here keeps the two windows from showing together: HideWelcomeWindow opens the
    // privacy window once this one is closed.
    return;
  }
  if (!state.privacy_shown) ShowPrivacyWindow();
}

void MenuLogic::OnDestroy() { locale_subscription_.Reset(); }

void MenuLogic::Update(float) {
  HandleKeys();
  if (nameUI != nullptr && nameUI->activeInHierarchy()) validateCreation();
}

void MenuLogic::HandleKeys() {
  // The options' key list is waiting for a key: Escape is its own then.
  if (OptionsPage::CapturingKey()) return;
  const engine::Input& input = engine::GetInput();
  // Enter in the name field confirms the name. The field gives the keyboard back on the same
  // key, so its focus of the frame before counts too.
  const bool name_focused = nameField != nullptr && nameField->focused();
  const bool confirm_name = input.GetKeyDown(engine::Key::Enter) && (name_focused || name_focused_last_frame_);
  // Stored after the test and before the returns below. If the field has the focus in frame 1 and
  // gives it up on Enter in frame 2, the test in frame 2 still finds the true value of frame 1.
  name_focused_last_frame_ = name_focused;
  if (confirm_name && !_transition_running && nameUI != nullptr && nameUI->activeInHierarchy()) {
    // HandleKeys runs before Update's own validation, so the name is checked here first; the
    // button's state then decides whether Enter may save, as it would for a tap.
    validateCreation();
    if (nameButton != nullptr && nameButton->IsInteractable()) saveCharacter();
    return;
  }
  // Each press does one thing, since the chain below stops at the first open window. With both the
  // credits and the settings open, the first Escape closes the credits and the second the
  // settings.
  if (!input.GetKeyDown(engine::Key::Escape) || _transition_running) return;
  // The topmost window first: a closable one (the game service's screens) lies over the
  // menu's own. The welcome and privacy windows wait for their button, and creation only
  // moves forward, so Escape leaves them alone.
  if (ClosablePanel* panel = ClosablePanel::Topmost()) {
    panel->Close();
  } else if (aboutUI != nullptr && aboutUI->activeSelf()) {
    ToggleAboutWindow(false);
  } else if (settingsUI != nullptr && settingsUI->activeSelf()) {
    ToggleGameSettings(false);
  } else if ((WelcomePanel && WelcomePanel->activeSelf()) || (PrivacyPanel && PrivacyPanel->activeSelf()) ||
             (creationUI && creationUI->activeSelf())) {
    return;
  } else {
    ToggleGameSettings(true);
  }
}

// ---- Welcome and privacy ----

void MenuLogic::ShowWelcomeWindow() {
  if (WelcomePanel != nullptr) WelcomePanel->SetActive(true);
}

void MenuLogic::ShowPrivacyWindow() {
  if (PrivacyPanel != nullptr) PrivacyPanel->SetActive(true);
}

void MenuLogic::HideWelcomeWindow() {
  _playTapSound();
  if (WelcomePanel != nullptr) WelcomePanel->SetActive(false);
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  // Marked on closing, not on opening, so a player who quits with the window still up meets it
  // again at the next start.
  manager->MarkWelcomeShown();
  if (!manager->Model().game_state.privacy_shown) ShowPrivacyWindow();
}

void MenuLogic::HidePrivacyWindow() {
  _playTapSound();
  if (PrivacyPanel != nullptr) PrivacyPanel->SetActive(false);
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  manager->MarkPrivacyShown();
  manager->LogCompleteRegistrationEvent("default");
}

// ---- Hints ----

void MenuLogic::renderHint() {
  LocalizationManager* locale = LocalizationManager::Instance();
  if (hintValueUI == nullptr || locale == nullptr) return;
  // The number is part of the key: hint 3 reads MENU_HINT3. Raising _max_hint therefore needs a
  // text for each new number.
  hintValueUI->SetText(widgets::Tr("MENU_HINT" + std::to_string(_current_hint)));
}

void MenuLogic::nextHint() {
  _playTapSound();
  // _max_hint is itself a valid hint, so the wrap comes after it: 9 goes to 10, and 10 goes to 0.
  _current_hint = _current_hint == _max_hint ? 0 : _current_hint + 1;
  renderHint();
}

void MenuLogic::prevHint() {
  _playTapSound();
  // The mirror of nextHint: 0 goes to _max_hint, 10 by default. Testing for 0 first keeps the
  // number from becoming negative.
  _current_hint = _current_hint == 0 ? _max_hint : _current_hint - 1;
  renderHint();
}

void MenuLogic::randomHint() {
  // From the current hint up: an empty range (the last hint) keeps it.
  _current_hint = engine::Random::Global().Range(_current_hint, _max_hint);
  renderHint();
}

void MenuLogic::InitializeMenu() { randomHint(); }

// ---- Achievements, credits, play ----

void MenuLogic::ToggleAchievementsWindow() {
  _playTapSound();
  if (GameManager* manager = GameManager::Instance()) manager->ShowAchievements();
}

void MenuLogic::ToggleAboutWindow(bool enable) {
  _playTapSound();
  if (aboutUI != nullptr) aboutUI->SetActive(enable);
}

void MenuLogic::TogglePlayWindow() {
  // Tested before the sound, so an ignored tap is silent too.
  if (_transition_running) return;
  _playTapSound();
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  if (manager->Model().player_info.player_created) {
    StartTransition(goToGame());
  } else {
    StartTransition(showCharacterPanel());
  }
}

void MenuLogic::StartTransition(engine::Routine routine) {
  // Set before the routine starts, so a second tap finds it already true. This method does not
  // test the flag itself; the caller has to.
  _transition_running = true;
  StartRoutine(std::move(routine));
}

void MenuLogic::ShowFader() {
  if (faderUI == nullptr) return;
  faderUI->SetActive(true);
  // Restart its animation from the beginning, also when it was still showing.
  if (FadeAnimation* fade = faderUI->GetComponent<FadeAnimation>()) fade->Restart();
}

// With steps of 1 second, the creation panel appears after 1 second while the fader is up, and the
// fader goes after 2. The waits run even when the scene has no fader, so the timing stays the
// same.
engine::Routine MenuLogic::showCharacterPanel() {
  _playTapSound();
  ShowFader();
  co_await engine::WaitForSeconds(kFadeStep);
  if (creationUI != nullptr) creationUI->SetActive(true);
  toggleCreator();
  co_await engine::WaitForSeconds(kFadeStep);
  if (faderUI != nullptr) faderUI->SetActive(false);
  // Cleared last, so taps on play and the menu's keys are ignored for the whole transition.
  // Without this line they would stay ignored during creation, and Enter could not confirm the
  // name.
  _transition_running = false;
}

// After the first step the music stops and loaderUI takes the place of creationUI; after the
// second the fader goes. The level is requested last, so loaderUI has been up for a full step by
// then.
engine::Routine MenuLogic::goToGame() {
  _playTapSound();
  ShowFader();
  co_await engine::WaitForSeconds(kFadeStep);
  _stopMusic();
  if (creationUI != nullptr) creationUI->SetActive(false);
  if (loaderUI != nullptr) loaderUI->SetActive(true);
  co_await engine::WaitForSeconds(kFadeStep);
  if (faderUI != nullptr) faderUI->SetActive(false);
  if (GameManager* manager = GameManager::Instance()) manager->LoadGameLevel(GameManager::kGameScene);
  // The menu is left for good: the flag stays set, so nothing starts a second load.
}

// ---- Sounds ----

void MenuLogic::_playTapSound() {
  if (!sounds.empty() && sounds[0] != nullptr) sounds[0]->Play();
}

void MenuLogic::_playImpactSound() {
  // The impact sound is at index 1, so a list holding just the tap sound plays nothing here.
  if (sounds.size() > 1 && sounds[1] != nullptr) sounds[1]->Play();
}

void MenuLogic::_stopMusic() {
  if (musicSource != nullptr) musicSource->Stop();
  // The impact sound belongs to stopping the music, so callers need not play it themselves.
  _playImpactSound();
}

engine::Routine MenuLogic::_playMenuMusic() {
  co_await engine::WaitForSeconds(kMusicDelay);
  if (musicSource == nullptr) co_return;
  // The position is set before Play, so the first thing heard is the theme from 20.3 seconds on
  // and not its intro.
  musicSource->set_time(kMusicStart);
  musicSource->Play();
}

}  // namespace gigsmith
