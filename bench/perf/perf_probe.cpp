// The game's side of the performance report (tools/quality/perf_report.sh), measured inside
// the real program: every type, the shipped assets and the software renderer.
//   perf_probe render SCENE SECONDS      frames per second of SCENE at 1280x720 drawn with the
//                                        software renderer (update, layout and drawing of each
//                                        frame, per second of processor time), with the quads a
//                                        frame holds and their area
//   perf_probe whole SCENE SECONDS [WINDOW]  the same when every frame is drawn whole, as after
//                                        a resize or a window opening; WINDOW (a path from the
//                                        scene's root) is opened over the scene first
//   perf_probe headless SCENE SECONDS [STEP]  game seconds per wall second of the headless game
//                                        in SCENE at the default step (or STEP seconds a frame);
//                                        "empty" is a scene holding nothing (the engine's floor)
//   perf_probe memory SCENE SECONDS      resident memory after playing SCENE, drawing each frame
//   perf_probe save FILE FOLDER COUNT    the game's durable save of FILE's bytes into FOLDER
//                                        (temporary file, flush, rename, backup) against a bare
//                                        flushed write of the same bytes there, COUNT of each
//                                        (medians, microseconds)
//   perf_probe list-windows              the game scene's windows `career` opens (the soak's
//                                        list), as paths
//   perf_probe career FOLDER SEED SCRIPT...  the scripts played in order through the data
//                                        folder FOLDER (each with the words of its ".args"),
//                                        a frame of each game second drawn, then the menu and
//                                        the game scene on the last save with every window
//                                        opened in turn: the peak resident memory over it all
// After the mode's words, `--save FILE` starts SCENE from that saved game (render, whole,
// headless, memory, list-windows).
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "app/application.h"
#include "app/headless_backend.h"
#include "app/monkey.h"
#include "app/options.h"
#include "app/scenario_runner.h"
#include "engine/core/clock.h"
#include "engine/core/file_util.h"
#include "engine/core/log.h"
#include "engine/sdl/offscreen_renderer.h"
#include "engine/ui/ui_runtime.h"
#include "scene/closable_panel.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The processor time this thread has used: on a machine shared with other work, frames per
// second of it are what the machine would give the game alone.
double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The saved game to start from (--save), empty for a new one.
std::string g_save;

// A game on a new data folder, started from the loader and taken to SCENE as a player would
// arrive there (the manager made, the menu passed).
class Game {
 public:
  explicit Game(const std::string& scene, float step = 1.0f / 60.0f) {
    options_.headless = true;
    options_.dt = step;
    options_.data_dir = (fs::temp_directory_path() / ("gigsmith-perf-" + std::to_string(::getpid()))).string();
    fs::remove_all(options_.data_dir);
    fs::create_directories(options_.data_dir);
    if (!g_save.empty()) fs::copy_file(g_save, fs::path(options_.data_dir) / "game_datas.wxd");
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
    if (g_save.empty()) return;
    // A saved game opens on the welcome back and its achievements' notes: closed and gone.
    while (gigsmith::ClosablePanel* open = gigsmith::ClosablePanel::Topmost()) open->Close();
    for (int i = 0; i < 300; ++i) app_->Step();
  }
  ~Game() {
    app_.reset();
    fs::remove_all(options_.data_dir);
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

// The sprites and glyphs of a frame and the screen pixels they cover.
void CountQuads(const engine::DrawList& list, long& quads, double& area) {
  quads = 0;
  area = 0.0;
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
}

std::vector<engine::GameObject*> Show(engine::Scene& scene, const std::string& path);

// Opens the window at `path` (from the scene's root) and plays its opening out.
bool OpenWindow(Game& game, const std::string& path) {
  engine::Scene* scene = game.app().engine().scenes().activeScene();
  if (scene == nullptr || scene->Find(path) == nullptr) return false;
  Show(*scene, path);
  for (int i = 0; i < 60; ++i) game.app().Step();
  return true;
}

// `whole`: every frame is drawn whole (the renderer told that its last frame is gone), as the
// first frame after a resize or the frame a window opens in.
int Render(const std::string& scene, double seconds, bool report_memory, bool whole = false,
           const std::string& window = {}) {
  Game game(scene);
  if (!game.ok()) return std::fprintf(stderr, "perf_probe: scene %s did not open\n", scene.c_str()), 1;
  if (!window.empty() && !OpenWindow(game, window))
    return std::fprintf(stderr, "perf_probe: no window %s\n", window.c_str()), 1;
  engine::sdl::OffscreenRenderer offscreen(1280, 720);
  if (!offscreen.ok()) return std::fprintf(stderr, "perf_probe: %s\n", offscreen.error().c_str()), 1;
  game.app().engine().set_screen_size({1280.0f, 720.0f});
  engine::DrawList list;
  if (whole) {  // the pictures of the frame are rasterised before the clock starts
    game.app().Step();
    engine::UiRuntime::Current()->BuildFrame(list, &offscreen.shaper());
    offscreen.Draw(list);
  }
  long frames = 0;
  double redrawn = 0.0;  // the renderer draws again only what changed since the last frame
  const auto start = Clock::now();
  const double cpu_start = CpuSeconds();
  // Rendering runs for SECONDS of wall time; the memory of play for SECONDS of game time, so
  // that it sees the same hours of the day on any machine.
  const long game_frames = report_memory ? std::lround(seconds / game.step()) : -1;
  while (report_memory ? frames < game_frames : SecondsSince(start) < seconds) {
    game.app().Step();
    engine::UiRuntime::Current()->BuildFrame(list, &offscreen.shaper());
    if (whole) offscreen.frame().Invalidate();
    offscreen.Draw(list);
    redrawn += offscreen.frame().stats().last_redrawn_share;
    ++frames;
  }
  const double elapsed = CpuSeconds() - cpu_start;
  if (report_memory) {
    std::printf("resident_kb %ld\npeak_resident_kb %ld\n", ResidentKilobytes("VmRSS:"), ResidentKilobytes("VmHWM:"));
    return 0;
  }
  long quads = 0;
  double area = 0.0;
  CountQuads(list, quads, area);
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

// A plain write of the bytes, flushed to the disk: the least a save that survives a crash can cost.
bool BareFlushedWrite(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  ok = ::fsync(fd) == 0 && ok;
  return ::close(fd) == 0 && ok;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

int Save(const std::string& file, const std::string& folder, int count) {
  const auto bytes = engine::ReadWholeFile(file);
  if (!bytes) return std::fprintf(stderr, "perf_probe: cannot read %s\n", file.c_str()), 1;
  fs::create_directories(folder);
  const std::string game_path = (fs::path(folder) / "game_datas.wxd").string();
  const std::string bare_path = (fs::path(folder) / "bare.wxd").string();
  const std::string atomic_path = (fs::path(folder) / "atomic.wxd").string();
  std::vector<double> durable, bare, atomic;
  std::string error;
  // Taken in turns, so a busy moment of the disk falls on both alike.
  for (int i = 0; i < count; ++i) {
    auto start = Clock::now();
    if (!engine::WriteFileAtomically(game_path, *bytes, &error, /*keep_backup=*/true))
      return std::fprintf(stderr, "perf_probe: %s\n", error.c_str()), 1;
    durable.push_back(SecondsSince(start) * 1e6);
    start = Clock::now();
    if (!BareFlushedWrite(bare_path, *bytes))
      return std::fprintf(stderr, "perf_probe: cannot write %s\n", bare_path.c_str()), 1;
    bare.push_back(SecondsSince(start) * 1e6);
    // The least a replacement that is atomic and durable costs: the flushed write to a
    // temporary file, the rename, the folder flushed (no backup kept).
    start = Clock::now();
    if (!BareFlushedWrite(atomic_path + ".tmp", *bytes) ||
        ::rename((atomic_path + ".tmp").c_str(), atomic_path.c_str()) != 0)
      return std::fprintf(stderr, "perf_probe: cannot replace %s\n", atomic_path.c_str()), 1;
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
    atomic.push_back(SecondsSince(start) * 1e6);
  }
  for (const char* name : {"game_datas.wxd", "game_datas.wxd.bak", "bare.wxd", "atomic.wxd"})
    fs::remove(fs::path(folder) / name);
  std::printf("bytes %zu\ndurable_us %.0f\nbare_us %.0f\natomic_us %.0f\n", bytes->size(), Median(durable),
              Median(bare), Median(atomic));
  return 0;
}

// The headless backend that also draws: one frame in `every`, as the window would show it.
class DrawingBackend : public gigsmith::Backend {
 public:
  DrawingBackend(float step, int every) : step_(step), every_(every) {}
  bool PollEvents(engine::Engine&) override { return true; }
  float NextFrameTime() override { return step_; }
  void Present(engine::Engine& engine) override {
    if (++frames_ % every_ == 0) DrawFrame(engine);
  }
  // A script's screenshot is the frame drawn with the same renderer and pictures.
  bool Screenshot(engine::Engine& engine, const std::string& path, std::string& error) override {
    if (!DrawFrame(engine)) return (error = "no frame drawn"), false;
    return offscreen_->SavePng(path, error);
  }

 private:
  bool DrawFrame(engine::Engine& engine) {
    engine::UiRuntime* ui = engine::UiRuntime::Current();
    if (ui == nullptr) return false;
    const int w = static_cast<int>(std::lround(engine.screen_size().x));
    const int h = static_cast<int>(std::lround(engine.screen_size().y));
    if (!offscreen_) offscreen_ = std::make_unique<engine::sdl::OffscreenRenderer>(w, h);
    if (!offscreen_->Resize(w, h)) return false;
    ui->BuildFrame(list_, &offscreen_->shaper());
    offscreen_->Draw(list_);
    return true;
  }

  float step_;
  int every_;
  long frames_ = 0;
  engine::DrawList list_;
  std::unique_ptr<engine::sdl::OffscreenRenderer> offscreen_;
};

std::vector<std::string> ArgsOf(const std::string& script) {
  const fs::path args = fs::path(script).replace_extension(".args");
  std::vector<std::string> words;
  std::ifstream in(args);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The windows of the open scene as the soak counts them (gigsmith::WindowsOf: the closable
// windows, the canvas's objects the scene starts hidden, their pages), as paths from the root.
std::vector<std::string> WindowPaths(const engine::Scene& scene) {
  std::vector<std::string> paths;
  for (const std::string& name : gigsmith::WindowsOf(scene)) paths.push_back(name.substr(name.find(':') + 1));
  return paths;
}

// Shows the object at `path` and its hidden parents; gives what it showed, to hide again.
std::vector<engine::GameObject*> Show(engine::Scene& scene, const std::string& path) {
  std::vector<engine::GameObject*> shown;
  for (engine::GameObject* o = scene.Find(path); o != nullptr; o = o->parent())
    if (!o->activeSelf()) {
      o->SetActive(true);
      shown.push_back(o);
    }
  return shown;
}

// Every window of the open scene, each opened alone and drawn for a second of frames. Gives
// how many were opened.
int OpenEveryWindow(gigsmith::Application& app) {
  engine::Scene* scene = app.engine().scenes().activeScene();
  if (scene == nullptr) return 0;
  int opened = 0;
  for (const std::string& path : WindowPaths(*scene)) {
    engine::Scene* now = app.engine().scenes().activeScene();
    if (now == nullptr || now->Find(path) == nullptr) continue;
    const std::vector<engine::GameObject*> shown = Show(*now, path);
    for (int i = 0; i < 60; ++i) app.Step();
    for (engine::GameObject* o : shown) o->SetActive(false);
    for (int i = 0; i < 10; ++i) app.Step();
    ++opened;
  }
  return opened;
}

// The windows of the game scene `career` opens there, one path a line.
int ListWindows() {
  Game game("GameScene");
  if (!game.ok()) return 1;
  for (const std::string& path : WindowPaths(*game.app().engine().scenes().activeScene()))
    std::printf("%s\n", path.c_str());
  return 0;
}

int Career(const std::string& folder, std::uint64_t seed, const std::vector<std::string>& scripts) {
  engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::Errors);
  engine::LocalClock::Pin(std::chrono::system_clock::now());
  fs::create_directories(folder);
  const auto start = Clock::now();
  auto make = [&](const std::vector<std::string>& words, gigsmith::Options& options) {
    std::vector<std::string> argv_words{"gigsmith", "--headless", "--data-dir", folder, "--seed", std::to_string(seed)};
    argv_words.insert(argv_words.end(), words.begin(), words.end());
    std::vector<char*> argv;
    for (std::string& w : argv_words) argv.push_back(w.data());
    std::string error;
    const auto parsed = gigsmith::ParseOptions(static_cast<int>(argv.size()), argv.data(), error);
    if (!parsed) {
      std::fprintf(stderr, "perf_probe: %s\n", error.c_str());
      return false;
    }
    options = *parsed;
    gigsmith::ConfigurePlatform(options, nullptr);
    return true;
  };
  for (const std::string& script : scripts) {
    std::vector<std::string> words = ArgsOf(script);
    words.insert(words.begin(), {"--script", script});
    gigsmith::Options options;
    if (!make(words, options)) return 1;
    const int every = std::max(1, static_cast<int>(std::lround(1.0 / options.dt)));
    gigsmith::Application app(options, std::make_unique<DrawingBackend>(options.dt, every));
    if (!app.Start()) return std::fprintf(stderr, "perf_probe: %s did not start\n", script.c_str()), 1;
    std::ostringstream out;
    if (gigsmith::ScenarioRunner(app, out).RunFile(script) != 0)
      return std::fprintf(stderr, "perf_probe: %s failed:\n%s", script.c_str(), out.str().c_str()), 1;
  }
  const long career_peak = ResidentKilobytes("VmHWM:");
  const double career_seconds = SecondsSince(start);
  // The last save, in the office, every window opened with each frame drawn.
  gigsmith::Options options;
  if (!make({}, options)) return 1;
  auto backend = std::make_unique<DrawingBackend>(options.dt, 1);
  gigsmith::Application app(options, std::move(backend));
  if (!app.Start()) return 1;
  for (int i = 0; i < 600 && app.engine().scenes().activeSceneName() != "Menu"; ++i) app.Step();
  for (int i = 0; i < 120; ++i) app.Step();
  int windows = OpenEveryWindow(app);  // the menu's
  if (!app.engine().scenes().LoadSceneNow("GameScene")) return 1;
  for (int i = 0; i < 120; ++i) app.Step();
  windows += OpenEveryWindow(app);
  std::printf("career_seconds %.1f\ncareer_peak_resident_kb %ld\nwindows %d\nresident_kb %ld\npeak_resident_kb %ld\n",
              career_seconds, career_peak, windows, ResidentKilobytes("VmRSS:"), ResidentKilobytes("VmHWM:"));
  return 0;
}

int Usage() {
  std::fprintf(stderr,
               "usage: perf_probe render SCENE SECONDS | perf_probe whole SCENE SECONDS [WINDOW] |"
               " perf_probe memory SCENE GAME_SECONDS | perf_probe headless SCENE SECONDS [STEP] |"
               " perf_probe save FILE FOLDER COUNT | perf_probe list-windows |"
               " perf_probe career FOLDER SEED SCRIPT...  [--save FILE]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (auto at = std::find(args.begin(), args.end(), "--save"); at != args.end() && at + 1 != args.end()) {
    g_save = *(at + 1);
    args.erase(at, at + 2);
  }
  if (args.empty()) return Usage();
  const std::string mode = args[0];
  if (mode == "career" && args.size() >= 4)
    return Career(args[1], std::strtoull(args[2].c_str(), nullptr, 10), {args.begin() + 3, args.end()});
  if (mode == "save" && args.size() == 4) return Save(args[1], args[2], std::atoi(args[3].c_str()));
  if (mode == "list-windows") return ListWindows();
  if (args.size() < 3) return Usage();
  const std::string scene = args[1];
  const double seconds = std::atof(args[2].c_str());
  if (mode == "render" && args.size() == 3) return Render(scene, seconds, false);
  if (mode == "memory" && args.size() == 3) return Render(scene, seconds, true);
  if (mode == "whole" && args.size() <= 4) return Render(scene, seconds, false, true, args.size() == 4 ? args[3] : "");
  if (mode == "headless" && args.size() <= 4)
    return Headless(scene, seconds, args.size() == 4 ? std::strtof(args[3].c_str(), nullptr) : 1.0f / 60.0f);
  return Usage();
}
