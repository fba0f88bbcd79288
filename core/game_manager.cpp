/*
 * Runs the game manager's life in the scene: it reads the catalogue, sets up services, settings,
 * language and quality, and passes frame updates to the game clock. Awake makes the first manager
 * the shared instance and marks later ones for destruction; the other callbacks compare themselves
 * with instance so that a duplicate does no lasting work. Start adds what only the surviving
 * manager needs, and OnDestroy takes back the registrations and clears the shared pointers. The
 * event table and Reflect expose the manager by name.
 */
#include "core/game_manager.h"

#include <filesystem>

#include "core/game_script_model.h"
#include "core/localization_manager.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/file_util.h"
#include "engine/core/platform.h"
#include "engine/core/prefs.h"

namespace gigsmith {

GameManager* GameManager::instance = nullptr;
bool GameManager::is_initialized = false;
LocalizationManager* GameManager::locale = nullptr;
std::string GameManager::_game_data_path;
std::string GameManager::_game_settings_path;
std::string GameManager::_game_log_path;

// Pairs each event with the name it is looked up by. The size is written out, so a new event needs
// both a row and a larger number here; a number raised without a row would leave an entry with a
// null member pointer.
const GameManager::NamedEvent GameManager::kEvents[35] = {
    {"OnDiamondsChanged", &GameManager::OnDiamondsChanged},
    {"OnMoneyChanged", &GameManager::OnMoneyChanged},
    {"OnExpChanged", &GameManager::OnExpChanged},
    {"OnLevelChanged", &GameManager::OnLevelChanged},
    {"OnPlayerStateChanged", &GameManager::OnPlayerStateChanged},
    {"OnPlayerPerkChanged", &GameManager::OnPlayerPerkChanged},
    {"OnPCDamageChanged", &GameManager::OnPCDamageChanged},
    {"OnPCDetailsChanged", &GameManager::OnPCDetailsChanged},
    {"OnPCTuneChanged", &GameManager::OnPCTuneChanged},
    {"OnDayChanged", &GameManager::OnDayChanged},
    {"OnPlayerSleep", &GameManager::OnPlayerSleep},
    {"OnPlayerChating", &GameManager::OnPlayerChating},
    {"OnPlayerPlay", &GameManager::OnPlayerPlay},
    {"OnProjectStarted", &GameManager::OnProjectStarted},
    {"OnProjectEnded", &GameManager::OnProjectEnded},
    {"OnProjectProcess", &GameManager::OnProjectProcess},
    {"OnReviewsCompleted", &GameManager::OnReviewsCompleted},
    {"OnCompanyPurchased", &GameManager::OnCompanyPurchased},
    {"OnResearchStarted", &GameManager::OnResearchStarted},
    {"OnResearchEnded", &GameManager::OnResearchEnded},
    {"OnResearchProcess", &GameManager::OnResearchProcess},
    {"OnResPointsAdded", &GameManager::OnResPointsAdded},
    {"OnEducationStarted", &GameManager::OnEducationStarted},
    {"OnEducationEnded", &GameManager::OnEducationEnded},
    {"OnEducationProcess", &GameManager::OnEducationProcess},
    {"OnTeamUpdated", &GameManager::OnTeamUpdated},
    {"OnTeamTaked", &GameManager::OnTeamTaked},
    {"OnTeamLeaved", &GameManager::OnTeamLeaved},
    {"OnContractsUpdated", &GameManager::OnContractsUpdated},
    {"OnContractStarted", &GameManager::OnContractStarted},
    {"OnContractEnded", &GameManager::OnContractEnded},
    {"OnContractProcessed", &GameManager::OnContractProcessed},
    {"OnRoomObjectsChanged", &GameManager::OnRoomObjectsChanged},
    {"OnBoomboxChanged", &GameManager::OnBoomboxChanged},
    {"OnLampChanged", &GameManager::OnLampChanged},
};

// The strings are the names by which fields and operations are bound, so renaming a C++ member is
// harmless while changing a string breaks whatever refers to it.
void GameManager::Reflect(engine::TypeBuilder<GameManager>& type) {
  type.Field("catalogue", &GameManager::catalogue)
      .Field("content", &GameManager::content)
      .Field("WITH_CLOUD", &GameManager::WITH_CLOUD)
      .Op("LoadGameLevel", &GameManager::LoadGameLevel)
      .Op("SaveGame", &GameManager::SaveGame)
      .Op("SaveSettings", &GameManager::SaveSettings)
      .Op("UpdateQuestCounter", &GameManager::UpdateQuestCounter)
      .Op("ShowAchievements", &GameManager::ShowAchievements)
      .Op("ShowLeaderboards", &GameManager::ShowLeaderboards);
  // Each subsystem's bound operations (see the class comment).
  ReflectPlayerOps(type);
  ReflectCareerOps(type);
  ReflectMarketOps(type);
  ReflectSkipOps(type);
  ReflectTeamOps(type);
  ReflectCompanyOps(type);
  ReflectOfficeOps(type);
  ReflectTownOps(type);
}

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

namespace {

// An absolute path to an existing file is used as it stands; anything else goes through the
// platform's asset search. The error_code overload makes a failed file test count as "no such
// file" instead of throwing.
std::string ResolveAsset(const std::string& file) {
  std::error_code ec;
  if (std::filesystem::path(file).is_absolute() && std::filesystem::is_regular_file(file, ec)) return file;
  return engine::Platform::FindAsset(file);
}

}  // namespace

// A missing catalogue ends the load with a logged error and leaves game_database as it was. A
// missing content file is only logged, and the catalogue is then read without it.
void GameManager::LoadCatalogue() {
  if (catalogue.empty()) {
    engine::Log::Error("У менеджера игры не задан каталог (поле catalogue).");
    return;
  }
  const std::string catalogue_path = ResolveAsset(catalogue);
  // An empty path means that the asset was not found, so it is never passed to the file reader.
  const auto catalogue_text = catalogue_path.empty() ? std::nullopt : engine::ReadWholeFile(catalogue_path);
  if (!catalogue_text) {
    engine::Log::Error("Каталог \"" + catalogue + "\" не найден.");
    return;
  }
  std::string content_text;
  if (!content.empty()) {
    const std::string content_path = ResolveAsset(content);
    const auto text = content_path.empty() ? std::nullopt : engine::ReadWholeFile(content_path);
    if (text) {
      content_text = *text;
    } else {
      engine::Log::Error("Содержимое каталога \"" + content + "\" не найдено.");
    }
  }
  std::vector<std::string> errors;
  // The result is not needed here: a failed read leaves game_database unchanged and has already
  // put its reason into errors, which are logged either way.
  ReadGameDatas(*catalogue_text, content_text, game_database, errors);
  for (const std::string& error : errors) engine::Log::Error(error);
}

// The order matters: the catalogue and the file paths come first, then the choice of the shared
// instance, then the services, and the settings before the language and quality that depend on
// them.
void GameManager::Awake() {
  // The catalogue is authored with the scene: it is there before anything else happens.
  LoadCatalogue();

  const std::string& folder = engine::Platform::PersistentDataPath();
  _game_data_path = folder + kGameDataFile;
  _game_settings_path = folder + kSettingsFile;
  _game_log_path = folder + kErrorLogFile;
  history_ = std::make_unique<CareerHistory>(folder + "/" + CareerHistory::kFileName);
  history_->Load();

  if (instance == nullptr) {
    instance = this;
    // Only the first manager creates and registers a script model; OnDestroy unregisters it under
    // the same instance test.
    script_model_ = std::make_unique<GameScriptModel>(*this);
    engine::ScriptModel::Register(script_model_.get());
  } else if (instance != this) {
    // A second manager (from a scene loaded later) gives way to the first; the remaining
    // steps still run on it until it is gone at the end of the frame.
    engine::Destroy(gameObject());
  }
  engine::Scenes().DontDestroyOnLoad(gameObject());

  game_service_ = &Services::Game();
  // Starts from a fresh configuration so that nothing from an earlier setup remains, and has to be
  // complete before Initialize receives it.
  game_service_config = GameServiceConfig{};
  game_service_config.saved_games = true;
  game_service_->Initialize(game_service_config);
  game_service_->SetDebugLog(true);
  game_service_->Activate();
  SignIn();

  analytics_ = &Services::AnalyticsService();
  StartAnalytics();

  is_initialized = false;
  // Has to precede the next two calls, which read current_language_id and quality_mode from
  // game_settings.
  InitializeSettings();
  InitializeLocalization();
  InitializeQuality();
}

void GameManager::OnEnable() {
  // Only the manager that stays writes the error log.
  if (instance != this) return;
  log_subscription_ = engine::Log::Subscribe([this](const std::string& message, const std::string& trace,
                                                    engine::LogType type) { HandleLog(message, trace, type); });
}

// Ends the log subscription, so the callback, which holds a raw this, is not called on a disabled
// manager. OnEnable subscribes again.
void GameManager::OnDisable() { log_subscription_.Reset(); }

void GameManager::Start() {
  if (instance != this) return;
  rewarded_video_ = &Services::Video();
  rewarded_video_->Initialize(kRewardedVideoGameId, /*test_mode=*/false);
  rewarded_video_->AddListener(this);
  ScheduleNotificationOnce();
}

void GameManager::Update(float) {
  if (instance != this) return;
  // Game time advances only in the game scene and only while not paused; in the menu the clock
  // stands still even if is_paused is false.
  if (!game_data.is_paused && engine::Scenes().activeSceneName() == kGameScene) UpdateGameTime();
}

void GameManager::OnDestroy() {
  // The pointer is set in Start, past the instance test, so a duplicate has no listener to remove.
  if (rewarded_video_ != nullptr) rewarded_video_->RemoveListener(this);
  // A duplicate must not clear these: its destruction would otherwise cut off the manager still in
  // use.
  if (instance == this) {
    engine::ScriptModel::Unregister(script_model_.get());
    instance = nullptr;
    locale = nullptr;
  }
}

void GameManager::InitializeLocalization() {
  locale = LocalizationManager::Instance();
  if (locale == nullptr) {
    engine::Log::Error("Менеджер локализации не найден: тексты недоступны.");
    return;
  }
  // -1 stands for no language chosen yet and leads to the choice by system language below.
  int id = game_settings.current_language_id;
  // With no languages loaded at all, the stored id is kept, as there is nothing to compare it with
  // and the player's choice should not be lost.
  if (id != -1 && !locale->languages.empty() && !locale->HasLanguage(id)) {
    // A stored id with no table (another build's settings, a hand-edited file) would leave
    // every text "Undefined": choose by the system language instead.
    engine::Log::Warning("Сохранённый язык " + std::to_string(id) + " не найден; язык выбран по языку системы.");
    id = -1;
  }
  if (id != -1) {
    locale->SetLocalizationID(id);
    return;
  }
  // A system language of "ru" selects id 1, any other id 0.
  locale->SetLocalizationID(engine::Platform::SystemLanguage() == "ru" ? 1 : 0);
  // The id is read back from the localization manager, so the settings hold what it reports as
  // current. Nothing is written to disk here.
  game_settings.current_language_id = locale->currentLanguageID;
}

// The stored mode runs opposite to the platform level: mode 0 sets level 2, mode 1 level 1 and
// mode 2 level 0. The value -1 is treated like 0.
void GameManager::InitializeQuality() {
  switch (game_settings.quality_mode) {
    case -1:
    case 0:
      engine::Platform::SetQualityLevel(2);
      break;
    case 1:
      engine::Platform::SetQualityLevel(1);
      break;
    case 2:
      engine::Platform::SetQualityLevel(0);
      break;
    default:
      break;  // an unknown mode leaves the level as it is
  }
}

// Acts on the return from a pause, not on its start. The null test covers a pause event that
// arrives before Awake has fetched the service.
void GameManager::OnApplicationPause(bool paused) {
  if (!paused && instance == this && analytics_ != nullptr) StartAnalytics();
}

// Activation has to follow initialization: a service that is ready is activated directly,
// otherwise the callback does it once initialization reports back.
void GameManager::StartAnalytics() {
  if (analytics_->IsInitialized()) {
    analytics_->ActivateApp();
    return;
  }
  // The callback captures the service pointer and not this, so it does not touch the manager if
  // that is destroyed before initialization ends.
  Analytics* service = analytics_;
  analytics_->Initialize([service] { service->ActivateApp(); });
}

void GameManager::ScheduleNotificationOnce() {
  if (engine::Platform::Name() != "Android") return;
  if (engine::Prefs::GetInt(kNotificationsPref, 0) != 0) return;
  // The mark is stored before scheduling, so later starts return above and do not add a second
  // repeating notification.
  engine::Prefs::SetInt(kNotificationsPref, 1);

  LocalNotifications& notifications = Services::Notifications();
  NotificationChannel channel;
  channel.id = kNotificationChannel;
  channel.name = "Gigsmith";
  channel.description = "Gigsmith 2 Notifications Channel";
  channel.importance = NotificationImportance::High;
  channel.vibration = true;
  channel.show_on_lock_screen = true;
  // The channel is registered before the notification that names it by the same id.
  notifications.RegisterChannel(channel);

  ScheduledNotification notification;
  notification.channel_id = kNotificationChannel;
  notification.title = LocalizationManager::TextOrKey(locale, "NOTY_TITLE");
  notification.text = LocalizationManager::TextOrKey(locale, "NOTY_TEXT");
  // Scheduled at 12:00, it first appears at 12:30 and then every ten hours, at 22:30 and 08:30.
  notification.first_delivery = engine::LocalClock::Now() + std::chrono::minutes(30);
  notification.repeat_interval = std::chrono::hours(10);
  notifications.Schedule(notification);
}

void GameManager::LoadGameLevel(std::string name) { StartRoutine(LoadLevelAfterDelay(std::move(name))); }

// The name is taken by value because the routine outlives the call that started it; a reference
// could dangle by the time the wait ends.
engine::Routine GameManager::LoadLevelAfterDelay(std::string name) {
  co_await engine::WaitForSeconds(kSceneChangeDelay);
  engine::Scenes().LoadScene(name);
}

// Readiness of other placements is ignored, so the flag speaks only for the rewarded one.
void GameManager::OnAdsReady(const std::string& placementId) {
  if (placementId == kRewardedPlacement) ads_is_ready = true;
}

void GameManager::OnAdsDidStart(const std::string& placementId) {
  engine::Log::Message("Реклама с вознаграждением: ошибка запуска, место показа " + placementId);
}

void GameManager::OnAdsDidError(const std::string& message) {
  engine::Log::Message("Реклама с вознаграждением: ошибка: " + message);
}

}  // namespace gigsmith
