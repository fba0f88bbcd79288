// The settings panel of the menu: music, sounds, language and graphics quality. Each toggle
// is saved at once; music and sounds are obeyed by the audio muters of the audio sources, the
// quality level and the language take effect at once and again at the next start.

#include "core/game_manager.h"
#include "core/localization_manager.h"
#include "engine/core/platform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frontend/menu_logic.h"
#include "frontend/settings_switches.h"
#include "widgets/widget_util.h"

namespace gigsmith {
namespace {

// The engine's level for a quality mode of the settings (0 high, 1 medium, 2 low; -1 not
// chosen yet, which is high): the same mapping the manager applies at start.
constexpr int kEngineLevelHigh = 2;
constexpr int kEngineLevelMedium = 1;
constexpr int kEngineLevelLow = 0;

}  // namespace

void MenuLogic::ToggleGameSettings(bool enable) {
  _playTapSound();
  if (settingsUI != nullptr) settingsUI->SetActive(enable);
  if (enable) UpdateSettingsUI();
}

void MenuLogic::UpdateSettingsUI() {
  GameManager* manager = GameManager::Instance();
  LocalizationManager* locale = LocalizationManager::Instance();
  if (manager == nullptr || locale == nullptr) return;
  const SettingsModel& settings = manager->game_settings;

  if (musicValueUI != nullptr) musicValueUI->SetText(widgets::Tr(settings.music ? "ON" : "OFF"));
  if (soundsValueUI != nullptr) soundsValueUI->SetText(widgets::Tr(settings.sounds ? "ON" : "OFF"));
  const auto show_switch = [this](engine::Image* chip, bool on) {
    const engine::SpriteRef& look = on ? switchOnSprite : switchOffSprite;
    if (chip != nullptr && !look.path.empty()) chip->SetSprite(look);
  };
  show_switch(musicValueChip, settings.music);
  show_switch(soundsValueChip, settings.sounds);

  // The display name of the table in use, found by its id: a stored id with no table (or a
  // list shorter than the id) never reads past the list; the label then keeps its text.
  if (languageValueUI != nullptr) {
    if (const Language* language = locale->FindLanguage(locale->currentLanguageID))
      languageValueUI->SetText(language->languageString);
  }

  if (qualityValueUI != nullptr) {
    switch (settings.quality_mode) {
      case -1:
      case 0:
        qualityValueUI->SetText(widgets::Tr("HIGH"));
        break;
      case 1:
        qualityValueUI->SetText(widgets::Tr("MEDIUM"));
        break;
      case 2:
        qualityValueUI->SetText(widgets::Tr("LOW"));
        break;
      default:
        break;  // an unknown mode keeps the label as it is
    }
  }
}

void MenuLogic::ToggleMusic() {
  _playTapSound();
  if (FlipSoundSetting(true)) UpdateSettingsUI();
}

void MenuLogic::ToggleSounds() {
  _playTapSound();
  if (FlipSoundSetting(false)) UpdateSettingsUI();
}

bool SwitchLanguage() {
  GameManager* manager = GameManager::Instance();
  LocalizationManager* locale = LocalizationManager::Instance();
  if (manager == nullptr || locale == nullptr) return false;
  const int current = locale->currentLanguageID;
  bool switched = true;
  if (current == 0) {
    locale->SetLocalizationID(1);
  } else if (current == 1) {
    locale->SetLocalizationID(0);
  } else if (!locale->HasLanguage(current)) {
    // An id with no table would leave every text "Undefined": take the system's language,
    // as the first start does.
    locale->SetLocalizationID(engine::Platform::SystemLanguage() == "ru" ? 1 : 0);
  } else {
    switched = false;  // another loaded language: the button swaps only 0 and 1
  }
  // The table actually in use: the manager refuses a switch to a table that is not loaded.
  if (switched) manager->game_settings.current_language_id = locale->currentLanguageID;
  manager->SaveSettings();
  return true;
}

bool FlipSoundSetting(bool music) {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return false;
  bool& flag = music ? manager->game_settings.music : manager->game_settings.sounds;
  flag = !flag;
  manager->SaveSettings();
  return true;
}

void MenuLogic::ToggleLanguage() {
  _playTapSound();
  if (SwitchLanguage()) UpdateSettingsUI();
}

void MenuLogic::ToggleQuality() {
  _playTapSound();
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  int& mode = manager->game_settings.quality_mode;
  switch (mode) {
    case -1:
    case 0:
      mode = 1;
      engine::Platform::SetQualityLevel(kEngineLevelMedium);
      break;
    case 1:
      mode = 2;
      engine::Platform::SetQualityLevel(kEngineLevelLow);
      break;
    case 2:
      mode = 0;
      engine::Platform::SetQualityLevel(kEngineLevelHigh);
      break;
    default:
      break;  // an unknown mode is left alone
  }
  manager->SaveSettings();
  UpdateSettingsUI();
}

}  // namespace gigsmith
