#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

// Textures of sprites for one renderer. SVGs are rasterised at the size they are shown (so
// they stay sharp at any window size) and kept, least recently used first out, within a
// memory budget; PNGs are loaded once at their own size and scaled when drawn.
class SpriteCache {
 public:
  struct Texture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };

  explicit SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // The sprite rasterised to fit w x h pixels (its aspect is kept); null when it cannot be
  // loaded (logged once).
  const Texture* Get(const std::string& ref, int w, int h);
  // Drops the least recently used textures above the budget; call once per frame.
  void EndFrame();
  void set_budget_bytes(std::size_t bytes) { budget_ = bytes; }
  std::size_t bytes() const { return bytes_; }
  std::size_t count() const { return entries_.size(); }
  // Rasterisations since the start (to see caching work).
  long rasterised() const { return rasterised_; }

 private:
  struct Entry {
    Texture texture;
    std::size_t bytes = 0;
    long last_used = 0;
  };
  SDL_Renderer* renderer_;
  std::map<std::tuple<std::string, int, int>, Entry> entries_;
  std::map<std::string, bool> failed_;
  std::size_t bytes_ = 0;
  std::size_t budget_ = 128u << 20;
  long frame_ = 0;
  long rasterised_ = 0;
};

}  // namespace engine::sdl
