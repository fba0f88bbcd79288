// A run started from another scene than the loader (`--scene GameScene`) still has the game
// manager and the texts, so the office it opens is the office of the saved game.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/application.h"
#include "app/headless_backend.h"
#include "app/scenario_runner.h"
#include "engine/core/log.h"

namespace gigsmith {
namespace {

TEST(FirstSceneTest, TheOfficeOpenedFirstShowsTheSavedGame) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("gigsmith-first-scene-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(
      std::string(GIGSMITH_SOURCE_DIR) + "/tests/scenarios/tutorial_done_restart.data/game_datas.wxd",
      folder / "game_datas.wxd");
  Options options;
  options.headless = true;
  options.data_dir = folder.string();
  options.first_scene = "GameScene";
  ConfigurePlatform(options, nullptr);
  engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::WarningsAndErrors);
  std::ostringstream output;
  {
    Application app(options, std::make_unique<HeadlessBackend>(options.dt));
    ASSERT_TRUE(app.Start());
    ScenarioRunner runner(app, output);
    EXPECT_EQ(runner.RunText("frames 2\n"
                             "wait-scene GameScene 1\n"
                             "expect player_info.tutorial_step 18\n"
                             // $28,420 saved, and the welcome back for the days since that save.
                             "expect-text Canvas/Hud/Money/Value \"$88,420\"\n"
                             "expect-object Canvas/WelcomeBackUI active\n",
                             "first scene"),
              0)
        << output.str();
  }
  engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::All);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace gigsmith
