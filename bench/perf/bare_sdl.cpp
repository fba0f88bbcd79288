// The baseline of the performance report (tools/quality/perf_report.sh): a bare SDL2 program
// with none of the game's code, doing the least the game does.
//   bare_sdl first-frame [SECONDS]  a 1280x720 window, one frame presented (its time since the
//                                   process started is printed), then waiting at 60 frames a
//                                   second without drawing again for SECONDS (default 0)
//   bare_sdl quads N AREA SECONDS   software rendering at 1280x720: N textured, blended quads
//                                   covering AREA pixels together, redrawn as fast as it goes
//                                   for SECONDS; frames per second of processor time
#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The processor time this thread has used (the frame rates are counted in it, so that other
// work on the machine does not show in them).
double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

int FirstFrame(double linger_seconds) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth, kHeight, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (renderer == nullptr) {
    std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetRenderDrawColor(renderer, 26, 33, 52, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::printf("First frame presented\n");
  std::fflush(stdout);
  const Uint64 start = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  bool running = true;
  while (running && static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency < linger_seconds) {
    const Uint64 frame_start = SDL_GetPerformanceCounter();
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) running = false;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frame_start) / frequency;
    const int ms = static_cast<int>((1.0 / 60.0 - spent) * 1000.0);
    if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

int Quads(int count, double area, double seconds) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  if (renderer == nullptr) {
    std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
    return 1;
  }
  // A picture with soft edges, so every quad is blended as the game's sprites are, and of the
  // quad's own size: the game rasterises its sprites at the size they are drawn.
  const int side = std::clamp(static_cast<int>(std::lround(std::sqrt(area / std::max(count, 1)))), 1, 2048);
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* pixels = static_cast<Uint32*>(picture->pixels);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const double d = std::hypot(x - side / 2.0, y - side / 2.0) / (side / 2.0);
      const auto alpha = static_cast<Uint32>(std::clamp(1.2 - d, 0.0, 1.0) * 255.0);
      const auto red = static_cast<Uint32>(255 * x / side), green = static_cast<Uint32>(255 * y / side);
      pixels[y * (picture->pitch / 4) + x] = (alpha << 24) | (red << 16) | (green << 8) | 0x80;
    }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  std::vector<SDL_Rect> quads;
  for (int i = 0; i < count; ++i)
    quads.push_back({(i * 97) % std::max(1, kWidth - side), (i * 53) % std::max(1, kHeight - side), side, side});

  long frames = 0;
  const auto start = std::chrono::steady_clock::now();
  const double cpu_start = CpuSeconds();
  double elapsed = 0.0;
  while (elapsed < seconds) {
    SDL_SetRenderDrawColor(renderer, 26, 33, 52, 255);
    SDL_RenderClear(renderer);
    for (const SDL_Rect& quad : quads) SDL_RenderCopy(renderer, texture, nullptr, &quad);
    SDL_RenderPresent(renderer);
    ++frames;
    elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  // Frames per second of processor time, as the game's probe counts them.
  std::printf("frames_per_second %.1f\nquads %d\nquad_side %d\n", frames / (CpuSeconds() - cpu_start), count, side);
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(picture);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  SDL_Quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "first-frame") return FirstFrame(argc > 2 ? std::atof(argv[2]) : 0.0);
  if (mode == "quads" && argc == 5) return Quads(std::atoi(argv[2]), std::atof(argv[3]), std::atof(argv[4]));
  std::fprintf(stderr, "usage: bare_sdl first-frame [SECONDS] | bare_sdl quads N AREA SECONDS\n");
  return 2;
}
