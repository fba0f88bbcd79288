/*
 * Gives a test a process-wide setting of its own: the constructor points the platform, clock and
 * log at a new folder and fixed values, and the destructor restores the console level and clock,
 * then deletes the folder. StartGame builds an engine on that folder and hands back the manager
 * after one frame. StopGame drops the engine but leaves the folder, so a second StartGame sees the
 * files of the first run. Log messages gather in one list across such restarts, and the Logged
 * helpers search it.
 */
#pragma once

// A manager started as the loader scene starts it, on a temporary data folder, with the
// recording services and the small catalogue and language documents of tests/data.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/game_types.h"
#include "core/localization_manager.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/file_util.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/core/prefs.h"
#include "unit/game/support/recording_services.h"

namespace gigsmith::testing {

inline std::string TestData(const std::string& relative) { return std::string(GIGSMITH_TEST_DATA) + "/" + relative; }

struct LoggedMessage {
  engine::LogType type;
  std::string text;
};

class ManagerFixture : public ::testing::Test {
 protected:
  ManagerFixture() {
    static int counter = 0;
    // The process id separates test programs running side by side, the counter separates tests
    // within one: process 4321 begins with gigsmith-state-4321-1.
    folder_ = std::filesystem::temp_directory_path() /
              ("gigsmith-state-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    // A killed run leaves its folder behind, and process ids come round again, so old files could
    // otherwise turn up here.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    engine::Platform::SetPersistentDataPath(folder_.string());
    engine::Platform::OverrideSystemLanguage("en");
    engine::Platform::OverrideName("Linux");
    engine::Platform::SetQualityLevel(1);
    engine::Prefs::Reload();
    // 2026-12-23 03:08:04 UTC, whatever the machine's clock says.
    engine::LocalClock::Pin(std::chrono::system_clock::from_time_t(1797995284));
    engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::None);
    log_ = engine::Log::Subscribe([this](const std::string& text, const std::string&, engine::LogType type) {
      messages.push_back({type, text});
    });
  }

  ~ManagerFixture() override {
    // The engine goes while the log subscription and the folder still exist, so whatever it logs
    // or writes on the way out is still caught and then deleted.
    engine_.reset();
    log_.Reset();
    engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::All);
    engine::LocalClock::Reset();
    engine::Platform::OverrideName("Linux");
    std::filesystem::remove_all(folder_);
  }

  // Opens a scene like the loader: one object with the localisation manager and the manager.
  GameManager& StartGame(std::vector<std::string> language_files = {"lang/en.xml", "lang/ru.xml"},
                         std::string catalogue = "catalogue/catalogue.json",
                         std::string content = "catalogue/content.json") {
    // Assigning alone would construct the new engine before destroying the old one; the reset
    // keeps two from being alive together.
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
    RegisterGameTypes(engine_->types());  // so a test calls the bound operations as a script does
    // Any scene name yields an empty scene, so loading one needs no assets.
    engine_->scenes().SetSceneFactory(
        [](const std::string& name, std::string&) { return std::make_unique<engine::Scene>(name); });
    auto scene = std::make_unique<engine::Scene>("Loader");
    engine::GameObject* object = scene->CreateRoot("GAME_MANAGER");
    auto* localization = object->AddComponent<LocalizationManager>();
    for (const std::string& file : language_files) localization->languageFiles.push_back(TestData(file));
    auto* manager = object->AddComponent<GameManager>();
    // An empty name stays empty; passed through TestData it would become the path of the data
    // folder itself.
    manager->catalogue = catalogue.empty() ? "" : TestData(catalogue);
    manager->content = content.empty() ? "" : TestData(content);
    engine_->scenes().OpenScene(std::move(scene));
    engine_->RunFrame(0.0f);  // Start
    // The reference dies with the engine, at the next StartGame or StopGame.
    return *manager;
  }

  // Ends the run as quitting would; the next StartGame reads the same folder.
  void StopGame() { engine_.reset(); }

  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(folder_ / name); }
  std::string Read(const std::string& name) const { return engine::ReadWholeFile(Path(name)).value_or(""); }
  // A failed ASSERT_TRUE leaves only this function; the calling test is marked failed but runs on.
  void Write(const std::string& name, const std::string& content) const {
    std::string error;
    ASSERT_TRUE(engine::WriteFileAtomically(Path(name), content, &error)) << error;
  }
  std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      const std::string name = entry.path().filename().string();
      // Searching back from position 0 can match only at the start: "save" finds "save.json" but
      // not "autosave.json".
      if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    return names;
  }

  std::vector<std::string> Logged(engine::LogType type) const {
    std::vector<std::string> texts;
    for (const auto& m : messages)
      if (m.type == type) texts.push_back(m.text);
    return texts;
  }
  bool LoggedContaining(engine::LogType type, const std::string& part) const {
    for (const auto& m : messages)
      if (m.type == type && m.text.find(part) != std::string::npos) return true;
    return false;
  }

  // Valid only after StartGame and before StopGame, since it dereferences the pointer unchecked.
  engine::Engine& engine() { return *engine_; }

  RecordingServices services;
  std::vector<LoggedMessage> messages;

 private:
  std::filesystem::path folder_;
  std::unique_ptr<engine::Engine> engine_;
  engine::LogSubscription log_;
};

}  // namespace gigsmith::testing
