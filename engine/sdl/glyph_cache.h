#pragma once

#include <map>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

class TtfFace;

// Rendered glyphs of every face in use, packed into shared atlas textures of one renderer.
// Glyphs are white; a text's colour modulates the atlas when drawn.
class GlyphCache {
 public:
  struct Glyph {
    SDL_Texture* texture = nullptr;  // null for blank glyphs (space)
    int x = 0, y = 0, w = 0, h = 0;  // in the atlas
    int offset_x = 0;                // from the pen position to the bitmap's left edge
    int offset_y = 0;                // from the baseline to the bitmap's top edge
  };

  explicit GlyphCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~GlyphCache();
  GlyphCache(const GlyphCache&) = delete;
  GlyphCache& operator=(const GlyphCache&) = delete;

  const Glyph& Get(TtfFace& face, char32_t codepoint);
  int pages() const { return static_cast<int>(pages_.size()); }

 private:
  struct Page {
    SDL_Texture* texture = nullptr;
    int shelf_x = 0, shelf_y = 0, shelf_h = 0;
  };
  // A page holds the menu's glyphs; more pages come as more faces and sizes are used.
  static constexpr int kPageSize = 512;
  bool Place(int w, int h, Page*& page, int& x, int& y);

  SDL_Renderer* renderer_;
  std::vector<Page> pages_;
  std::map<std::pair<const TtfFace*, char32_t>, Glyph> glyphs_;
};

}  // namespace engine::sdl
