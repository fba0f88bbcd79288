// The game's side of the performance report (tools/quality/perf_report.sh), measured inside
// the real program: every type, the shipped assets and the software renderer.
//   perf_probe render SCENE SECONDS      frames per second of SCENE at 1280x720 drawn with the
//                                        software renderer (update, layout and drawing of each
//                                        frame), with the quads a frame holds and their area
//   perf_probe headless SCENE SECONDS [STEP]  game seconds per wall second of the headless game
//                                        in SCENE at the default step (or STEP seconds a frame);
//                                        "empty" is a scene holding nothing (the engine's floor)
//   perf_probe memory SCENE SECONDS      resident memory after playing SCENE, drawing each frame
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "app/application.h"
#include "app/headless_backend.h"
#include "engine/core/log.h"
#include "engine/sdl/offscreen_renderer.h"
#include "engine/ui/ui_runtime.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A game on a new data folder, started from the loader and taken to SCENE as a player would
// arrive there (the manager made, the menu passed).
class Game {
 public:
  explicit Game(const std::string& scene, float step = 1.0f / 60.0f) {
    options_.headless = true;
    options_.dt = step;
    options_.data_dir =
        (std::filesystem::temp_directory_path() / ("gigsmith-perf-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(options_.data_dir);
    gigsmith::ConfigurePlatform(options_, nullptr);
    engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::Errors);
    app_ = std::make_unique<gigsmith::Application>(options_, std::make_unique<gigsmith::HeadlessBackend>(options_.dt));
    if (scene == "empty") {
      app_->engine().scenes().OpenScene(std::make_unique<engine::Scene>("Empty"));
      ok_ = true;
      return;
    }
    if (!app_->Start()) return;
    for (int i = 0; i < 600 && app_->engine().scenes().activeSceneName() != "Menu"; ++i) app_->Step();
    ok_ = scene == "Menu" || app_->engine().scenes().LoadSceneNow(scene);
    for (int i = 0; i < 60; ++i) app_->Step();  // settle: routines started, first layouts done
  }
  ~Game() {
    app_.reset();
    std::filesystem::remove_all(options_.data_dir);
  }
  bool ok() const { return ok_; }
  gigsmith::Application& app() { return *app_; }
  float step() const { return options_.dt; }

 private:
  gigsmith::Options options_;
  std::unique_ptr<gigsmith::Application> app_;
  bool ok_ = false;
};

// The pixels of a quad on the screen (and inside its clip), as the renderer fills them.
double VisibleArea(const engine::Rect& quad, const engine::Rect* clip, engine::Vec2 screen) {
  double x0 = std::max(0.0f, quad.x), y0 = std::max(0.0f, quad.y);
  double x1 = std::min(screen.x, quad.x + quad.w), y1 = std::min(screen.y, quad.y + quad.h);
  if (clip != nullptr) {
    x0 = std::max<double>(x0, clip->x);
    y0 = std::max<double>(y0, clip->y);
    x1 = std::min<double>(x1, clip->x + clip->w);
    y1 = std::min<double>(y1, clip->y + clip->h);
  }
  return x1 > x0 && y1 > y0 ? (x1 - x0) * (y1 - y0) : 0.0;
}

long ResidentKilobytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::string(field).size());
  return -1;
}

int Render(const std::string& scene, double seconds, bool report_memory) {
  Game game(scene);
  if (!game.ok()) return std::fprintf(stderr, "perf_probe: scene %s did not open\n", scene.c_str()), 1;
  engine::sdl::OffscreenRenderer offscreen(1280, 720);
  if (!offscreen.ok()) return std::fprintf(stderr, "perf_probe: %s\n", offscreen.error().c_str()), 1;
  game.app().engine().set_screen_size({1280.0f, 720.0f});
  engine::DrawList list;
  long frames = 0;
  double redrawn = 0.0;  // the renderer draws again only what changed since the last frame
  const auto start = Clock::now();
  // Rendering runs for SECONDS of wall time; the memory of play for SECONDS of game time, so
  // that it sees the same hours of the day on any machine.
  const long game_frames = report_memory ? std::lround(seconds / game.step()) : -1;
  while (report_memory ? frames < game_frames : SecondsSince(start) < seconds) {
    game.app().Step();
    engine::UiRuntime::Current()->BuildFrame(list, &offscreen.shaper());
    offscreen.Draw(list);
    redrawn += offscreen.frame().stats().last_redrawn_share;
    ++frames;
  }
  const double elapsed = SecondsSince(start);
  if (report_memory) {
    std::printf("resident_kb %ld\npeak_resident_kb %ld\n", ResidentKilobytes("VmRSS:"), ResidentKilobytes("VmHWM:"));
    return 0;
  }
  long quads = 0;
  double area = 0.0;
  for (const engine::DrawCommand& command : list.commands) {
    if (const auto* sprite = std::get_if<engine::SpriteDraw>(&command)) {
      ++quads;
      area += VisibleArea(sprite->dest, sprite->clipped ? &sprite->clip : nullptr, list.screen);
    } else if (const auto* text = std::get_if<engine::TextDraw>(&command)) {
      // A glyph's quad is about half as wide as the face is tall.
      quads += static_cast<long>(text->glyphs.size());
      area += static_cast<double>(text->glyphs.size()) * text->pixel_size * text->pixel_size * 0.5;
    }
  }
  std::printf("frames_per_second %.1f\nquads %ld\narea %.0f\nredrawn_percent %.1f\n", frames / elapsed, quads, area,
              100.0 * redrawn / std::max(1L, frames));
  return 0;
}

int Headless(const std::string& scene, double seconds, float step) {
  Game game(scene, step);
  if (!game.ok()) return std::fprintf(stderr, "perf_probe: scene %s did not open\n", scene.c_str()), 1;
  long frames = 0;
  const auto start = Clock::now();
  while (SecondsSince(start) < seconds) {
    for (int i = 0; i < 100; ++i) game.app().Step();
    frames += 100;
  }
  const double elapsed = SecondsSince(start);
  std::printf("game_seconds_per_second %.0f\nframes_per_second %.0f\n", frames * game.step() / elapsed,
              frames / elapsed);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (argc == 4 || (argc == 5 && mode == "headless")) {
    const std::string scene = argv[2];
    const double seconds = std::atof(argv[3]);
    if (mode == "render") return Render(scene, seconds, false);
    if (mode == "memory") return Render(scene, seconds, true);
    if (mode == "headless") return Headless(scene, seconds, argc == 5 ? std::strtof(argv[4], nullptr) : 1.0f / 60.0f);
  }
  std::fprintf(stderr,
               "usage: perf_probe render SCENE SECONDS | perf_probe memory SCENE GAME_SECONDS |"
               " perf_probe headless SCENE SECONDS [STEP]\n");
  return 2;
}
