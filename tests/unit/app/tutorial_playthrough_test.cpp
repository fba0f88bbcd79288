// The scripted first hour (tests/scenarios/tutorial_whole.txt) once more, with recording
// platform services: what the script cannot see from the model, the reports to the game
// service and to analytics, must follow the player through every step.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "app/application.h"
#include "app/headless_backend.h"
#include "app/scenario_runner.h"
#include "engine/core/log.h"
#include "unit/game/support/recording_services.h"

namespace gigsmith {
namespace {

class TutorialPlaythroughTest : public ::testing::Test {
 protected:
  TutorialPlaythroughTest() {
    folder_ = std::filesystem::temp_directory_path() / ("gigsmith-tutorial-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "data");
    // The script's screenshots land in the working folder: keep them out of the build tree.
    previous_folder_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    options_.headless = true;
    options_.data_dir = (folder_ / "data").string();
    options_.seed = 1;  // as ctest runs the scenario scripts
    ConfigurePlatform(options_, nullptr);
    engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::WarningsAndErrors);
  }
  ~TutorialPlaythroughTest() override {
    engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::All);
    std::filesystem::current_path(previous_folder_);
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path folder_;
  std::filesystem::path previous_folder_;
  Options options_;
};

TEST_F(TutorialPlaythroughTest, EveryStepIsReportedOnceInOrderAndTheEndUnlocksTheFirstRunAchievement) {
  testing::RecordingServices services;
  std::ostringstream output;
  {
    Application app(options_, std::make_unique<HeadlessBackend>(options_.dt));
    ASSERT_TRUE(app.Start());
    ScenarioRunner runner(app, output);
    ASSERT_EQ(runner.RunFile(std::string(GIGSMITH_SOURCE_DIR) + "/tests/scenarios/tutorial_whole.txt"), 0)
        << output.str();
  }

  std::vector<std::string> steps;
  for (const AnalyticsEvent& event : services.analytics.events) {
    if (event.name != analytics_names::kCompletedTutorial) continue;
    steps.push_back(std::get<std::string>(event.parameters.at(analytics_names::kContentId)));
    EXPECT_EQ(std::get<long long>(event.parameters.at(analytics_names::kSuccess)), 1);
  }
  // Step 4 reports each of its two purchases; the case alone did not move it on.
  std::vector<std::string> expected;
  for (int step : {0, 1, 2, 3, 4, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17})
    expected.push_back("startup_tutorial_" + std::to_string(step));
  EXPECT_EQ(steps, expected);

  const auto& calls = services.game.calls;
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "ReportProgress achievement_first_steps 100.000000"), 1);
  EXPECT_TRUE(std::filesystem::exists(folder_ / "tutorial_18_done.png"));
}

}  // namespace
}  // namespace gigsmith
