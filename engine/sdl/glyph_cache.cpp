/*
 * Renders glyphs with SDL_ttf on first use and packs their inked pixels into shared square atlas
 * textures. Get answers from its map when it can; otherwise it renders the glyph, trims it, asks
 * Place for a free spot and uploads the pixels there. Only the newest page is filled and nothing
 * is evicted, so a glyph keeps its atlas position for the cache's lifetime.
 */
#include "engine/sdl/glyph_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/sdl/font_library.h"

namespace engine::sdl {

GlyphCache::~GlyphCache() {
  for (Page& p : pages_) SDL_DestroyTexture(p.texture);
}

bool GlyphCache::Place(int w, int h, Page*& page, int& x, int& y) {
  if (w > kPageSize || h > kPageSize) return false;
  // The second pass runs only after a fresh page was added, where any size that passed the check
  // above fits.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!pages_.empty()) {
      Page& p = pages_.back();
      // With shelf_x at 500, a glyph 20 wide would end at 520, past 512, so it opens a new shelf.
      // The one-pixel gaps keep neighbouring glyphs apart.
      if (p.shelf_x + w > kPageSize) {  // next shelf
        p.shelf_y += p.shelf_h + 1;
        p.shelf_x = 0;
        p.shelf_h = 0;
      }
      if (p.shelf_y + h <= kPageSize) {
        page = &p;
        x = p.shelf_x;
        y = p.shelf_y;
        p.shelf_x += w + 1;
        p.shelf_h = std::max(p.shelf_h, h);
        return true;
      }
    }
    Page fresh;
    fresh.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
    if (fresh.texture == nullptr) return false;
    SDL_SetTextureBlendMode(fresh.texture, SDL_BLENDMODE_BLEND);
    // A new page starts transparent.
    std::vector<Uint32> clear(static_cast<std::size_t>(kPageSize) * kPageSize, 0);
    SDL_UpdateTexture(fresh.texture, nullptr, clear.data(), kPageSize * 4);
    pages_.push_back(fresh);
  }
  return false;
}

const GlyphCache::Glyph& GlyphCache::Get(TtfFace& face, char32_t cp) {
  const auto key = std::make_pair(static_cast<const TtfFace*>(&face), cp);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  // The empty entry goes in before rendering, so a blank or failed glyph is remembered with a null
  // texture and not tried again. Later inserts leave references into a std::map valid.
  Glyph& glyph = glyphs_[key];
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(face.font(), static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) != 0) return glyph;
  SDL_Surface* rendered =
      TTF_RenderGlyph32_Blended(face.font(), static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) return glyph;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (s == nullptr) return glyph;
  // Only the inked part is kept: less atlas, and less to blend when drawn.
  SDL_LockSurface(s);
  // The bounds start inverted: with no inked pixel x1 stays -1 and nothing is placed.
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      if ((row[x] >> 24) == 0) continue;
      x0 = std::min(x0, x), x1 = std::max(x1, x);
      y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  }
  if (x1 >= x0 && y1 >= y0) {
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    Page* page = nullptr;
    int ax = 0, ay = 0;
    if (Place(w, h, page, ax, ay)) {
      const SDL_Rect dst{ax, ay, w, h};
      const auto* first = static_cast<const Uint8*>(s->pixels) + y0 * s->pitch + x0 * 4;
      SDL_UpdateTexture(page->texture, &dst, first, s->pitch);
      glyph.texture = page->texture;
      glyph.x = ax, glyph.y = ay, glyph.w = w, glyph.h = h;
      // The rendered surface starts left of the pen when the glyph reaches left of it, and
      // its top is the face's ascent above the baseline.
      glyph.offset_x = std::min(0, minx) + x0;
      // With an ascent of 20 and the first ink in row 6 this gives -14, so the bitmap starts 14
      // pixels above the baseline.
      glyph.offset_y = -TTF_FontAscent(face.font()) + y0;
    }
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return glyph;
}

}  // namespace engine::sdl
