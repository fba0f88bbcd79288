#pragma once

// The manager started as the loader starts it (the game's own language documents and
// catalogue, a temporary data folder, the recording services and audio), with a small scene of
// panels opened beside it (prefabs read from the game's assets), and a stand-in for the game
// scene's controller: it records the operations the panels call by name and answers what the
// panels read of it.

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
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_runtime.h"
#include "frontend/ui_types.h"
#include "scene/game_controller.h"
#include "unit/game/support/recording_services.h"
#include "unit/ui/frontend/support/recording_audio.h"

namespace gigsmith::testing {

// Sits on the game scene controller's object, before the controller, and records the
// operations the panels call there by name: those of the controller's windows (the design
// screen's choices, the investment confirmation, the employee windows).
class PanelCallsStandIn : public engine::Component {
 public:
  static constexpr const char* kTypeName = "PanelCallsStandIn";
  static void Reflect(engine::TypeBuilder<PanelCallsStandIn>& type) {
    type.Op("ChooseProjectPlatfom", &PanelCallsStandIn::ChooseProjectPlatfom)
        .Op("ChooseProjectGenre", &PanelCallsStandIn::ChooseProjectGenre)
        .Op("ChooseProjectTech", &PanelCallsStandIn::ChooseProjectTech)
        .Op("ChooseProjectOther", &PanelCallsStandIn::ChooseProjectOther)
        .Op("ShowInvestModal", &PanelCallsStandIn::ShowInvestModal)
        .Op("AddEmployer", &PanelCallsStandIn::AddEmployer)
        .Op("ShowEmployerInfo", &PanelCallsStandIn::ShowEmployerInfo)
        .Op("GoToHoliday", &PanelCallsStandIn::GoToHoliday)
        .Op("KickEmployer", &PanelCallsStandIn::KickEmployer);
  }
  void ChooseProjectPlatfom(int item, int points) { Record("ChooseProjectPlatfom", item, points); }
  void ChooseProjectGenre(int item, int points) { Record("ChooseProjectGenre", item, points); }
  void ChooseProjectTech(int item, int points) { Record("ChooseProjectTech", item, points); }
  void ChooseProjectOther(int item, int points) { Record("ChooseProjectOther", item, points); }
  void ShowInvestModal(int company, int value) { Record("ShowInvestModal", company, value); }
  void AddEmployer(int place) { calls.push_back("AddEmployer(" + std::to_string(place) + ")"); }
  void ShowEmployerInfo(int place) { calls.push_back("ShowEmployerInfo(" + std::to_string(place) + ")"); }
  void GoToHoliday(int place) { calls.push_back("GoToHoliday(" + std::to_string(place) + ")"); }
  void KickEmployer(int place) { calls.push_back("KickEmployer(" + std::to_string(place) + ")"); }

  std::vector<std::string> calls;

 private:
  void Record(const char* op, int a, int b) {
    calls.push_back(std::string(op) + "(" + std::to_string(a) + "," + std::to_string(b) + ")");
  }
};

class PanelsFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  PanelsFixture() {
    static int counter = 0;
    folder_ = std::filesystem::temp_directory_path() /
              ("gigsmith-panels-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    engine::Platform::SetPersistentDataPath(folder_.string());
    RecordingAudio::WriteClips(folder_ / "assets", {"sfx/upgrade_success"});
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

  ~PanelsFixture() override {
    StopGame();
    log_.Reset();
    engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::All);
    std::filesystem::remove_all(folder_);
  }

  // Starts the manager, lets `prepare` set up its model, then opens `body` (the objects inside
  // <Scene>) with an object "GameController" carrying the stand-in and the controller, unless
  // `with_controller` is false (the body brings its own).
  GameManager& StartScene(const std::string& body, const std::function<void(GameModel&)>& prepare = {},
                          engine::Vec2 screen = {1280.0f, 720.0f}, bool with_controller = true) {
    StopGame();
    engine_ = std::make_unique<engine::Engine>();
    engine_->set_screen_size(screen);
    engine::RegisterEngineTypes(engine_->types());
    RegisterGameTypes(engine_->types());
    RegisterUiTypes(engine_->types());
    engine_->types().Add<PanelCallsStandIn>();
    ui_ = std::make_unique<engine::UiRuntime>(*engine_);
    scene_xml_ = "<Scene>" + std::string(with_controller ? "<Object name=\"GameController\"><PanelCallsStandIn/><GameController/></Object>" : "") +
                 body + "</Scene>";
    engine_->scenes().SetSceneFactory([this](const std::string& name, std::string& error) -> std::unique_ptr<engine::Scene> {
      if (name != kSceneName) return std::make_unique<engine::Scene>(name);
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
    engine_->scenes().OpenScene(std::move(loader_scene));
    Frame();
    if (prepare) prepare(manager->game_data);
    EXPECT_TRUE(engine_->scenes().LoadSceneNow(kSceneName)) << "the test scene does not load";
    Frame();
    return *manager;
  }

  // The whole text of a scene of the game's assets ("scenes/PanelsPreview.xml").
  static std::string AssetText(const std::string& relative) {
    return engine::ReadWholeFile(std::string(GIGSMITH_SOURCE_DIR) + "/assets/" + relative).value_or("");
  }
  // The objects of an asset scene, without its <Scene> element, for StartScene.
  static std::string SceneBody(const std::string& relative) {
    const std::string text = AssetText(relative);
    const auto open = text.find("<Scene>");
    const auto close = text.rfind("</Scene>");
    if (open == std::string::npos || close == std::string::npos) return {};
    return text.substr(open + 7, close - open - 7);
  }

  void StopGame() {
    ui_.reset();
    engine_.reset();
  }

  void Frame(const std::function<void(engine::Input&)>& inject = {}) {
    engine_->input().BeginFrame();
    if (inject) inject(engine_->input());
    engine_->RunFrame(kFrame);
  }

  engine::GameObject* Find(const std::string& path) { return engine_->scenes().Find(path); }
  template <class T>
  T* Get(const std::string& path) {
    engine::GameObject* o = Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->GetComponent<T>() : nullptr;
  }
  bool Active(const std::string& path) {
    engine::GameObject* o = Find(path);
    return o != nullptr && o->activeInHierarchy();
  }
  void Show(const std::string& path, bool shown) {
    engine::GameObject* o = Find(path);
    ASSERT_NE(o, nullptr) << path;
    o->SetActive(shown);
  }
  void Click(const std::string& path) {
    engine::Button* button = Get<engine::Button>(path);
    ASSERT_NE(button, nullptr) << path;
    ASSERT_TRUE(button->IsInteractable()) << path << " is not interactable";
    button->Click();
  }
  bool Interactable(const std::string& path) {
    engine::Button* button = Get<engine::Button>(path);
    return button != nullptr && button->IsInteractable();
  }
  std::string TextOf(const std::string& path) {
    engine::Text* text = Get<engine::Text>(path);
    return text != nullptr ? text->text : "<no label>";
  }
  std::string SpriteOf(const std::string& path) {
    engine::Image* image = Get<engine::Image>(path);
    return image != nullptr ? image->sprite.path : "<no image>";
  }
  // The calls by name that reached the controller's object.
  std::vector<std::string>& calls() { return Get<PanelCallsStandIn>("GameController")->calls; }
  GameController& controller() { return *Get<GameController>("GameController"); }
  GameModel& model() { return manager().game_data; }
  GameManager& manager() { return *GameManager::Instance(); }
  LocalizationManager& locale() { return *LocalizationManager::Instance(); }
  engine::Engine& engine() { return *engine_; }

  // Not "GameScene": the game clock stays still, so only the test changes the model.
  static constexpr const char* kSceneName = "Panels";

  RecordingServices services;
  RecordingAudio audio;
  std::vector<std::string> errors;  // errors, assertions and exceptions logged

 private:
  std::filesystem::path folder_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::UiRuntime> ui_;
  std::string scene_xml_;
  engine::LogSubscription log_;
};

// An employee or candidate with the figures a test names.
inline TeamMemeber Member(std::string name, int skin, int level, double salary, int power, int energy, int energy_max,
                          bool on_holiday = false) {
  TeamMemeber m;
  m.has_employer = true;
  m.name = std::move(name);
  m.skin = skin;
  m.level = level;
  m.salary = salary;
  m.power = power;
  m.energy = energy;
  m.energy_max = energy_max;
  m.in_otpusk = on_holiday;
  return m;
}

}  // namespace gigsmith::testing
