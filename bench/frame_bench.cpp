// What one frame of the game costs on the CPU, in the real program with every type and the
// shipped assets: the still menu as the window draws it (the frame's updates, then the frame
// built and compared with the one on the screen) and the office as the headless game runs it
// (updates, routines, layout, no drawing). Run on one core for steady figures:
//   taskset -c 0 build-perf/bench/bench_frame_bench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "app/application.h"
#include "app/headless_backend.h"
#include "engine/core/log.h"
#include "engine/sdl/offscreen_renderer.h"
#include "engine/ui/camera.h"
#include "engine/ui/ui_frame.h"
#include "engine/ui/ui_runtime.h"

namespace {

// A game on a data folder of its own, started from the loader and taken to a scene as a
// player arrives there (the manager made, the menu passed), then left to settle.
class Game {
 public:
  explicit Game(const std::string& scene) {
    options_.headless = true;
    options_.data_dir =
        (std::filesystem::temp_directory_path() / ("gigsmith-frame-bench-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(options_.data_dir);
    gigsmith::ConfigurePlatform(options_, nullptr);
    engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::Errors);
    app_ = std::make_unique<gigsmith::Application>(options_, std::make_unique<gigsmith::HeadlessBackend>(options_.dt));
    if (!app_->Start()) return;
    for (int i = 0; i < 600 && app_->engine().scenes().activeSceneName() != "Menu"; ++i) app_->Step();
    ok_ = app_->engine().scenes().activeSceneName() == "Menu" &&
          (scene == "Menu" || app_->engine().scenes().LoadSceneNow(scene));
    for (int i = 0; i < 120; ++i) app_->Step();
  }
  ~Game() {
    app_.reset();
    std::filesystem::remove_all(options_.data_dir);
  }
  bool ok() const { return ok_; }
  gigsmith::Application& app() { return *app_; }

 private:
  gigsmith::Options options_;
  std::unique_ptr<gigsmith::Application> app_;
  bool ok_ = false;
};

// The window's frame without SDL: the step, then the frame built and drawn only when it
// differs from the one shown (the window backend's Present).
void BM_MenuIdleFrame(benchmark::State& state) {
  Game game("Menu");
  engine::sdl::OffscreenRenderer offscreen(1280, 720);  // for its text metrics
  if (!game.ok() || !offscreen.ok()) return state.SkipWithError("no menu");
  engine::DrawList shown, current;
  long drawn = 0;
  for (auto _ : state) {
    game.app().Step();
    engine::UiRuntime::Current()->BuildFrame(current, &offscreen.shaper());
    if (!(current == shown)) {
      std::swap(shown, current);
      ++drawn;
    }
  }
  state.counters["drawn"] = static_cast<double>(drawn);
  state.counters["commands"] = static_cast<double>(shown.commands.size());
}
BENCHMARK(BM_MenuIdleFrame)->Unit(benchmark::kMicrosecond);

// A frame of the headless game in the office at the default step.
void BM_OfficeHeadlessFrame(benchmark::State& state) {
  Game game("GameScene");
  if (!game.ok()) return state.SkipWithError("no game scene");
  for (auto _ : state) game.app().Step();
  state.counters["game_seconds_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OfficeHeadlessFrame)->Unit(benchmark::kMicrosecond);

// The office's interface laid out once more, as the renderer asks for it.
void BM_OfficeLayout(benchmark::State& state) {
  Game game("GameScene");
  if (!game.ok()) return state.SkipWithError("no game scene");
  engine::Engine& engine = game.app().engine();
  for (auto _ : state) {
    engine::UiFrame::Current().Build(engine.scenes(), engine.screen_size(), engine::Camera::main());
    benchmark::DoNotOptimize(engine::UiFrame::Current().canvases.data());
  }
}
BENCHMARK(BM_OfficeLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
