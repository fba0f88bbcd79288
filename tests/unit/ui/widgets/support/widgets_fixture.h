/*
 * Gives each test its own data folder and engine, then lets it run frames and look objects up by
 * path. The constructor sets the process-wide platform state before an engine exists. StartScene
 * wraps a body for StartSceneXml, which opens the manager's scene first and then loads the test
 * scene through a factory. Key and pointer helpers go through Frame, so they move time on by steps
 * of kFrame. The lookups and accessors need a started game, because StopGame empties the pointers
 * they follow.
 */
#pragma once

// The manager started as the loader starts it (the game's own language documents and
// catalogue, a temporary data folder, the recording services and audio), with a small game
// scene of widgets opened beside it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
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
#include "engine/ui/text.h"
#include "engine/ui/ui_runtime.h"
#include "frontend/ui_types.h"
#include "unit/game/support/recording_services.h"
#include "unit/ui/frontend/support/recording_audio.h"

namespace gigsmith::testing {

class WidgetsFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  WidgetsFixture() {
    static int counter = 0;
    // The process id separates parallel test processes and the counter separates fixtures within
    // one, so process 4021 gets gigsmith-widgets-4021-1, then -2.
    folder_ = std::filesystem::temp_directory_path() /
              ("gigsmith-widgets-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    // A folder left behind under a reused process id would otherwise carry old files into this
    // test.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    engine::Platform::SetPersistentDataPath(folder_.string());
    RecordingAudio::WriteClips(folder_ / "assets", {"sfx/button_click", "sfx/purchase", "sfx/typing_loop", "sfx/snoring_loop",
                                                     "sfx/notice_pop", "music/sunny_standup"});
    engine::Platform::SetAssetRoots({(folder_ / "assets").string(), std::string(GIGSMITH_SOURCE_DIR) + "/assets"});
    engine::Platform::OverrideSystemLanguage("en");
    engine::Platform::OverrideName("Linux");
    engine::Platform::SetQualityLevel(2);
    engine::Prefs::Reload();
    // The generator is shared by the whole process, so a fixed seed keeps one test's draws from
    // depending on the tests before it.
    engine::Random::Global().Seed(7);
    engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::None);
    // The callback holds this fixture's address, so the subscription must not outlive it; the
    // destructor ends it by hand.
    log_ = engine::Log::Subscribe([this](const std::string& text, const std::string&, engine::LogType type) {
      if (type != engine::LogType::Log && type != engine::LogType::Warning) errors.push_back(text);
    });
  }

  ~WidgetsFixture() override {
    // The game stops while the log is still being heard, so errors raised during teardown are
    // collected too. The folder goes last, once the engine is gone.
    StopGame();
    log_.Reset();
    engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::All);
    std::filesystem::remove_all(folder_);
  }

  // Starts a run: the loader's manager object, then `scene_xml` (the objects inside <Scene>)
  // as the open game scene.
  GameManager& StartScene(const std::string& body, const std::string& scene_name = "GameScene",
                          engine::Vec2 screen = {1280.0f, 720.0f}) {
    return StartSceneXml("<Scene>" + body + "</Scene>", scene_name, screen);
  }
  GameManager& StartSceneXml(const std::string& scene_xml, const std::string& scene_name = "GameScene",
                             engine::Vec2 screen = {1280.0f, 720.0f}) {
    StopGame();
    engine_ = std::make_unique<engine::Engine>();
    engine_->set_screen_size(screen);
    // All types are registered before a scene is loaded, because the SceneLoader in the factory
    // resolves XML against this registry.
    engine::RegisterEngineTypes(engine_->types());
    RegisterGameTypes(engine_->types());
    RegisterUiTypes(engine_->types());
    ui_ = std::make_unique<engine::UiRuntime>(*engine_);
    // Kept as members because the factory can run again after this call has returned; reloading
    // the same name then rebuilds it from the same XML.
    scene_xml_ = scene_xml;
    scene_name_ = scene_name;
    engine_->scenes().SetSceneFactory([this](const std::string& name, std::string& error) -> std::unique_ptr<engine::Scene> {
      ++scene_loads[name];
      if (name != scene_name_) {
        // Other scenes (the game scene a transition asks for) open empty.
        return std::make_unique<engine::Scene>(name);
      }
      std::vector<std::string> problems;
      engine::SceneLoader loader(engine_->types());
      loader.read_prefab = engine::ReadPrefabAsset;
      auto scene = loader.LoadFromText(name, scene_xml_, "test.xml", &engine_->scenes(), problems);
      for (const auto& p : problems) error += p + "\n";
      return scene;
    });
    auto loader_scene = std::make_unique<engine::Scene>("Loader");
    engine::GameObject* object = loader_scene->CreateRoot("GAME_MANAGER");
    auto* locale = object->AddComponent<LocalizationManager>();
    locale->languageFiles = {"lang/en.xml", "lang/ru.xml"};
    auto* manager = object->AddComponent<GameManager>();
    manager->catalogue = "catalogue/catalogue.json";
    manager->content = "catalogue/content.json";
    manager->WITH_CLOUD = false;
    // The manager's fields are filled in before its scene opens, and one frame runs with that
    // scene before the test scene is loaded.
    engine_->scenes().OpenScene(std::move(loader_scene));
    Frame();
    // An EXPECT, since an ASSERT cannot be used in a function that returns a value; a failed load
    // is reported and the manager is still returned.
    EXPECT_TRUE(engine_->scenes().LoadSceneNow(scene_name)) << "the test scene does not load";
    Frame();
    return *manager;
  }

  void StopGame() {
    // The UI runtime was built on the engine, so it goes first. Resetting empty pointers does
    // nothing, which allows a call before any start.
    ui_.reset();
    engine_.reset();
  }

  void Frame(const std::function<void(engine::Input&)>& inject = {}) {
    engine_->input().BeginFrame();
    // Events are injected between BeginFrame and RunFrame, so they belong to the frame about to
    // run.
    if (inject) inject(engine_->input());
    engine_->RunFrame(kFrame);
  }
  void Advance(float seconds) {
    // Rounds up to whole frames: 0.04 seconds runs three, at t = 0, 0.017 and 0.033. Zero runs
    // none.
    for (float t = 0.0f; t < seconds; t += kFrame) Frame();
  }
  void PressKey(engine::Key key) {
    Frame([key](engine::Input& in) { in.PressKey(key); });
    Frame([key](engine::Input& in) { in.ReleaseKey(key); });
  }

  engine::GameObject* Find(const std::string& path) { return engine_->scenes().Find(path); }
  template <class T>
  T* Get(const std::string& path) {
    // A missing object fails the test, while an object without the component only gives null,
    // which callers must handle.
    engine::GameObject* o = Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->GetComponent<T>() : nullptr;
  }
  bool Active(const std::string& path) {
    engine::GameObject* o = Find(path);
    return o != nullptr && o->activeInHierarchy();
  }


  // A press and release at a screen point, a frame each.
  void Tap(engine::Vec2 at) {
    Frame([at](engine::Input& in) { in.PressMouse(0, at); });
    Frame([at](engine::Input& in) { in.ReleaseMouse(0, at); });
  }
  void Click(const std::string& path) {
    engine::Button* button = Get<engine::Button>(path);
    ASSERT_NE(button, nullptr) << path;
    ASSERT_TRUE(button->IsInteractable()) << path << " is not interactable";
    // Calls the button directly, so neither layout nor anything drawn over it matters; Tap goes
    // through pointer input instead. A failed ASSERT above leaves this helper, not the calling
    // test.
    button->Click();
  }
  bool Interactable(const std::string& path) {
    engine::Button* button = Get<engine::Button>(path);
    return button != nullptr && button->IsInteractable();
  }
  std::string TextOf(const std::string& path) {
    engine::Text* text = Get<engine::Text>(path);
    // The marker tells a missing label from one whose text is empty.
    return text != nullptr ? text->text : "<no label>";
  }
  GameModel& model() { return manager().game_data; }
  GameManager& manager() { return *GameManager::Instance(); }
  LocalizationManager& locale() { return *LocalizationManager::Instance(); }
  engine::Engine& engine() { return *engine_; }
  engine::UiRuntime& ui() { return *ui_; }

  // The text of a file of the game's own assets ("scenes/OfficeStage.xml").
  static std::string AssetText(const std::string& relative) {
    return engine::ReadWholeFile(std::string(GIGSMITH_SOURCE_DIR) + "/assets/" + relative).value_or("");
  }

  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(folder_ / name); }

  RecordingServices services;
  RecordingAudio audio;
  std::map<std::string, int> scene_loads;  // scenes built, by name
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
