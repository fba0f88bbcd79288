#pragma once

// The manager started as the loader starts it (the game's language documents and catalogue,
// a temporary data folder, recording services and audio), then a scene of the office opened
// beside it: GameScene.xml as shipped, or a small scene written for one test. The scene is
// named "Office" unless a test names it otherwise, so the game clock stands still and only
// what the test does moves the model.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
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
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/engine_types.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_runtime.h"
#include "frontend/ui_types.h"
#include "scene/game_controller.h"
#include "unit/game/support/recording_services.h"
#include "unit/ui/frontend/support/recording_audio.h"

namespace gigsmith::testing {

class SceneFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  SceneFixture() {
    static int counter = 0;
    folder_ = std::filesystem::temp_directory_path() /
              ("gigsmith-scene-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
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
    });
  }

  ~SceneFixture() override {
    Stop();
    log_.Reset();
    engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::All);
    std::filesystem::remove_all(folder_);
  }

  // Every sound the shipped scenes name: the generated clips are not in the source folder.
  static std::vector<std::string> SoundsOfTheScenes() {
    return {"music/menu_theme",    "music/coffee_break",      "music/sunny_standup",  "music/rainy_window",
            "music/night_deploy",  "sfx/menu_tap",            "sfx/menu_impact",      "sfx/tutorial_cue",
            "sfx/button_click",    "sfx/notice_pop",          "sfx/purchase",         "sfx/idea",
            "sfx/work_loop",       "sfx/work_step",           "sfx/coin",             "sfx/ambience_map",
            "sfx/ambience_bar",    "sfx/upgrade_success",     "sfx/tuning_failure",   "sfx/ambience_mall",
            "sfx/ambience_consulting", "sfx/dismissal",       "sfx/leaving",          "sfx/typing_loop",
            "sfx/snoring_loop"};
  }

  static std::string AssetText(const std::string& relative) {
    return engine::ReadWholeFile(std::string(GIGSMITH_SOURCE_DIR) + "/assets/" + relative).value_or("");
  }
  static std::string GameSceneXml() { return AssetText("scenes/GameScene.xml"); }

  using Prepare = std::function<void(GameManager&)>;

  // Starts the manager, lets `prepare` set up its model, then opens the scene and runs a frame.
  // Each opening is a new game: the files a previous opening saved are removed first.
  void Open(const std::string& scene_xml, const Prepare& prepare = {}, const std::string& scene_name = "Office",
            engine::Vec2 screen = {1280.0f, 720.0f}) {
    Stop();
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
      if (entry.is_regular_file()) std::filesystem::remove(entry.path());
    engine_ = std::make_unique<engine::Engine>();
    engine_->set_screen_size(screen);
    engine::RegisterEngineTypes(engine_->types());
    RegisterGameTypes(engine_->types());
    RegisterUiTypes(engine_->types());
    ui_ = std::make_unique<engine::UiRuntime>(*engine_);
    scene_xml_ = scene_xml;
    scene_name_ = scene_name;
    engine_->scenes().SetSceneFactory([this](const std::string& name, std::string& error) -> std::unique_ptr<engine::Scene> {
      if (name != scene_name_) return std::make_unique<engine::Scene>(name);
      std::vector<std::string> problems;
      engine::SceneLoader loader(engine_->types());
      loader.read_prefab = engine::ReadPrefabAsset;
      auto scene = loader.LoadFromText(name, scene_xml_, "test.xml", &engine_->scenes(), problems);
      for (const auto& p : problems) error += p + "\n";
      return scene;
    });
    if (scene_xml.find("name=\"GAME_MANAGER\"") != std::string::npos) {
      // The loader scene brings its own manager.
      ASSERT_TRUE(engine_->scenes().LoadSceneNow(scene_name)) << "the scene does not load";
      Frame();
      return;
    }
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
    // A player past the tutorial unless the test says otherwise.
    manager->game_data.player_info.player_created = true;
    manager->game_data.player_info.tutorial_launched = false;
    manager->game_data.player_info.tutorial_step = 18;
    if (prepare) prepare(*manager);
    ASSERT_TRUE(engine_->scenes().LoadSceneNow(scene_name)) << "the scene does not load";
    Frame();
  }

  // Closes the open scene (as leaving for the menu does) and keeps the manager running.
  void LeaveScene() {
    engine_->scenes().LoadScene("Elsewhere");
    Frame();
  }

  void Stop() {
    ui_.reset();
    engine_.reset();
  }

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

  engine::GameObject* Find(const std::string& path) { return engine_->scenes().Find(path); }
  template <class T>
  T* Get(const std::string& path) {
    engine::GameObject* o = Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->GetComponent<T>() : nullptr;
  }
  bool Shown(const std::string& path) {
    engine::GameObject* o = Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o != nullptr && o->activeInHierarchy();
  }
  std::string TextOf(const std::string& path) {
    auto* text = Get<engine::Text>(path);
    return text ? text->text : "<no label at " + path + ">";
  }
  void Click(const std::string& path) {
    auto* button = Get<engine::Button>(path);
    ASSERT_NE(button, nullptr) << path;
    ASSERT_TRUE(button->gameObject()->activeInHierarchy() && button->IsInteractable()) << path << " cannot be pressed";
    button->Click();
    Frame();
  }

  GameManager& manager() { return *GameManager::Instance(); }
  GameModel& model() { return manager().game_data; }
  LocalizationManager& locale() { return *LocalizationManager::Instance(); }
  GameController& controller() { return *Get<GameController>("GameController"); }
  engine::Engine& engine() { return *engine_; }

  // An offer of the catalogue's contract kind `kind`.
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

  RecordingServices services;
  RecordingAudio audio;
  std::vector<std::string> errors;  // errors, assertions and exceptions logged

 private:
  std::filesystem::path folder_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::UiRuntime> ui_;
  std::string scene_xml_;
  std::string scene_name_;
  engine::LogSubscription log_;
};

}  // namespace gigsmith::testing
