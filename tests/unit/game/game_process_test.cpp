// The built game as a process: its first save on an empty folder, and saves that survive
// being killed at any moment.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/base64.h"
#include "core/model_json.h"
#include "engine/core/file_util.h"
#include "engine/core/random.h"

namespace gigsmith {
namespace {

namespace fs = std::filesystem;

// The game program: $GIGSMITH_EXE, or the one this build makes.
std::string GameProgram() {
  if (const char* given = std::getenv("GIGSMITH_EXE")) return given;
  return GIGSMITH_GAME_PROGRAM;
}

class GameProcessTest : public ::testing::Test {
 protected:
  GameProcessTest() {
    folder_ = fs::temp_directory_path() / ("gigsmith-process-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "data");
  }
  ~GameProcessTest() override { fs::remove_all(folder_); }

  void SetUp() override {
    program_ = GameProgram();
    std::error_code ec;
    // A test that cannot run is a failure, never a silent skip.
    if (!fs::is_regular_file(program_, ec)) FAIL() << "the game program " << program_ << " is not built";
  }

  std::string WriteScript(const std::string& text) {
    const std::string path = (folder_ / "script.txt").string();
    std::ofstream(path) << text;
    return path;
  }

  // Starts the game on the data folder with a script; its output goes nowhere.
  pid_t Launch(const std::string& script) {
    const std::string data = Data().string();
    const pid_t child = ::fork();
    if (child == 0) {
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 1);
      ::dup2(null, 2);
      ::execl(program_.c_str(), program_.c_str(), "--headless", "--script", script.c_str(), "--data-dir", data.c_str(),
              "--seed", "1", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    return child;
  }

  int Wait(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
  }

  fs::path Data() const { return folder_ / "data"; }

  // Whether a model file decodes and reads as the model.
  static bool Reads(const fs::path& file, GameModel* model = nullptr) {
    const auto text = engine::ReadWholeFile(file.string());
    if (!text) return false;
    const auto json = DecodeBase64(*text);
    GameModel read;
    if (!json || !GameModelFromJson(*json, read)) return false;
    if (model) *model = read;
    return true;
  }

  std::string program_;
  fs::path folder_;
};

TEST_F(GameProcessTest, TheFirstSaveOnAnEmptyFolderWritesBothFiles) {
  const int status = Wait(Launch(WriteScript("wait-scene Menu\nsave\n")));
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const auto game = DecodeBase64(engine::ReadWholeFile((Data() / "game_datas.wxd").string()).value_or("!"));
  ASSERT_TRUE(game.has_value());
  EXPECT_EQ(game->rfind("{\"is_paused\":false,\"game_state\":{", 0), 0u);
  const auto settings = DecodeBase64(engine::ReadWholeFile((Data() / "game_settings.wxd").string()).value_or("!"));
  ASSERT_TRUE(settings.has_value());
  SettingsModel read;
  EXPECT_TRUE(SettingsFromJson(*settings, read));
}

// A burst of saves, killed at random moments: every save left behind must load.
TEST_F(GameProcessTest, KillingTheGameDuringABurstOfSavesNeverLeavesAnUnreadableSave) {
  std::string script = "wait-scene Menu\n";
  for (int i = 0; i < 4000; ++i)
    script += "set player_info.money " + std::to_string(1000 + i) + "\nset player_info.name \"Saver " +
              std::to_string(i) + "\"\nsave\n";
  // Kill moments from before the first save to well into the burst, whatever this machine's pace.
  const auto started = std::chrono::steady_clock::now();
  Wait(Launch(WriteScript("wait-scene Menu\nsave\n")));
  const int to_first_save = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count());
  fs::remove_all(Data());
  fs::create_directories(Data());
  const std::string path = WriteScript(script);

  // GIGSMITH_KILLS changes the number of kills (tools/quality/kill_test.sh runs a thousand).
  const char* kills_given = std::getenv("GIGSMITH_KILLS");
  const int kills = kills_given != nullptr ? std::max(1, std::atoi(kills_given)) : 30;
  engine::Random random(2024);
  const fs::path game_file = Data() / "game_datas.wxd";
  // Runs killed after at least one save of their own: each save replaces the file, so its time changes.
  int runs_that_saved = 0;
  std::error_code ec;
  for (int run = 0; run < kills; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const bool saved_before = fs::exists(game_file);
    const auto written_before = fs::last_write_time(game_file, ec);
    const pid_t child = Launch(path);
    std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(to_first_save / 2, to_first_save + 150)));
    ::kill(child, SIGKILL);
    Wait(child);

    // Once a save was made, a kill may cost the saves after it, never the save itself.
    if (saved_before) {
      EXPECT_TRUE(fs::exists(game_file)) << "the game file was lost";
    }
    if (fs::exists(game_file) && (!saved_before || fs::last_write_time(game_file, ec) != written_before))
      ++runs_that_saved;

    for (const char* name : {"game_datas.wxd", "game_datas.wxd.bak"}) {
      if (fs::exists(Data() / name)) {
        EXPECT_TRUE(Reads(Data() / name)) << name;
      }
    }
    for (const char* name : {"game_settings.wxd", "game_settings.wxd.bak"}) {
      if (!fs::exists(Data() / name)) continue;
      const auto json = DecodeBase64(engine::ReadWholeFile((Data() / name).string()).value_or("!"));
      SettingsModel settings;
      EXPECT_TRUE(json && SettingsFromJson(*json, settings)) << name;
    }
    GameModel model;
    if (Reads(game_file, &model)) {
      EXPECT_EQ(model.player_info.name.rfind("Saver ", 0), 0u) << model.player_info.name;
      // Name and money of one and the same save, never a mix of two.
      if (model.player_info.name.rfind("Saver ", 0) == 0) {
        EXPECT_EQ(model.player_info.money, 1000.0 + std::atoi(model.player_info.name.c_str() + 6))
            << model.player_info.name;
      }
    }
    for (const auto& entry : fs::directory_iterator(Data()))
      EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos)
          << "a start had to set a file aside: " << entry.path();
  }
  RecordProperty("runs_that_saved", runs_that_saved);
  EXPECT_GT(runs_that_saved, 0) << "no run got as far as a save";
}

}  // namespace
}  // namespace gigsmith
