// Replays the fuzz targets' stored inputs in the normal build: the hand-written seeds, the
// shipped files they start from, and above all every input that once broke a target
// (fuzz/regressions/<target>/), so a fixed fault cannot come back unnoticed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "fuzz/targets/fuzz_targets.h"

namespace gigsmith::fuzz {
namespace {

namespace fs = std::filesystem;

struct Target {
  const char* name;
  int (*run)(const std::uint8_t*, std::size_t);
  std::vector<const char*> shipped;  // folders of real files, relative to the sources

  friend void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }
};

const std::vector<Target>& Targets() {
  static const std::vector<Target> targets = {
      {"game_data", &FuzzGameDataFile, {}},
      {"settings", &FuzzSettingsFile, {}},
      {"scene", &FuzzSceneFile, {"assets/scenes"}},
      {"scenario", &FuzzScenarioScript, {"tests/scenarios"}},
      {"language", &FuzzLanguageDocument, {"assets/lang"}},
      {"catalogue", &FuzzCatalogue, {"assets/catalogue"}},
      {"game_start", &FuzzGameStart, {}},
      {"game_service", &FuzzGameServiceRecords, {}},
  };
  return targets;
}

std::string g_input;  // the file being replayed, for the failure message

void FailTest(std::string_view what) { ADD_FAILURE() << g_input << ": " << what; }

std::vector<fs::path> InputsOf(const Target& target) {
  const fs::path root = GIGSMITH_SOURCE_DIR;
  std::vector<fs::path> folders = {root / "fuzz/seeds" / target.name, root / "fuzz/regressions" / target.name};
  for (const char* shipped : target.shipped) folders.push_back(root / shipped);
  std::vector<fs::path> files;
  for (const fs::path& folder : folders) {
    if (!fs::is_directory(folder)) continue;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

class FuzzReplayTest : public ::testing::TestWithParam<Target> {
 protected:
  FuzzReplayTest() {
    SetFailureHandler(&FailTest);
    engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::None);
  }
  ~FuzzReplayTest() override {
    SetFailureHandler(nullptr);
    engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::All);
  }
};

TEST_P(FuzzReplayTest, EveryStoredInputPassesItsTarget) {
  const Target& target = GetParam();
  const std::vector<fs::path> inputs = InputsOf(target);
  EXPECT_FALSE(inputs.empty()) << "no inputs for " << target.name;
  for (const fs::path& input : inputs) {
    std::ifstream in(input, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string data = bytes.str();
    g_input = input.string();
    target.run(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
  }
}

std::string TargetName(const ::testing::TestParamInfo<Target>& target) { return target.param.name; }

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplayTest, ::testing::ValuesIn(Targets()), TargetName);

}  // namespace
}  // namespace gigsmith::fuzz
