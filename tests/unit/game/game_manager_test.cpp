// The manager's life: creation set-up, start-up, the single instance and scene changes.
#include <gtest/gtest.h>

#include "core/base64.h"
#include "core/model_json.h"
#include "unit/game/support/manager_fixture.h"

namespace gigsmith {
namespace {

using testing::ManagerFixture;

// Starts the manager under different conditions and checks what it sets up. A start reads settings
// and game data, picks language and quality, fills in a new model if there is none, and connects
// the platform services. StopGame destroys the manager but leaves files, preferences and recorded
// service calls in place, which lets a test start again and see what carries over. The last two
// tests cover a second manager and the delayed scene change, where the first instance has to
// survive.
class GameManagerTest : public ManagerFixture {};

TEST_F(GameManagerTest, FirstStartWithAnEmptyFolderBeginsANewGame) {
  GameManager& manager = StartGame();
  EXPECT_EQ(GameManager::Instance(), &manager);
  EXPECT_TRUE(GameManager::is_initialized);

  // Settings first, then the game data, each reported missing once.
  const auto plain = Logged(engine::LogType::Log);
  // The matching messages are collected in log order, so the positions below prove that settings
  // are looked up before game data.
  std::vector<std::string> not_found;
  for (const auto& text : plain)
    if (text.find("не найден. Будут использованы настройки из инспектора или по-умолчанию.") != std::string::npos)
      not_found.push_back(text);
  ASSERT_EQ(not_found.size(), 2u);
  EXPECT_EQ(not_found[0], "Файл конфигураций \"" + Path("game_settings.wxd") +
                              "\" не найден. Будут использованы настройки из инспектора или по-умолчанию.");
  EXPECT_EQ(not_found[1], "Файл конфигураций \"" + Path("game_datas.wxd") +
                              "\" не найден. Будут использованы настройки из инспектора или по-умолчанию.");

  const GameModel& m = manager.game_data;
  EXPECT_TRUE(m.game_state.has_kitty);
  EXPECT_TRUE(m.game_state.has_posters);
  EXPECT_EQ(m.room_state.pc_box, -1);
  EXPECT_EQ(m.room_state.pc_monitor, -1);
  EXPECT_TRUE(m.room_state.lavaLamp);
  EXPECT_FALSE(m.room_state.boomBox);
  EXPECT_EQ(m.quest_state.current_quest, -1);
  EXPECT_EQ(m.player_info.money, 5000.0);
  EXPECT_EQ(m.player_info.diamonds, 100.0);
  ASSERT_EQ(m.team.members.size(), 14u);
  for (const TeamMemeber& seat : m.team.members) EXPECT_FALSE(seat.has_employer);

  // The companies run from the largest at index 0 to the smallest at 19. Capital falls from 150
  // billion to 100 million and profit from 35 to 5.
  ASSERT_TRUE(m.companies.generated);
  ASSERT_EQ(m.companies.list.size(), 20u);
  const CompanyInfo& giant = m.companies.list[0];
  EXPECT_EQ(giant.name, "Alder Works");
  EXPECT_EQ(giant.ceo_name, "Ann Abbot");
  EXPECT_EQ(giant.capital, 150'000'000'000.0);
  EXPECT_EQ(giant.clients, 3'000'000'000.0);
  EXPECT_EQ(giant.profit, 35.0);
  const CompanyInfo& small = m.companies.list[19];
  EXPECT_EQ(small.company_logo, 19);
  EXPECT_EQ(small.name, "Teak Tools");
  EXPECT_EQ(small.capital, 100'000'000.0);
  EXPECT_EQ(small.clients, 10'000'000.0);
  EXPECT_EQ(small.profit, 5.0);
  EXPECT_FALSE(small.is_software);
  // In a new game the player holds no share of the company.
  EXPECT_EQ(small.my_percentage, 0.0f);

  EXPECT_EQ(manager.game_settings.current_language_id, 0);
  EXPECT_EQ(GameManager::locale->currentLanguageID, 0);
  // With no settings file the quality mode is unset, and the level ends at 2, as it does for mode
  // -1 in the settings test.
  EXPECT_EQ(engine::Platform::QualityLevel(), 2);
  // Nothing is written until something saves.
  EXPECT_FALSE(Exists("game_datas.wxd"));
  EXPECT_FALSE(Exists("game_settings.wxd"));
}

TEST_F(GameManagerTest, TheSystemLanguageChoosesTheFirstLanguage) {
  // Of these four, only ru selects table 1. The others, uk included, get table 0.
  const std::pair<const char*, int> cases[] = {{"ru", 1}, {"en", 0}, {"de", 0}, {"uk", 0}};
  for (const auto& [system, expected] : cases) {
    SCOPED_TRACE(system);
    engine::Platform::OverrideSystemLanguage(system);
    GameManager& manager = StartGame();
    EXPECT_EQ(manager.game_settings.current_language_id, expected);
    EXPECT_EQ(GameManager::locale->currentLanguageID, expected);
    // The game is stopped in each pass so that the next start reads the new system language.
    StopGame();
  }
}

TEST_F(GameManagerTest, TheSettingsFileChoosesLanguageAndQuality) {
  engine::Platform::OverrideSystemLanguage("en");
  // Modes 0, 1 and 2 map to levels 2, 1 and 0, so the order is reversed. Mode -1 also gives 2.
  const std::pair<int, int> quality[] = {{-1, 2}, {0, 2}, {1, 1}, {2, 0}, {7, 1}};  // 7 leaves the level as it was
  for (const auto& [mode, level] : quality) {
    SCOPED_TRACE(mode);
    // The level is put back to 1 before each start. Otherwise the 0 left by mode 2 would still be
    // there when mode 7 is tried.
    engine::Platform::SetQualityLevel(1);
    // The file is Base64 around JSON. The third value is the language and the fourth the quality
    // mode.
    Write("game_settings.wxd", EncodeBase64(SettingsToJson(SettingsModel{true, false, 1, mode})));
    GameManager& manager = StartGame();
    EXPECT_EQ(engine::Platform::QualityLevel(), level);
    EXPECT_EQ(GameManager::locale->currentLanguageID, 1) << "the stored language wins over the system's";
    EXPECT_EQ(GameManager::locale->GetText("GREETING"), "Привет");
    EXPECT_FALSE(manager.game_settings.music);
    StopGame();
  }
}

// A stored language without a table falls back to the system language, not to "Undefined".
TEST_F(GameManagerTest, AStoredLanguageWithNoTableFallsBackToTheSystemChoice) {
  engine::Platform::OverrideSystemLanguage("ru");
  // Language 5 has no table here, so the system language ru decides and gives 1.
  Write("game_settings.wxd", EncodeBase64(SettingsToJson(SettingsModel{true, true, 5, -1})));
  GameManager& manager = StartGame();
  EXPECT_EQ(manager.game_settings.current_language_id, 1);
  EXPECT_EQ(GameManager::locale->GetText("NOTY_TITLE"), "Офис скучает по вам");
  EXPECT_TRUE(LoggedContaining(engine::LogType::Warning, "Сохранённый язык 5 не найден"));
}

TEST_F(GameManagerTest, TheNotificationIsScheduledOnceOnAndroidOnly) {
  StartGame();
  EXPECT_TRUE(services.notifications.scheduled.empty()) << "not on this platform";
  // The preference is not written either, so a later start on Android can still schedule the
  // notification.
  EXPECT_FALSE(engine::Prefs::HasKey("notifications"));
  StopGame();

  engine::Platform::OverrideName("Android");
  StartGame();
  ASSERT_EQ(services.notifications.channels.size(), 1u);
  const NotificationChannel& channel = services.notifications.channels[0];
  EXPECT_EQ(channel.id, "gigsmith2");
  EXPECT_EQ(channel.name, "Gigsmith");
  EXPECT_EQ(channel.description, "Gigsmith 2 Notifications Channel");
  EXPECT_EQ(channel.importance, NotificationImportance::High);
  EXPECT_TRUE(channel.vibration);
  EXPECT_TRUE(channel.show_on_lock_screen);
  EXPECT_FALSE(channel.badge || channel.lights || channel.bypass_do_not_disturb);
  ASSERT_EQ(services.notifications.scheduled.size(), 1u);
  const ScheduledNotification& note = services.notifications.scheduled[0];
  EXPECT_EQ(note.channel_id, "gigsmith2");
  EXPECT_EQ(note.title, "Your office misses you");
  EXPECT_EQ(note.text, "Clients are waiting & the coffee is hot.");
  // The exact comparison needs the local clock to stand still between the start and this line.
  EXPECT_EQ(note.first_delivery, engine::LocalClock::Now() + std::chrono::minutes(30));
  EXPECT_EQ(note.repeat_interval, std::chrono::hours(10));
  // This stored flag outlives the manager and is what keeps the next start from scheduling again.
  EXPECT_EQ(engine::Prefs::GetInt("notifications"), 1);
  StopGame();

  StartGame();
  // The recorder keeps its entries across StopGame, so 1 is the total over both Android starts.
  EXPECT_EQ(services.notifications.scheduled.size(), 1u) << "the second start schedules nothing";
}

TEST_F(GameManagerTest, StartUpConnectsThePlatformServices) {
  GameManager& manager = StartGame();
  // The comparison fixes the order as well as the calls: the service is set up and activated
  // before sign-in is requested.
  EXPECT_EQ(services.game.calls,
            (std::vector<std::string>{"Initialize", "SetDebugLog on", "Activate", "Authenticate prompt"}));
  EXPECT_TRUE(services.game.config.saved_games);
  EXPECT_EQ(services.analytics.initialize_calls, 1);
  EXPECT_EQ(services.analytics.activations, 0) << "active is reported once the service is ready";
  // Initialization finishes later, so the test triggers its completion by hand. The activation
  // count moves from 0 to 1 at that point and not before.
  services.analytics.FinishInitializing();
  EXPECT_EQ(services.analytics.activations, 1);
  EXPECT_EQ(services.video.initialized_with, GameManager::kRewardedVideoGameId);
  EXPECT_FALSE(services.video.test_mode);
  ASSERT_EQ(services.video.listeners.size(), 1u);
  EXPECT_EQ(services.video.listeners[0], &manager);
  // A placement other than rewardedVideo must leave the flag alone, or an ad could be offered too
  // early.
  services.video.listeners[0]->OnAdsReady("banner");
  EXPECT_FALSE(manager.ads_is_ready);
  services.video.listeners[0]->OnAdsReady("rewardedVideo");
  EXPECT_TRUE(manager.ads_is_ready);
  StopGame();
  // The manager has to remove itself, since the service would otherwise keep a pointer to a
  // destroyed object.
  EXPECT_TRUE(services.video.listeners.empty()) << "a destroyed manager is no listener";
}

TEST_F(GameManagerTest, ASecondManagerGivesWayToTheFirst) {
  GameManager& first = StartGame();
  auto later = std::make_unique<engine::Scene>("Menu");
  engine::GameObject* copy = later->CreateRoot("GAME_MANAGER");
  // The copy has its own LocalizationManager, which must also give way, as the last check shows.
  copy->AddComponent<LocalizationManager>();
  auto* second = copy->AddComponent<GameManager>();
  second->catalogue = testing::TestData("catalogue/catalogue.json");
  engine().scenes().LoadSceneNow("Nothing");
  engine().scenes().OpenScene(std::move(later));
  // The instance is checked before and after a frame, so the copy may not take over even briefly.
  EXPECT_EQ(GameManager::Instance(), &first);
  engine().RunFrame(0.1f);
  EXPECT_EQ(GameManager::Instance(), &first);
  // One persistent root means that the copy's object is gone, not just its components.
  EXPECT_EQ(engine().scenes().persistent().roots().size(), 1u) << "the copy is destroyed";
  EXPECT_EQ(LocalizationManager::Instance(), GameManager::locale);
}

TEST_F(GameManagerTest, LoadGameLevelWaitsOneAndAHalfSecondsThenReplacesTheScene) {
  GameManager& manager = StartGame();
  manager.LoadGameLevel("Menu");
  // Fourteen frames of 0.1 s make 1.4 s, just short of the 1.5 s wait, so the old scene must still
  // be active. Two more frames bring the total to 1.6 s, past the limit.
  for (int i = 0; i < 14; ++i) engine().RunFrame(0.1f);
  EXPECT_EQ(engine().scenes().activeSceneName(), "Loader");
  engine().RunFrame(0.1f);
  engine().RunFrame(0.1f);
  EXPECT_EQ(engine().scenes().activeSceneName(), "Menu");
  EXPECT_EQ(GameManager::Instance(), &manager) << "the manager survives the change";
}

}  // namespace
}  // namespace gigsmith
