#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/ui/ui_types.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine::sdl {

// Textures of sprites for one renderer, made at exactly the pixel size they are drawn, so that
// drawing them is a plain copy (the fast path of the software renderer) and they stay sharp
// at any window size. SVGs are rasterised at that size (a picture stretched out of its aspect
// is rasterised at its aspect and stretched once, here); 9-slice panels are composed once
// at their drawn size; PNGs are loaded once and scaled when drawn. Textures are kept, least
// recently used first out, within a memory budget.
class SpriteCache {
 public:
  struct Texture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    bool opaque = false;  // no transparent pixel: drawn without blending when fully visible
    // Large pictures (backgrounds) in tiles of kTile pixels: 0 empty, 1 partly transparent,
    // 2 opaque, so that a draw copies what is solid and skips what is empty.
    std::vector<unsigned char> tiles;
    int tiles_x = 0;
    // A 9-slice panel whose middle is opaque: that part (x, y, w, h), copied without blending
    // when the panel is fully visible; w is 0 when there is none.
    int core[4] = {0, 0, 0, 0};
  };
  static constexpr int kTile = 128;

  explicit SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // The sprite as a w x h texture; null when it cannot be loaded (logged once). A draft (a
  // large picture at reduced size until there is time to rasterise it) is dropped as soon as
  // the picture is made at a size that is not a draft. A caller that draws the whole texture
  // stretched to w x h may take a `stretchable` one: a picture alike in every column (a sky's
  // vertical gradient) is then kept one column wide, one alike in every row one row high, a
  // flat colour as one pixel, and drawn stretched with the nearest pixel, which gives exactly
  // the pixels of the whole picture.
  const Texture* Get(const std::string& ref, int w, int h, bool draft = false, bool stretchable = false);
  // Whether that texture is ready (no rasterising needed).
  bool Has(const std::string& ref, int w, int h) const;
  // The texture of an SVG at that size when it is ready, else null; nothing is rasterised.
  const Texture* Peek(const std::string& ref, int w, int h) const;
  // A 9-slice panel of w x h pixels: the sprite rasterised at `scale` times its authored
  // size, its corners kept, its edges and middle stretched; `border` in authored pixels and
  // `dest_border` (left, top, right, bottom) in the panel's pixels.
  const Texture* GetSliced(const std::string& ref, const Insets& border, float scale, int w, int h,
                           const int dest_border[4]);

  // The picture is on the screen this frame, drawn again or not: its textures stay.
  void MarkShown(const std::string& ref) { shown_[ref] = frame_; }
  // Drops the least recently used textures above the budget (also before a new one is made),
  // and lets go of pictures that have been off the screen for a while (a sky of another hour,
  // a closed window's art) once the cache holds more than it needs to keep; call once per
  // drawn frame.
  void EndFrame();
  void set_budget_bytes(std::size_t bytes) { budget_ = bytes; }
  std::size_t bytes() const { return bytes_; }
  std::size_t count() const { return entries_.size(); }
  // Rasterisations since the start (to see caching work).
  long rasterised() const { return rasterised_; }

 private:
  using Key = std::tuple<std::string, int, int, int, int, int, int>;
  struct Entry {
    Texture texture;
    std::size_t bytes = 0;
    long last_used = 0;
    bool draft = false;
  };
  using Entries = std::map<Key, Entry>;
  // Destroys the entry's texture and forgets it; the entry after it.
  Entries::iterator Drop(Entries::iterator it);
  SDL_Surface* Rasterise(const std::string& ref, int w, int h);
  // The surface, or a column, a row or a pixel of it when that is all it holds.
  static SDL_Surface* Collapse(SDL_Surface* surface);
  // `collapsed`: kept a column wide or a row high (see Get), to be stretched back.
  // `middle` (left, top, right, bottom insets): the part that may be an opaque core.
  const Texture* Keep(const Key& key, SDL_Surface* surface, const std::string& ref, bool draft = false,
                      bool collapsed = false, const int* middle = nullptr);
  void DropDrafts(const std::string& ref);
  // Drops the least recently used textures while the cache is above its budget, keeping what
  // this frame and the last one drew or showed.
  void DropAboveBudget();

  SDL_Renderer* renderer_;
  Entries entries_;
  // Rasters that 9-slice panels of several sizes are composed from (one window sprite serves
  // every window).
  std::map<std::tuple<std::string, int, int>, SDL_Surface*> bases_;
  std::map<std::string, bool> failed_;
  std::size_t bytes_ = 0;
  // About what the largest screen shows with a window open over it: a cache that kept every
  // picture a session met would outgrow the game many times over.
  std::size_t budget_ = 32u << 20;
  // Frames since a picture was last shown: off the screen this long, it is let go while the
  // cache is above kKeepBytes (ten seconds of drawn frames at 60 a second).
  static constexpr long kForgetAfterFrames = 600;
  static constexpr std::size_t kKeepBytes = 16u << 20;
  std::unordered_map<std::string, long> shown_;
  long frame_ = 0;
  long rasterised_ = 0;
};

}  // namespace engine::sdl
