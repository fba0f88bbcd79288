// Frames of the widget gallery at 1280 x 720 with SDL's software renderer, the figures the
// interface is held to: frames per second drawn offscreen and into a window
// (SDL_FRAMEBUFFER_ACCELERATION=0), the cost of layout and draw list alone, and the CPU a
// still scene takes at the frame cap over 10 s. Run on one core:
//   taskset -c 0 build-release/bench/bench_gallery_bench
// The window benchmarks need a display (xvfb-run -s "-screen 0 1280x720x24" works).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "app/application.h"
#include "app/window_backend.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/core/scene_loader.h"
#include "engine/sdl/frame_renderer.h"
#include "engine/sdl/offscreen_renderer.h"
#include "engine/ui/engine_types.h"
#include "engine/ui/ui_runtime.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

void UseAssets() {
  engine::Platform::SetAssetRoots({GIGSMITH_BUILD_ASSETS, GIGSMITH_SOURCE_ASSETS});
  engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::Errors);
}

// The gallery in an engine of its own, with the interface running.
struct Gallery {
  Gallery() {
    UseAssets();
    engine::RegisterEngineTypes(engine.types());
    engine.set_screen_size({1280, 720});
    engine.scenes().SetSceneFactory(engine::MakeAssetSceneFactory(engine.types(), engine.scenes()));
    ok = engine.scenes().LoadSceneNow("Gallery");
  }
  engine::Engine engine;
  engine::UiRuntime ui{engine};
  bool ok = false;
};

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

void BM_GalleryLayoutAndDrawList(benchmark::State& state) {
  Gallery g;
  engine::sdl::OffscreenRenderer offscreen(1280, 720);  // only for its text metrics
  if (!g.ok || !offscreen.ok()) return state.SkipWithError("no gallery");
  engine::DrawList list;
  for (auto _ : state) {
    g.engine.RunFrame(kStep);
    g.ui.BuildFrame(list, &offscreen.shaper());
    benchmark::DoNotOptimize(list.commands.data());
  }
  state.counters["commands"] = static_cast<double>(list.commands.size());
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GalleryLayoutAndDrawList)->Unit(benchmark::kMicrosecond);

void BM_GalleryFrameOffscreen(benchmark::State& state) {
  Gallery g;
  engine::sdl::OffscreenRenderer offscreen(1280, 720);
  if (!g.ok || !offscreen.ok()) return state.SkipWithError("no gallery");
  engine::DrawList list;
  // Warm up: every sprite rasterised and every glyph rendered once, as after the first frames.
  for (int i = 0; i < 30; ++i) {
    g.engine.RunFrame(kStep);
    g.ui.BuildFrame(list, &offscreen.shaper());
    offscreen.Draw(list);
  }
  const long warm = offscreen.frame().sprites().rasterised();
  for (auto _ : state) {
    g.engine.RunFrame(kStep);
    g.ui.BuildFrame(list, &offscreen.shaper());
    offscreen.Draw(list);
  }
  state.counters["rasterised_while_timed"] = static_cast<double>(offscreen.frame().sprites().rasterised() - warm);
  state.counters["textures"] = static_cast<double>(offscreen.frame().sprites().count());
  state.counters["whole_frames"] =
      static_cast<double>(offscreen.frame().stats().full_redraws) / offscreen.frame().stats().frames;
  state.counters["last_redrawn"] = offscreen.frame().stats().last_redrawn_share;
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GalleryFrameOffscreen)->Unit(benchmark::kMillisecond)->UseRealTime();

// The worst case: every frame drawn whole, as when everything on screen moves.
void BM_GalleryWholeFrameOffscreen(benchmark::State& state) {
  Gallery g;
  engine::sdl::OffscreenRenderer offscreen(1280, 720);
  if (!g.ok || !offscreen.ok()) return state.SkipWithError("no gallery");
  engine::DrawList list;
  for (int i = 0; i < 30; ++i) {
    g.engine.RunFrame(kStep);
    g.ui.BuildFrame(list, &offscreen.shaper());
    offscreen.Draw(list);
  }
  for (auto _ : state) {
    g.engine.RunFrame(kStep);
    g.ui.BuildFrame(list, &offscreen.shaper());
    offscreen.frame().Invalidate();
    offscreen.Draw(list);
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GalleryWholeFrameOffscreen)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every frame drawn and presented into a window with the software renderer; with `whole`
// set, every frame is drawn whole instead of where it changed.
void GalleryInWindow(benchmark::State& state, bool whole) {
  if (std::getenv("DISPLAY") == nullptr) return state.SkipWithError("no display");
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  Gallery g;
  engine::sdl::SdlLibraries video(true);
  if (!g.ok || !video.ok()) return state.SkipWithError("no gallery or no video");
  SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 1280, 720, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (renderer == nullptr) return state.SkipWithError("no software renderer");
  {
    engine::sdl::FrameRenderer frame(renderer);
    engine::DrawList list;
    for (int i = 0; i < 30; ++i) {
      g.engine.RunFrame(kStep);
      g.ui.BuildFrame(list, &frame.shaper());
      frame.Draw(list);
    }
    for (auto _ : state) {
      SDL_PumpEvents();
      g.engine.RunFrame(kStep);
      g.ui.BuildFrame(list, &frame.shaper());
      if (whole) frame.Invalidate();
      frame.Draw(list);
      SDL_RenderPresent(renderer);
    }
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
}
void BM_GalleryFrameWindow(benchmark::State& state) { GalleryInWindow(state, false); }
void BM_GalleryWholeFrameWindow(benchmark::State& state) { GalleryInWindow(state, true); }
BENCHMARK(BM_GalleryFrameWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GalleryWholeFrameWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// The game's own window backend at its frame cap, on the gallery with its moving parts
// stopped: 10 s of frames, and the share of one core they took.
void BM_StillSceneCpuAtFrameCap(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) return state.SkipWithError("no display");
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "gigsmith_bench_data";
  std::filesystem::create_directories(data);
  gigsmith::Options options;
  options.first_scene = "Gallery";
  options.data_dir = data.string();
  gigsmith::ConfigurePlatform(options, nullptr);
  engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::Errors);
  auto backend = std::make_unique<gigsmith::WindowBackend>(gigsmith::WindowOptions{});
  if (!backend->ok()) return state.SkipWithError("no window");
  gigsmith::WindowBackend* window = backend.get();
  gigsmith::Application app(options, std::move(backend));
  if (!app.Start()) return state.SkipWithError("no gallery");
  for (const char* moving : {"Canvas/Motion", "World/Bot", "Canvas/Notice"})
    if (auto* o = app.engine().scenes().Find(moving)) o->SetActive(false);
  for (int i = 0; i < 30; ++i) app.Step();  // settle: rasterised, laid out, drawn
  for (auto _ : state) {
    const long presented = window->presented_frames();
    const double cpu0 = CpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    long frames = 0;
    while (std::chrono::steady_clock::now() - t0 < std::chrono::seconds(10)) {
      app.Step();
      ++frames;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.counters["cpu_percent"] = 100.0 * (CpuSeconds() - cpu0) / wall;
    state.counters["frames_per_second"] = frames / wall;
    state.counters["redrawn"] = static_cast<double>(window->presented_frames() - presented);
  }
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  state.counters["peak_rss_mb"] = u.ru_maxrss / 1024.0;
}
BENCHMARK(BM_StillSceneCpuAtFrameCap)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
