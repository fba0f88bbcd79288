// The scenario scripts: the word splitter and every command's parsing, run against a headless
// game as `gigsmith --script` would run them. Scripts whose commands would run more than a
// couple of thousand frames (a scene's load counted as a hundred) are refused (they are slow,
// not wrong), and a screenshot goes to a file of the run's own.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/application.h"
#include "app/headless_backend.h"
#include "app/scenario_runner.h"
#include "engine/core/clock.h"
#include "engine/core/field_value.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "fuzz/targets/fuzz_targets.h"

namespace gigsmith::fuzz {
namespace {

constexpr float kStep = 0.1f;
constexpr double kFrameBudget = 2000;
// Building a scene costs about as much as a hundred frames of it: a script that reloads the
// office dozens of times is slow, not wrong.
constexpr double kSceneLoadFrames = 100;

const Options& FuzzOptions() {
  static const Options options = [] {
    Options o;
    o.headless = true;
    o.data_dir = std::filesystem::temp_directory_path() / ("gigsmith-fuzz-script-" + std::to_string(::getpid()));
    o.dt = kStep;
    o.seed = 1;
    ConfigurePlatform(o, nullptr);
    engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::None);
    return o;
  }();
  return options;
}

double Seconds(const std::vector<std::string>& words, std::size_t index, double otherwise) {
  if (index >= words.size()) return otherwise;
  const auto value = engine::ParseDouble(words[index]);
  return value ? *value : 0.0;
}

// Frames a command would run at most, as far as its words tell.
double FramesOf(const std::vector<std::string>& words) {
  if (words.empty()) return 0;
  const std::string& command = words[0];
  if (command == "frames") return Seconds(words, 1, 0);
  if (command == "advance") return Seconds(words, 1, 0) / kStep;
  if (command == "wait-scene") return Seconds(words, 2, 10.0) / kStep;
  if (command == "drag") return 12;
  if (command == "load-scene") return kSceneLoadFrames;
  return 2;
}

// The script with every screenshot sent to the run's own file; empty when too long to run.
std::optional<std::string> Tame(std::string_view text, const std::string& shot) {
  std::istringstream lines{std::string(text)};
  std::string out, line;
  double frames = 0;
  while (std::getline(lines, line)) {
    std::string error;
    const std::vector<std::string> words = ScenarioRunner::SplitWords(line, error);
    const double cost = FramesOf(words);
    if (!(cost >= -1e9 && cost <= kFrameBudget)) return std::nullopt;  // NaN and huge counts too
    frames += std::max(cost, 0.0);
    if (frames > kFrameBudget) return std::nullopt;
    if (words.size() == 2 && words[0] == "screenshot") line = "screenshot \"" + shot + "\"";
    out += line;
    out += '\n';
  }
  return out;
}

}  // namespace

int FuzzScenarioScript(const std::uint8_t* data, std::size_t size) {
  const Options& options = FuzzOptions();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto script = Tame(text, options.data_dir + "/shot.png");
  if (!script) return -1;

  // Every script starts from a new installation: no files, the real clock, the same seed.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(options.data_dir, ec))
    std::filesystem::remove_all(entry.path(), ec);
  engine::LocalClock::Reset();
  engine::Random::Global().Seed(options.seed);
  engine::Prefs::Reload();

  Application app(options, std::make_unique<HeadlessBackend>(options.dt));
  if (!app.Start()) return 0;
  std::ostringstream out;
  ScenarioRunner runner(app, out);
  const int result = runner.RunText(*script, "fuzz.txt");
  Require(result == 0 || out.str().find("fuzz.txt:") != std::string::npos, "a failed script did not say where");
  return 0;
}

}  // namespace gigsmith::fuzz
