#pragma once

// The manager started as the loader starts it (the game's own language documents and
// catalogue, a temporary data folder, the recording services and audio), with a scene of the
// interface opened beside it: one written for a test, or one the game ships.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/game_types.h"
#include "core/localization_manager.h"
#include "engine/core/engine.h"
#include "engine/core/file_util.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/engine_types.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_runtime.h"
#include "frontend/ui_types.h"
#include "scene/game_controller.h"
#include "unit/game/support/recording_services.h"
#include "unit/ui/support/recording_audio.h"

namespace gigsmith::testing {

// The window shapes the whole-scene checks run at.
struct ScreenShape {
  const char* name;
  engine::Vec2 size;
};
inline constexpr ScreenShape kScreenShapes[] = {
    {"16:9", {1280.0f, 720.0f}}, {"4:3", {1024.0f, 768.0f}}, {"21:9", {1680.0f, 720.0f}}};

class UiFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr engine::Vec2 kScreen{1280.0f, 720.0f};
  // How the text lookup reports a key the current language lacks (the label shows the key).
  static constexpr std::string_view kMissingText = "Нет текста для ключа";
  using Prepare = std::function<void(GameManager&)>;

  UiFixture() {
    static int counter = 0;
    folder_ = std::filesystem::temp_directory_path() /
              ("gigsmith-ui-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    engine::Platform::SetPersistentDataPath(folder_.string());
    RecordingAudio::WriteClips(folder_ / "assets", SoundsOfTheScenes());
    engine::Platform::SetAssetRoots({(folder_ / "assets").string(), std::string(GIGSMITH_SOURCE_DIR) + "/assets"});
    engine::Platform::OverrideSystemLanguage("en");
    engine::Platform::OverrideName("Linux");
    engine::Platform::SetQualityLevel(2);
    engine::Prefs::Reload();
    engine::Random::Global().Seed(7);
    engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::None);
    log_ = engine::Log::Subscribe([this](const std::string& text, const std::string&, engine::LogType type) {
      if (type != engine::LogType::Log && type != engine::LogType::Warning) errors.push_back(text);
      if (type == engine::LogType::Warning && text.starts_with(kMissingText)) missing_texts.push_back(text);
    });
  }

  ~UiFixture() override {
    StopGame();
    log_.Reset();
    engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::All);
    std::filesystem::remove_all(folder_);
  }

  // Every sound the shipped scenes name: the generated clips are not in the source folder.
  static std::vector<std::string> SoundsOfTheScenes() {
    return {"music/menu_theme",   "music/coffee_break", "music/sunny_standup",
            "music/rainy_window", "music/night_deploy", "sfx/menu_tap",
            "sfx/menu_impact",    "sfx/tutorial_cue",   "sfx/button_click",
            "sfx/notice_pop",     "sfx/purchase",       "sfx/idea",
            "sfx/work_loop",      "sfx/work_step",      "sfx/coin",
            "sfx/ambience_map",   "sfx/ambience_bar",   "sfx/upgrade_success",
            "sfx/tuning_failure", "sfx/ambience_mall",  "sfx/ambience_consulting",
            "sfx/dismissal",      "sfx/leaving",        "sfx/typing_loop",
            "sfx/snoring_loop"};
  }

  // Starts a run: the loader's manager object (unless `scene_xml` brings its own
  // "GAME_MANAGER"), then `prepare` on the manager, then `scene_xml` opened as `scene_name`
  // and a frame. Scenes of other names (the one a transition asks for) open empty. What an
  // earlier run saved is read again, as at the next launch.
  void StartGame(const std::string& scene_xml, const std::string& scene_name = "Menu", engine::Vec2 screen = kScreen,
                 const Prepare& prepare = {}) {
    StopGame();
    engine_ = std::make_unique<engine::Engine>();
    engine_->set_screen_size(screen);
    engine::RegisterEngineTypes(engine_->types());
    RegisterGameTypes(engine_->types());
    RegisterUiTypes(engine_->types());
    RegisterTestTypes(engine_->types());
    ui_ = std::make_unique<engine::UiRuntime>(*engine_);
    scene_xml_ = scene_xml;
    scene_name_ = scene_name;
    engine_->scenes().SetSceneFactory(
        [this](const std::string& name, std::string& error) -> std::unique_ptr<engine::Scene> {
          ++scene_loads[name];
          if (name != scene_name_) return std::make_unique<engine::Scene>(name);
          std::vector<std::string> problems;
          engine::SceneLoader loader(engine_->types());
          loader.read_prefab = engine::ReadPrefabAsset;
          auto scene = loader.LoadFromText(name, scene_xml_, "test.xml", &engine_->scenes(), problems);
          for (const auto& p : problems) error += p + "\n";
          return scene;
        });
    if (scene_xml.find("name=\"GAME_MANAGER\"") == std::string::npos) {
      auto loader_scene = std::make_unique<engine::Scene>("Loader");
      engine::GameObject* object = loader_scene->CreateRoot("GAME_MANAGER");
      auto* locale = object->AddComponent<LocalizationManager>();
      locale->languageFiles = {"lang/en.xml", "lang/ru.xml"};
      auto* manager = object->AddComponent<GameManager>();
      manager->catalogue = "catalogue/catalogue.json";
      manager->content = "catalogue/content.json";
      manager->WITH_CLOUD = false;
      engine_->scenes().OpenScene(std::move(loader_scene));
      Frame();
      if (prepare) prepare(*manager);
    }
    EXPECT_TRUE(engine_->scenes().LoadSceneNow(scene_name)) << "the test scene does not load";
    Frame();
  }
  // StartGame with `body`, the objects inside <Scene>, as the game scene.
  void StartScene(const std::string& body, const std::string& scene_name = "GameScene", engine::Vec2 screen = kScreen) {
    StartGame("<Scene>" + body + "</Scene>", scene_name, screen);
  }
  // A new game of a player past the tutorial: the files earlier runs saved are removed, then
  // `prepare` changes the manager and the scene opens. The scene is named "Office" unless a
  // test names it otherwise, so the game clock stands still and only the test moves the model.
  void Open(const std::string& scene_xml, const Prepare& prepare = {}, const std::string& scene_name = "Office",
            engine::Vec2 screen = kScreen) {
    StopGame();
    RemoveSavedFiles();
    StartGame(scene_xml, scene_name, screen, [&prepare](GameManager& manager) {
      manager.game_data.player_info.player_created = true;
      manager.game_data.player_info.tutorial_launched = false;
      manager.game_data.player_info.tutorial_step = 18;
      if (prepare) prepare(manager);
    });
  }
  // Closes the open scene (as leaving for the menu does) and keeps the manager running.
  void LeaveScene() {
    engine_->scenes().LoadScene("Elsewhere");
    Frame();
  }
  // Forgets what earlier runs saved: the next start is a first launch.
  void RemoveSavedFiles() {
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
      if (entry.is_regular_file()) std::filesystem::remove(entry.path());
  }
  void StopGame() {
    ui_.reset();
    engine_.reset();
  }

  // Types a group of tests adds to the scenes it writes.
  virtual void RegisterTestTypes(engine::TypeRegistry&) {}

  void Frame(const std::function<void(engine::Input&)>& inject = {}) {
    engine_->input().BeginFrame();
    if (inject) inject(engine_->input());
    engine_->RunFrame(kFrame);
  }
  void Advance(float seconds) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) Frame();
  }
  void PressKey(engine::Key key) {
    Frame([key](engine::Input& in) { in.PressKey(key); });
    Frame([key](engine::Input& in) { in.ReleaseKey(key); });
  }
  // A press and release at a screen point, a frame each.
  void Tap(engine::Vec2 at) {
    Frame([at](engine::Input& in) { in.PressMouse(0, at); });
    Frame([at](engine::Input& in) { in.ReleaseMouse(0, at); });
  }

  engine::GameObject* Find(const std::string& path) { return engine_->scenes().Find(path); }
  template <class T>
  T* Get(const std::string& path) {
    engine::GameObject* o = Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->GetComponent<T>() : nullptr;
  }
  // Active in the scene; false for an object that is not there.
  bool Active(const std::string& path) {
    engine::GameObject* o = Find(path);
    return o != nullptr && o->activeInHierarchy();
  }
  // Active in the scene, for an object that must be there.
  bool Shown(const std::string& path) {
    engine::GameObject* o = Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o != nullptr && o->activeInHierarchy();
  }
  void Show(const std::string& path, bool shown) {
    engine::GameObject* o = Find(path);
    ASSERT_NE(o, nullptr) << path;
    o->SetActive(shown);
  }
  std::string TextOf(const std::string& path) {
    engine::Text* text = Get<engine::Text>(path);
    return text != nullptr ? text->text : "<no label at " + path + ">";
  }
  std::string SpriteOf(const std::string& path) {
    engine::Image* image = Get<engine::Image>(path);
    return image != nullptr ? image->sprite.path : "<no image at " + path + ">";
  }
  // Presses the button at `path`, which must be shown and interactable.
  void Click(const std::string& path) {
    engine::Button* button = Get<engine::Button>(path);
    ASSERT_NE(button, nullptr) << path;
    ASSERT_TRUE(button->gameObject()->activeInHierarchy() && button->IsInteractable()) << path << " cannot be pressed";
    button->Click();
  }
  // Click, then the frame after the press, in which what the press started moves on.
  void ClickThenFrame(const std::string& path) {
    Click(path);
    if (!HasFatalFailure()) Frame();
  }
  bool Interactable(const std::string& path) {
    engine::Button* button = Get<engine::Button>(path);
    return button != nullptr && button->IsInteractable();
  }

  GameManager& manager() { return *GameManager::Instance(); }
  GameModel& model() { return manager().game_data; }
  LocalizationManager& locale() { return *LocalizationManager::Instance(); }
  GameController& controller() { return *Get<GameController>("GameController"); }
  engine::Engine& engine() { return *engine_; }
  engine::UiRuntime& ui() { return *ui_; }

  // An offer of the catalogue's contract kind `kind` (public: a test's `prepare` may build one).
 public:
  ContractInfo Offer(int kind, int value = 1, int days = 2, double money = 375.0, double exp = 75.0) {
    ContractInfo offer;
    offer.contractType = manager().game_database.Components.at(static_cast<std::size_t>(kind));
    offer.contractValue = value;
    offer.contractDeadline = days;
    offer.moneyAdds = money;
    offer.expAdds = exp;
    return offer;
  }

 protected:
  // The text of a file of the game's own assets ("scenes/Menu.xml").
  static std::string AssetText(const std::string& relative) {
    return engine::ReadWholeFile(std::string(GIGSMITH_SOURCE_DIR) + "/assets/" + relative).value_or("");
  }
  static std::string GameSceneXml() { return AssetText("scenes/GameScene.xml"); }
  // The objects of an asset scene, without its <Scene> element, for a scene of a test.
  static std::string SceneBody(const std::string& relative) {
    const std::string text = AssetText(relative);
    const auto open = text.find("<Scene>");
    const auto close = text.rfind("</Scene>");
    if (open == std::string::npos || close == std::string::npos) return {};
    return text.substr(open + 7, close - open - 7);
  }

  // A file of the data folder.
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(folder_ / name); }

  RecordingServices services;
  RecordingAudio audio;
  std::map<std::string, int> scene_loads;  // scenes built, by name
  std::vector<std::string> errors;         // errors, assertions and exceptions logged
  std::vector<std::string> missing_texts;  // labels that asked for a key the language lacks

 private:
  std::filesystem::path folder_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::UiRuntime> ui_;
  std::string scene_xml_;
  std::string scene_name_;
  engine::LogSubscription log_;
};

}  // namespace gigsmith::testing
